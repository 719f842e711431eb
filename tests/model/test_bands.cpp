/*
 * Tests for report bands: each band kind's number, generated name, caption key and own published
 * properties, and which attributes a band writes when saved. They also cover the rules a band
 * keeps while it is edited: a child chain with no cycles, links that clear when their target is
 * deleted, hit tests that count the caption strip, and snapping to a character grid. Most tests
 * build bands on one report page through the fixture's add helper. Tests that save or load call
 * the registration functions first, so that the loader can create each saved class by name.
 */
#include "test_memo_support.h"
#include "resources/kvxRes.h"
#include "model/files/kvxXMLSerializer.h"
#include "model/objects/kvxBands.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/tree/kvxTreeObserver.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxDataSet.h"
#include "model/objects/kvxPictureView.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxSubreport.h"
#include "model/files/kvxStreamBytes.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The shipped string tables, read apart from the program's table.
const TkvxResources &shipped()
{
    // The tables are loaded once into a separate TkvxResources that is never freed, so that the
    // expected shipped text is compared against the files themselves and not against the table the
    // program uses. A table file that fails to open is skipped without any error.
    static TkvxResources *res = [] {
        auto *r = new TkvxResources;
        for (const char *name : {"kvxGeneral", "kvxProperties", "kvxDesigner"}) {
            QFile file(QStringLiteral(":/kvx/strings/%1.xml").arg(QLatin1String(name)));
            if (file.open(QIODevice::ReadOnly))
                r->AddXML(file.readAll());
        }
        return r;
    }();
    return *res;
}

QStringList ownProperties(const TkvxClassInfo *cls)
{
    QStringList names;
    // This takes the properties a band kind adds to TkvxBand by skipping as many leading entries
    // as TkvxBand publishes. It relies on each subclass listing the base properties first, in the
    // base's order.
    const int inherited = int(TkvxBand::StaticClassInfo()->Props().size());
    for (int i = inherited; i < cls->Props().size(); ++i)
        names.append(cls->Props().at(i)->Name);
    return names;
}

class Bands : public ::testing::Test
{
protected:
    // The page is owned by the report, so the report's destructor frees the page and every band
    // added to it.
    void SetUp() override
    {
        page = new TkvxReportPage(&report);
        page->SetName(QStringLiteral("Page1"));
    }

    // Each band gets a generated name, a chosen top and height, and a fixed width of 300. Tests
    // that look bands up by name or check hit tests depend on these values.
    template <class T>
    T *add(double top = 0, double height = 20)
    {
        auto *band = new T(page);
        band->CreateUniqueName();
        band->SetTop(top);
        band->SetHeight(height);
        band->SetWidth(300);
        return band;
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
};

// These lists are shared by several rows in the table below. The Child kind appends its two row
// properties to the title list.
const QStringList titleProps = {"AllowSplit", "Child", "KeepChild", "PrintChildIfInvisible", "StartNewPage",
                                "Stretched", "ShiftEngine"};
const QStringList dataProps = {"AllowSplit", "Child", "Columns", "ColumnWidth", "ColumnGap", "DataSet",
                               "DataSetName", "FooterAfterEach", "Filter", "KeepChild", "KeepFooter",
                               "KeepHeader", "KeepTogether", "OutlineText", "PrintChildIfInvisible",
                               "PrintIfDetailEmpty", "RowCount", "StartNewPage", "Stretched", "ShiftEngine",
                               "OnMasterDetail"};

TEST_F(Bands, EveryKindHasItsNumberNamesCaptionAndProperties)
{
    struct Row {
        const TkvxClassInfo *kind;
        int number;
        const char *firstName;
        const char *bandName;
        const char *caption;
        QStringList props;
    };
    // NullBand and the plain data band have number 0 and no caption. Their null caption skips the
    // shipped text check, while the other checks still run.
    const Row rows[] = {
        {TkvxReportTitle::StaticClassInfo(), 0, "ReportTitle1", "ReportTitle", "报表标题", titleProps},
        {TkvxReportSummary::StaticClassInfo(), 1, "ReportSummary1", "ReportSummary", "报表概要", titleProps},
        {TkvxPageHeader::StaticClassInfo(), 2, "PageHeader1", "PageHeader", "页头",
         {"Child", "PrintChildIfInvisible", "PrintOnFirstPage", "Stretched", "ShiftEngine"}},
        {TkvxPageFooter::StaticClassInfo(), 3, "PageFooter1", "PageFooter", "页脚", {"PrintOnFirstPage", "PrintOnLastPage"}},
        {TkvxHeader::StaticClassInfo(), 4, "Header1", "Header", "数据头",
         {"AllowSplit", "Child", "KeepChild", "PrintChildIfInvisible", "ReprintOnNewPage", "StartNewPage", "Stretched",
          "ShiftEngine"}},
        {TkvxFooter::StaticClassInfo(), 5, "Footer1", "Footer", "数据脚",
         {"AllowSplit", "Child", "KeepChild", "PrintChildIfInvisible", "Stretched", "ShiftEngine"}},
        {TkvxMasterData::StaticClassInfo(), 6, "MasterData1", "MasterData", "主数据", dataProps},
        {TkvxDetailData::StaticClassInfo(), 7, "DetailData1", "DetailData", "明细数据", dataProps},
        {TkvxSubdetailData::StaticClassInfo(), 8, "SubdetailData1", "SubdetailData", "子明细数据", dataProps},
        {TkvxDataBand4::StaticClassInfo(), 9, "DataBand41", "Data4", "第 4 层数据", dataProps},
        {TkvxDataBand5::StaticClassInfo(), 10, "DataBand51", "Data5", "第 5 层数据", dataProps},
        {TkvxDataBand6::StaticClassInfo(), 11, "DataBand61", "Data6", "第 6 层数据", dataProps},
        {TkvxGroupHeader::StaticClassInfo(), 12, "GroupHeader1", "GroupHeader", "群组头",
         {"AllowSplit", "Child", "Condition", "DrillDown", "ExpandDrillDown", "KeepChild", "KeepTogether",
          "ReprintOnNewPage", "OutlineText", "PrintChildIfInvisible", "ResetPageNumbers", "ShowFooterIfDrillDown",
          "ShowChildIfDrillDown", "StartNewPage", "Stretched", "ShiftEngine", "DrillName"}},
        {TkvxGroupFooter::StaticClassInfo(), 13, "GroupFooter1", "GroupFooter", "群组脚",
         {"AllowSplit", "Child", "HideIfSingleDataRecord", "KeepChild", "PrintChildIfInvisible", "Stretched",
          "ShiftEngine"}},
        {TkvxChild::StaticClassInfo(), 14, "Child1", "Child", "子区域", titleProps + QStringList{"ToNRows", "ToNRowsMode"}},
        {TkvxColumnHeader::StaticClassInfo(), 15, "ColumnHeader1", "ColumnHeader", "栏头",
         {"Child", "Stretched", "ShiftEngine"}},
        {TkvxColumnFooter::StaticClassInfo(), 16, "ColumnFooter1", "ColumnFooter", "栏脚", {}},
        {TkvxOverlay::StaticClassInfo(), 17, "Overlay1", "Overlay", "覆盖", {"PrintOnTop"}},
        {TkvxNullBand::StaticClassInfo(), 0, "NullBand1", "Null", nullptr, {}},
        {TkvxDataBand::StaticClassInfo(), 0, "DataBand1", "Data", nullptr, dataProps},
    };
    for (const Row &row : rows) {
        const std::string kind = row.kind->Name.toStdString();
        // Each kind is created through its class info, the same way a loader would create it, so a
        // missing or wrong creator fails the ASSERT here.
        auto *band = kvxCast<TkvxBand>(row.kind->Create(page));
        ASSERT_NE(band, nullptr) << kind;
        band->CreateUniqueName();
        EXPECT_EQ(band->BandNumber(), row.number) << kind;
        EXPECT_EQ(band->Name(), QString::fromUtf8(row.firstName)) << kind;
        EXPECT_EQ(band->BandName(), QString::fromUtf8(row.bandName)) << kind;
        // The caption must come from the program's resources under the band name. The next check
        // separately pins the text the shipped table holds under that key.
        EXPECT_EQ(band->Caption(), kvxResources().Get(band->BandName())) << kind;
        if (row.caption) {
            EXPECT_EQ(shipped().Get(band->BandName()), QString::fromUtf8(row.caption)) << kind;
        }
        EXPECT_EQ(ownProperties(row.kind), row.props) << kind;
        EXPECT_EQ(band->IsNullBand(), row.kind == TkvxNullBand::StaticClassInfo()) << kind;
        delete band;
    }
}

TEST_F(Bands, BandsPublishTheCommonPropertiesInOrder)
{
    QStringList names;
    for (const TkvxPropInfo *p : TkvxBand::StaticClassInfo()->Props())
        names.append(p->Name);
    EXPECT_EQ(names, (QStringList{"Name", "Tag", "Description", "IndexTag", "FillType", "Fill", "FillGap", "Frame",
                                  "Font", "Height", "Left", "Top", "Width", "ParentFont", "Restrictions", "Vertical",
                                  "Visible", "OnAfterCalcHeight", "OnAfterPrint", "OnBeforePrint"}));
}

TEST_F(Bands, AFreshBandWritesOnlyWhatHasNoDefault)
{
    // A band just created with no owner writes its fill type, its fill gaps, its frame type and
    // all four coordinates, even at zero. The rows below add only the extra attributes that a
    // particular kind also writes.
    const QString common = QStringLiteral(" FillType=\"ftBrush\" FillGap.Top=\"0\" FillGap.Left=\"0\" FillGap.Bottom=\"0\""
                                          " FillGap.Right=\"0\" Frame.Typ=\"0\" Height=\"0\" Left=\"0\" Top=\"0\" Width=\"0\"");
    struct Row {
        const TkvxClassInfo *kind;
        QString extra;
    };
    const Row rows[] = {
        {TkvxReportTitle::StaticClassInfo(), QString()},
        {TkvxPageHeader::StaticClassInfo(), QString()},
        {TkvxPageFooter::StaticClassInfo(), QString()},
        {TkvxGroupHeader::StaticClassInfo(), QString()},
        {TkvxChild::StaticClassInfo(), QStringLiteral(" ToNRows=\"0\" ToNRowsMode=\"rmCount\"")},
        {TkvxMasterData::StaticClassInfo(), QStringLiteral(" ColumnWidth=\"0\" ColumnGap=\"0\" RowCount=\"0\"")},
    };
    for (const Row &row : rows) {
        std::unique_ptr<TkvxComponent> band(row.kind->Create(nullptr));
        EXPECT_EQ(attributes(band.get()), common + row.extra) << row.kind->Name.toStdString();
    }
}

TEST_F(Bands, ChangedDefaultsAreWritten)
{
    struct Row {
        const TkvxClassInfo *kind;
        std::function<void(TkvxBand *)> change;
        const char *attribute;
    };
    // Each row changes one default and then checks that the matching attribute appears. Switching
    // to a glass fill also writes that fill's colour and blend, and the filter's '>' is written as
    // the character reference &#62;.
    const Row rows[] = {
        {TkvxPageFooter::StaticClassInfo(), [](TkvxBand *b) { static_cast<TkvxPageFooter *>(b)->SetPrintOnFirstPage(false); }, " PrintOnFirstPage=\"False\""},
        {TkvxPageFooter::StaticClassInfo(), [](TkvxBand *b) { static_cast<TkvxPageFooter *>(b)->SetPrintOnLastPage(false); }, " PrintOnLastPage=\"False\""},
        {TkvxPageHeader::StaticClassInfo(), [](TkvxBand *b) { static_cast<TkvxPageHeader *>(b)->SetPrintOnFirstPage(false); }, " PrintOnFirstPage=\"False\""},
        {TkvxReportTitle::StaticClassInfo(), [](TkvxBand *b) { b->SetShiftEngine(seLinear); }, " ShiftEngine=\"seLinear\""},
        {TkvxReportTitle::StaticClassInfo(), [](TkvxBand *b) { b->SetAllowSplit(true); }, " AllowSplit=\"True\""},
        {TkvxReportTitle::StaticClassInfo(), [](TkvxBand *b) { b->SetVertical(true); }, " Vertical=\"True\""},
        {TkvxReportTitle::StaticClassInfo(), [](TkvxBand *b) { b->SetVisible(false); }, " Visible=\"False\""},
        {TkvxReportTitle::StaticClassInfo(), [](TkvxBand *b) { b->SetRestrictions({rfDontMove}); }, " Restrictions=\"4\""},
        {TkvxReportTitle::StaticClassInfo(), [](TkvxBand *b) { b->SetOnAfterCalcHeight(QStringLiteral("Calc")); }, " OnAfterCalcHeight=\"Calc\""},
        {TkvxReportTitle::StaticClassInfo(), [](TkvxBand *b) { b->FillGap()->Left = 3; }, " FillGap.Left=\"3\""},
        {TkvxReportTitle::StaticClassInfo(), [](TkvxBand *b) { b->SetFillType(ftGlass); }, " FillType=\"ftGlass\" Fill.Color=\"8421504\" Fill.Blend=\"0.5\""},
        {TkvxGroupHeader::StaticClassInfo(), [](TkvxBand *b) { static_cast<TkvxGroupHeader *>(b)->SetCondition(QStringLiteral("[Goods.Kind]")); }, " Condition=\"[Goods.Kind]\""},
        {TkvxOverlay::StaticClassInfo(), [](TkvxBand *b) { static_cast<TkvxOverlay *>(b)->SetPrintOnTop(true); }, " PrintOnTop=\"True\""},
        {TkvxMasterData::StaticClassInfo(), [](TkvxBand *b) { static_cast<TkvxDataBand *>(b)->SetFilter(QStringLiteral("x > 1")); }, " Filter=\"x &#62; 1\""},
        {TkvxMasterData::StaticClassInfo(), [](TkvxBand *b) { b->SetOutlineText(QStringLiteral("[Line]")); }, " OutlineText=\"[Line]\""},
    };
    for (const Row &row : rows) {
        std::unique_ptr<TkvxComponent> band(row.kind->Create(nullptr));
        row.change(static_cast<TkvxBand *>(band.get()));
        EXPECT_TRUE(attributes(band.get()).contains(QString::fromUtf8(row.attribute)))
            << row.attribute << "\n in " << attributes(band.get()).toStdString();
    }
}

TEST_F(Bands, ThePageFooterPrintsOnFirstAndLastPagesByDefault)
{
    TkvxPageFooter footer;
    TkvxPageHeader header;
    EXPECT_TRUE(footer.PrintOnFirstPage());
    EXPECT_TRUE(footer.PrintOnLastPage());
    EXPECT_TRUE(header.PrintOnFirstPage());
    EXPECT_EQ(footer.ShiftEngine(), seTree);
    EXPECT_TRUE(footer.kvComponentStyle().Contains(csAcceptsKvxComponents));
}

TEST_F(Bands, TheChildChainRefusesCycles)
{
    // The three bands are created in order, so the first child is named Child1. The final check
    // depends on that name.
    auto *title = add<TkvxReportTitle>();
    auto *a = add<TkvxChild>();
    auto *b = add<TkvxChild>();
    const QString message = kvxResources().Get(QStringLiteral("clCirRefNotAllow"));

    // The chain is title → a → b. Pointing b back at a would close a loop through a, and pointing
    // b at itself is the shortest loop. Both calls must throw the shipped message and leave b
    // without a child.
    title->SetChild(a);
    a->SetChild(b);
    try {
        b->SetChild(a);
        FAIL() << "a circular chain was accepted";
    } catch (const EKvxException &e) {
        EXPECT_EQ(e.Message(), message);
    }
    EXPECT_EQ(b->Child(), nullptr);
    try {
        b->SetChild(b);
        FAIL() << "a band was accepted as its own child";
    } catch (const EKvxException &e) {
        EXPECT_EQ(e.Message(), message);
    }
    EXPECT_EQ(b->Child(), nullptr);
    EXPECT_TRUE(attributes(title).contains(QStringLiteral(" Child=\"Child1\"")));
}

TEST_F(Bands, TheChildPropertyRefersToChildBands)
{
    for (const TkvxClassInfo *kind : {TkvxReportTitle::StaticClassInfo(), TkvxChild::StaticClassInfo(),
                                      TkvxMasterData::StaticClassInfo(), TkvxGroupFooter::StaticClassInfo()}) {
        const TkvxPropInfo *child = kind->FindProp(QStringLiteral("Child"));
        ASSERT_NE(child, nullptr) << kind->Name.toStdString();
        EXPECT_EQ(child->Type->ClassType, TkvxChild::StaticClassInfo()) << kind->Name.toStdString();
        EXPECT_EQ(child->Type->Name, QStringLiteral("TkvxChild"));
        EXPECT_TRUE(child->IsWritable());
    }
}

TEST_F(Bands, ADestroyedChildIsForgotten)
{
    auto *title = add<TkvxReportTitle>();
    auto *header = add<TkvxPageHeader>();
    auto *first = add<TkvxChild>();
    auto *second = add<TkvxChild>();
    // Both bands refer to the same child. Deleting that child must clear the link held by each of
    // them.
    title->SetChild(first);
    header->SetChild(first);
    delete first;
    EXPECT_EQ(title->Child(), nullptr);
    EXPECT_EQ(header->Child(), nullptr);

    // After the title's child is switched from second to third, deleting second must not touch the
    // link, because the title no longer points at it.
    title->SetChild(second);
    auto *third = add<TkvxChild>();
    title->SetChild(third);
    delete second;
    EXPECT_EQ(title->Child(), third) << "a child given up no longer clears the link";
    title->SetChild(nullptr);
    delete third;
    EXPECT_EQ(title->Child(), nullptr);
}

TEST_F(Bands, TheHitTestCountsTheCaptionStrip)
{
    struct Row {
        const char *what;
        bool vertical;
        double width, height;
        double x, y;
        // For a horizontal band the strip is the 20 units above the top, y 80 to 100. The rows
        // show that the right and bottom edges allow a small margin and that a zero height allows
        // 4 units. A vertical band has its strip on the left instead, from x 30 to 50, and has
        // nothing above it.
        bool inside;
    };
    // Bands at (50, 100) with a 20-unit caption strip.
    const Row rows[] = {
        {"3 above, on the strip", false, 200, 50, 100, 97, true},
        {"at the top of the strip", false, 200, 50, 100, 80, true},
        {"above the strip", false, 200, 50, 100, 79.9, false},
        {"2 right", false, 200, 50, 252, 120, true},
        {"3 right", false, 200, 50, 253, 120, false},
        {"left edge", false, 200, 50, 50, 120, true},
        {"left of it", false, 200, 50, 49.9, 120, false},
        {"1 below", false, 200, 50, 100, 151, true},
        {"2 below", false, 200, 50, 100, 152, false},
        {"no height: 4 below", false, 200, 0, 100, 105, true},
        {"no height: 6 below", false, 200, 0, 100, 106, false},
        {"no width: 4 either side", false, 0, 50, 54, 120, true},
        {"no width: 5 right", false, 0, 50, 55, 120, false},
        {"vertical: strip on the left", true, 200, 50, 31, 120, true},
        {"vertical: left of the strip", true, 200, 50, 29, 120, false},
        {"vertical: no strip above", true, 200, 50, 100, 99, false},
    };
    for (const Row &row : rows) {
        TkvxMasterData band;
        band.SetVertical(row.vertical);
        band.SetBounds(50, 100, row.width, row.height);
        band.SetBandDesignHeader(20);
        EXPECT_EQ(band.IsContain(row.x, row.y), row.inside) << row.what;
    }
}

TEST_F(Bands, ContainedComponentOfHorizontalBands)
{
    // The band covers y 100 to 150 and x 0 to 300. The view sits 10 units in, so it covers (10,
    // 110) to (30, 130), and the point (15, 115) falls on it.
    auto *band = add<TkvxMasterData>(100, 50);
    auto *view = new TkvxPictureView(band);
    view->SetBounds(10, 10, 20, 20);
    auto *candidate = new TkvxPictureView;
    std::unique_ptr<TkvxPictureView> owned(candidate);

    EXPECT_EQ(band->GetContainedComponent(100, 120), nullptr) << "not designing";
    band->SetIsDesigning(true);
    EXPECT_EQ(band->GetContainedComponent(100, 120), band);
    EXPECT_EQ(band->GetContainedComponent(100, 120, candidate), band);
    EXPECT_EQ(band->GetContainedComponent(15, 115), view);
    EXPECT_EQ(band->GetContainedComponent(100, 300), nullptr);
    // When the candidate is the band itself, the band must not be offered as its own container, so
    // the answer is null even though the point is inside the band.
    EXPECT_EQ(band->GetContainedComponent(100, 120, band), nullptr) << "not into itself";
}

TEST_F(Bands, AVerticalBandAnswersForWhatLiesUnderIt)
{
    auto *horizontal = add<TkvxMasterData>(100, 50);
    horizontal->SetIsDesigning(true);
    auto *vertical = new TkvxDetailData(page);
    vertical->SetVertical(true);
    // The vertical band covers x 120 to 160 and overlaps the horizontal band, which covers y 100
    // to 150. The point (130, 120) lies over both.
    vertical->SetBounds(120, 0, 40, 400);
    vertical->SetIsDesigning(true);
    auto *candidate = new TkvxPictureView;
    std::unique_ptr<TkvxPictureView> owned(candidate);

    EXPECT_EQ(vertical->GetContainedComponent(130, 120), vertical) << "a band under it becomes the vertical band";
    EXPECT_EQ(vertical->GetContainedComponent(130, 300), vertical) << "so does the page";
    // Without a candidate the vertical band claims the point itself. With an object to drop, the
    // horizontal band underneath becomes the container.
    EXPECT_EQ(vertical->GetContainedComponent(130, 120, candidate), horizontal) << "an object dropped goes to the band under it";
    EXPECT_EQ(vertical->GetContainedComponent(130, 120, vertical), nullptr);
    // This checks that the vertical band's left is still 120 after the calls above.
    EXPECT_EQ(vertical->Left(), 120) << "moved back";
    vertical->SetIsDesigning(false);
    EXPECT_EQ(vertical->GetContainedComponent(130, 120), nullptr);
}

// Counts the notices that a fill became another kind.
class FillNotices : public TkvxTreeObserver
{
public:
    void ComponentRemoved(TkvxComponent *) override {}
    // Only notices whose path is exactly "Fill" are counted, so changes to other properties during
    // the test do not affect the count.
    void PropertyChanged(TkvxComponent *, const QString &path) override
    {
        if (path == QLatin1String("Fill"))
            ++updates;
    }
    int updates = 0;
};

TEST_F(Bands, SwitchingTheFillKindGivesAFreshFillAndTellsTheTree)
{
    FillNotices designer;
    report.AddTreeObserver(&designer);
    auto *band = add<TkvxReportTitle>();
    static_cast<TkvxBrushFill *>(band->Fill())->SetBackColor(clRed);

    // Setting the same fill kind again sends no notice. Each real switch sends one notice and
    // replaces the fill with a new one, so the red colour set earlier is lost and the brush comes
    // back in its initial state.
    band->SetFillType(ftBrush);
    EXPECT_EQ(designer.updates, 0) << "no switch, no refresh";
    band->SetFillType(ftGradient);
    EXPECT_EQ(designer.updates, 1);
    band->SetFillType(ftBrush);
    EXPECT_EQ(designer.updates, 2);
    auto *brush = kvxCast<TkvxBrushFill>(band->Fill());
    ASSERT_NE(brush, nullptr);
    EXPECT_TRUE(brush->IsInitial());

    TkvxGlassFill glass;
    glass.SetBlend(0.25);
    // SetFill copies the given fill into the band. Passing a fill of another kind counts as a
    // switch and sends a notice, while passing the same kind again with only a new blend sends
    // none.
    band->SetFill(&glass);
    EXPECT_EQ(band->FillType(), ftGlass);
    EXPECT_EQ(static_cast<TkvxGlassFill *>(band->Fill())->Blend(), 0.25);
    EXPECT_NE(band->Fill(), &glass) << "copied, not taken";
    EXPECT_EQ(designer.updates, 3);
    glass.SetBlend(0.75);
    band->SetFill(&glass);
    EXPECT_EQ(static_cast<TkvxGlassFill *>(band->Fill())->Blend(), 0.75);
    EXPECT_EQ(designer.updates, 3);

    TkvxFrame frame;
    frame.SetTyp({ftTop});
    band->SetFrame(&frame);
    EXPECT_EQ(band->Frame()->Typ(), TkvxFrameTypes{ftTop});
    report.RemoveTreeObserver(&designer);
}

// A page on a character grid.
class DotMatrixPage : public TkvxReportPage
{
public:
    using TkvxReportPage::TkvxReportPage;
    bool IsDotMatrix() const override { return true; }
};

TEST_F(Bands, BandsSnapToTheCharacterGridOfADotMatrixPage)
{
    struct Row {
        const char *what;
        std::function<void(TkvxBand *)> change;
        std::function<double(const TkvxBand *)> read;
        double onGrid, plain;
    };
    // The on-grid results are whole multiples of 17 for top and height and of 19.2 for left. For
    // example, Top 9 becomes 17 and Height 26 becomes 34, while Width 15 stays 15. The plain page
    // keeps every value as given.
    const Row rows[] = {
        {"Top 40", [](TkvxBand *b) { b->SetTop(40); }, [](const TkvxBand *b) { return b->Top(); }, 34, 40},
        {"Top 9", [](TkvxBand *b) { b->SetTop(9); }, [](const TkvxBand *b) { return b->Top(); }, 17, 9},
        {"Height 25", [](TkvxBand *b) { b->SetHeight(25); }, [](const TkvxBand *b) { return b->Height(); }, 17, 25},
        {"Height 26", [](TkvxBand *b) { b->SetHeight(26); }, [](const TkvxBand *b) { return b->Height(); }, 34, 26},
        {"Left 15", [](TkvxBand *b) { b->SetLeft(15); }, [](const TkvxBand *b) { return b->Left(); }, 19.2, 15},
        {"Width 15", [](TkvxBand *b) { b->SetWidth(15); }, [](const TkvxBand *b) { return b->Width(); }, 15, 15},
    };
    for (const Row &row : rows) {
        DotMatrixPage grid;
        TkvxReportPage plain;
        // Each row builds fresh pages, so every band starts from its defaults and only the one
        // property set by the row differs.
        auto *onGrid = new TkvxMasterData(&grid);
        auto *onPlain = new TkvxMasterData(&plain);
        row.change(onGrid);
        row.change(onPlain);
        EXPECT_DOUBLE_EQ(row.read(onGrid), row.onGrid) << row.what;
        EXPECT_DOUBLE_EQ(row.read(onPlain), row.plain) << row.what;
    }
}

TEST_F(Bands, DataBandLinksItsDataSetByObjectAndByName)
{
    auto *data = new TkvxDataPage(&report);
    auto *goods = new TkvxDataSet(data);
    goods->SetName(QStringLiteral("GoodsTable"));
    goods->SetUserName(QStringLiteral("Goods"));
    auto *band = add<TkvxMasterData>();

    // Linking by object copies the data set's user name into DataSetName, and both the object's
    // name and the user name are saved.
    band->SetDataSet(goods);
    EXPECT_EQ(band->DataSetName(), QStringLiteral("Goods"));
    EXPECT_TRUE(attributes(band).contains(QStringLiteral(" DataSet=\"GoodsTable\" DataSetName=\"Goods\"")));
    band->SetDataSet(nullptr);
    // The lookup by name ignores case, since "goods" finds the set whose user name is "Goods".
    band->SetDataSetName(QStringLiteral("goods"));
    EXPECT_EQ(band->DataSet(), goods);
    delete goods;
    EXPECT_EQ(band->DataSet(), nullptr);
    EXPECT_EQ(band->DataSetName(), QStringLiteral("Goods")) << "the user name of the data set found stays";
}

// A data set that files can hold, as the data tools add them.
class TTestDataSet : public TkvxDataSet
{
    KVX_CLASS
public:
    using TkvxDataSet::TkvxDataSet;
};

const TkvxClassInfo *TTestDataSet::StaticClassInfo()
{
    // The class info has TkvxDataSet as its parent, adds no properties of its own and carries a
    // creator. After it is registered, the loader can rebuild this class from its saved name.
    static const TkvxClassInfo info(QStringLiteral("TTestDataSet"), TkvxDataSet::StaticClassInfo(), {}, 0,
                                    kvxCreator<TTestDataSet>());
    return &info;
}

TEST_F(Bands, ALoadedBandFindsItsDataSetWhereverItIsInTheFile)
{
    // The band comes before the data page that holds the data set; its link
    // is made once the whole file is read.
    auto *band = add<TkvxMasterData>();
    band->SetDataSetName(QStringLiteral("Goods"));
    auto *data = new TkvxDataPage(&report);
    data->SetName(QStringLiteral("Data"));
    auto *goods = new TTestDataSet(data);
    goods->SetName(QStringLiteral("GoodsTable"));
    goods->SetUserName(QStringLiteral("Goods"));
    // Registration must happen before loading, and the test class is unregistered at the end so
    // that other tests do not see it.
    kvxRegisterReportClasses();
    kvxRegisterClass(TTestDataSet::StaticClassInfo());
    TkvxReport copy;
    kvxLoadFromBytes(&copy, kvxSaveToBytes(&report));
    ASSERT_TRUE(copy.Errors().IsEmpty()) << copy.Errors().Text().toStdString();
    auto *loaded = kvxCast<TkvxMasterData>(copy.FindObject(band->Name()));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->DataSet(), nullptr);
    EXPECT_EQ(loaded->DataSet()->Name(), QStringLiteral("GoodsTable"));

    // A user name given later is found by the next link.
    goods->SetUserName(QStringLiteral("Stock"));
    // Relinking by the new user name, written in lower case, finds the same set. The name lookup
    // runs again whenever DataSetName is set.
    band->SetDataSetName(QStringLiteral("stock"));
    EXPECT_EQ(band->DataSet(), goods);
    kvxUnregisterClass(TTestDataSet::StaticClassInfo());
}

TEST_F(Bands, RowCountDrivesTheBandsOwnDataSet)
{
    // The band owns a virtual data set whose range ends after a count. RowCount feeds that count,
    // and the set is neither parented in the tree nor listed among the band's objects.
    TkvxMasterData band;
    ASSERT_NE(band.VirtualDataSet(), nullptr);
    EXPECT_EQ(band.VirtualDataSet()->RangeEnd(), reCount);
    band.SetRowCount(5);
    EXPECT_EQ(band.RowCount(), 5);
    EXPECT_EQ(band.VirtualDataSet()->RangeEndCount(), 5);
    EXPECT_EQ(band.VirtualDataSet()->Parent(), nullptr) << "not part of the tree";
    EXPECT_TRUE(band.Objects().isEmpty());
    EXPECT_TRUE(attributes(&band).contains(QStringLiteral(" RowCount=\"5\"")));
}

TEST_F(Bands, CurColumnMovesTheDataBandPastItsRestrictions)
{
    TkvxMasterData band;
    // With 3 columns of width 100 and a gap of 10, column n starts at (n − 1) × 110. That gives a
    // left of 110 for column 2 and 220 for column 3, even though rfDontMove is set while
    // designing.
    band.SetColumns(3);
    band.SetColumnWidth(100);
    band.SetColumnGap(10);
    band.SetRestrictions({rfDontMove});
    band.SetIsDesigning(true);
    band.SetMaxY(70);

    band.SetCurColumn(2);
    EXPECT_EQ(band.CurColumn(), 2);
    EXPECT_EQ(band.Left(), 110);
    EXPECT_EQ(band.MaxY(), 70);
    band.SetCurColumn(3);
    EXPECT_EQ(band.Left(), 220);
    // Asking for a column past the last wraps back to column 1. That puts the left back at 0 and
    // also resets MaxY to 0, while moving between the other columns kept MaxY at 70.
    band.SetCurColumn(4);
    EXPECT_EQ(band.CurColumn(), 1) << "past the last column: the first";
    EXPECT_EQ(band.Left(), 0);
    EXPECT_EQ(band.MaxY(), 0);
}

TEST_F(Bands, CaptionColours)
{
    TkvxReportTitle title;
    TkvxMasterData master;
    EXPECT_EQ(title.CaptionColor(), clBtnFace);
    EXPECT_EQ(title.CaptionColor(), TColor(0xFF00000F));
    EXPECT_EQ(master.CaptionColor(), TColor(0x30A7E0));
    master.SetVertical(true);
    EXPECT_EQ(master.CaptionColor(), TColor(0xEEBB00));
}

TEST_F(Bands, DescriptionsAndMessagesUseShippedKeys)
{
    struct Row {
        std::function<TkvxComponent *()> make;
        const char *key;
        const char *text;
    };
    const Row rows[] = {
        {[] { return new TkvxReportPage; }, "obRepPage", "报表页面"},
        {[] { return new TkvxReportTitle; }, "obBand", "区域对象"},
        {[] { return new TkvxNullBand; }, "obBand", "区域对象"},
        {[] { return new TkvxDetailData; }, "obDataBand", "数据对象"},
        {[] { return new TkvxPictureView; }, "obPicture", "图片对象"},
        {[] { return new TkvxSubreport; }, "obSubRep", "子报表对象"},
        {nullptr, "clCirRefNotAllow", "不允许循环引用子区域"},
    };
    for (const Row &row : rows) {
        const QString key = QString::fromLatin1(row.key);
        EXPECT_EQ(shipped().Get(key), QString::fromUtf8(row.text)) << row.key;
        if (row.make) {
            std::unique_ptr<TkvxComponent> obj(row.make());
            // The description must match the program's resources under the same key. The row
            // without a factory only checks that the shipped table holds the message text.
            EXPECT_EQ(obj->GetDescription(), kvxResources().Get(key)) << row.key;
        }
    }
}

TEST_F(Bands, BandsAndTheirLinksRoundTripThroughTheTemplate)
{
    kvxRegisterReportClasses();
    auto *title = add<TkvxReportTitle>(0, 40);
    auto *child = add<TkvxChild>(60, 20);
    title->SetChild(child);
    auto *grandchild = add<TkvxChild>(80, 20);
    child->SetChild(grandchild);
    child->SetToNRows(4);
    child->SetToNRowsMode(rmTillPageEnds);
    auto *group = add<TkvxGroupHeader>(100, 20);
    group->SetCondition(QStringLiteral("[Goods.Kind]"));
    group->SetFillType(ftGradient);
    group->Font()->SetName(QStringLiteral("SimSun"));
    auto *master = add<TkvxMasterData>(140, 18.9);
    master->SetDataSetName(QStringLiteral("Goods"));
    master->SetRowCount(3);
    master->SetColumns(2);
    master->SetColumnWidth(150.5);
    new TkvxPictureView(master);
    // This adds the data page that loading would add anyway, so the copy saves to exactly the same
    // bytes as the original.
    report.CheckDataPage();   // loading adds one

    const QByteArray saved = kvxSaveToBytes(&report);
    TkvxReport copy;
    kvxLoadFromBytes(&copy, saved);
    ASSERT_TRUE(copy.Errors().IsEmpty()) << copy.Errors().Text().toStdString();
    // Saving the loaded copy must reproduce the saved bytes exactly, which shows that every
    // property and link survived the round trip.
    EXPECT_EQ(kvxSaveToBytes(&copy), saved);

    auto *loadedTitle = kvxCast<TkvxReportTitle>(copy.FindObject(QStringLiteral("ReportTitle1")));
    auto *loadedChild = kvxCast<TkvxChild>(copy.FindObject(QStringLiteral("Child1")));
    auto *loadedGroup = kvxCast<TkvxGroupHeader>(copy.FindObject(QStringLiteral("GroupHeader1")));
    auto *loadedMaster = kvxCast<TkvxMasterData>(copy.FindObject(QStringLiteral("MasterData1")));
    ASSERT_TRUE(loadedTitle && loadedChild && loadedGroup && loadedMaster);
    EXPECT_EQ(loadedTitle->Child(), loadedChild);
    ASSERT_NE(loadedChild->Child(), nullptr);
    // The grandchild was the second child band created, so it is named Child2, and the loaded
    // chain must point at it by that name.
    EXPECT_EQ(loadedChild->Child()->Name(), QStringLiteral("Child2"));
    EXPECT_EQ(loadedChild->ToNRowsMode(), rmTillPageEnds);
    EXPECT_EQ(loadedGroup->FillType(), ftGradient);
    // Setting the font name clears ParentFont, so the group header's own font is saved and comes
    // back after loading.
    EXPECT_FALSE(loadedGroup->ParentFont());
    EXPECT_EQ(loadedGroup->Font()->Name(), QStringLiteral("SimSun"));
    EXPECT_EQ(loadedMaster->RowCount(), 3);
    EXPECT_EQ(loadedMaster->VirtualDataSet()->RangeEndCount(), 3);
    EXPECT_EQ(loadedMaster->ColumnWidth(), 150.5);
    EXPECT_EQ(loadedMaster->DataSetName(), QStringLiteral("Goods"));
    EXPECT_EQ(loadedMaster->Height(), 18.9);
    EXPECT_EQ(loadedMaster->Objects().size(), 1);
}

} // namespace
