/*
 * Tests the mapping between Qt page sizes and numbered paper codes, and the Qt printer layer on a
 * machine with no printer. kvxPaperOfPageSize and kvxPageSizeOfPaper convert in each direction.
 * The fixture installs the Qt layer in SetUp and clears it in TearDown. It skips when any printer
 * exists, because its checks expect empty printer lists and built-in defaults.
 */
#include "app/kvxQtPrinters.h"
#include "model/report/kvxReportPage.h"

#include <QPrinterInfo>
#include <gtest/gtest.h>

namespace {

TEST(QtPrinters, PageSizesMapToPaperCodes)
{
    struct Row {
        const char *what;
        QPageSize size;
        int code;
        double width, height;
    };
    // Dimensions are in millimetres. A size the numbering lacks, such as the 80 by 3276 roll or
    // A10, gets code 256 but keeps its own dimensions and name. Ledger is wider than it is tall,
    // so its width 431.8 exceeds its height 279.4.
    const Row rows[] = {
        {"A4", QPageSize(QPageSize::A4), 9, 210, 297},
        {"A5", QPageSize(QPageSize::A5), 11, 148, 210},
        {"Letter", QPageSize(QPageSize::Letter), 1, 215.9, 279.4},
        {"Legal", QPageSize(QPageSize::Legal), 5, 215.9, 355.6},
        {"Ledger lies on its side", QPageSize(QPageSize::Ledger), 4, 431.8, 279.4},
        {"receipt roll", QPageSize(QSizeF(80, 3276), QPageSize::Millimeter), 256, 80, 3276},
        {"a named size the numbering lacks", QPageSize(QPageSize::A10), 256, 26, 37},
    };
    for (const Row &row : rows) {
        const TkvxPaperInfo paper = kvxPaperOfPageSize(row.size);
        EXPECT_EQ(paper.Code, row.code) << row.what;
        // A tolerance of 0.05 mm absorbs rounding of fractional sizes such as Letter's 215.9.
        EXPECT_NEAR(paper.Width, row.width, 0.05) << row.what;
        EXPECT_NEAR(paper.Height, row.height, 0.05) << row.what;
        EXPECT_EQ(paper.Name, row.size.name()) << row.what;
    }
}

TEST(QtPrinters, PaperCodesMapToPageSizes)
{
    struct Row {
        int code;
        bool valid;
        QPageSize::PageSizeId id;
    };
    // Only codes that have a Qt page size give a valid QPageSize; 48, 256, 0 and -1 do not, so
    // their id is not checked.
    const Row rows[] = {
        {9, true, QPageSize::A4},   {1, true, QPageSize::Letter}, {11, true, QPageSize::A5},
        {48, false, QPageSize::Custom}, {256, false, QPageSize::Custom}, {0, false, QPageSize::Custom},
        {-1, false, QPageSize::Custom},
    };
    for (const Row &row : rows) {
        const QPageSize size = kvxPageSizeOfPaper(row.code);
        EXPECT_EQ(size.isValid(), row.valid) << row.code;
        if (row.valid) {
            EXPECT_EQ(size.id(), row.id) << row.code;
        }
    }
}

class QtPrinterLayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skips every test in the fixture when any printer is installed.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            GTEST_SKIP() << "a printer is installed; these cases describe a machine without one";
        kvxInstallQtPrinterLayer();
    }
    // Clears the installed layer after each test, so the next test installs its own.
    void TearDown() override { kvxSetPrinterLayer(nullptr); }
};

TEST_F(QtPrinterLayer, WithoutAPrinterTheDefaultIsA4Portrait)
{
    TkvxPrinterLayer &layer = kvxPrinters();
    ASSERT_NE(dynamic_cast<TkvxQtPrinterLayer *>(&layer), nullptr);
    EXPECT_TRUE(layer.Printers().isEmpty());
    EXPECT_EQ(layer.CurrentPrinter(), QString());
    // With no printers, selecting any name fails, including the empty one.
    EXPECT_FALSE(layer.SetCurrentPrinter(QStringLiteral("Receipts")));
    EXPECT_FALSE(layer.SetCurrentPrinter(QString()));
    const TkvxPaperInfo paper = layer.DefaultPaper();
    EXPECT_EQ(paper.Code, 9);
    EXPECT_EQ(paper.Width, 210);
    EXPECT_EQ(paper.Height, 297);
    EXPECT_EQ(layer.DefaultOrientation(), poPortrait);

    // A page first set to code 256 and 80 by 200 takes A4 from the layer after SetDefaults. 794 by
    // 1123 equal 210 by 297 mm at 96 units per inch, rounded: 210 / 25.4 × 96 ≈ 793.7 and 297 /
    // 25.4 × 96 ≈ 1122.5.
    TkvxReportPage page;
    page.SetSizeAndDimensions(256, 80, 200);
    page.SetDefaults();
    EXPECT_EQ(page.PaperSize(), 9);
    EXPECT_EQ(page.Width(), 794);
    EXPECT_EQ(page.Height(), 1123);
}

TEST_F(QtPrinterLayer, WithoutAPrinterThePapersAreTheBuiltInTableWithNames)
{
    const QList<TkvxPaperInfo> papers = kvxPrinters().Papers();
    const QList<TkvxPaperTableEntry> &table = kvxPaperTable();
    ASSERT_EQ(papers.size(), table.size());
    ASSERT_EQ(papers.size(), 66);
    for (int i = 0; i < papers.size(); ++i) {
        EXPECT_EQ(papers.at(i).Code, table.at(i).Code);
        // The table holds tenths of a millimetre, so dividing by 10 gives the layer's millimetres.
        // Each name comes from Qt's page size for that code.
        EXPECT_EQ(papers.at(i).Width, table.at(i).Width / 10.0);
        EXPECT_EQ(papers.at(i).Height, table.at(i).Height / 10.0);
        EXPECT_EQ(papers.at(i).Name, kvxPageSizeOfPaper(table.at(i).Code).name());
    }
    // Position 8 holds code 9, named A4.
    EXPECT_EQ(papers.at(8).Code, 9);
    EXPECT_EQ(papers.at(8).Name, QStringLiteral("A4"));
}

TEST_F(QtPrinterLayer, WithoutAPrinterThePageEditorGetsTheTableAndTheAutomaticTray)
{
    TkvxPrinterLayer &layer = kvxPrinters();
    const QStringList names = layer.PaperNames();
    ASSERT_FALSE(names.isEmpty());
    // The first name maps to kvxCustomPaper. A name maps back to its code, and PaperIndex gives a
    // code's position in the name list.
    EXPECT_EQ(layer.PaperNumber(names.first()), kvxCustomPaper);
    EXPECT_EQ(layer.PaperNumber(QStringLiteral("A4")), 9);
    EXPECT_EQ(names.at(layer.PaperIndex(11)), QStringLiteral("A5"));
    // Landscape swaps A4's sides, giving width 297 and height 210.
    const TkvxPaperInfo a4 = layer.PaperDimensions(9, poLandscape, 1, 2);
    EXPECT_EQ(a4.Width, 297);
    EXPECT_EQ(a4.Height, 210);
    // There is exactly one tray, and its name maps to kvxAutoBin.
    EXPECT_EQ(layer.Bins().size(), 1);
    EXPECT_EQ(layer.BinNumber(layer.BinNames().value(0)), kvxAutoBin);
}

} // namespace
