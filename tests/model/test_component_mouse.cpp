/*
 * Tests how a component passes mouse events along: first to the in-place editors named in the
 * events params, then to its own hook, and then to its parent when FireParentEvent is set. It also
 * covers events refused under edit restrictions, and how enter and leave set the mouse-in-view
 * mark up the parent chain. FakeList hands one FakeManager to every component, so editor calls
 * made for the parent and for the child land in one ordered log. The tests read that log and the
 * values stored by SetComponent and SetOffset.
 */
#include "testObjects.h"

#include <gtest/gtest.h>

namespace {

// Records what reaches the in-place editors of an object; consumes mouse-down
// events only when told to.
struct FakeManager : TkvxComponentEditorsManager {
    // Order of the editor hooks reached; the tests compare the whole list, so each hook appends
    // its own word.
    QStringList calls;
    // Returned from DoMouseDown; true makes the editors swallow the down, so the object's own hook
    // is not run.
    bool consumeDown = false;
    TkvxComponent *component = nullptr;
    // Filled by SetOffset from the params' OffsetX and Scale; the middle offset argument is not
    // kept.
    double offsetX = 0, scale = 0;
    void SetComponent(TkvxComponent *c) override { component = c; }
    void SetOffset(double ox, double, double s) override { offsetX = ox; scale = s; }
    // Never reports a hit.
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
    FakeManager manager;
    // The same manager for any component, so a parent's and a child's editor calls collect in one
    // list.
    TkvxComponentEditorsManager *GetComponentEditors(TkvxComponent *) override { return &manager; }
};

// Counts the object's own hook calls.
struct Clicky : TTestMemo {
    using TTestMemo::TTestMemo;
    int downs = 0;
    // Returning true marks the down as handled, which MouseDown passes back to the caller.
    bool DoMouseDown(double, double, TkvxMouseButton, TkvxShiftState, TkvxInteractiveEventsParams &) override
    {
        ++downs;
        return true;
    }
};

TEST(MouseRouting, EditorsFirstThenTheObjectThenTheParent)
{
    TTestBox parent;
    parent.SetBounds(0, 0, 100, 100);
    auto *child = new Clicky(&parent);
    child->SetBounds(10, 10, 20, 20);
    FakeList list;
    TkvxInteractiveEventsParams params;
    params.EditorsList = &list;
    params.OffsetX = 7;
    params.Scale = 2;

    // The editors receive the component and the params' offset 7 and scale 2 first; they do not
    // consume, so the object's hook runs once and its true comes back.
    EXPECT_TRUE(child->MouseDown(15, 15, mbLeft, {}, params));
    EXPECT_EQ(child->downs, 1);
    EXPECT_EQ(list.manager.component, child);
    EXPECT_DOUBLE_EQ(list.manager.offsetX, 7);
    EXPECT_DOUBLE_EQ(list.manager.scale, 2);

    list.manager.consumeDown = true;
    // MouseDown still reports true, but the count stays at 1.
    EXPECT_TRUE(child->MouseDown(15, 15, mbLeft, {}, params));
    EXPECT_EQ(child->downs, 1);   // the editor took it

    list.manager.calls.clear();
    params.FireParentEvent = true;
    // Two "move" entries: one from the child's editors and one from the parent's, which reach the
    // same shared manager; afterwards the flag is found cleared.
    child->MouseMove(15, 15, {}, params);
    EXPECT_EQ(list.manager.calls, (QStringList{QStringLiteral("move"), QStringLiteral("move")}));
    EXPECT_FALSE(params.FireParentEvent);
}

TEST(MouseRouting, PreviewEventsAreRefusedWhereEditingInPreviewIsBarred)
{
    TTestMemo m;
    m.SetRestrictions({rfDontEditInPreview});
    FakeList list;
    TkvxInteractiveEventsParams params;
    params.EditorsList = &list;
    params.EventSender = esPreview;
    // A preview event on an object barred from preview editing returns false before any editor is
    // reached.
    EXPECT_FALSE(m.MouseDown(1, 1, mbLeft, {}, params));
    EXPECT_TRUE(list.manager.calls.isEmpty());
    params.EventSender = esDesigner;
    params.EditRestricted = true;
    // In the designer with EditRestricted set, the editors see the down but not the up, so the log
    // holds only "down".
    m.MouseDown(1, 1, mbLeft, {}, params);    // down is not refused for a restricted edit
    m.MouseUp(1, 1, mbLeft, {}, params);      // up is
    EXPECT_EQ(list.manager.calls, QStringList{QStringLiteral("down")});
}

TEST(MouseRouting, EnterMarksTheParentsFirstAndLeaveUnmarks)
{
    TTestBox parent;
    parent.SetBounds(0, 0, 100, 100);
    auto *child = new TTestMemo(&parent);
    child->SetBounds(10, 10, 20, 20);
    TkvxInteractiveEventsParams params;
    child->MouseEnter(nullptr, params);
    EXPECT_TRUE(child->MouseInView());
    EXPECT_TRUE(parent.MouseInView());
    // (50, 50) lies inside the parent's 100 by 100 bounds, so only the child loses its mark; at
    // (500, 500) the parent loses it too.
    child->MouseLeave(50, 50, nullptr, params);   // still inside the parent
    EXPECT_FALSE(child->MouseInView());
    EXPECT_TRUE(parent.MouseInView());
    child->MouseEnter(nullptr, params);
    child->MouseLeave(500, 500, nullptr, params);
    EXPECT_FALSE(parent.MouseInView());
}

} // namespace
