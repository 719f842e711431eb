#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class TkvxPage;
class TkvxReport;

// The page tabs of the designer: tab 0 is the script code, tab n (n >= 1)
// shows the report's page n - 1.

// The kinds of page the designer shows differently; none is the code tab.
enum TkvxPageKind { pkNone, pkReport, pkData, pkDialog };
// A report page (dot-matrix pages too), the data page, or any other page.
TkvxPageKind kvxPageKind(const TkvxPage *page);

// The text of the tab of the report's page at pageIndex: the name of the
// subreport object that shows a report page, the data page's localized
// name, the page's name, or for an unnamed page the localized word "page"
// and the page's position counted from 1.
QString kvxPageTabText(const TkvxReport *report, int pageIndex);
// All tab texts: the code tab's, then one per page.
QStringList kvxPageTabTexts(const TkvxReport *report);

// The tab a click on `tab` really selects, as the designer settings allow:
// the code tab gives way to the data page's tab when the script may not be
// edited, the data page's tab to the next when internal data sets may not
// be edited. -1 when that tab does not exist (of tabCount), so the current
// tab stays.
int kvxResolveTab(int tab, int tabCount);
// The page index a tab shows; -1 for the code tab.
inline int kvxTabPageIndex(int tab) { return tab - 1; }

// Whether a tab dragged from one place and dropped on another moves its
// page: the code tab and the first page's tab stay where they are.
bool kvxCanMoveTab(int from, int to);

// The page ReloadPages(index) shows: -1 (or any index below -2) the code
// tab, -2 the first page that is not the data page (the code tab when there
// is none), an index in the list that page, a larger one the first page.
// The answer is a page index, or -1 for the code tab.
int kvxReloadPagesTarget(const TkvxReport *report, int index);

// The remembered scroll position of each tab, kept as "horizontal:vertical"
// text for tabs 1 to 254; other tabs are not remembered.
class TkvxPagePositions
{
public:
    static constexpr int Count = 256;

    TkvxPagePositions();
    void Store(int tab, int horizontal, int vertical);
    // The stored position (x horizontal, y vertical), or none.
    std::optional<QPoint> Position(int tab) const;
    QString Text(int tab) const;
    void Clear();

private:
    QStringList m_items;
};
