// Data-tree entries dropped on the surface become text objects: names, sizes,
// rows, bands per data set, captions, and the drop as one change.
#include "tests/designer/core/inplace/inplace_probe.h"
#include "tests/designer/core/surface/kvxFakeWorkspaceHost.h"

#include "designer/core/surface/kvxDataDrag.h"
#include "designer/core/surface/kvxDataDrop.h"
#include "designer/core/document/kvxDesignerSettings.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/commands/kvxSampleFormat.h"
#include "designer/core/document/kvxSelection.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataSet.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// ---- the pieces ----

struct NameCase {
    // A field name and the object name it should give.
    const char *field;
    const char *name;
};

// kvxDataFieldObjectName strips characters that cannot appear in an identifier and drops a leading
// digit. It falls back to Memo when nothing is left or less than two thirds of the characters
// remain. In the last case the emoji and "ab" make 3 characters with 2 kept, exactly two thirds;
// counted as UTF-16 units it would be 2 of 4 and give Memo.
TEST(DataDropNames, FieldNamesBecomeIdentifiers)
{
    const NameCase cases[] = {
        {"Price", "Price"},
        {"unit price", "unitprice"},       // 9 of 10 left
        {"2ndPrice", "ndPrice"},           // a name starts with a letter
        {"_id", "_id"},
        {"Größe", "Größe"},                // letters up to code 255 stay
        {"品名", "Memo"},                  // nothing left
        {"", "Memo"},
        {"a-b-c", "Memo"},                 // 3 of 5 left: under two thirds
        {"ab-cd-ef", "abcdef"},            // 6 of 8 left
        {"价格Price", "Price"},            // 5 of 7 left
        {"\xF0\x9F\x98\x80" "ab", "ab"},   // a character outside the basic plane counts once
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(kvxDataFieldObjectName(QString::fromUtf8(c.field)), QString::fromUtf8(c.name)) << c.field;
}

struct WidthCase {
    int displayWidth;
    double gridX;
    double width;
};

// kvxDataFieldWidth gives 8 pixels per character and counts unknown or non-positive widths as 10
// and anything above 50 as 50. It then rounds to whole grid steps, with never fewer than one. So 3
// characters on grid 1 give 24, and 80 characters give 400 pixels.
TEST(DataDropNames, FieldWidthFollowsTheDisplayWidthOnTheGrid)
{
    const double mm = kv01cm;
    const WidthCase cases[] = {
        {10, mm, 21 * mm},       // 80 pixels: 21.17 steps
        {0, mm, 21 * mm},        // unknown counts as 10
        {-1, mm, 21 * mm},
        {80, mm, 106 * mm},      // at most 50 characters: 400 pixels
        {3, 1, 24},
        {10, 96, 96},            // 0.83 steps rounds to one
        {10, 200, 200},          // 0.4 steps: still one step, never nothing
    };
    for (const WidthCase &c : cases)
        EXPECT_NEAR(kvxDataFieldWidth(c.displayWidth, c.gridX), c.width, 1e-9)
            << c.displayWidth << " chars, grid " << c.gridX;
}

// ---- dropping on a page ----

// An A4 page with 10 mm margins (718 design pixels of printable width), a
// master data band from 100 to 200, and a data set "Goods".
class DataDrop : public ::testing::Test
{
protected:
    // A grid of 1 makes positions exact. The default object size supplies the height of 20, while
    // the width of each field object comes from its display width.
    void SetUp() override
    {
        page = new TkvxReportPage(&report);
        page->CreateUniqueName();
        page->SetSizeAndDimensions(9, 210, 297);
        page->SetLeftMargin(10);
        page->SetRightMargin(10);
        band = new TkvxMasterData(page);
        band->CreateUniqueName();
        // The band covers the drop area: what lands where no band is goes
        // into a band, which the band stacking tests cover.
        band->SetBounds(0, 0, 718, 1000);
        goods = new TkvxDataSet(&report);
        goods->SetName(QStringLiteral("Goods"));
        ws = std::make_unique<TkvxDesignerWorkspace>(&host);
        // Host and workspace point at each other so zoom requests reach the workspace; the two
        // callbacks count notifications for the tests.
        host.Workspace = ws.get();
        ws->SetFreeBandsPlacement(true);
        ws->SetGridX(1);
        ws->SetGridY(1);
        ws->SetDefaultObjectSize({100, 20});
        ws->OnModify = [this] { ++modifies; };
        ws->OnSelectionChanged = [this] { ++selectionChanges; };
        ws->SetPage(page);
    }
    // Releases the workspace in TearDown, before the report, page and host it points to are
    // destroyed with the fixture.
    void TearDown() override { ws.reset(); }

    // A field of Goods; the default width 0 leaves the display width unknown, which counts as 10
    // characters, giving 80 pixels on grid 1.
    TkvxDataDragItem field(const char *name, int width = 0) const
    {
        TkvxDataDragItem item;
        item.DataSet = goods;
        item.Field = QString::fromUtf8(name);
        item.DisplayWidth = width;
        return item;
    }
    // The data set itself rather than a field; hasMaster chooses a detail band over a master band.
    TkvxDataDragItem dataSet(bool hasMaster = false) const
    {
        TkvxDataDragItem item;
        item.DataSet = goods;
        item.HasMaster = hasMaster;
        return item;
    }
    // An entry with no data set, which becomes a memo whose text is the name in brackets.
    static TkvxDataDragItem plain(const char *name)
    {
        TkvxDataDragItem item;
        item.Name = QString::fromUtf8(name);
        return item;
    }
    // fields and captions are the source's two ticks: make field objects, caption objects, or
    // both.
    void drag(std::initializer_list<TkvxDataDragItem> items, bool fields = true, bool captions = false)
    {
        source.Items = items;
        source.FieldBox = fields;
        source.CaptionBox = captions;
    }
    // Over the surface in a few steps, then dropped at the last point.
    bool dropAt(const QPointF &p)
    {
        // A first hover 30 up and left of p, so the drop follows movement over the surface.
        ws->DataDragOver(p - QPointF(30, 30), source);
        ws->DataDragOver(p, source);
        return ws->DataDragDrop(p, source);
    }
    QList<TkvxMemoView *> memos() const
    {
        QList<TkvxMemoView *> result;
        for (TkvxComponent *c : page->AllObjects())
            if (auto *m = kvxCast<TkvxMemoView>(c))
                result.append(m);
        return result;
    }
    // What the last drop made, in the order made: the selection.
    QList<TkvxMemoView *> made() const
    {
        QList<TkvxMemoView *> result;
        for (TkvxPersistent *p : ws->SelectedObjects().List())
            if (auto *m = kvxCast<TkvxMemoView>(p))
                result.append(m);
        return result;
    }
    // Only direct children of the page, where data bands sit.
    QList<TkvxDataBand *> dataBands() const
    {
        QList<TkvxDataBand *> result;
        for (TkvxComponent *c : page->Objects())
            if (auto *b = kvxCast<TkvxDataBand>(c))
                result.append(b);
        return result;
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxMasterData *band = nullptr;
    TkvxDataSet *goods = nullptr;
    TkvxFakeWorkspaceHost host;
    std::unique_ptr<TkvxDesignerWorkspace> ws;
    TkvxDataDragSource source;
    int modifies = 0;
    int selectionChanges = 0;
};

// The preview is a memo-sized rectangle 8 pixels up and left of the pointer: 300 - 8 = 292 and 150
// - 8 = 142. Its width of 80 comes from 10 characters on grid 1, and its height from the default
// object size.
TEST_F(DataDrop, DragOverArmsAPreviewUpLeftOfThePointerAndLeavingDropsIt)
{
    drag({field("Price", 10)});
    EXPECT_TRUE(ws->DataDragOver({300, 150}, source));
    EXPECT_EQ(ws->Mode(), TkvxDesignMode::dmDrag);
    ASSERT_TRUE(ws->Insertion().ComponentClass);
    EXPECT_EQ(ws->Insertion().ComponentClass, TkvxMemoView::StaticClassInfo());
    EXPECT_DOUBLE_EQ(ws->Insertion().Left, 292);
    EXPECT_DOUBLE_EQ(ws->Insertion().Top, 142);
    EXPECT_DOUBLE_EQ(ws->Insertion().Width, 80);
    EXPECT_DOUBLE_EQ(ws->Insertion().Height, 20);

    ws->DataDragOver({340, 170}, source);
    EXPECT_DOUBLE_EQ(ws->Insertion().Left, 332) << "the preview follows";
    EXPECT_DOUBLE_EQ(ws->Insertion().Top, 162);

    ws->DataDragLeave();
    EXPECT_EQ(ws->Mode(), TkvxDesignMode::dmSelect) << "a cancelled drag leaves nothing armed";
    EXPECT_FALSE(ws->Insertion().ComponentClass);
    EXPECT_TRUE(memos().isEmpty());
    EXPECT_EQ(modifies, 0);
}

// Three entries dropped at 58,58 give a row of three 80-wide memos starting at 50, numbered 1 to 3
// in IndexTag and all selected. The drop counts as one modification, and each memo reaches the
// OnInsertObject handler of the TkvxDesigner created here.
TEST_F(DataDrop, FieldsInARowBoundNumberedSelectedAndOneChange)
{
    TkvxDesigner settings;
    QList<TkvxComponent *> announced;
    settings.OnInsertObject = [&](TkvxComponent *c) { announced.append(c); };
    drag({field("Name"), field("Price"), plain("Total")});
    ASSERT_TRUE(dropAt({58, 58}));   // preview at (50, 50)

    const QList<TkvxMemoView *> made = this->made();
    ASSERT_EQ(made.size(), 3);
    ASSERT_EQ(memos().size(), 3);
    EXPECT_EQ(made[0]->Name(), "Name");
    EXPECT_EQ(made[1]->Name(), "Price");
    EXPECT_EQ(made[2]->Name(), "Total");
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(made[i]->AbsLeft(), 50 + 80 * i) << i;
        EXPECT_DOUBLE_EQ(made[i]->AbsTop(), 50) << i;
        EXPECT_DOUBLE_EQ(made[i]->Width(), 80) << i;
        EXPECT_EQ(made[i]->IndexTag(), i + 1) << i;
    }
    EXPECT_EQ(made[0]->DataSet(), goods);
    EXPECT_EQ(made[0]->DataField(), "Name");
    EXPECT_EQ(made[1]->DataField(), "Price");
    EXPECT_EQ(made[2]->DataSet(), nullptr);
    EXPECT_EQ(made[2]->Text(), "[Total]");

    EXPECT_EQ(modifies, 1) << "a drop is one change";
    EXPECT_EQ(ws->SelectedObjects().List(), (QList<TkvxPersistent *>{made[0], made[1], made[2]}));
    EXPECT_GE(selectionChanges, 1);
    EXPECT_EQ(ws->Mode(), TkvxDesignMode::dmSelect);
    EXPECT_FALSE(ws->Insertion().ComponentClass);
    for (TkvxMemoView *m : made)
        EXPECT_TRUE(ws->Objects().contains(m));
    EXPECT_EQ(announced, (QList<TkvxComponent *>{made[0], made[1], made[2]}));
}

TEST_F(DataDrop, NothingLandsOutsideThePrintableArea)
{
    // The preview lies 8 pixels up and left of a pointer near the corner.
    drag({field("Price")});
    // The preview at -5,-3 is pulled back to the printable origin, 0,0.
    ASSERT_TRUE(dropAt({3, 5}));
    ASSERT_EQ(made().size(), 1);
    EXPECT_DOUBLE_EQ(made()[0]->AbsLeft(), 0);
    EXPECT_DOUBLE_EQ(made()[0]->AbsTop(), 0);
}

// Without a prior DataDragOver the drop still places the memo 8 up and left of the point and gives
// it to the band under it.
TEST_F(DataDrop, ObjectsDroppedOnABandBecomeItsChildren)
{
    drag({field("Price")});
    // Dropped without a move over the surface before it.
    ASSERT_TRUE(ws->DataDragDrop({208, 128}, source));
    const QList<TkvxMemoView *> made = memos();
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->Parent(), band);
    EXPECT_DOUBLE_EQ(made[0]->AbsLeft(), 200);
    EXPECT_DOUBLE_EQ(made[0]->AbsTop(), 120);
}

struct RowCase {
    const char *what;
    bool captions;
    // (left, top) of each field object in turn.
    QList<QPointF> fields;
    QList<QPointF> captionsAt;
};

TEST_F(DataDrop, RowsWrapAtThePagesRightEdge)
{
    // 718 pixels wide: from 500 two objects of 80 fit (to 660), the third
    // (to 740) starts the next row at the first column.
    const RowCase cases[] = {
        {"fields", false, {{500, 50}, {580, 50}, {500, 70}}, {}},
        {"with captions", true, {{500, 70}, {580, 70}, {500, 110}}, {{500, 50}, {580, 50}, {500, 90}}},
    };
    // With captions, each caption row lies one object height of 20 above its field row. The first
    // pair of rows is at 50 and 70, and the wrapped pair at 90 and 110.
    for (const RowCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's memos so this drop starts on an empty band.
        for (TkvxMemoView *m : memos())
            delete m;
        drag({field("A"), field("B"), field("C")}, true, c.captions);
        ASSERT_TRUE(dropAt({508, 58}));
        QList<QPointF> fields, captions;
        for (TkvxMemoView *m : made())
            (m->DataField().isEmpty() ? captions : fields).append(QPointF(m->AbsLeft(), m->AbsTop()));
        EXPECT_EQ(fields, c.fields);
        EXPECT_EQ(captions, c.captionsAt);
    }
}

// With both ticks, a caption holding the field name goes at the preview top and the bound field
// one height below it; captions get IndexTag 0.
TEST_F(DataDrop, CaptionsHoldTheFieldName)
{
    drag({field("Price")}, true, true);
    ASSERT_TRUE(dropAt({58, 58}));
    QList<TkvxMemoView *> made = this->made();
    ASSERT_EQ(made.size(), 2);
    TkvxMemoView *caption = made[0]->DataField().isEmpty() ? made[0] : made[1];
    TkvxMemoView *value = caption == made[0] ? made[1] : made[0];
    EXPECT_EQ(caption->Text(), "Price");
    EXPECT_EQ(caption->DataSet(), nullptr);
    EXPECT_EQ(caption->IndexTag(), 0) << "only the fields are numbered";
    EXPECT_EQ(value->DataField(), "Price");
    EXPECT_EQ(value->IndexTag(), 1);
    EXPECT_DOUBLE_EQ(caption->AbsTop(), 50);
    EXPECT_DOUBLE_EQ(value->AbsTop(), 70) << "the field goes one height below its caption";
    EXPECT_EQ(ws->SelectedObjects().Count(), 2);

    // The caption tick alone gives captions only.
    for (TkvxMemoView *m : memos())
        delete m;
    drag({field("Price")}, false, true);
    ASSERT_TRUE(dropAt({58, 58}));
    made = this->made();
    ASSERT_EQ(made.size(), 1);
    ASSERT_EQ(memos().size(), 1);
    EXPECT_EQ(made[0]->Text(), "Price");
    EXPECT_TRUE(made[0]->DataField().isEmpty());
}

// Dropping the data set entry creates a data band of master or detail class bound to Goods. The
// fields dropped with it move into that band at top 0, aligned left.
TEST_F(DataDrop, ADraggedDataSetGetsABandHoldingItsFields)
{
    struct Case {
        const char *what;
        bool hasMaster;
        const TkvxClassInfo *bandClass;
    };
    const Case cases[] = {
        {"master", false, TkvxMasterData::StaticClassInfo()},
        {"detail", true, TkvxDetailData::StaticClassInfo()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the band made by the previous case but keeps the fixture's band.
        for (TkvxDataBand *b : dataBands())
            if (b != band)
                delete b;
        // The fields come first: they still find the band of their data set.
        drag({field("Name"), field("Price"), dataSet(c.hasMaster)});
        ASSERT_TRUE(dropAt({58, 308}));
        QList<TkvxDataBand *> bands = dataBands();
        bands.removeAll(band);
        ASSERT_EQ(bands.size(), 1);
        TkvxDataBand *made = bands.first();
        EXPECT_EQ(made->ClassInfo(), c.bandClass);
        EXPECT_EQ(made->DataSet(), goods);
        EXPECT_FALSE(made->Name().isEmpty());
        ASSERT_EQ(made->Objects().size(), 2);
        for (TkvxComponent *o : made->Objects()) {
            auto *m = kvxCast<TkvxMemoView>(o);
            ASSERT_TRUE(m);
            EXPECT_DOUBLE_EQ(m->Top(), 0);
            EXPECT_EQ(m->Align(), baLeft);
            EXPECT_EQ(m->DataSet(), goods);
        }
        EXPECT_GE(made->Height(), 20);
        EXPECT_TRUE(ws->Objects().contains(made));
    }
}

// A data set with no field entries beside it gets a band that is then removed; the plain entry
// still becomes a memo.
TEST_F(DataDrop, ADataSetWithoutFieldsLeavesNoBand)
{
    drag({dataSet(), plain("Total")});
    ASSERT_TRUE(dropAt({58, 308}));
    QList<TkvxDataBand *> bands = dataBands();
    EXPECT_EQ(bands, QList<TkvxDataBand *>{band}) << "the empty new band is taken away";
    EXPECT_EQ(memos().size(), 1);
}

// An existing Price makes numbering start at 1, so the two dropped Price fields become Price1 and
// Price2. 品名 turns into Memo, and Memo itself is numbered as well, with the two names staying
// distinct.
TEST_F(DataDrop, NamesAreMadeUnique)
{
    auto *existing = new TkvxMemoView(band);
    existing->SetName(QStringLiteral("Price"));
    drag({field("Price"), field("Price"), field("品名"), field("Memo")});
    ASSERT_TRUE(dropAt({58, 58}));
    QStringList names;
    for (TkvxMemoView *m : made())
        names.append(m->Name());
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names[0], "Price1");
    EXPECT_EQ(names[1], "Price2");
    for (const QString &n : {names[2], names[3]}) {
        EXPECT_TRUE(n.startsWith("Memo")) << n.toStdString();
        EXPECT_NE(n, "Memo") << "Memo is numbered";
    }
    EXPECT_NE(names[2], names[3]);
}

// Each case must refuse both the hover and the drop and leave the earlier selection of the band as
// it was.
TEST_F(DataDrop, NothingHappensWhenNothingIsAskedForOrInsertingIsBarred)
{
    struct Case {
        const char *what;
        bool fields;
        bool captions;
        bool barred;
    };
    const Case cases[] = {
        {"neither tick", false, false, false},
        {"inserting barred", true, true, true},
    };
    ws->SelectedObjects().Add(band);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The restriction is set on a TkvxDesigner created in the case and not passed to the
        // workspace, as with OnInsertObject above.
        TkvxDesigner settings;
        if (c.barred)
            settings.SetRestrictions({drDontInsertObject});
        drag({field("Price")}, c.fields, c.captions);
        EXPECT_FALSE(ws->DataDragOver({58, 58}, source));
        EXPECT_EQ(ws->Mode(), TkvxDesignMode::dmSelect) << "no preview";
        EXPECT_FALSE(ws->DataDragDrop({58, 58}, source));
        EXPECT_TRUE(memos().isEmpty());
        EXPECT_EQ(modifies, 0);
        EXPECT_EQ(ws->SelectedObjects().List(), QList<TkvxPersistent *>{band}) << "the selection stays";
    }
}

// Every object the drop makes, captions included, copies the sample's right alignment and font
// size of 17.
TEST_F(DataDrop, NewObjectsTakeTheFormatSample)
{
    TkvxSampleFormat sample;
    TkvxMemoView formatted;
    formatted.SetHAlign(haRight);
    formatted.Font()->SetSize(17);
    sample.SetAsSample(&formatted);
    ws->SetSampleFormat(&sample);
    drag({field("Price")}, true, true);
    ASSERT_TRUE(dropAt({58, 58}));
    for (TkvxMemoView *m : memos()) {
        EXPECT_EQ(m->HAlign(), haRight);
        EXPECT_EQ(m->Font()->Size(), 17);
    }
}

// An editor that takes every drag over a text object, and changes the
// object on the drop.
class TakingEditor : public TkvxInPlaceEditor
{
public:
    using TkvxInPlaceEditor::TkvxInPlaceEditor;
    // Counts drops across all instances; the test resets it before dragging.
    static int drops;
    // Claims every drag by returning true, and accepts it only when the source is a
    // TkvxDataDragSource.
    bool DoCustomDragOver(QObject *source, double, double, TkvxDragState, bool &accept,
                          TkvxInteractiveEventsParams &) override
    {
        accept = qobject_cast<TkvxDataDragSource *>(source) != nullptr;
        return true;
    }
    // Setting params.Modified makes the workspace record the drop as one change.
    bool DoCustomDragDrop(QObject *, double, double, TkvxInteractiveEventsParams &params) override
    {
        ++drops;
        params.Modified = true;
        return true;
    }
};
int TakingEditor::drops = 0;

// An in-place editor registered for memos takes the drag once the pointer is over a memo. The
// preview is dropped, and the editor's drop replaces object creation.
TEST_F(DataDrop, AnEditorThatTakesTheDragGetsItInstead)
{
    // Static, so the class description lives as long as the editors list built from it.
    static const TkvxInPlaceEditorClass cls{QStringLiteral("Taking"),
                                            [](const TkvxInPlaceEditorClass *c, QObject *owner) -> TkvxInPlaceEditor * {
                                                return new TakingEditor(c, owner);
                                            }};
    TkvxComponentEditorsClasses classes;
    classes.Register(TkvxMemoView::StaticClassInfo(), {&cls}, {});
    std::unique_ptr<TkvxComponentEditorsList> list(classes.CreateEditorsInstances(evDesigner, nullptr));
    ws->SetInPlaceEditors(list.get());
    auto *target = new TkvxMemoView(band);
    target->SetBounds(10, 110, 100, 20);
    ws->SetPage(page);
    TakingEditor::drops = 0;

    drag({field("Price")});
    // Armed beside the object, gone over it.
    EXPECT_TRUE(ws->DataDragOver({300, 50}, source));
    EXPECT_EQ(ws->Mode(), TkvxDesignMode::dmDrag);
    EXPECT_TRUE(ws->DataDragOver({50, 120}, source));
    EXPECT_EQ(ws->Mode(), TkvxDesignMode::dmSelect) << "the editor has it: no preview";
    EXPECT_TRUE(ws->DataDragDrop({50, 120}, source));
    EXPECT_EQ(TakingEditor::drops, 1);
    EXPECT_EQ(memos(), QList<TkvxMemoView *>{target}) << "no new objects";
    EXPECT_EQ(modifies, 1) << "the editor's change is recorded";
    // Detached before list is destroyed at the end of the scope.
    ws->SetInPlaceEditors(nullptr);
}

} // namespace
