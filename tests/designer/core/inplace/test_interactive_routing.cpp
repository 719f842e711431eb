/*
 * Drives the mouse-routing functions (kvxMouseDown, kvxMouseMove, kvxMouseEnter, kvxMouseLeave),
 * the hit test and the paint path against real views, using fake in-place editor managers that log
 * each hook they receive. Editors are reached only through the EditorsList in
 * TkvxInteractiveEventsParams. A routing call asks that list for the object's manager and hands it
 * the component, offset and scale. The manager then acts before the object's own hook. The second
 * group checks that the link the list keeps from an object to its manager is dropped whichever of
 * object, band, report or list is destroyed first. It also checks that hit tests and painting
 * consult only editors already linked by an earlier mouse event.
 */
#include "designer/core/inplace/kvxInteractiveRouting.h"
#include "model/report/kvxReport.h"
#include "model/objects/kvxView.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Records what reaches the in-place editors of an object; consumes mouse-down
// events only when told to.
struct FakeManager : TkvxComponentEditorsManager {
    // Names of the Do* hooks in arrival order; tests compare whole sequences, so a hook delivered
    // twice shows as a repeated entry.
    QStringList calls;
    // Governs DoMouseDown's result only; every other hook returns false, so routing always
    // continues past the editor for them.
    bool consumeDown = false;
    // Last object passed to SetComponent; the link tests expect it reset to null once that object
    // is destroyed.
    TkvxComponent *component = nullptr;
    double offsetX = 0, scale = 0;
    void SetComponent(TkvxComponent *c) override { component = c; }
    // Keeps the x offset and the scale and drops the y offset; only these two are checked.
    void SetOffset(double ox, double, double s) override { offsetX = ox; scale = s; }
    // Never claims a point, so hit tests in this group rest on the object's own bounds.
    bool IsContain(int, int, int, int, double, double) override { return false; }
    bool DoMouseDown(double, double, TkvxMouseButton, TkvxShiftState, TkvxInteractiveEventsParams &) override
    {
        calls << QStringLiteral("down");
        return consumeDown;
    }
    bool DoMouseMove(double, double, TkvxShiftState, TkvxInteractiveEventsParams &) override { calls << QStringLiteral("move"); return false; }
    bool DoMouseUp(double, double, TkvxMouseButton, TkvxShiftState, TkvxInteractiveEventsParams &) override { calls << QStringLiteral("up"); return false; }
    bool DoMouseEnter(TkvxComponent *, TkvxInteractiveEventsParams &) override { calls << QStringLiteral("enter"); return false; }
    bool DoMouseLeave(double, double, TkvxComponent *, TkvxInteractiveEventsParams &) override { calls << QStringLiteral("leave"); return false; }
    bool DoMouseClick(double, double, TkvxInteractiveEventsParams &) override { calls << QStringLiteral("click"); return false; }
    bool DoMouseWheel(TkvxShiftState, int, double, double, TkvxInteractiveEventsParams &) override { calls << QStringLiteral("wheel"); return false; }
    bool DoDragOver(QObject *, double, double, TkvxInteractiveEventsParams &) override { return false; }
    bool DoDragDrop(QObject *, double, double, TkvxInteractiveEventsParams &) override { return false; }
};

struct FakeList : TkvxComponentEditorsList {
    ~FakeList() override = default;
    // Every object gets this one manager, so when routing reaches both a child and its parent,
    // both calls land in the same log.
    FakeManager manager;
    TkvxComponentEditorsManager *GetComponentEditors(TkvxComponent *) override { return &manager; }
};

// A container, as bands are.
struct Box : TkvxView {
    // Marks the view as accepting child components, as a band does; it serves as the parent of the
    // views under test.
    explicit Box(TkvxComponent *owner = nullptr) : TkvxView(owner) { m_componentStyle.Include(csAcceptsKvxComponents); }
};

// Counts the object's own hook calls.
struct Clicky : TkvxView {
    using TkvxView::TkvxView;
    int downs = 0;
    bool DoMouseDown(double, double, TkvxMouseButton, TkvxShiftState, TkvxInteractiveEventsParams &) override
    {
        // The count shows whether routing stopped at the editor or went on to the object.
        ++downs;
        // Reporting the event as handled is what makes kvxMouseDown return true when the editor
        // declines it.
        return true;
    }
};

TEST(MouseRouting, EditorsFirstThenTheObjectThenTheParent)
{
    Box parent;
    // The child spans 10..30 inside the parent's 0..100, so the point (15, 15) lies in both.
    parent.SetBounds(0, 0, 100, 100);
    auto *child = new Clicky(&parent);
    child->SetBounds(10, 10, 20, 20);
    FakeList list;
    TkvxInteractiveEventsParams params;
    params.EditorsList = &list;
    params.OffsetX = 7;
    params.Scale = 2;

    // The editor declines (consumeDown is false), so the object's hook runs and its true result
    // comes back; the manager was first bound to the child with offset 7 and scale 2 taken from
    // the params.
    EXPECT_TRUE(kvxMouseDown(child, 15, 15, mbLeft, {}, params));
    EXPECT_EQ(child->downs, 1);
    EXPECT_EQ(list.manager.component, child);
    EXPECT_DOUBLE_EQ(list.manager.offsetX, 7);
    EXPECT_DOUBLE_EQ(list.manager.scale, 2);

    // From here the editor consumes the down event, so routing has to stop before the object's
    // hook.
    list.manager.consumeDown = true;
    EXPECT_TRUE(kvxMouseDown(child, 15, 15, mbLeft, {}, params));
    EXPECT_EQ(child->downs, 1);   // the editor took it

    list.manager.calls.clear();
    // With FireParentEvent set, the move goes to the child and then to its parent; both reach the
    // shared FakeManager, hence two "move" entries, and the flag is cleared once it has been used.
    params.FireParentEvent = true;
    kvxMouseMove(child, 15, 15, {}, params);
    EXPECT_EQ(list.manager.calls, (QStringList{QStringLiteral("move"), QStringLiteral("move")}));
    EXPECT_FALSE(params.FireParentEvent);
}

TEST(MouseRouting, PreviewEventsAreRefusedWhereEditingInPreviewIsBarred)
{
    TkvxView m;
    // rfDontEditInPreview together with esPreview as the sender is expected to refuse the event
    // before any editor sees it.
    m.SetRestrictions({rfDontEditInPreview});
    FakeList list;
    TkvxInteractiveEventsParams params;
    params.EditorsList = &list;
    params.EventSender = esPreview;
    EXPECT_FALSE(kvxMouseDown(&m, 1, 1, mbLeft, {}, params));
    EXPECT_TRUE(list.manager.calls.isEmpty());
    // A designer event with EditRestricted set: the down reaches the editor but the up does not,
    // so exactly one entry is logged.
    params.EventSender = esDesigner;
    params.EditRestricted = true;
    kvxMouseDown(&m, 1, 1, mbLeft, {}, params);    // down is not refused for a restricted edit
    kvxMouseUp(&m, 1, 1, mbLeft, {}, params);      // up is
    EXPECT_EQ(list.manager.calls, QStringList{QStringLiteral("down")});
}

TEST(MouseRouting, EnterMarksTheParentsFirstAndLeaveUnmarks)
{
    Box parent;
    parent.SetBounds(0, 0, 100, 100);
    auto *child = new TkvxView(&parent);
    child->SetBounds(10, 10, 20, 20);
    TkvxInteractiveEventsParams params;
    // Entering the child marks both the child and its parent as holding the mouse.
    kvxMouseEnter(child, nullptr, params);
    EXPECT_TRUE(child->MouseInView());
    EXPECT_TRUE(parent.MouseInView());
    // (50, 50) is outside the child's 10..30 but inside the parent's 0..100, so only the child is
    // unmarked.
    kvxMouseLeave(child, 50, 50, nullptr, params);   // still inside the parent
    EXPECT_FALSE(child->MouseInView());
    EXPECT_TRUE(parent.MouseInView());
    kvxMouseEnter(child, nullptr, params);
    // (500, 500) is outside the parent too, so this leave unmarks the parent as well.
    kvxMouseLeave(child, 500, 500, nullptr, params);
    EXPECT_FALSE(parent.MouseInView());
}

} // namespace

namespace {

// The links between objects and their in-place editors never point at
// something gone, whichever of list, object and report goes first.
TEST(EditorLinks, AnObjectGoingDropsItsLinkAndLeavesTheManagerWithoutIt)
{
    // Declared before the report, so the list outlives it here; a later test covers the opposite
    // order.
    FakeList list;
    TkvxReport report;
    auto *band = new Box(&report);
    auto *a = new TkvxView(band);
    auto *b = new TkvxView(band);
    TkvxInteractiveEventsParams params;
    params.EditorsList = &list;
    // Each routed move links its object to the manager; b is routed last, so it becomes the
    // manager's current component.
    kvxMouseMove(a, 1, 1, {}, params);
    kvxMouseMove(b, 1, 1, {}, params);
    EXPECT_EQ(list.LinkCount(), 2);
    EXPECT_EQ(list.manager.component, b);

    delete a;   // not the manager's object now: the manager keeps b
    EXPECT_EQ(list.EditorsOf(a), nullptr);
    EXPECT_EQ(list.manager.component, b);
    delete band;   // b goes with its band
    EXPECT_EQ(list.LinkCount(), 0);
    EXPECT_EQ(list.manager.component, nullptr);
}

TEST(EditorLinks, TheReportGoingDropsEveryLinkIntoIt)
{
    FakeList list;
    auto *report = new TkvxReport;
    // The report owns the Box and the Box owns the view, so deleting the report reaches the linked
    // view two levels down.
    auto *view = new TkvxView(new Box(report));
    TkvxInteractiveEventsParams params;
    params.EditorsList = &list;
    // An enter creates the link just as a move or a down does.
    kvxMouseEnter(view, nullptr, params);
    EXPECT_EQ(list.EditorsOf(view), &list.manager);
    delete report;
    EXPECT_EQ(list.LinkCount(), 0);
    EXPECT_EQ(list.manager.component, nullptr);
}

TEST(EditorLinks, TheListGoingFirstLeavesTheReportSafe)
{
    auto *report = new TkvxReport;
    auto *view = new TkvxView(new Box(report));
    {
        // The list dies at the end of this block while the linked view and report live on;
        // deleting them afterwards must not reach it.
        FakeList list;
        TkvxInteractiveEventsParams params;
        params.EditorsList = &list;
        kvxMouseDown(view, 1, 1, mbLeft, {}, params);
        EXPECT_EQ(list.LinkCount(), 1);
    }
    delete view;
    delete report;   // nothing may reach the list now (the sanitizer build checks)
}

TEST(EditorLinks, HitTestsAskTheAttachedEditorsOutsideTheObject)
{
    // Records the rectangle it is given and claims any point up to 10 pixels right of it, which
    // shows how the view's bounds are rounded.
    struct Wide : FakeManager {
        bool IsContain(int l, int t, int r, int b, double x, double y) override
        {
            rect = QRect(QPoint(l, t), QPoint(r, b));
            return x <= r + 10;
        }
        QRect rect;
    };
    struct WideList : TkvxComponentEditorsList {
        Wide manager;
        TkvxComponentEditorsManager *GetComponentEditors(TkvxComponent *) override { return &manager; }
    } list;
    TkvxView view;
    // Edges 10.4, 20.6, 40.4 and 30.6 are expected to reach the editor rounded to 10, 21, 40 and
    // 31.
    view.SetBounds(10.4, 20.6, 30, 10);
    EXPECT_FALSE(kvxIsContain(&view, 45, 25, &list)) << "no editors attached yet";
    TkvxInteractiveEventsParams params;
    params.EditorsList = &list;
    // The move links the manager, which is then asked: 45 <= 40 + 10 is accepted, while 55 fails
    // the same check.
    kvxMouseMove(&view, 15, 25, {}, params);
    EXPECT_TRUE(kvxIsContain(&view, 45, 25, &list));
    EXPECT_EQ(list.manager.rect, QRect(QPoint(10, 21), QPoint(40, 31)));
    EXPECT_FALSE(kvxIsContain(&view, 55, 25, &list));
}

TEST(EditorLinks, APaintDrawsTheAttachedEditorsDecorations)
{
    struct Marking : FakeManager {
        // Fills the whole rectangle it receives with green, so any pixel inside the view shows
        // whether the decorator drew.
        void DrawCustomEditor(QPainter *canvas, const QRect &rect) override { canvas->fillRect(rect, Qt::green); }
    };
    struct MarkingList : TkvxComponentEditorsList {
        Marking manager;
        TkvxComponentEditorsManager *GetComponentEditors(TkvxComponent *) override { return &manager; }
    } list;
    kvxInstallDrawing();
    TkvxView view;
    view.SetBounds(10, 10, 20, 20);
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Each paint uses scale 1 with no offset and sets the decorator list on fresh paint arguments.
    auto paint = [&] {
        QPainter painter(&image);
        TkvxPaintArgs args = kvxPaintArgs(view, TkvxPaintPlace{&painter, 1, 1, 0, 0});
        args.Decorator = &list;
        kvxDraw(view, args);
    };
    paint();
    EXPECT_EQ(image.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu) << "no editors attached yet";
    TkvxInteractiveEventsParams params;
    params.EditorsList = &list;
    // Entering links the manager, so the next paint turns (20, 20), inside the 10..30 view, green.
    kvxMouseEnter(&view, nullptr, params);
    paint();
    EXPECT_EQ(image.pixel(20, 20) & 0xFFFFFF, 0x00FF00u);
}

} // namespace
