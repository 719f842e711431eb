/*
 * Checks the helpers behind the designer's page tabs: which kind a page is, the text each tab
 * shows, which tab a click may open under the designer restrictions, which tabs may be dragged,
 * which page a reload shows, and the scroll positions kept per page. The tab row puts one extra
 * tab before the pages, so tab n shows page n-1; kvxResolveTab and kvxCanMoveTab take tab numbers,
 * while kvxPageTabText and kvxReloadPagesTarget take page indexes. Each test builds its own
 * report, and kvxTestLoadStrings runs before tab texts are compared because the tab names come
 * from the loaded localized strings.
 */
#include "tests/designer/core/commands/form_logic_strings.h"

#include "designer/core/document/kvxDesignerSettings.h"
#include "designer/core/commands/kvxPageTabs.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxSubreport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A page of a kind the designer knows no surface for: shown as a dialog.
struct OtherPage : TkvxPage {
    using TkvxPage::TkvxPage;
};

// Any page class that is neither a report page nor a data page counts as a dialog, and a null page
// has no kind at all.
TEST(PageTabs, KindOfPage)
{
    TkvxReport report;
    EXPECT_EQ(kvxPageKind(nullptr), pkNone);
    EXPECT_EQ(kvxPageKind(new TkvxReportPage(&report)), pkReport);
    EXPECT_EQ(kvxPageKind(new TkvxDataPage(&report)), pkData);
    EXPECT_EQ(kvxPageKind(new OtherPage(&report)), pkDialog);
}

TEST(PageTabs, TabTexts)
{
    kvxTestLoadStrings();
    TkvxReport report;
    (new TkvxDataPage(&report))->SetName(QStringLiteral("Data"));
    auto *first = new TkvxReportPage(&report);
    first->SetName(QStringLiteral("Page1"));
    new TkvxReportPage(&report);   // unnamed: third of all pages
    // Named Page3 and the fourth page; a subreport showing it gives its tab the subreport's name,
    // so the name Page3 does not appear in the list.
    auto *sub = new TkvxReportPage(&report);
    sub->SetName(QStringLiteral("Page3"));
    auto *band = new TkvxMasterData(first);
    auto *subreport = new TkvxSubreport(band);
    subreport->SetName(QStringLiteral("Subreport1"));
    subreport->SetPage(sub);

    // Five texts for four pages: the leading code tab, then each page in order. The unnamed page
    // gets a localized word plus 3, its position counted from one across all pages, the data page
    // included.
    EXPECT_EQ(kvxPageTabTexts(&report),
              (QStringList{"代码", "数据", "Page1", "页3", "Subreport1"}));
    // The data page shows its localized name whatever it is called.
    report.Pages(0)->SetName(QStringLiteral("MyData"));
    // kvxPageTabText takes a page index, not a tab index: 0 is the data page here, which sits at
    // position 1 in the list above.
    EXPECT_EQ(kvxPageTabText(&report, 0), QStringLiteral("数据"));
}

// One case of kvxResolveTab: the restrictions held by a designer settings object when withSettings
// is set, the clicked tab, the tab count, and the tab expected to open, with -1 meaning none.
struct ResolveRow {
    const char *name;
    TkvxDesignerRestrictions restrictions;
    bool withSettings;
    int tab;
    int tabCount;
    int result;
};

// Tab 0 is the script and tab 1 the data page. A barred tab passes the click on to the next
// allowed one, so barring both sends a click on 0 to tab 2. A barred data page does not stop a
// click on tab 0, and with only two tabs and both barred no tab is left.
const ResolveRow resolveRows[] = {
    {"no settings", {}, false, 0, 5, 0},
    {"nothing barred", {}, true, 0, 5, 0},
    {"script barred", {drDontEditReportScript}, true, 0, 5, 1},
    {"script and data barred", {drDontEditReportScript, drDontEditInternalDatasets}, true, 0, 5, 2},
    {"data barred", {drDontEditInternalDatasets}, true, 1, 5, 2},
    {"data barred, code clicked", {drDontEditInternalDatasets}, true, 0, 5, 0},
    {"a page", {drDontEditReportScript, drDontEditInternalDatasets}, true, 3, 5, 3},
    {"nowhere to go", {drDontEditReportScript, drDontEditInternalDatasets}, true, 0, 2, -1},
    {"no such tab", {}, true, 7, 5, -1},
};

TEST(PageTabs, ChoosingATabHonoursRestrictions)
{
    for (const ResolveRow &r : resolveRows) {
        SCOPED_TRACE(r.name);
        // kvxResolveTab takes no settings argument; the rows expect it to apply the restrictions
        // of the designer object alive in this loop pass, and none while there is no such object.
        std::unique_ptr<TkvxDesigner> settings;
        if (r.withSettings) {
            settings = std::make_unique<TkvxDesigner>();
            settings->SetRestrictions(r.restrictions);
        }
        EXPECT_EQ(kvxResolveTab(r.tab, r.tabCount), r.result);
    }
}

// Tabs 0 and 1 stay in place: in these rows a move is allowed just when both ends are 2 or above
// and differ.
TEST(PageTabs, OnlyPagesAfterTheFirstMove)
{
    struct Row {
        int from, to;
        bool moves;
    };
    const Row rows[] = {
        {2, 3, true}, {4, 2, true}, {1, 3, false}, {3, 1, false}, {0, 2, false}, {2, 0, false}, {3, 3, false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(kvxCanMoveTab(r.from, r.to), r.moves) << r.from << " -> " << r.to;
}

// Pages are data (0), report (1) and report (2). -1 and values below -2 give no page, -2 asks for
// the first page that is not the data page, an index in range is kept, and one past the end, such
// as 3 or 99, falls back to page 0.
TEST(PageTabs, PageShownByReloadPages)
{
    TkvxReport report;
    new TkvxDataPage(&report);
    new TkvxReportPage(&report);
    new TkvxReportPage(&report);
    struct Row {
        int index, page;
    };
    const Row rows[] = {{-1, -1}, {-2, 1}, {0, 0}, {2, 2}, {3, 0}, {99, 0}, {-5, -1}};
    for (const Row &r : rows)
        EXPECT_EQ(kvxReloadPagesTarget(&report, r.index), r.page) << r.index;

    TkvxReport onlyData;
    new TkvxDataPage(&onlyData);
    // With only a data page, -2 finds nothing, while an out-of-range index still falls back to 0;
    // an empty report has no page 0 either.
    EXPECT_EQ(kvxReloadPagesTarget(&onlyData, -2), -1);
    EXPECT_EQ(kvxReloadPagesTarget(&onlyData, 4), 0);
    TkvxReport empty;
    EXPECT_EQ(kvxReloadPagesTarget(&empty, 4), -1);

    // The first page that is not the data page, wherever the data page is.
    TkvxReport dataSecond;
    new TkvxReportPage(&dataSecond);
    new TkvxDataPage(&dataSecond);
    EXPECT_EQ(kvxReloadPagesTarget(&dataSecond, -2), 0);
}

// Pages 1 and 254 keep their points while stores for 0 and 255 are ignored, and lookups for
// unstored, negative or out-of-range numbers find nothing. Text gives a stored point as x:y, and
// storing again for a page replaces its point.
TEST(PageTabs, RememberedScrollPositions)
{
    TkvxPagePositions positions;
    positions.Store(1, 10, 20);
    positions.Store(254, 0, 3000);
    positions.Store(0, 5, 5);
    positions.Store(255, 5, 5);
    EXPECT_EQ(positions.Text(1), QStringLiteral("10:20"));
    EXPECT_EQ(positions.Position(1), QPoint(10, 20));
    EXPECT_EQ(positions.Position(254), QPoint(0, 3000));
    EXPECT_FALSE(positions.Position(0));
    EXPECT_FALSE(positions.Position(255));
    EXPECT_FALSE(positions.Position(2));
    EXPECT_FALSE(positions.Position(-1));
    EXPECT_EQ(positions.Text(300), QString());
    positions.Store(1, 7, 8);
    EXPECT_EQ(positions.Position(1), QPoint(7, 8));
    positions.Clear();
    EXPECT_FALSE(positions.Position(1));
}

} // namespace
