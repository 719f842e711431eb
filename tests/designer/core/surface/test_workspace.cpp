/*
 * Drives a TkvxDesignerWorkspace through a fake host with synthetic mouse and key events. It
 * checks selection, moving, sizing, inserting, deleting, the tools, zoom, and how the workspace
 * handles bad input and objects destroyed outside it. The fixture builds a page with 10-pixel
 * margins and wires the workspace to the host. It counts the OnModify, OnSelectionChanged,
 * OnInsert and OnEdit callbacks, so each test can assert how many modifications a gesture
 * reported. Each test builds its bands and memos first and then calls show() or SetPage, so the
 * workspace knows them before any event arrives. Positions are written in design pixels and turned
 * into device pixels through the current scale.
 */
#include "tests/designer/core/surface/kvxFakeWorkspaceHost.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/document/kvxSelection.h"
#include "format/kvxException.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"
#include "resources/kvxRes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The grid step used in the expected positions: the arrow-key cases show one grid step moving an
// object by exactly mm.
constexpr double mm = kv01cm;

class Workspace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The page is created with the report as its parent, and the bands and memos below are
        // created with the page or a band as parent.
        page = new TkvxReportPage(&report);
        page->SetSizeAndDimensions(256, 210, 297);
        page->SetLeftMargin(10);
        page->SetRightMargin(10);
        page->SetTopMargin(10);
        page->SetBottomMargin(10);
        // The host gets a back pointer to the workspace only after the workspace exists, because
        // the workspace constructor takes the host.
        ws = std::make_unique<TkvxDesignerWorkspace>(&host);
        host.Workspace = ws.get();
        ws->OnModify = [this] { ++modifies; };
        ws->OnSelectionChanged = [this] { ++selectionChanges; };
        ws->OnInsert = [this] {
            ++inserts;
            // The insertion is copied at callback time, so a test can read the size and position
            // the workspace chose for the object it just inserted.
            inserted = ws->Insertion();
        };
        ws->OnEdit = [this] { ++edits; };
        // Free band placement is on for most tests; the Esc test switches it off where it needs
        // the bands below a sized band to restack.
        ws->SetFreeBandsPlacement(true);
    }

    // Bands span 700 pixels from the left page edge, so any memo placed inside them is reachable
    // by pointer.
    TkvxMasterData *addBand(double top, double height)
    {
        auto *band = new TkvxMasterData(page);
        band->SetBounds(0, top, 700, height);
        return band;
    }
    TkvxMemoView *addMemo(TkvxComponent *parent, double l, double t, double w, double h)
    {
        auto *memo = new TkvxMemoView(parent);
        memo->SetBounds(l, t, w, h);
        return memo;
    }
    void show() { ws->SetPage(page); }
    // Design pixels to device pixels at the zoom.
    QPointF at(double x, double y) const { return QPointF(x * ws->Scale(), y * ws->Scale()); }
    QPointF centre(const TkvxComponent *c) const
    {
        // Uses absolute coordinates, so a memo at top 10 in a band at top 40 is aimed at 50 plus
        // half its height.
        return at(c->AbsLeft() + c->Width() / 2, c->AbsTop() + c->Height() / 2);
    }
    void click(const QPointF &p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The move comes before the press so the workspace updates what is under the pointer, as
        // it would for a real pointer; several tests read the mode or cursor right after such a
        // move.
        ws->MouseMove(p, m);
        ws->MouseDown(p, Qt::LeftButton, m);
        ws->MouseUp(p, Qt::LeftButton, m);
    }
    // A drag in small steps, as a real pointer sends it.
    void drag(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers press = Qt::NoModifier,
              Qt::KeyboardModifiers moving = Qt::NoModifier, bool release = true)
    {
        ws->MouseMove(from, press);
        ws->MouseDown(from, Qt::LeftButton, press);
        // Twenty intermediate moves let snapping, drag thresholds and autoscroll see the path; the
        // last step, i equal to steps, lands exactly on the target point.
        const int steps = 20;
        for (int i = 1; i <= steps; ++i)
            ws->MouseMove(from + (to - from) * i / steps, moving);
        // With release false the button stays down, so a test can press Esc in the middle of the
        // gesture.
        if (release)
            ws->MouseUp(to, Qt::LeftButton, moving);
    }
    // The list keeps the order in which objects were selected, which the expectations below
    // compare exactly.
    QList<TkvxPersistent *> selection() const { return ws->SelectedObjects().List(); }
    void select(std::initializer_list<TkvxComponent *> objects)
    {
        // An empty initializer list leaves nothing selected; the hover test uses that.
        ws->SelectedObjects().Clear();
        for (TkvxComponent *c : objects)
            ws->SelectedObjects().Add(c);
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxFakeWorkspaceHost host;
    // Declared after the report and the host, so it is destroyed before them.
    std::unique_ptr<TkvxDesignerWorkspace> ws;
    int modifies = 0;
    int selectionChanges = 0;
    int inserts = 0;
    int edits = 0;
    TkvxInsertion inserted;
};

// ---- selection by clicking ----

TEST_F(Workspace, ClickShiftClickAndGroupSelection)
{
    // Three memos spaced 200 pixels apart in one band, so each centre hits exactly one object.
    auto *band = addBand(40, 200);
    auto *a = addMemo(band, 10, 10, 80, 20);
    auto *b = addMemo(band, 200, 10, 80, 20);
    auto *c = addMemo(band, 400, 10, 80, 20);
    show();

    click(centre(a));
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({a}));
    click(centre(b), Qt::ShiftModifier);
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({a, b}));
    // A selected object keeps the group, so that it can be dragged.
    click(centre(a));
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({a, b}));
    // Shift toggles.
    click(centre(a), Qt::ShiftModifier);
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({b}));
    // An unselected object replaces the selection.
    click(centre(a), Qt::ShiftModifier);
    // The Shift click just before this re-selects a, so a and b are both selected and this plain
    // click on c shows that they are replaced.
    click(centre(c));
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({c}));
    // Nothing under the mouse selects the page.
    click(at(300, 600));
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({page}));
    // The page itself fills the selection list but counts as no selected objects.
    EXPECT_EQ(ws->SelectedCount(), 0);

    // One member of a group brings the others along.
    a->SetGroupIndex(3);
    c->SetGroupIndex(3);
    click(centre(a));
    EXPECT_TRUE(ws->SelectedObjects().Contains(a));
    EXPECT_TRUE(ws->SelectedObjects().Contains(c));
    EXPECT_FALSE(ws->SelectedObjects().Contains(b));
    // Selection changes never count as modifications.
    EXPECT_EQ(modifies, 0);
}

TEST_F(Workspace, RubberBandSelectsWhatItMeetsAndDiagonalLinesOnlyWhenCrossed)
{
    // The band is tall enough to hold memo b at page y 240 and the whole diagonal line.
    auto *band = addBand(40, 300);
    auto *a = addMemo(band, 10, 10, 50, 20);
    auto *b = addMemo(band, 300, 200, 50, 20);
    auto *line = new TkvxLineView(band);
    line->SetDiagonal(true);
    line->SetBounds(100, 100, 100, 100);   // from (100, 140) to (200, 240) on the page
    show();

    // The box of the line is met but the line itself passes by the corner.
    drag(at(0, 250), at(120, 275), Qt::ControlModifier, Qt::ControlModifier);
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({page}));
    // From (0, 30) to (170, 210): memo a, spanning (10, 50) to (60, 70), lies inside; the line
    // runs through (170, 210), the far corner of the rectangle, so it is crossed; memo b starts at
    // (300, 240) and is outside.
    drag(at(0, 30), at(170, 210), Qt::ControlModifier, Qt::ControlModifier);
    EXPECT_TRUE(ws->SelectedObjects().Contains(a));
    EXPECT_TRUE(ws->SelectedObjects().Contains(line));
    EXPECT_FALSE(ws->SelectedObjects().Contains(b));
    // With Ctrl held from press to release the rectangle selects children, not the band under the
    // press point.
    EXPECT_FALSE(ws->SelectedObjects().Contains(band));
    // The rubber-band rectangle is cleared once the button is released.
    EXPECT_TRUE(ws->SelectionRect().isEmpty());
    EXPECT_EQ(modifies, 0);
}

// ---- moving on the grid ----

TEST_F(Workspace, GridSnappingIsRelativeAndAltInvertsIt)
{
    // Each case drags a fresh memo right by dragMm grid steps, with the given modifiers held while
    // moving, and gives the expected displacement in grid steps.
    struct Case {
        const char *name;
        double dragMm;
        Qt::KeyboardModifiers moving;
        double movedMm;
        int modifies;
    };
    const Case cases[] = {
        {"0.9 mm does nothing", 0.9, Qt::NoModifier, 0, 0},
        {"2.5 mm moves 2 mm", 2.5, Qt::NoModifier, 2, 1},
        {"with Alt 2.5 mm", 2.5, Qt::AltModifier, 2.5, 1},
    };
    auto *band = addBand(40, 200);
    show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        modifies = 0;
        // The fractional start 10.3 shows whether snapping rounds to grid lines or counts whole
        // steps: a 2.5-step drag must end at 10.3 plus 2 steps, keeping the 0.3 offset.
        auto *memo = addMemo(band, 10.3, 20.7, 80, 20);
        // SetPage again so the workspace picks up the memo just created in this iteration.
        ws->SetPage(page);
        const QPointF from = centre(memo);
        drag(from, from + at(c.dragMm * mm, 0), Qt::NoModifier, c.moving);
        EXPECT_NEAR(memo->Left(), 10.3 + c.movedMm * mm, 1e-6);
        EXPECT_NEAR(memo->Top(), 20.7, 1e-9);
        EXPECT_EQ(modifies, c.modifies);
        // Deleted so the next case starts with a single memo in the band.
        delete memo;
    }
}

TEST_F(Workspace, OneModificationPerGestureAndNoneWhenNothingChanged)
{
    auto *band = addBand(40, 200);
    auto *memo = addMemo(band, 20, 20, 80, 20);
    auto *fixed = addMemo(band, 300, 20, 80, 20);
    fixed->SetRestrictions({rfDontMove});
    show();
    // With grid alignment off and the default scale, device offsets move objects pixel for pixel:
    // 20 plus 100 gives the expected left of 120.
    ws->SetGridAlign(false);
    drag(centre(memo), centre(memo) + QPointF(100, 30));
    EXPECT_EQ(modifies, 1);
    EXPECT_NEAR(memo->Left(), 120, 1e-9);
    // There and back again.
    modifies = 0;
    const QPointF p = centre(memo);
    ws->MouseMove(p, Qt::NoModifier);
    ws->MouseDown(p, Qt::LeftButton, Qt::NoModifier);
    // The pointer goes 40 pixels right and comes back, so the gesture ends with no net change and
    // must report nothing.
    ws->MouseMove(p + QPointF(40, 0), Qt::NoModifier);
    ws->MouseMove(p, Qt::NoModifier);
    ws->MouseUp(p, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(modifies, 0);
    // Refused by the object's restrictions.
    drag(centre(fixed), centre(fixed) + QPointF(50, 0));
    EXPECT_NEAR(fixed->Left(), 300, 1e-9);
    EXPECT_EQ(modifies, 0);
}

// ---- Esc during a drag ----

TEST_F(Workspace, EscapeDuringADragRestoresEverything)
{
    auto *header = new TkvxPageHeader(page);
    header->SetBounds(0, 20, 700, 60);
    auto *band = addBand(120, 100);
    auto *memo = addMemo(band, 20, 20, 80, 20);
    // Alignment is set so the test can see it dropped while dragging and restored by Esc.
    memo->SetAlign(baLeft);
    auto *other = addMemo(header, 200, 10, 80, 20);
    // One vertical guide at x 400, away from every object, so hovering there picks the guide.
    page->VGuides()->SetLines({QStringLiteral("400")});
    ws->SetFreeBandsPlacement(false);
    show();
    ws->SetGridAlign(false);
    // Guides are shown so the hover at x 400 is taken as a guide, as the Mode1 assertion checks.
    ws->SetShowGuides(true);

    struct Snapshot {
        double l, t, w, h;
        TkvxComponent *parent;
    };
    // Records the geometry and parent, so a move into another band followed by Esc can be checked
    // too.
    auto take = [](TkvxComponent *c) { return Snapshot{c->Left(), c->Top(), c->Width(), c->Height(), c->Parent()}; };
    auto same = [](TkvxComponent *c, const Snapshot &s) {
        EXPECT_EQ(c->Left(), s.l);
        EXPECT_EQ(c->Top(), s.t);
        EXPECT_EQ(c->Width(), s.w);
        EXPECT_EQ(c->Height(), s.h);
        EXPECT_EQ(c->Parent(), s.parent);
    };
    const Snapshot m0 = take(memo), o0 = take(other), b0 = take(band), h0 = take(header);

    // Moving: the alignment is off during the drag and back after Esc.
    select({memo});
    // The drag of 130 by 40 crosses from the data band toward the header area and is left
    // unreleased.
    drag(centre(memo), centre(memo) + QPointF(130, 40), Qt::NoModifier, Qt::NoModifier, false);
    EXPECT_EQ(memo->Align(), baNone);
    EXPECT_NE(memo->Left(), m0.l);
    ws->KeyPress(Qt::Key_Escape, Qt::NoModifier);
    same(memo, m0);
    EXPECT_EQ(memo->Align(), baLeft);
    EXPECT_FALSE(ws->IsMouseDown());

    // Sizing a band edge restacks the bands below; all of it goes back.
    const QPointF edge = at(300, header->AbsTop() + header->Height());
    // Dragging the edge 60 down makes the header taller, and with free placement off the data band
    // below is pushed down as well.
    drag(edge, edge + QPointF(0, 60), Qt::NoModifier, Qt::NoModifier, false);
    EXPECT_NE(header->Height(), h0.h);
    EXPECT_NE(band->Top(), b0.t);
    ws->KeyPress(Qt::Key_Escape, Qt::NoModifier);
    same(header, h0);
    same(band, b0);
    // The header's own child must be untouched by the band sizing and its undo.
    same(other, o0);

    // A guide drag.
    ws->MouseMove(at(400, 300), Qt::NoModifier);
    ASSERT_EQ(ws->Mode1(), TkvxDesignMode1::dmMoveGuide);
    // Moving the guide rewrites the page's guide list while the button is still down.
    drag(at(400, 300), at(450, 300), Qt::NoModifier, Qt::NoModifier, false);
    EXPECT_NE(page->VGuides()->Lines(), QStringList({QStringLiteral("400")}));
    ws->KeyPress(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(page->VGuides()->Lines(), QStringList({QStringLiteral("400")}));

    // The release after Esc does nothing.
    ws->MouseUp(at(450, 300), Qt::LeftButton, Qt::NoModifier);
    // Zero across all three cancelled gestures: Esc restores without reporting a modification.
    EXPECT_EQ(modifies, 0);
}

// ---- sizing ----

TEST_F(Workspace, LeftHandleOfAHorizontalLinePastItsRightEndSwaps)
{
    auto *band = addBand(40, 200);
    auto *line = new TkvxLineView(band);
    // A horizontal line of height 0 from page x 20 to 120 at page y 90.
    line->SetBounds(20, 50, 100, 0);
    show();
    ws->SetGridAlign(false);
    select({line});
    const QPointF left = at(line->AbsLeft(), line->AbsTop());
    ws->MouseMove(left, Qt::NoModifier);
    ASSERT_EQ(ws->CT(), ct6);
    EXPECT_EQ(host.Cursor, TkvxWorkspaceCursor::SizeWE);
    // The pointer ends at x 170, 50 pixels past the right end at 120, so the ends swap: the left
    // becomes 120 and the width 50.
    drag(left, left + QPointF(150, 0), Qt::NoModifier, Qt::NoModifier, false);
    EXPECT_EQ(ws->CT(), ct5);
    EXPECT_NEAR(line->Left(), 120, 1e-9);
    EXPECT_NEAR(line->Width(), 50, 1e-9);
    // The line stays horizontal; only the horizontal ends take part.
    EXPECT_EQ(line->Height(), 0);
    ws->MouseUp(left + QPointF(150, 0), Qt::LeftButton, Qt::NoModifier);
    // The modification is reported once, on release, not for each of the 20 moves.
    EXPECT_EQ(modifies, 1);
}

TEST_F(Workspace, BandIsNotShorterThanItsLowestChildAndItsTopHandleKeepsChildrenOnThePage)
{
    auto *band = addBand(40, 100);
    auto *memo = addMemo(band, 10, 50, 80, 30);
    show();
    ws->SetGridAlign(false);
    // The band's bottom edge is at page y 140 (top 40 plus height 100).
    const QPointF edge = at(300, band->AbsTop() + band->Height());
    ws->MouseMove(edge, Qt::NoModifier);
    ASSERT_EQ(ws->Mode1(), TkvxDesignMode1::dmSizeBand);
    EXPECT_EQ(host.Cursor, TkvxWorkspaceCursor::SplitV);
    // Sixty up would leave a height of 40, but the memo ends at 80 (top 50 plus height 30), so the
    // height stops at 80.
    drag(edge, edge - QPointF(0, 60));
    EXPECT_NEAR(band->Height(), 80, 1e-9);
    EXPECT_EQ(modifies, 1);

    const double childTop = memo->AbsTop();
    select({band});
    // The middle of the band's top edge, at x 350 and page y 40, where the top handle of the
    // selected band sits.
    const QPointF top = at(band->Width() / 2, band->AbsTop());
    ws->MouseMove(top, Qt::NoModifier);
    ASSERT_EQ(ws->CT(), ct7);
    // Moving the top down 20 gives a band top of 60, while the memo keeps its page position at 90,
    // so its top within the band drops from 50 to 30.
    drag(top, top + QPointF(0, 20));
    EXPECT_NEAR(band->Top(), 60, 1e-9);
    EXPECT_NEAR(memo->AbsTop(), childTop, 1e-9);
}

TEST_F(Workspace, ScalingAGroupWithoutWidthKeepsThatAxis)
{
    auto *band = addBand(40, 300);
    auto *a = new TkvxLineView(band);
    // Two vertical lines of width 0 at x 50; together they span band y 10 to 100, a box 90 high
    // and 0 wide.
    a->SetBounds(50, 10, 0, 40);
    auto *b = new TkvxLineView(band);
    b->SetBounds(50, 60, 0, 40);
    show();
    ws->SetGridAlign(false);
    select({a, b});
    // The bottom-left corner of that box, at page y 140 (band top 40, plus 60, plus 40).
    const QPointF corner = at(50, b->AbsTop() + 40);
    ws->MouseMove(corner, Qt::NoModifier);
    ASSERT_EQ(ws->Mode1(), TkvxDesignMode1::dmScale);
    // The 30-pixel horizontal part would need scaling a zero width; the test expects that axis
    // left alone and no NaN or infinity produced.
    drag(corner, corner + QPointF(30, 90));
    for (TkvxLineView *l : {a, b}) {
        EXPECT_TRUE(std::isfinite(l->Left()) && std::isfinite(l->Width()));
        EXPECT_EQ(l->Width(), 0);
        EXPECT_NEAR(l->Left(), 50, 1e-9);
    }
    // The box was 90 high and became 180.
    EXPECT_NEAR(a->Height(), 80, 1e-6);
    EXPECT_NEAR(b->Top(), 10 + 100, 1e-6);
    EXPECT_EQ(modifies, 1);
}

// ---- inserting ----

TEST_F(Workspace, InsertionFlatterThanFourGetsTheDefaultSize)
{
    addBand(40, 300);
    show();
    ws->SetGridAlign(false);
    struct Case {
        const char *name;
        QPointF size;
        double width, height;
    };
    // A drag smaller than 4 on either axis counts as a click and takes the default 100 by 20;
    // larger drags give their own size.
    const Case cases[] = {
        {"click", {0, 0}, 100, 20},
        {"3 x 50", {3, 50}, 100, 20},
        {"50 x 3", {50, 3}, 100, 20},
        {"dragged up and left", {-60, -30}, 60, 30},
        {"60 x 30", {60, 30}, 60, 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Arms a memo insertion with a default size of 100 by 20, and re-arms it for each case.
        ws->SetInsertion(TkvxMemoView::StaticClassInfo(), 100, 20);
        EXPECT_EQ(host.Cursor, TkvxWorkspaceCursor::Cross);
        inserts = 0;
        const QPointF p = at(200, 100);
        drag(p, p + c.size);
        ASSERT_EQ(inserts, 1);
        EXPECT_NEAR(inserted.Width, c.width, 1e-9);
        EXPECT_NEAR(inserted.Height, c.height, 1e-9);
        // A drag up and to the left is normalised: from x 200 by -60 the object starts at 140.
        EXPECT_NEAR(inserted.Left, c.size.x() < 0 ? 200 + c.size.x() : 200, 1e-9);
    }
    // Insertions are reported through OnInsert, not OnModify.
    EXPECT_EQ(modifies, 0);
}

TEST_F(Workspace, TextToolClickAndFlatDragGiveTheDefaultSize)
{
    addBand(40, 300);
    show();
    ws->SetTool(dtText);
    ws->SetDefaultObjectSize({94.5, 18.9});
    // Grid alignment is still on here, so the click point is snapped down to the grid: 50 becomes
    // floor(50 / mm) * mm.
    click(at(50, 100));
    ASSERT_EQ(inserts, 1);
    EXPECT_EQ(inserted.ComponentClass, TkvxMemoView::StaticClassInfo());
    EXPECT_NEAR(inserted.Left, std::floor(50 / mm) * mm, 1e-6);
    EXPECT_NEAR(inserted.Top, std::floor(100 / mm) * mm, 1e-6);
    EXPECT_NEAR(inserted.Width, 94.5, 1e-9);
    EXPECT_NEAR(inserted.Height, 18.9, 1e-9);

    ws->SetGridAlign(false);
    // Only 3 pixels wide, so the default size is used even though the drag is 50 high.
    drag(at(50, 100), at(53, 150));
    ASSERT_EQ(inserts, 2);
    EXPECT_NEAR(inserted.Width, 94.5, 1e-9);
    drag(at(50, 100), at(150, 150));
    ASSERT_EQ(inserts, 3);
    EXPECT_NEAR(inserted.Width, 100, 1e-9);
    EXPECT_NEAR(inserted.Height, 50, 1e-9);
    // The insertion the tool made is not left armed.
    EXPECT_EQ(ws->Mode(), TkvxDesignMode::dmSelect);
}

TEST_F(Workspace, EscapeDuringAnInsertionInsertsNothing)
{
    addBand(40, 300);
    show();
    // A line with a zero default size; the workspace switches to line insertion with the pencil
    // cursor.
    ws->SetInsertion(TkvxLineView::StaticClassInfo(), 0, 0);
    EXPECT_EQ(ws->Mode1(), TkvxDesignMode1::dmInsertLine);
    EXPECT_EQ(host.Cursor, TkvxWorkspaceCursor::Pencil);
    drag(at(100, 100), at(200, 100), Qt::NoModifier, Qt::NoModifier, false);
    ws->KeyPress(Qt::Key_Escape, Qt::NoModifier);
    ws->MouseUp(at(200, 100), Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(inserts, 0);
    // Esc cancels only the gesture; the insertion armed by SetInsertion stays armed for the next
    // one.
    EXPECT_EQ(ws->Mode1(), TkvxDesignMode1::dmInsertLine);
}

// ---- keyboard ----

TEST_F(Workspace, ArrowKeysMoveSizeAndPush)
{
    struct Case {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        double top, height;
    };
    // A memo at top 20 with height 20 above a fixed memo at top 100; Alt pushes it down until its
    // bottom meets that memo, giving a top of 100 - 20 = 80.
    const Case cases[] = {
        {"Ctrl+Down: 1 pixel", Qt::ControlModifier, 21, 20},
        {"Ctrl+Shift+Down: a grid step", Qt::ControlModifier | Qt::ShiftModifier, 20 + mm, 20},
        {"Shift+Down: a grid step taller", Qt::ShiftModifier, 20, 20 + mm},
        {"Alt+Down: onto the object below", Qt::AltModifier, 100 - 20, 20},
    };
    auto *band = addBand(40, 300);
    // The object below that the Alt case pushes toward; it stays for all cases.
    addMemo(band, 10, 100, 80, 20);
    show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh memo for each case, so every case starts from top 20 and height 20.
        auto *memo = addMemo(band, 10, 20, 80, 20);
        ws->SetPage(page);
        select({memo});
        modifies = 0;
        ws->KeyPress(Qt::Key_Down, c.modifiers);
        ws->KeyRelease(Qt::Key_Down, c.modifiers);
        EXPECT_NEAR(memo->Top(), c.top, 1e-9);
        EXPECT_NEAR(memo->Height(), c.height, 1e-9);
        // Each single press and release is exactly one modification.
        EXPECT_EQ(modifies, 1);
        delete memo;
    }
}

TEST_F(Workspace, AHeldArrowKeyIsOneModification)
{
    auto *band = addBand(40, 300);
    auto *memo = addMemo(band, 10, 20, 80, 20);
    show();
    select({memo});
    // The third argument marks auto-repeat: a real first press, four repeated release and press
    // pairs, then a real release.
    ws->KeyPress(Qt::Key_Right, Qt::ControlModifier, false);
    for (int i = 0; i < 4; ++i) {
        ws->KeyRelease(Qt::Key_Right, Qt::ControlModifier, true);
        ws->KeyPress(Qt::Key_Right, Qt::ControlModifier, true);
    }
    EXPECT_EQ(modifies, 0);
    ws->KeyRelease(Qt::Key_Right, Qt::ControlModifier, false);
    // Five presses of one pixel each move the memo from 10 to 15, and only the final real release
    // reports the modification.
    EXPECT_NEAR(memo->Left(), 15, 1e-9);
    EXPECT_EQ(modifies, 1);
    // Pushing against the page edge with nothing to change reports nothing.
    memo->SetRestrictions({rfDontMove});
    ws->KeyPress(Qt::Key_Right, Qt::ControlModifier);
    ws->KeyRelease(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(modifies, 1);
}

TEST_F(Workspace, ShiftStepThatWouldTurnAnObjectInsideOutIsNotTaken)
{
    auto *band = addBand(40, 300);
    // Only 2 pixels wide, while the test relies on a grid step being larger than that.
    auto *memo = addMemo(band, 10, 20, 2, 20);
    show();
    select({memo});
    ws->KeyPress(Qt::Key_Left, Qt::ShiftModifier);
    ws->KeyRelease(Qt::Key_Left, Qt::ShiftModifier);
    // The step is refused as a whole rather than clamped, and nothing is reported.
    EXPECT_EQ(memo->Width(), 2);
    EXPECT_EQ(modifies, 0);
}

// ---- deleting ----

TEST_F(Workspace, DeleteKeepsObjectsBarredFromDeletion)
{
    auto *band = addBand(40, 300);
    auto *kept = addMemo(band, 10, 20, 80, 20);
    kept->SetRestrictions({rfDontDelete});
    auto *gone = addMemo(band, 200, 20, 80, 20);
    show();
    // One object barred by rfDontDelete and one deletable object, selected together.
    select({kept, gone});
    ws->KeyPress(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(band->Objects(), QList<TkvxComponent *>({kept}));
    // The barred object stays selected after the other is deleted.
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({kept}));
    // The deleted object also leaves the workspace's own object list.
    EXPECT_FALSE(ws->Objects().contains(gone));
    EXPECT_EQ(modifies, 1);
    // Only barred objects: nothing changes, nothing is reported.
    ws->DeleteObjects();
    EXPECT_EQ(modifies, 1);
}

TEST_F(Workspace, DeleteRefusesBeforeDeletingAnything)
{
    auto *band = addBand(40, 300);
    auto *plain = addMemo(band, 10, 20, 80, 20);
    auto *inherited = addMemo(band, 200, 20, 80, 20);
    inherited->SetName(QStringLiteral("Memo7"));
    // The name is set because it fills the %s of the message below.
    inherited->SetAncestor(true);
    show();
    // The table text of the message, as the Chinese string table carries it.
    kvxResources().Add(QStringLiteral("dsCantDelAncestor"), QStringLiteral("无法删除 %s，它是在祖先报表中引入的"));
    select({plain, inherited});
    // The ancestor object makes the whole delete fail with an exception whose message is the table
    // text with %s replaced by the object's name.
    try {
        ws->DeleteObjects();
        FAIL() << "no error";
    } catch (const EKvxException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("无法删除 Memo7，它是在祖先报表中引入的"));
    }
    // The plain memo is still there: the check happens before any object is removed.
    EXPECT_EQ(band->Objects().size(), 2);
    EXPECT_EQ(modifies, 0);
}

TEST_F(Workspace, EscapeAfterPasteDeletesThePastedObjects)
{
    auto *band = addBand(40, 300);
    auto *pasted = addMemo(band, 10, 20, 80, 20);
    show();
    ws->SetGridAlign(false);
    select({pasted});
    // Starts the paste mode in which the selected objects follow the pointer without a button
    // press.
    ws->SimulateMove();
    EXPECT_TRUE(ws->IsSimulatingMove());
    ws->MouseMove(at(60, 90), Qt::NoModifier);
    EXPECT_NE(pasted->Left(), 10);
    // Esc in this mode removes the pasted objects, and that deletion is the one modification
    // reported.
    ws->KeyPress(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(band->Objects().isEmpty());
    EXPECT_EQ(modifies, 1);
}

TEST_F(Workspace, PastedObjectsFollowThePointerUntilTheNextClick)
{
    auto *band = addBand(40, 300);
    auto *pasted = addMemo(band, 10, 20, 80, 20);
    show();
    ws->SetGridAlign(false);
    select({pasted});
    ws->SimulateMove();
    // Pressed 20 device pixels right of and below the top-left corner.
    ws->MouseMove(at(10 + 20 + 50, 60 + 20 + 5), Qt::NoModifier);
    // Pointer at (80, 85) minus the grab offset of (20, 20) puts the top-left at page (60, 65),
    // and the band top of 40 makes that (60, 25) in the band. A release without a press does not
    // end the mode.
    ws->MouseUp(at(80, 85), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(ws->IsSimulatingMove());
    // Only a full click places the objects and ends the mode.
    ws->MouseDown(at(80, 85), Qt::LeftButton, Qt::NoModifier);
    ws->MouseUp(at(80, 85), Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(ws->IsSimulatingMove());
    EXPECT_NEAR(pasted->Left(), 60, 1e-9);
    EXPECT_NEAR(pasted->Top(), 25, 1e-9);
    EXPECT_EQ(modifies, 1);
}

// ---- double click, context menu, tools ----

TEST_F(Workspace, DoubleClickEditsAndThePressAfterItIsNotSwallowed)
{
    auto *band = addBand(40, 300);
    auto *a = addMemo(band, 10, 20, 80, 20);
    auto *b = addMemo(band, 200, 20, 80, 20);
    show();
    click(centre(a));
    // The click before it already selected a; the double click reports one edit.
    ws->DoubleClick(centre(a), Qt::NoModifier);
    ws->MouseUp(centre(a), Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(edits, 1);
    // This press comes right after the double click and must still select b.
    click(centre(b));
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({b}));
}

TEST_F(Workspace, RightClickSelectsAndOpensTheMenu)
{
    auto *band = addBand(40, 300);
    auto *a = addMemo(band, 10, 20, 80, 20);
    show();
    ws->MouseMove(centre(a), Qt::NoModifier);
    // A right press selects the object under the pointer and opens one popup through the host,
    // without leaving the button counted as down.
    ws->MouseDown(centre(a), Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(selection(), QList<TkvxPersistent *>({a}));
    EXPECT_EQ(host.Popups.size(), 1);
    EXPECT_FALSE(ws->IsMouseDown());
    EXPECT_FALSE(ws->IsDragging());
    ws->MouseMove(centre(a) + QPointF(50, 50), Qt::NoModifier);
    ws->MouseUp(centre(a) + QPointF(50, 50), Qt::RightButton, Qt::NoModifier);
    // Since no left press started a drag, the pointer motion and right release leave the memo
    // where it was.
    EXPECT_NEAR(a->Left(), 10, 1e-9);
    EXPECT_EQ(modifies, 0);
}

TEST_F(Workspace, HandToolScrollsAndFormatPainterCopiesTheLook)
{
    auto *band = addBand(40, 300);
    auto *source = addMemo(band, 10, 20, 80, 20);
    auto *target = addMemo(band, 200, 20, 80, 20);
    auto *barred = addMemo(band, 400, 20, 80, 20);
    barred->SetRestrictions({rfDontModify});
    source->Font()->SetSize(20);
    source->SetHAlign(haCenter);
    show();

    ws->SetTool(dtHand);
    EXPECT_EQ(host.Cursor, TkvxWorkspaceCursor::Hand);
    // A drag 30 right and 10 down; the scrolls the host receives add up to negative amounts on
    // both axes.
    drag(at(100, 100), at(130, 110));
    ASSERT_FALSE(host.Scrolls.isEmpty());
    double sx = 0, sy = 0;
    for (const QPointF &s : host.Scrolls) {
        sx += s.x();
        sy += s.y();
    }
    EXPECT_LT(sx, 0);
    EXPECT_LT(sy, 0);

    // The format tool takes its look from the selected source: the font size 20 and the centred
    // alignment.
    ws->SetTool(dtFormat);
    select({source});
    // rfDontModify keeps the barred memo as it was, with no modification reported.
    click(centre(barred));
    EXPECT_NE(barred->Font()->Size(), 20);
    EXPECT_EQ(modifies, 0);
    click(centre(target));
    EXPECT_EQ(target->Font()->Size(), 20);
    EXPECT_EQ(target->HAlign(), haCenter);
    EXPECT_EQ(modifies, 1);
    select({source});
    // Painting the source onto itself changes nothing and reports nothing.
    click(centre(source));
    EXPECT_EQ(modifies, 1);
}

TEST_F(Workspace, ADragPastTheVisibleAreaScrollsAndReportsThePosition)
{
    auto *band = addBand(40, 300);
    auto *memo = addMemo(band, 10, 20, 80, 20);
    show();
    ws->SetGridAlign(false);
    QList<TkvxRect> positions;
    ws->OnNotifyPosition = [&](const TkvxRect &r) { positions.append(r); };
    // Only device area 0 to 300 is visible, so dragging the memo 400 to the right pushes the
    // pointer past the right edge.
    host.Visible = QRectF(0, 0, 300, 300);
    drag(centre(memo), centre(memo) + QPointF(400, 0), Qt::NoModifier, Qt::NoModifier, false);
    ASSERT_FALSE(host.Scrolls.isEmpty());
    // The host is asked to scroll right and not vertically.
    EXPECT_GT(host.Scrolls.last().x(), 0);
    EXPECT_EQ(host.Scrolls.last().y(), 0);
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_NEAR(positions.last().Left, memo->Left(), 1e-9);
    // While dragging, Right is expected to equal the memo's width of 80, while Left follows the
    // memo's left.
    EXPECT_NEAR(positions.last().Right, 80, 1e-9);
    ws->MouseUp(centre(memo), Qt::LeftButton, Qt::NoModifier);
    // Hovering with nothing selected reports the pointer.
    select({});
    ws->MouseMove(at(123, 45), Qt::NoModifier);
    EXPECT_NEAR(positions.last().Left, 123, 1e-9);
    EXPECT_EQ(positions.last().Right, 0);
}

TEST_F(Workspace, ZoomToolClicks)
{
    show();
    ws->SetTool(dtZoom);
    EXPECT_EQ(host.Cursor, TkvxWorkspaceCursor::Zoom);
    // From the default scale, which the move tests show to be 1, a left click zooms to 2.
    click(at(100, 100));
    EXPECT_DOUBLE_EQ(ws->Scale(), 2);
    ws->SetScale(0.5);
    click(at(100, 100));
    // At 0.5 a click gives 0.75.
    EXPECT_DOUBLE_EQ(ws->Scale(), 0.75);
    ws->SetScale(0.4);
    ws->MouseDown(at(100, 100), Qt::RightButton, Qt::NoModifier);
    ws->MouseUp(at(100, 100), Qt::RightButton, Qt::NoModifier);
    // The right button leaves the scale at 0.4.
    EXPECT_DOUBLE_EQ(ws->Scale(), 0.4);
}

TEST_F(Workspace, ZoomLimits)
{
    // Pairs of given and expected scale: zero, negative, NaN and infinite values fall back to 1,
    // values above 20 are clamped to 20, and 0.25 is kept.
    const std::pair<double, double> cases[] = {
        {0, 1}, {-2, 1}, {std::numeric_limits<double>::quiet_NaN(), 1},
        {std::numeric_limits<double>::infinity(), 1}, {25, 20}, {20, 20}, {0.25, 0.25},
    };
    for (const auto &[given, taken] : cases) {
        ws->SetScale(given);
        EXPECT_EQ(ws->Scale(), taken) << given;
    }
}

// ---- bad input ----

TEST_F(Workspace, BadGeometryAndInputNeverReachTheModelAsNonFinite)
{
    // A band far above the page.
    auto *far = addBand(-1e6, 50);
    auto *band = addBand(40, 300);
    // Values near the double limit, so adding an offset can overflow.
    auto *huge = addMemo(band, 1e308, 20, 1e308, 20);
    // Negative size as well as negative position.
    auto *negative = addMemo(band, -50, -20, -30, -10);
    show();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN pointer coordinates on move and press.
    ws->MouseMove(QPointF(nan, 10), Qt::NoModifier);
    ws->MouseDown(QPointF(10, nan), Qt::LeftButton, Qt::NoModifier);
    // A grid step of zero or NaN is not taken; both steps stay positive.
    ws->SetGridX(0);
    ws->SetGridY(nan);
    EXPECT_GT(ws->GridX(), 0);
    EXPECT_GT(ws->GridY(), 0);
    select({huge, negative});
    ws->KeyPress(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    ws->KeyRelease(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    ws->KeyPress(Qt::Key_Down, Qt::ShiftModifier);
    ws->KeyRelease(Qt::Key_Down, Qt::ShiftModifier);
    // A drag far beyond the page.
    drag(at(0, 0), at(1e9, 1e9));
    select({negative});
    ws->MouseMove(at(-50, 20), Qt::NoModifier);
    // A drag by an offset of 1e12 starting on the negative memo.
    drag(at(-50, 20), at(-1e12, 1e12));
    ws->SetScale(20);
    // A Ctrl rubber band at the largest allowed scale.
    drag(at(5, 5), at(400, 400), Qt::ControlModifier);
    // No geometry in the page may be NaN or infinite after all of the above.
    for (TkvxComponent *c : page->AllObjects()) {
        SCOPED_TRACE(c->ClassName().toStdString());
        EXPECT_TRUE(std::isfinite(c->Left()));
        EXPECT_TRUE(std::isfinite(c->Top()));
        EXPECT_TRUE(std::isfinite(c->Width()));
        EXPECT_TRUE(std::isfinite(c->Height()));
    }
    // The far band is still a child of the page.
    EXPECT_EQ(far->Parent(), page);
}

TEST_F(Workspace, ObjectsDestroyedOutsideTheSurfaceLeaveItsLists)
{
    auto *band = addBand(40, 300);
    auto *memo = addMemo(band, 10, 20, 80, 20);
    show();
    ws->MouseMove(centre(memo), Qt::NoModifier);
    // Hovering records the object under the pointer.
    EXPECT_EQ(ws->LastObjectOver(), memo);
    // Destroyed directly, not through the workspace; the workspace must clear its references to
    // it.
    delete memo;
    EXPECT_EQ(ws->LastObjectOver(), nullptr);
    EXPECT_FALSE(ws->Objects().contains(memo));
    ws->MouseMove(at(30, 80), Qt::NoModifier);
    // Removing the page empties the workspace's page and object list.
    delete page;
    page = nullptr;
    EXPECT_EQ(ws->Page(), nullptr);
    EXPECT_TRUE(ws->Objects().isEmpty());
    // These events run with no page, and the test passes if they return.
    ws->MouseMove(at(30, 80), Qt::NoModifier);
    ws->MouseDown(at(30, 80), Qt::LeftButton, Qt::NoModifier);
    ws->MouseUp(at(30, 80), Qt::LeftButton, Qt::NoModifier);
}

} // namespace
