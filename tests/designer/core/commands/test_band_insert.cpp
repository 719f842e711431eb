/*
 * Checks band insertion in the designer: which class each band tag makes, the popup entries with
 * their captions and enabled state, where a new band is placed and how it is sized, naming, and
 * the cases where insertion is refused. Tags 0 to 17 are horizontal kinds and tags from 100 up are
 * vertical ones. kvxLowestBandBottom, kvxInsertBand and kvxInsertChildBand are called on bare
 * pages made for each row. The captions need kvxTestLoadStrings before any lookup.
 */
#include "tests/designer/core/commands/form_logic_strings.h"

#include "designer/core/commands/kvxBandInsert.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

struct ClassRow {
    int tag;
    const char *className;   // null: no kind
};

// Vertical tags reuse the horizontal numbering plus 100, so both 14 and 114 make TkvxChild. The
// tags 18, 99, 118 and 200 fall just outside each range, and -1 is below it.
TEST(BandInsert, ClassOfEachTag)
{
    const ClassRow rows[] = {
        {0, "TkvxReportTitle"},  {1, "TkvxReportSummary"}, {2, "TkvxPageHeader"},   {3, "TkvxPageFooter"},
        {6, "TkvxMasterData"},   {9, "TkvxDataBand4"},     {11, "TkvxDataBand6"},   {14, "TkvxChild"},
        {17, "TkvxOverlay"},     {104, "TkvxHeader"},      {108, "TkvxSubdetailData"}, {114, "TkvxChild"},
        {18, nullptr},           {-1, nullptr},            {99, nullptr},           {118, nullptr},
        {200, nullptr},
    };
    for (const ClassRow &row : rows) {
        const TkvxClassInfo *cls = kvxBandClass(row.tag);
        if (row.className)
            EXPECT_EQ(cls ? cls->Name : QString(), QString::fromLatin1(row.className)) << row.tag;
        else
            EXPECT_EQ(cls, nullptr) << row.tag;
    }
}

TEST(BandInsert, PopupEntriesAndCaptions)
{
    kvxTestLoadStrings();
    QList<int> tags;
    QStringList captions;
    // Horizontal entries come first and there are 18 of them (0 to 17), so captions from index 18
    // on belong to the vertical entries, starting at 104.
    for (const TkvxBandEntry &e : kvxHorizontalBandEntries() + kvxVerticalBandEntries()) {
        tags.append(e.Tag);
        captions.append(kvxResources().Get(e.Caption));
    }
    EXPECT_EQ(tags, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 104, 105, 106, 107,
                                108, 112, 113, 114}));
    EXPECT_EQ(captions.mid(0, 3), (QStringList{"报表标题", "报表概要", "页头"}));
    EXPECT_EQ(captions.mid(18, 3), (QStringList{"数据头", "数据脚", "主数据"}));
    // Every vertical entry makes a kind whose name its caption gives.
    for (const TkvxBandEntry &e : kvxVerticalBandEntries())
        EXPECT_EQ(kvxResources().Get(e.Caption), kvxResources().Get(e.Tag % 100 + 2429)) << e.Tag;
}

// The band kinds a page holds before the popup opens.
struct EnabledRow {
    const char *name;
    QList<int> onPage;          // tags of bands already there
    QSet<int> disabled;         // the entries that must be off
};

TEST(BandInsert, OncePerPageEntriesAreOffWhenThePageHasOne)
{
    const EnabledRow rows[] = {
        {"empty page", {}, {}},
        {"page header", {2}, {2}},
        {"all unique kinds", {0, 1, 2, 3, 15, 16}, {0, 1, 2, 3, 15, 16}},
        {"repeatable kinds stay on", {4, 5, 6, 7, 12, 13, 14, 17}, {}},
        {"vertical header does not block anything", {104}, {}},
        {"column footer", {16, 6}, {16}},
    };
    for (const EnabledRow &row : rows) {
        TkvxReport report;
        auto *page = new TkvxReportPage(&report);
        for (int tag : row.onPage) {
            // Bands are made through the class directly, not through kvxInsertBand, so putting a
            // second once-per-page kind in place cannot be refused here.
            auto *band = static_cast<TkvxBand *>(kvxBandClass(tag)->Create(page));
            // Tags from 100 up are vertical, matching the popup's numbering.
            band->SetVertical(tag >= 100);
        }
        QSet<int> disabled;
        for (const TkvxBandEntry &e : kvxHorizontalBandEntries() + kvxVerticalBandEntries())
            if (!kvxBandEntryEnabled(page, e.Tag))
                disabled.insert(e.Tag);
        // Kinds 0, 1, 2, 3, 15 and 16 may appear once per page; every other kind, and every
        // vertical band, leaves the whole popup enabled.
        EXPECT_EQ(disabled, row.disabled) << row.name;
    }
}

struct LowestRow {
    const char *name;
    QList<TkvxRect> bands;   // Left = 1 for a vertical band; Top, Bottom = height
    double bandHeader;
    double gridY;
    double expected;
};

// The expected values follow one rule: the lowest bottom of the horizontal bands, plus the band
// header, plus 4, rounded to the nearest multiple of the grid step, with halves rounded to even
// and no rounding when the step is 0 or less.
TEST(BandInsert, LowestBandBottom)
{
    // "below the lowest": the lowest bottom is 60 + 25 = 85, plus 18.89764 plus 4 gives 107.89764,
    // which is 28.55 steps of 3.77953 and rounds to 29 steps.
    const LowestRow rows[] = {
        {"no bands", {}, 0, 1, 4},
        {"below the lowest", {{0, 10, 0, 30}, {0, 60, 0, 25}}, 18.89764, 3.77953, 29 * 3.77953},
        {"vertical bands do not count", {{0, 10, 0, 30}, {1, 0, 0, 500}}, 0, 2, 44},
        // 5 / 2 = 2.5 rounds to the even 2.
        {"half a step rounds to even", {}, 1, 2, 4},
        {"a step that is not positive leaves the value alone", {{0, 0, 0, 10.3}}, 0, 0, 14.3},
    };
    for (const LowestRow &row : rows) {
        TkvxReport report;
        auto *page = new TkvxReportPage(&report);
        for (const TkvxRect &r : row.bands) {
            auto *band = new TkvxMasterData(page);
            band->SetVertical(r.Left == 1);
            band->SetTop(r.Top);
            band->SetHeight(r.Bottom);
        }
        EXPECT_NEAR(kvxLowestBandBottom(page, row.bandHeader, row.gridY), row.expected, 1e-8) << row.name;
    }
}

struct InsertRow {
    const char *name;
    int tag;
    TkvxDesignerUnits units;
    bool freeBands;
    bool vertical;
    double top, left, width, height;
};

TEST(BandInsert, PlacesAndSizesTheNewBand)
{
    // Bands that are not free get a top of 10000, which puts them below all others, while free
    // placement gives 40. That is 16 + 20 + 4, already a multiple of 10, from the page header's
    // bottom and the 20 and 10 passed in. Height follows the designer units.
    const InsertRow rows[] = {
        {"stacked later", 6, duCM, false, false, 10000, 0, 0, 6 * kv01cm},
        {"free placement", 4, duInches, true, false, 40, 0, 0, 3 * kv01in},
        {"pixels", 12, duPixels, false, false, 10000, 0, 0, 20},
        {"characters", 14, duChars, false, false, 10000, 0, 0, kv1CharY},
        {"vertical", 106, duPixels, false, true, 0, 20, 20, 0},
    };
    for (const InsertRow &row : rows) {
        TkvxReport report;
        auto *page = new TkvxReportPage(&report);
        // An existing page header 16 high gives free placement a band bottom to measure from.
        auto *existing = new TkvxPageHeader(page);
        existing->SetTop(0);
        existing->SetHeight(16);
        const TkvxBandInsertParams params{row.units, row.freeBands, 20, 10};
        TkvxBand *band = kvxInsertBand(page, row.tag, params);
        ASSERT_NE(band, nullptr) << row.name;
        EXPECT_EQ(band->ClassInfo(), kvxBandClass(row.tag)) << row.name;
        EXPECT_EQ(band->Parent(), page) << row.name;
        EXPECT_TRUE(band->IsDesigning()) << row.name;
        EXPECT_FALSE(band->Name().isEmpty()) << row.name;
        EXPECT_EQ(band->Vertical(), row.vertical) << row.name;
        if (row.vertical) {
            EXPECT_DOUBLE_EQ(band->Left(), row.left) << row.name;
            EXPECT_DOUBLE_EQ(band->Width(), row.width) << row.name;
        } else {
            EXPECT_DOUBLE_EQ(band->Top(), row.top) << row.name;
            EXPECT_DOUBLE_EQ(band->Height(), row.height) << row.name;
        }
    }
}

TEST(BandInsert, NamesAreUniqueAndRefusalsLeaveThePageAlone)
{
    TkvxReport report;
    auto *page = new TkvxReportPage(&report);
    // Default parameters are enough here; only the names are checked.
    TkvxBand *first = kvxInsertBand(page, 6, {});
    TkvxBand *second = kvxInsertBand(page, 6, {});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->Name(), second->Name());

    ASSERT_NE(kvxInsertBand(page, 2, {}), nullptr);
    // Taken after the first page header, so any partial insert from the refused calls below would
    // change the count.
    const qsizetype count = page->Objects().size();
    // A second page header, a tag of no kind, and pages that hold no bands.
    EXPECT_EQ(kvxInsertBand(page, 2, {}), nullptr);
    EXPECT_EQ(kvxInsertBand(page, 18, {}), nullptr);
    EXPECT_EQ(page->Objects().size(), count);
    auto *data = new TkvxDataPage(&report);
    EXPECT_EQ(kvxInsertBand(data, 6, {}), nullptr);
    EXPECT_TRUE(data->Objects().isEmpty());
    EXPECT_EQ(kvxInsertBand(nullptr, 6, {}), nullptr);
}

// kvxInsertChildBand puts the new TkvxChild between the band and its current child, so the newest
// child sits directly under the band.
TEST(BandInsert, ChildBandGoesBetweenTheBandAndItsChild)
{
    TkvxReport report;
    auto *page = new TkvxReportPage(&report);
    auto *master = new TkvxMasterData(page);
    TkvxBand *first = kvxInsertChildBand(master, {});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(master->Child(), first);
    EXPECT_EQ(first->Child(), nullptr);
    TkvxBand *second = kvxInsertChildBand(master, {});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(master->Child(), second);
    EXPECT_EQ(second->Child(), first);
    EXPECT_EQ(second->ClassInfo(), TkvxChild::StaticClassInfo());

    // Column footers and overlays take no child band.
    auto *footer = new TkvxColumnFooter(page);
    auto *overlay = new TkvxOverlay(page);
    // Taken before the refused inserts so that a refusal which still adds an object is caught.
    const qsizetype count = page->Objects().size();
    EXPECT_EQ(kvxInsertChildBand(footer, {}), nullptr);
    EXPECT_EQ(kvxInsertChildBand(overlay, {}), nullptr);
    EXPECT_EQ(kvxInsertChildBand(nullptr, {}), nullptr);
    EXPECT_EQ(page->Objects().size(), count);
}

} // namespace
