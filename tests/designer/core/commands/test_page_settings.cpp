/*
 * Checks the page-setup logic without dialogs: number texts in and out, lengths shown in the
 * designer's units and read back, column widths inside the margins, the paper and tray lists of a
 * printer layer, the paper entry a page opens with, and writing settings to a page. Number text
 * and parsing underlie the length fields; a length read back from an untouched field must give the
 * exact stored millimetres. The paper tests use a fake printer whose lists hold repeated numbers
 * and names. The last fixture builds pages linked by subreports to show which pages a single OK
 * writes.
 */
#include "tests/designer/core/commands/form_logic_strings.h"

#include "designer/core/commands/kvxPageNumbers.h"
#include "designer/core/commands/kvxPageSettings.h"
#include "designer/core/commands/kvxPaperChoice.h"
#include "model/objects/kvxBands.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"
#include "model/objects/kvxSubreport.h"

#include <gtest/gtest.h>

namespace {

// ---- Number texts ----

TEST(PageNumbers, WholeNumbersWithoutFractionOthersWithTwoDecimals)
{
    // Only a whole value prints bare; 2.999 prints "3.00" and not "3", so the test for a whole
    // number looks at the value, not at the rounded text.
    const struct {
        double value;
        const char *text;
    } rows[] = {
        {210, "210"}, {0, "0"}, {63.333333, "63.33"}, {8.267716, "8.27"}, {2.999, "3.00"}, {-5.5, "-5.50"}, {0.5, "0.50"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(kvxPageNumberText(r.value), QLatin1String(r.text)) << r.value;
}

TEST(PageNumbers, ReadsEitherSeparatorIgnoresBlanksAndRefusesWhatIsNoNumber)
{
    // Point and comma both read as the decimal separator and blanks anywhere are dropped, so " 2 1
    // 0 " reads 210; empty or blank text, unit suffixes, two separators, nan and inf are refused.
    const struct {
        const char *text;
        bool ok;
        double value;
    } rows[] = {
        {"8.27", true, 8.27}, {"8,27", true, 8.27}, {" 2 1 0 ", true, 210}, {"\t12.5 ", true, 12.5},
        {"", false, 0},       {"   ", false, 0},    {"abc", false, 0},      {"1.2.3", false, 0},
        {"12cm", false, 0},   {"nan", false, 0},    {"inf", false, 0},
    };
    for (const auto &r : rows) {
        // Preset to -1 and checked only when the text is accepted, so refused rows say nothing
        // about whether value is written.
        double value = -1;
        EXPECT_EQ(kvxPageNumberValue(QString::fromUtf8(r.text), &value), r.ok) << r.text;
        if (r.ok)
            EXPECT_DOUBLE_EQ(value, r.value) << r.text;
    }
}

// 210 mm shows as "21" cm, "8.27" inches or "793.70" pixels (96 pixels read as 25.4 mm); the shown
// record remembers the exact value, so 63.333333 shows "6.33" yet reads back as 63.333333, while
// "6.33 " typed with a blank counts as typed and gives 63.3.
TEST(PageNumbers, LengthsShowInTheUnitsAndAFieldLeftAloneGivesTheExactValueBack)
{
    const struct {
        TkvxDesignerUnits units;
        double mm;
        const char *shown;
        const char *typed;
        double typedMm;
    } rows[] = {
        {duCM, 210, "21", "19,5", 195},
        {duInches, 210, "8.27", "8.5", 215.9},
        {duInches, 6.35, "0.25", "0.25", 6.35},
        {duPixels, 210, "793.70", "96", 25.4},
        {duCM, 63.333333, "6.33", "6.33", 63.3},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.shown);
        const TkvxShownLength shown = kvxShowLength(r.mm, r.units, true);
        EXPECT_EQ(shown.Text, QLatin1String(r.shown));
        double mm = 0;
        ASSERT_TRUE(kvxReadLength(shown.Text, shown, r.units, true, &mm));
        // Exact equality: an untouched field must return the stored millimetres without any
        // rounding.
        EXPECT_EQ(mm, r.mm);
        // A typed text counts even when it equals the shown one after rounding.
        ASSERT_TRUE(kvxReadLength(QLatin1String(r.typed) + QLatin1Char(' '), shown, r.units, true, &mm));
        EXPECT_NEAR(mm, r.typedMm, 1e-9);
        EXPECT_FALSE(kvxReadLength(QStringLiteral("x"), shown, r.units, true, &mm));
    }
}

// 210 wide with 10 and 10 margins leaves 190, so three columns are 63.33 wide and start at 0,
// 63.33 and 126.67; zero columns gives one column of the full 190 at 0.
TEST(PageColumns, ShareTheWidthInsideTheMargins)
{
    const TkvxColumnLayout three = kvxColumnLayout(210, 10, 10, 3);
    EXPECT_NEAR(three.Width, 63.3333333333, 1e-9);
    QStringList texts;
    for (double p : three.Positions)
        texts << kvxPageNumberText(p);
    EXPECT_EQ(texts, (QStringList{"0", "63.33", "126.67"}));

    const TkvxColumnLayout none = kvxColumnLayout(210, 10, 10, 0);
    EXPECT_EQ(none.Width, 190);
    EXPECT_EQ(none.Positions, QList<double>{0});
}

// ---- Paper list ----

class FakePrinters : public TkvxPrinterLayer
{
public:
    // A4 appears twice under number 9, and number 70 reuses the name A5, so the lists the layer
    // builds must drop repeats of a number or a name.
    QList<TkvxPaperInfo> Papers() const override
    {
        return {{9, "A4", 210, 297}, {11, "A5", 148, 210}, {9, "A4 again", 210, 297}, {256, "Printer's own", 50, 50},
                {70, "A5", 1, 1}};
    }
    QList<TkvxBinInfo> Bins() const override { return {{7, "Auto"}, {1, "Upper"}}; }
};

// PaperNames puts the user-defined paper first in place of 256, keeps A4 and A5 once, and drops
// "A4 again" and number 70, so PaperIndex(70) is -1; known papers swap their size in landscape,
// while 256 and the dropped 70 take the given 100 by 50 unswapped.
TEST(PrinterPapers, TheUserDefinedPaperComesFirstAndEachNumberAndNameOnce)
{
    kvxTestLoadStrings();
    FakePrinters printers;
    const QString custom = kvxResources().Get(QStringLiteral("pgCustomPaper"));
    EXPECT_EQ(custom, QStringLiteral("自定义纸张"));
    EXPECT_EQ(printers.PaperNames(), (QStringList{custom, "A4", "A5"}));
    EXPECT_EQ(printers.PaperIndex(256), 0);
    EXPECT_EQ(printers.PaperIndex(11), 2);
    EXPECT_EQ(printers.PaperIndex(70), -1);
    EXPECT_EQ(printers.PaperNumber("A5"), 11);
    EXPECT_EQ(printers.PaperNumber("Letter"), -1);
    EXPECT_EQ(printers.BinIndex(1), 1);
    EXPECT_EQ(printers.BinIndex(3), -1);
    EXPECT_EQ(printers.BinNumber("Upper"), 1);

    const struct {
        int number;
        TkvxPrinterOrientation orientation;
        double width, height;
    } rows[] = {
        {9, poPortrait, 210, 297}, {9, poLandscape, 297, 210}, {256, poLandscape, 100, 50}, {70, poPortrait, 100, 50},
    };
    for (const auto &r : rows) {
        const TkvxPaperInfo paper = printers.PaperDimensions(r.number, r.orientation, 100, 50);
        EXPECT_EQ(paper.Width, r.width) << r.number;
        EXPECT_EQ(paper.Height, r.height) << r.number;
    }
}

// With no printer the tray list holds only the automatic tray, and paper numbers come from a
// built-in name table, where A4 is 9.
TEST(PrinterPapers, WithoutAPrinterTheAutomaticTrayAndTheNamedTable)
{
    kvxTestLoadStrings();
    TkvxPrinterLayer none;
    EXPECT_EQ(none.BinNames(), QStringList{QStringLiteral("自动选择")});
    EXPECT_EQ(none.BinIndex(kvxAutoBin), 0);
    EXPECT_EQ(none.PaperNumber(QStringLiteral("A4")), 9);
}

// Entries are the user-defined paper, A4 and A5, then two roll papers at positions 3 and 4. A roll
// matches only when width and both margins agree, so 80 mm with 10 mm margins falls back to the
// user-defined entry 0, as does the unknown number 70.
TEST(PaperEntries, APageOpensWithItsPaperARollOrTheUserDefinedPaper)
{
    kvxTestLoadStrings();
    const QList<TkvxPaperEntry> entries = kvxPaperEntries(FakePrinters());
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries.at(3).Name, QStringLiteral("58 mm 小票卷纸"));
    EXPECT_EQ(entries.at(4).Name, QStringLiteral("80 mm 小票卷纸"));
    const struct {
        const char *what;
        int paper;
        double width, left, right;
        int entry;
    } rows[] = {
        {"known paper", 11, 148, 10, 10, 2},
        {"unknown paper", 70, 100, 10, 10, 0},
        {"user-defined", 256, 100, 10, 10, 0},
        {"58 mm roll", 256, 58, 5, 5, 3},
        {"80 mm roll", 256, 80, 4, 4, 4},
        {"80 mm wide, other margins", 256, 80, 10, 10, 0},
    };
    for (const auto &r : rows)
        EXPECT_EQ(kvxPaperEntryOfPage(entries, r.paper, r.width, r.left, r.right), r.entry) << r.what;
}

// ---- Writing the settings ----

class PageSettings : public ::testing::Test
{
protected:
    // main holds a title band with two subreports both showing inner; inner's band has a subreport
    // showing nested; other is linked to nothing.
    void SetUp() override
    {
        for (const TkvxClassInfo *cls : {TkvxReport::StaticClassInfo(), TkvxReportPage::StaticClassInfo(),
                                         TkvxReportTitle::StaticClassInfo(), TkvxSubreport::StaticClassInfo()})
            kvxRegisterClass(cls);
        main = addPage();
        inner = addPage();
        nested = addPage();
        other = addPage();
        auto *band = new TkvxReportTitle(main);
        band->CreateUniqueName();
        // Two subreports showing the same page, and one on that page, which is
        // not on the page being edited.
        for (TkvxReportPage *shown : {inner, inner}) {
            auto *s = new TkvxSubreport(band);
            s->CreateUniqueName();
            s->SetPage(shown);
        }
        auto *innerBand = new TkvxReportTitle(inner);
        innerBand->CreateUniqueName();
        auto *deep = new TkvxSubreport(innerBand);
        deep->CreateUniqueName();
        deep->SetPage(nested);
    }

    // Each page gets a unique name and default settings, so the pages differ only in how
    // subreports link them.
    TkvxReportPage *addPage()
    {
        auto *page = new TkvxReportPage(&report);
        page->CreateUniqueName();
        page->SetDefaults();
        return page;
    }

    TkvxReport report;
    TkvxReportPage *main = nullptr;
    TkvxReportPage *inner = nullptr;
    TkvxReportPage *nested = nullptr;
    TkvxReportPage *other = nullptr;
};

// inner is written because a subreport on main shows it; nested is left alone because its
// subreport sits on inner, not on main. The 80 by 58 mm user-defined paper stays unrotated in
// landscape and gives 302 by 219, the same millimetre-to-pixel rate as 210 mm to 793.70. Applying
// the same settings again returns false, as nothing changes.
TEST_F(PageSettings, OkWritesThePageAndEveryPageASubreportOnItShows)
{
    TkvxPageSettings s;
    s.Orientation = poLandscape;
    s.PaperSize = 256;
    s.PaperWidth = 80;
    s.PaperHeight = 58;
    s.LeftMargin = 4;
    s.TopMargin = 1;
    s.RightMargin = 3;
    s.BottomMargin = 2;
    s.Bin = 1;
    s.BinOtherPages = 2;
    s.Columns = 2;
    s.ColumnWidth = 36.5;
    s.ColumnPositions = QStringList{"0", "36.5"};
    s.PrintOnPreviousPage = true;
    s.MirrorMargins = true;
    s.EndlessWidth = true;
    s.EndlessHeight = true;
    s.LargeDesignHeight = true;
    s.Duplex = dmHorizontal;

    const TkvxPageSettings untouched = kvxReadPageSettings(*other);
    const TkvxPageSettings nestedBefore = kvxReadPageSettings(*nested);
    EXPECT_TRUE(kvxApplyPageSettingsWithSubreports(main, s));
    for (TkvxReportPage *page : {main, inner}) {
        SCOPED_TRACE(page->Name().toStdString());
        // Turning the page must not rotate the margins given with it.
        EXPECT_EQ(kvxReadPageSettings(*page), s);
        EXPECT_EQ(page->Width(), 302);
        EXPECT_EQ(page->Height(), 219);
    }
    EXPECT_EQ(kvxReadPageSettings(*other), untouched);
    EXPECT_EQ(kvxReadPageSettings(*nested), nestedBefore);
    EXPECT_FALSE(kvxApplyPageSettingsWithSubreports(main, s));
}

} // namespace
