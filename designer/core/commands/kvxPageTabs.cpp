/*
 * Names and orders the designer's page tabs: tab 0 is the code tab and tab i + 1 shows report page
 * i. kvxResolveTab moves a requested tab past the tabs the designer settings bar.
 * kvxReloadPagesTarget picks the page to show after the pages are reloaded. TkvxPagePositions
 * keeps each tab's scroll position as "h:v" text.
 */
#include "designer/core/commands/kvxPageTabs.h"

#include "designer/core/document/kvxDesignerSettings.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxSubreport.h"
#include "resources/kvxRes.h"

TkvxPageKind kvxPageKind(const TkvxPage *page)
{
    if (!page)
        return pkNone;
    // Report and data pages are recognised by type; any other non-null page counts as a dialog.
    if (kvxCast<TkvxReportPage>(page))
        return pkReport;
    if (kvxCast<TkvxDataPage>(page))
        return pkData;
    return pkDialog;
}

QString kvxPageTabText(const TkvxReport *report, int pageIndex)
{
    const TkvxComponent *c = report->Objects().at(pageIndex);
    // A subreport's page takes the subreport's name.
    if (const auto *rp = kvxCast<TkvxReportPage>(c); rp && rp->SubReport())
        return rp->SubReport()->Name();
    if (kvxCast<TkvxDataPage>(c))
        return kvxResources().Get(QStringLiteral("dsData"));
    if (!c->Name().isEmpty())
        return c->Name();
    // An unnamed page is numbered from 1, so page index 2 gives the resource text followed by 3.
    return kvxResources().Get(QStringLiteral("dsPage")) + QString::number(pageIndex + 1);
}

QStringList kvxPageTabTexts(const TkvxReport *report)
{
    QStringList texts{kvxResources().Get(QStringLiteral("dsCode"))};
    for (int i = 0; i < report->PagesCount(); ++i)
        texts.append(kvxPageTabText(report, i));
    return texts;
}

int kvxResolveTab(int tab, int tabCount)
{
    // The two checks run in order, so tab 0 can end up at 2 when kvxDesignerAllows answers false
    // for both. A result outside 0 to tabCount - 1, such as 2 with two tabs, gives -1.
    if (tab == 0 && !kvxDesignerAllows(drDontEditReportScript))
        tab = 1;
    if (tab == 1 && !kvxDesignerAllows(drDontEditInternalDatasets))
        tab = 2;
    return tab >= 0 && tab < tabCount ? tab : -1;
}

bool kvxCanMoveTab(int from, int to)
{
    // Tabs 0 and 1 stay in place; only tabs from 2 on can move, and a move onto itself is refused.
    return from >= 2 && to >= 2 && from != to;
}

int kvxReloadPagesTarget(const TkvxReport *report, int index)
{
    const int count = report->PagesCount();
    // An index of -2 asks for the first page that is not a data page, and gives -1 when there is
    // none.
    if (index == -2) {
        for (int i = 0; i < count; ++i)
            if (!kvxCast<TkvxDataPage>(report->Objects().at(i)))
                return i;
        return -1;
    }
    if (index < 0)
        return -1;
    if (index < count)
        return index;
    // An index past the end falls back to the first page, so 5 with 3 pages gives 0.
    return count > 0 ? 0 : -1;
}

TkvxPagePositions::TkvxPagePositions()
{
    Clear();
}

void TkvxPagePositions::Store(int tab, int horizontal, int vertical)
{
    // Tab 0 and tabs above 254 are never stored.
    if (tab < 1 || tab > 254)
        return;
    m_items[tab] = QString::number(horizontal) + QLatin1Char(':') + QString::number(vertical);
}

std::optional<QPoint> TkvxPagePositions::Position(int tab) const
{
    const QString text = Text(tab);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // A text without a colon, or with a part that is not an integer (an empty entry included),
    // gives no position.
    if (colon < 0)
        return std::nullopt;
    bool okH = false;
    bool okV = false;
    const int h = text.left(colon).toInt(&okH);
    const int v = text.mid(colon + 1).toInt(&okV);
    if (!okH || !okV)
        return std::nullopt;
    return QPoint(h, v);
}

QString TkvxPagePositions::Text(int tab) const
{
    return tab >= 0 && tab < Count ? m_items.at(tab) : QString();
}

void TkvxPagePositions::Clear()
{
    // The list is refilled with Count empty entries. The constructor calls this, so Text can index
    // any tab below Count.
    m_items = QStringList(Count, QString());
}
