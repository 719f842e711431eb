/*
 * Checks report pages: the A4 portrait default, attributes written always or only when changed,
 * and paper code, dimension, orientation and column arithmetic. It also covers printer-layer
 * defaults, band and view alignment, band lookup, data set links, the background picture object,
 * guides, naming and a full save and load. The Pages fixture registers the report, page and band
 * classes and owns the report that addPage fills. FakePrinters and PrinterLayerGuard install a
 * chosen printer layer for one table row and remove it afterwards. Width and Height follow from
 * the paper dimensions and are compared as whole numbers.
 */
#include "test_memo_support.h"
#include "resources/kvxRes.h"
#include "model/files/kvxXMLSerializer.h"
#include "model/objects/kvxBands.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxDataSet.h"
#include "model/objects/kvxPicture.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/files/kvxStreamBytes.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Registers the classes before each test and owns the report that addPage puts pages into; the
// report goes away with the fixture after every test.
class Pages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const TkvxClassInfo *cls :
             {TkvxReport::StaticClassInfo(), TkvxDataPage::StaticClassInfo(), TkvxReportPage::StaticClassInfo(),
              TkvxReportTitle::StaticClassInfo(), TkvxPageHeader::StaticClassInfo(), TkvxMasterData::StaticClassInfo(),
              TkvxChild::StaticClassInfo()})
            kvxRegisterClass(cls);
    }

    // The page is owned by the fixture's report; CreateUniqueName gives Page1 and then Page2, as
    // the naming test checks.
    TkvxReportPage *addPage()
    {
        auto *page = new TkvxReportPage(&report);
        page->CreateUniqueName();
        return page;
    }

    TkvxReport report;
};

// A printer layer with a chosen default paper, installed for one test.
class FakePrinters : public TkvxPrinterLayer
{
public:
    // Answers a fixed paper and orientation, so SetDefaults sees exactly the values a table row
    // chooses.
    FakePrinters(TkvxPaperInfo paper, TkvxPrinterOrientation orientation) : m_paper(paper), m_orientation(orientation) {}
    TkvxPaperInfo DefaultPaper() const override { return m_paper; }
    TkvxPrinterOrientation DefaultOrientation() const override { return m_orientation; }

private:
    TkvxPaperInfo m_paper;
    TkvxPrinterOrientation m_orientation;
};

// Installs a layer for its own lifetime and resets it to null on destruction, so no layer outlives
// the row that installed it.
struct PrinterLayerGuard {
    explicit PrinterLayerGuard(std::unique_ptr<TkvxPrinterLayer> layer) { kvxSetPrinterLayer(std::move(layer)); }
    ~PrinterLayerGuard() { kvxSetPrinterLayer(nullptr); }
};

TEST_F(Pages, AFreshPageIsA4PortraitWithoutMarginsAndWritesItsAlwaysWrittenProperties)
{
    TkvxReportPage page;
    EXPECT_EQ(page.PaperSize(), 9);
    EXPECT_EQ(page.Orientation(), poPortrait);
    // 794 and 1123 are the 210 by 297 paper in whole display units.
    EXPECT_EQ(page.Width(), 794);
    EXPECT_EQ(page.Height(), 1123);
    EXPECT_EQ(page.Left(), 0);
    EXPECT_EQ(page.Top(), 0);
    EXPECT_EQ(page.Bin(), 7);
    EXPECT_EQ(page.BinOtherPages(), 7);
    EXPECT_EQ(page.PageCount(), 1);
    EXPECT_EQ(page.Color(), clNone);
    EXPECT_FALSE(page.BackPictureObject()->KeepAspectRatio());
    EXPECT_EQ(page.BackPictureObject()->Parent(), nullptr);
    EXPECT_TRUE(page.kvComponentStyle().Contains(csAcceptsKvxComponents));
    // These attributes are written even at their defaults. The BackPicture value is taken from the
    // picture's own attribute string, as the text between its first two quote marks, so the
    // expectation does not depend on how the picture data is encoded.
    EXPECT_EQ(attributes(&page),
              QStringLiteral(" PaperWidth=\"210\" PaperHeight=\"297\" PaperSize=\"9\" LeftMargin=\"0\" RightMargin=\"0\""
                             " TopMargin=\"0\" BottomMargin=\"0\" ColumnWidth=\"0\" ColumnPositions.Text=\"\"")
                  + QStringLiteral(" BackPicture.PropData=\"") + attributes(page.BackPicture()).section(u'"', 1, 1)
                  + QStringLiteral("\" Frame.Typ=\"0\" HGuides.Text=\"\" VGuides.Text=\"\""));
}

// Each row uses a fresh page. It first checks that the attribute is absent at its default, then
// applies one change and expects the attribute among those written.
TEST_F(Pages, FlagsWithDefaultsAreWrittenOnlyWhenChanged)
{
    struct Row {
        const char *attribute;
        std::function<void(TkvxReportPage &)> change;
    };
    const Row rows[] = {
        {" Orientation=\"poLandscape\"", [](TkvxReportPage &p) { p.SetOrientation(poLandscape); }},
        {" MirrorMargins=\"True\"", [](TkvxReportPage &p) { p.SetMirrorMargins(true); }},
        {" Columns=\"2\"", [](TkvxReportPage &p) { p.SetColumns(2); }},
        {" Bin=\"1\"", [](TkvxReportPage &p) { p.SetBin(1); }},
        {" BinOtherPages=\"2\"", [](TkvxReportPage &p) { p.SetBinOtherPages(2); }},
        {" BackPictureVisible=\"False\"", [](TkvxReportPage &p) { p.SetBackPictureVisible(false); }},
        {" BackPicturePrintable=\"False\"", [](TkvxReportPage &p) { p.SetBackPicturePrintable(false); }},
        {" BackPictureStretched=\"False\"", [](TkvxReportPage &p) { p.SetBackPictureStretched(false); }},
        {" PageCount=\"3\"", [](TkvxReportPage &p) { p.SetPageCount(3); }},
        {" Color=\"255\"", [](TkvxReportPage &p) { p.SetColor(clRed); }},
        {" DataSetName=\"Goods\"", [](TkvxReportPage &p) { p.SetDataSetName(QStringLiteral("Goods")); }},
        {" Duplex=\"dmVertical\"", [](TkvxReportPage &p) { p.SetDuplex(dmVertical); }},
        {" Frame.Typ=\"15\"", [](TkvxReportPage &p) { p.Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom}); }},
        {" EndlessHeight=\"True\"", [](TkvxReportPage &p) { p.SetEndlessHeight(true); }},
        {" EndlessWidth=\"True\"", [](TkvxReportPage &p) { p.SetEndlessWidth(true); }},
        {" LargeDesignHeight=\"True\"", [](TkvxReportPage &p) { p.SetLargeDesignHeight(true); }},
        {" OutlineText=\"[Page]\"", [](TkvxReportPage &p) { p.SetOutlineText(QStringLiteral("[Page]")); }},
        {" PrintIfEmpty=\"False\"", [](TkvxReportPage &p) { p.SetPrintIfEmpty(false); }},
        {" PrintOnPreviousPage=\"True\"", [](TkvxReportPage &p) { p.SetPrintOnPreviousPage(true); }},
        {" ShowTitleOnPreviousPage=\"False\"", [](TkvxReportPage &p) { p.SetShowTitleOnPreviousPage(false); }},
        {" ResetPageNumbers=\"True\"", [](TkvxReportPage &p) { p.SetResetPageNumbers(true); }},
        {" TitleBeforeHeader=\"False\"", [](TkvxReportPage &p) { p.SetTitleBeforeHeader(false); }},
        {" HGuides.Text=\"10&#13;&#10;20\"", [](TkvxReportPage &p) { p.HGuides()->SetLines({QStringLiteral("10"), QStringLiteral("20")}); }},
        {" OnAfterPrint=\"PageAfter\"", [](TkvxReportPage &p) { p.SetOnAfterPrint(QStringLiteral("PageAfter")); }},
        {" OnBeforePrint=\"PageBefore\"", [](TkvxReportPage &p) { p.SetOnBeforePrint(QStringLiteral("PageBefore")); }},
        {" OnManualBuild=\"Build\"", [](TkvxReportPage &p) { p.SetOnManualBuild(QStringLiteral("Build")); }},
    };
    for (const Row &row : rows) {
        TkvxReportPage page;
        EXPECT_FALSE(attributes(&page).contains(QString::fromLatin1(row.attribute))) << row.attribute;
        row.change(page);
        EXPECT_TRUE(attributes(&page).contains(QString::fromLatin1(row.attribute)))
            << row.attribute << "\n in " << attributes(&page).toStdString();
    }
}

TEST_F(Pages, PaperCodesAndDimensionsSetThePageSize)
{
    struct Row {
        const char *what;
        std::function<void(TkvxReportPage &)> change;
        int code;
        double paperWidth, paperHeight, width, height;
    };
    const Row rows[] = {
        {"A4 portrait", [](TkvxReportPage &p) { p.SetPaperSize(9); }, 9, 210, 297, 794, 1123},
        {"A4 on a landscape page", [](TkvxReportPage &p) { p.SetOrientation(poLandscape); p.SetPaperSize(9); }, 9, 297, 210, 1123, 794},
        {"A5", [](TkvxReportPage &p) { p.SetPaperSize(11); }, 11, 148, 210, 559, 794},
        {"code outside the table", [](TkvxReportPage &p) { p.SetPaperSize(48); }, 48, 210, 297, 794, 1123},
        {"custom code keeps the dimensions", [](TkvxReportPage &p) { p.SetPaperWidth(80); p.SetPaperSize(300); }, 300, 80, 297, 302, 1123},
        {"width makes the size custom", [](TkvxReportPage &p) { p.SetPaperWidth(80); }, 256, 80, 297, 302, 1123},
        {"height makes the size custom", [](TkvxReportPage &p) { p.SetPaperHeight(200); }, 256, 210, 200, 794, 756},
        {"width to 8 decimals", [](TkvxReportPage &p) { p.SetPaperWidth(210.123456789); }, 256, 210.12345679, 297, 794, 1123},
        {"size and dimensions at once", [](TkvxReportPage &p) { p.SetSizeAndDimensions(9, 80.123456789, 3000); }, 9, 80.12345679, 3000, 303, 11339},
    };
    for (const Row &row : rows) {
        TkvxReportPage page;
        row.change(page);
        EXPECT_EQ(page.PaperSize(), row.code) << row.what;
        EXPECT_DOUBLE_EQ(page.PaperWidth(), row.paperWidth) << row.what;
        EXPECT_DOUBLE_EQ(page.PaperHeight(), row.paperHeight) << row.what;
        EXPECT_EQ(page.Width(), row.width) << row.what;
        EXPECT_EQ(page.Height(), row.height) << row.what;
    }
}

// Turning to landscape moves top to left, bottom to right, right to top and left to bottom. Left,
// right, top, bottom of 10, 20, 5, 15 become 5, 15, 20, 10, while the paper dimensions swap and
// the code stays 9.
TEST_F(Pages, TurningThePageRotatesPaperAndMargins)
{
    TkvxReportPage page;
    page.SetLeftMargin(10);
    page.SetRightMargin(20);
    page.SetTopMargin(5);
    page.SetBottomMargin(15);
    auto margins = [&] {
        return QList<double>{page.LeftMargin(), page.RightMargin(), page.TopMargin(), page.BottomMargin()};
    };

    page.SetOrientation(poLandscape);
    EXPECT_EQ(margins(), (QList<double>{5, 15, 20, 10}));
    EXPECT_EQ(page.PaperWidth(), 297);
    EXPECT_EQ(page.PaperHeight(), 210);
    EXPECT_EQ(page.Width(), 1123);
    EXPECT_EQ(page.PaperSize(), 9);

    page.SetOrientation(poLandscape);
    EXPECT_EQ(margins(), (QList<double>{5, 15, 20, 10})) << "the same orientation again changes nothing";
    EXPECT_EQ(page.PaperWidth(), 297);

    // Turning back applies the reverse rotation and restores the original margins exactly.
    page.SetOrientation(poPortrait);
    EXPECT_EQ(margins(), (QList<double>{10, 20, 5, 15}));
    EXPECT_EQ(page.PaperWidth(), 210);
    EXPECT_EQ(page.Height(), 1123);
}

TEST_F(Pages, ColumnsShareThePrintableWidth)
{
    struct Row {
        int columns;
        double width;
        QStringList positions;
    };
    // With 10 margins on both sides of 210 wide paper, the printable width is 190. Each column
    // gets an equal share, and positions step from 0 by that share; 190/3 is written with 15
    // significant digits.
    const Row rows[] = {
        {2, 95, {QStringLiteral("0"), QStringLiteral("95")}},
        {3, 190.0 / 3, {QStringLiteral("0"), QStringLiteral("63.3333333333333"), QStringLiteral("126.666666666667")}},
        {1, 190, {QStringLiteral("0")}},
        {0, 0, {}},
    };
    for (const Row &row : rows) {
        TkvxReportPage page;
        page.SetLeftMargin(10);
        page.SetRightMargin(10);
        page.SetColumns(row.columns);
        EXPECT_EQ(page.Columns(), row.columns);
        EXPECT_DOUBLE_EQ(page.ColumnWidth(), row.width) << row.columns;
        EXPECT_EQ(page.ColumnPositions()->Lines(), row.positions) << row.columns;
    }

    // Without margins, two columns give 210 / 2 = 105; dropping to zero columns clears the
    // positions but leaves that width.
    TkvxReportPage page;
    page.SetColumns(2);
    page.SetColumns(0);
    EXPECT_TRUE(page.ColumnPositions()->Lines().isEmpty()) << "no columns leave no positions";
    EXPECT_EQ(page.ColumnWidth(), 105) << "the width stays as it was";
}

// Values below one are ignored, so the last valid count of 3 stays.
TEST_F(Pages, PageCountIgnoresValuesBelowOne)
{
    TkvxReportPage page;
    page.SetPageCount(3);
    page.SetPageCount(0);
    page.SetPageCount(-2);
    EXPECT_EQ(page.PageCount(), 3);
}

TEST_F(Pages, DefaultsComeFromThePrinterLayerAsItReportsThem)
{
    struct Row {
        const char *what;
        std::function<std::unique_ptr<TkvxPrinterLayer>()> layer;
        int code;
        TkvxPrinterOrientation orientation;
        double paperWidth, paperHeight, width, height;
    };
    // With no layer installed, the defaults are A4 portrait.
    const Row rows[] = {
        {"no printer", [] { return std::unique_ptr<TkvxPrinterLayer>(); }, 9, poPortrait, 210, 297, 794, 1123},
        {"dimensions taken as reported, not from the table",
         [] { return std::make_unique<FakePrinters>(TkvxPaperInfo{9, QString(), 200, 300}, poPortrait); },
         9, poPortrait, 200, 300, 756, 1134},
        {"a landscape default lies on its side",
         [] { return std::make_unique<FakePrinters>(TkvxPaperInfo{1, QString(), 215.9, 279.4}, poLandscape); },
         1, poLandscape, 279.4, 215.9, 1056, 816},
        {"a custom default paper",
         [] { return std::make_unique<FakePrinters>(TkvxPaperInfo{256, QString(), 80, 3276}, poPortrait); },
         256, poPortrait, 80, 3276, 302, 12382},
    };
    for (const Row &row : rows) {
        // The guard lasts for one row; an empty pointer leaves no layer installed.
        PrinterLayerGuard guard(row.layer());
        TkvxReportPage page;
        // The page starts as A5, so every expected value must come from SetDefaults.
        page.SetSizeAndDimensions(11, 148, 210);
        page.SetDefaults();
        EXPECT_EQ(page.PaperSize(), row.code) << row.what;
        EXPECT_EQ(page.Orientation(), row.orientation) << row.what;
        EXPECT_DOUBLE_EQ(page.PaperWidth(), row.paperWidth) << row.what;
        EXPECT_DOUBLE_EQ(page.PaperHeight(), row.paperHeight) << row.what;
        EXPECT_EQ(page.Width(), row.width) << row.what;
        EXPECT_EQ(page.Height(), row.height) << row.what;
        // SetDefaults also sets all four margins to 10 in every row.
        EXPECT_EQ((QList<double>{page.LeftMargin(), page.RightMargin(), page.TopMargin(), page.BottomMargin()}),
                  (QList<double>{10, 10, 10, 10}))
            << row.what;
    }
}

TEST_F(Pages, AlignChildrenLaysOutBandsInThePrintableArea)
{
    struct Row {
        const TkvxClassInfo *kind;
        bool columnWide;
    };
    // Six page-wide kinds and five column-wide kinds, each tried with one and with two columns.
    const Row rows[] = {
        {TkvxReportTitle::StaticClassInfo(), false}, {TkvxReportSummary::StaticClassInfo(), false},
        {TkvxPageHeader::StaticClassInfo(), false},  {TkvxPageFooter::StaticClassInfo(), false},
        {TkvxOverlay::StaticClassInfo(), false},     {TkvxNullBand::StaticClassInfo(), false},
        {TkvxHeader::StaticClassInfo(), true},       {TkvxMasterData::StaticClassInfo(), true},
        {TkvxGroupHeader::StaticClassInfo(), true},  {TkvxChild::StaticClassInfo(), true},
        {TkvxColumnFooter::StaticClassInfo(), true},
    };
    // 190 is the 210 paper less both 10 margins, scaled by kv01cm into band width units.
    const double printableWidth = 190 * kv01cm;
    for (const Row &row : rows) {
        for (int columns : {1, 2}) {
            TkvxReportPage *page = addPage();
            page->SetLeftMargin(10);
            page->SetRightMargin(10);
            page->SetTopMargin(10);
            page->SetBottomMargin(10);
            page->SetColumns(columns);
            // Create builds the band from the class info with the page as owner.
            TkvxComponent *band = row.kind->Create(page);
            band->SetHeight(30);
            page->AlignChildren();
            // Only column-wide kinds shrink to one column's 95 when there are two columns;
            // page-wide kinds, and every kind with one column, take the whole 190.
            const double expected = columns > 1 && row.columnWide ? 95 * kv01cm : printableWidth;
            EXPECT_DOUBLE_EQ(band->Width(), expected) << row.kind->Name.toStdString() << " columns " << columns;
            // After alignment the page's Width and Height are again the rounded paper size.
            EXPECT_EQ(page->Width(), 794) << "back to the rounded paper size";
            EXPECT_EQ(page->Height(), 1123);
            // Each pass deletes its page, so every pass works on a new one.
            delete page;
        }
    }
}

TEST_F(Pages, AlignChildrenFitsOffsetAndVerticalBandsAndAlignsViewsToThePrintableArea)
{
    TkvxReportPage *page = addPage();
    // Custom 100 by 200 paper with margins of 10 and 10 at the sides and 20 and 30 at top and
    // bottom leaves a printable area of 80 by 150.
    page->SetSizeAndDimensions(256, 100, 200);
    page->SetLeftMargin(10);
    page->SetRightMargin(10);
    page->SetTopMargin(20);
    page->SetBottomMargin(30);
    auto *shifted = new TkvxMasterData(page);
    shifted->SetLeft(15);
    auto *vertical = new TkvxMasterData(page);
    vertical->SetVertical(true);
    vertical->SetTop(40);
    vertical->SetWidth(50);
    auto *client = new TkvxPictureView(page);
    client->SetAlign(baClient);
    auto *inner = new TkvxPictureView(shifted);
    inner->SetAlign(baClient);

    page->AlignChildren();
    // A band moved 15 to the right is shortened by 15, so its right edge stays at the printable
    // edge.
    EXPECT_DOUBLE_EQ(shifted->Width(), 80 * kv01cm - 15);
    // A vertical band fills the height from its top of 40 downwards and keeps its own width of 50.
    EXPECT_DOUBLE_EQ(vertical->Height(), 150 * kv01cm - 40);
    EXPECT_EQ(vertical->Width(), 50);
    // A client-aligned view placed directly on the page fills the whole printable area.
    EXPECT_DOUBLE_EQ(client->Width(), 80 * kv01cm);
    EXPECT_DOUBLE_EQ(client->Height(), 150 * kv01cm);
    EXPECT_DOUBLE_EQ(inner->Width(), shifted->Width()) << "each band aligns its own children";
    // 100 and 200 give 378 and 756; 200 matches the height-only row of the paper size test.
    EXPECT_EQ(page->Width(), 378);
    EXPECT_EQ(page->Height(), 756);
}

TEST_F(Pages, SideAlignedViewsLineUpByTheirNeighbours)
{
    TkvxReportPage *page = addPage();
    auto *band = new TkvxMasterData(page);
    band->SetWidth(400);
    band->SetHeight(100);
    auto view = [band](double left, double top, double width, TkvxAlign align) {
        auto *v = new TkvxPictureView(band);
        v->SetBounds(left, top, width, 20);
        v->SetAlign(align);
        return v;
    };
    // Created out of order: the walk follows the left positions, and a
    // negative left sorts before every positive one.
    auto *fixed = view(120, 0, 30, baNone);
    // Left -5 sorts first; aligned left, it moves to 0 and ends at 40.
    auto *first = view(-5, 10, 40, baLeft);
    // Its rows, 50 to 70, are shared with no other view, and it moves to the band's left edge, 0.
    auto *alone = view(200, 50, 30, baLeft);        // nothing beside it
    // Stretched between first, which ends at 40, and fixed, which starts at 120, so it gets a left
    // of 40 and a width of 80.
    auto *stretched = view(60, 0, 10, baWidth);
    // Placed after fixed, whose right edge is 120 + 30 = 150.
    auto *follower = view(250, 0, 20, baLeft);
    // It goes against the band's right edge of 400, so it starts at 400 - 60 = 340.
    auto *pinned = view(10, 80, 60, baRight);       // nothing to its right

    band->AlignChildren();
    EXPECT_DOUBLE_EQ(first->Left(), 0);
    EXPECT_DOUBLE_EQ(stretched->Left(), 40) << "right of the first";
    EXPECT_DOUBLE_EQ(stretched->Width(), 80) << "up to the next view on its right";
    EXPECT_DOUBLE_EQ(fixed->Left(), 120) << "views without alignment stay";
    EXPECT_DOUBLE_EQ(follower->Left(), 150) << "directly right of its neighbour";
    EXPECT_DOUBLE_EQ(alone->Left(), 0);
    EXPECT_DOUBLE_EQ(pinned->Left(), 400 - 60);
}

// Bands are searched in creation order, and a subclass matches its base. The first band overall is
// the title, the first data band is master, the earlier picture view is passed over, and a missing
// class gives null.
TEST_F(Pages, FindBandTakesTheFirstBandOfTheClassOrASubclass)
{
    TkvxReportPage *page = addPage();
    new TkvxPictureView(page);
    auto *title = new TkvxReportTitle(page);
    auto *master = new TkvxMasterData(page);
    auto *detail = new TkvxDetailData(page);
    EXPECT_EQ(page->FindBand(TkvxDataBand::StaticClassInfo()), master);
    EXPECT_EQ(page->FindBand(TkvxDetailData::StaticClassInfo()), detail);
    EXPECT_EQ(page->FindBand(TkvxBand::StaticClassInfo()), title);
    EXPECT_EQ(page->FindBand(TkvxGroupHeader::StaticClassInfo()), nullptr);
}

TEST_F(Pages, DataSetLinkByObjectAndByName)
{
    auto *data = new TkvxDataPage(&report);
    auto *goods = new TkvxDataSet(data);
    goods->SetName(QStringLiteral("GoodsTable"));
    goods->SetUserName(QStringLiteral("Goods"));
    TkvxReportPage *page = addPage();

    // Linking by object copies the data set's UserName into DataSetName, while the written DataSet
    // attribute uses the component name GoodsTable.
    page->SetDataSet(goods);
    EXPECT_EQ(page->DataSetName(), QStringLiteral("Goods"));
    EXPECT_TRUE(attributes(page).contains(QStringLiteral(" DataSet=\"GoodsTable\" DataSetName=\"Goods\"")));
    page->SetDataSet(nullptr);
    EXPECT_EQ(page->DataSetName(), QString());

    // Setting only the name finds the data set through the report by its user name.
    page->SetDataSetName(QStringLiteral("Goods"));
    EXPECT_EQ(page->DataSet(), goods) << "resolved through the report";
    // Deleting the data set clears the link but keeps the name.
    delete goods;
    EXPECT_EQ(page->DataSet(), nullptr);
    EXPECT_EQ(page->DataSetName(), QStringLiteral("Goods")) << "the name stays";

    // An unknown name is kept, with no data set behind it.
    page->SetDataSetName(QStringLiteral("Missing"));
    EXPECT_EQ(page->DataSet(), nullptr);
    EXPECT_EQ(page->DataSetName(), QStringLiteral("Missing"));
}

// Colour, frame and picture set on the page are stored on the back picture object, and the page
// reads them back from there.
TEST_F(Pages, BackgroundPictureColourAndFrameLiveOnThePrivatePictureObject)
{
    TkvxReportPage page;
    page.SetColor(clYellow);
    EXPECT_EQ(page.BackPictureObject()->Color(), clYellow);
    TkvxFrame frame;
    frame.SetTyp({ftTop});
    frame.SetWidth(2);
    // The frame's type and width reach the object's frame, and the page's Frame reports the same
    // settings.
    page.SetFrame(&frame);
    EXPECT_EQ(page.BackPictureObject()->Frame()->Typ(), TkvxFrameTypes{ftTop});
    EXPECT_EQ(page.Frame()->TopLine()->Width(), 2);
    TkvxPicture picture;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture.SetImage(image);
    page.SetBackPicture(&picture);
    EXPECT_EQ(page.BackPictureObject()->Picture()->Bytes(), picture.Bytes());
    // The back picture object keeps a Width of 0 even after an image is set.
    EXPECT_EQ(page.BackPictureObject()->Width(), 0) << "the background picture keeps no size of its own";
}

// The setters copy the lines, so clearing the source list afterwards leaves two entries in both
// guides; ClearGuides then empties both.
TEST_F(Pages, GuidesAreCopiedAndCleared)
{
    TkvxReportPage page;
    TkvxStrings guides({QStringLiteral("12.5"), QStringLiteral("40")});
    page.SetHGuides(&guides);
    page.SetVGuides(&guides);
    guides.Clear();
    EXPECT_EQ(page.HGuides()->Count(), 2);
    EXPECT_EQ(page.VGuides()->Strings(0), QStringLiteral("12.5"));
    page.ClearGuides();
    EXPECT_EQ(page.HGuides()->Count(), 0);
    EXPECT_EQ(page.VGuides()->Count(), 0);
}

TEST_F(Pages, NamesDescriptionAndThePreviewRecord)
{
    TkvxReportPage *first = addPage();
    TkvxReportPage *second = addPage();
    EXPECT_EQ(first->Name(), QStringLiteral("Page1"));
    EXPECT_EQ(second->Name(), QStringLiteral("Page2"));
    EXPECT_EQ(first->GetDescription(), kvxResources().Get(QStringLiteral("obRepPage")));
    EXPECT_EQ(first->ParentReport(), nullptr);

    auto *recorded = new TkvxReport;
    // A page created in preview records the report passed as the second argument, and bands on it
    // reach that report through GetGlobalReport.
    TkvxReportPage *preview = TkvxReportPage::CreateInPreview(nullptr, recorded);
    auto *band = new TkvxMasterData(preview);
    EXPECT_EQ(preview->ParentReport(), recorded);
    EXPECT_EQ(band->GetGlobalReport(), recorded) << "objects on the page find the recorded report";
    // After the recorded report is destroyed, the page answers null for ParentReport.
    delete recorded;
    EXPECT_EQ(preview->ParentReport(), nullptr) << "a destroyed report is forgotten";
    delete preview;
}

// Sets a wide spread of properties, a picture and a child band, then checks that save, load and
// save again give identical bytes.
TEST_F(Pages, APageRoundTripsThroughTheTemplate)
{
    TkvxReportPage *page = addPage();
    page->SetOrientation(poLandscape);
    page->SetPaperSize(11);
    page->SetLeftMargin(12.5);
    page->SetRightMargin(7);
    page->SetTopMargin(3);
    page->SetBottomMargin(4);
    page->SetColumns(3);
    page->SetColor(clAqua);
    page->Frame()->SetTyp({ftLeft, ftBottom});
    page->Frame()->SetColor(clRed);
    page->HGuides()->SetLines({QStringLiteral("1"), QStringLiteral("2.5")});
    page->SetDataSetName(QStringLiteral("Goods"));
    page->SetPrintIfEmpty(false);
    page->SetOnManualBuild(QStringLiteral("Build"));
    TkvxPicture picture;
    QImage image(5, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    picture.SetImage(image);
    page->SetBackPicture(&picture);
    auto *title = new TkvxReportTitle(page);
    title->CreateUniqueName();
    title->SetHeight(40);
    // Loading adds a data page when there is none, so one is added before the first save;
    // otherwise the second save would contain it and the bytes would differ.
    report.CheckDataPage();   // loading adds one
    const QByteArray first = kvxSaveToBytes(&report);

    TkvxReport copy;
    kvxLoadFromBytes(&copy, first);
    ASSERT_TRUE(copy.Errors().IsEmpty()) << copy.Errors().Text().toStdString();
    // Saving the loaded copy must give exactly the same bytes as the first save.
    EXPECT_EQ(kvxSaveToBytes(&copy), first);
    auto *loaded = kvxCast<TkvxReportPage>(copy.FindObject(QStringLiteral("Page1")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Orientation(), poLandscape);
    EXPECT_EQ(loaded->PaperSize(), 11);
    // Landscape A5 is 210 by 148, which gives Width 794 and Height 559.
    EXPECT_EQ(loaded->PaperWidth(), 210);
    EXPECT_EQ(loaded->PaperHeight(), 148);
    EXPECT_EQ(loaded->LeftMargin(), 12.5);
    EXPECT_EQ(loaded->Columns(), 3);
    EXPECT_EQ(loaded->ColumnPositions()->Lines(), page->ColumnPositions()->Lines());
    EXPECT_EQ(loaded->Color(), clAqua);
    EXPECT_EQ(loaded->Frame()->Color(), clRed);
    EXPECT_EQ(loaded->BackPicture()->Bytes(), picture.Bytes());
    EXPECT_EQ(loaded->DataSetName(), QStringLiteral("Goods"));
    EXPECT_EQ(loaded->Width(), 794);
    EXPECT_EQ(loaded->Height(), 559);
    // The title band is the page's only child and keeps its height of 40.
    ASSERT_EQ(loaded->Objects().size(), 1);
    EXPECT_EQ(loaded->Objects().first()->Height(), 40);
}

} // namespace
