/*
 * Tests how a components editors manager passes calls to the editors serving one text object.
 * Mouse and drag events walk the editors in order and stop at the first one that handles the
 * event. Drawing, interface setup, component and clipboard calls reach every editor. Each test
 * registers three probes for the memo class, builds a designer list and takes the memo's manager.
 * The probes write "letter:event" entries into one shared log, so the order of calls across
 * editors can be checked. The tests also cover active rectangles, hit testing, how a copy type is
 * chosen, and restrictions on copy and paste.
 */
#include "tests/designer/core/inplace/inplace_probe.h"

#include "designer/core/document/kvxSelection.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// A designer list whose text objects have the three probes A, B and C.
class InPlaceManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The probes appear as A, B and C in the log. They are registered without visibilities,
        // which the registry tests show means both places, so all three land in this designer
        // list.
        classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0), probeClass(1), probeClass(2)});
        list = classes.CreateEditorsInstances(evDesigner, nullptr);
        manager = list->GetComponentEditors(&memo);
        // Asserting here ends the test before any p(i) call could dereference a null manager.
        ASSERT_NE(manager, nullptr);
        // Every probe writes into the same log, so the relative order of calls across editors
        // shows in one list.
        for (int i = 0; i < 3; ++i)
            probe(manager, i)->log = &log;
    }
    ProbeEditor *p(int i) { return probe(manager, i); }

    TkvxComponentEditorsClasses classes;
    std::unique_ptr<TkvxComponentEditorsList> list;
    TkvxComponentEditorsManager *manager = nullptr;
    TkvxMemoView memo;
    TkvxInteractiveEventsParams params;
    QStringList log;
};

// Mouse and drag events go to the editors in order until one handles it.
TEST_F(InPlaceManager, TheFirstEditorHandlingAnEventEndsTheWalk)
{
    using Route = std::function<bool(TkvxComponentEditorsManager &, TkvxInteractiveEventsParams &)>;
    struct Case {
        const char *event;
        Route route;
    };
    const Case cases[] = {
        {"down", [](auto &m, auto &pr) { return m.DoMouseDown(1, 2, mbLeft, {}, pr); }},
        {"move", [](auto &m, auto &pr) { return m.DoMouseMove(1, 2, {}, pr); }},
        {"up", [](auto &m, auto &pr) { return m.DoMouseUp(1, 2, mbRight, {}, pr); }},
        {"wheel", [](auto &m, auto &pr) { return m.DoMouseWheel({}, 120, 1, 2, pr); }},
        {"dragover", [](auto &m, auto &pr) { bool accept = false; return m.DoCustomDragOver(nullptr, 1, 2, dsDragMove, accept, pr); }},
        {"dragdrop", [](auto &m, auto &pr) { return m.DoCustomDragDrop(nullptr, 1, 2, pr); }},
    };
    // The offset is set once for the whole loop. Each case then checks that A saw x 7 and B a
    // scale of 2.
    manager->SetOffset(7, 8, 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.event);
        const QString e = QString::fromLatin1(c.event);
        // The previous case left B and C handling, so every round starts again with no handler.
        for (int i = 0; i < 3; ++i)
            p(i)->handles = false;
        log.clear();
        // With no editor handling, the walk visits all three and returns false.
        EXPECT_FALSE(c.route(*manager, params));
        EXPECT_EQ(log, (QStringList{"A:" + e, "B:" + e, "C:" + e}));

        // Both B and C handle, yet C never logs. The walk stops at the first handler instead of
        // letting the last one win.
        p(1)->handles = true;
        p(2)->handles = true;
        log.clear();
        EXPECT_TRUE(c.route(*manager, params));
        EXPECT_EQ(log, (QStringList{"A:" + e, "B:" + e}));
        EXPECT_DOUBLE_EQ(p(0)->seenOffsetX, 7) << "offsets are copied in before each call";
        EXPECT_DOUBLE_EQ(p(1)->Scale(), 2);
    }
}

TEST_F(InPlaceManager, ADragIsTakenWhenTheHandlingEditorAccepts)
{
    p(0)->handles = true;
    // Handling alone does not take a drag; the handling editor must also accept it.
    EXPECT_FALSE(manager->DoDragOver(nullptr, 1, 1, params));
    p(0)->accepts = true;
    EXPECT_TRUE(manager->DoDragOver(nullptr, 1, 1, params));
    bool accept = false;
    // The custom form reports the acceptance through its out flag as well as through its result.
    EXPECT_TRUE(manager->DoCustomDragOver(nullptr, 1, 1, dsDragEnter, accept, params));
    EXPECT_TRUE(accept);
}

TEST_F(InPlaceManager, DrawingAndUserInterfaceCallsReachEveryEditor)
{
    // Every probe claims to handle, and the log still shows all three called. These calls do not
    // stop at a handler.
    for (int i = 0; i < 3; ++i)
        p(i)->handles = true;
    TkvxSelectedObjectsList selection;
    params.SelectionList = &selection;
    manager->DrawCustomEditor(nullptr, QRect(0, 0, 10, 10));
    manager->InitializeUI(params);
    // InitializeUI hands each editor the selection list from the params, and FinalizeUI takes it
    // away again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p(i)->Components(), &selection);
    manager->FinalizeUI(params);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p(i)->Components(), nullptr) << "a finished editor keeps no selection";
    // The log shows each phase finishing on all editors before the next phase starts.
    EXPECT_EQ(log, (QStringList{"A:draw", "B:draw", "C:draw", "A:init", "B:init", "C:init", "A:final", "B:final",
                                "C:final"}));
}

TEST_F(InPlaceManager, ComponentAndClipboardGoToEveryEditor)
{
    // A manager with no editors has no component to report.
    TkvxComponentEditorsManager empty;
    EXPECT_EQ(empty.GetComponent(), nullptr);
    manager->SetComponent(&memo);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p(i)->Component(), &memo);
    EXPECT_EQ(manager->GetComponent(), &memo);
    TkvxMemoView clip;
    manager->SetClipboardObject(&clip);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p(i)->ClipboardObject(), &clip);
    manager->SetComponent(nullptr);
    EXPECT_EQ(manager->GetComponent(), nullptr);
}

TEST_F(InPlaceManager, ActiveRectanglesLieOnThePageRounded)
{
    TkvxReport report;
    // The outer memo stands in as a band at (10, 20) on the report, so the text's absolute corner
    // is 10.6, 20.4.
    auto *band = new TkvxMemoView(&report);
    band->SetBounds(10, 20, 200, 100);
    auto *text = new TkvxMemoView(band);
    text->SetBounds(0.6, 0.4, 50, 20);   // absolute 10.6, 20.4
    // B sets no rectangle and comes back with zero size at the object's corner rounded, (11, 20).
    p(0)->active = QRect(1, 2, 3, 4);
    p(2)->active = QRect(-5, 0, 5, 1);    // beside the object
    const QList<QRect> rects = manager->EditorsActiveRects(text);
    // One rectangle is returned per editor, including editors that set none.
    ASSERT_EQ(rects.size(), 3);
    // Edges 11.6 .. 14.6 and 22.4 .. 26.4 round to 12 .. 15 and 22 .. 26.
    EXPECT_EQ(rects[0], QRect(12, 22, 3, 4));
    EXPECT_EQ(rects[1], QRect(11, 20, 0, 0));
    // C's x of -5 gives 10.6 - 5 = 5.6, which rounds to 6. A rectangle beside the object is kept,
    // not clipped.
    EXPECT_EQ(rects[2], QRect(6, 20, 5, 1));
}

TEST_F(InPlaceManager, HitTestTakesTheFirstActiveRectangleHoldingThePoint)
{
    // The object lies at (100, 50); A and B overlap from x 110 to 120; C has
    // a rectangle without width however tall it is.
    p(0)->active = QRect(0, 0, 20, 10);
    p(1)->active = QRect(10, 0, 20, 10);
    p(2)->active = QRect(0, 0, 0, 1000);
    struct Case {
        double x, y;
        bool hit;
        // Fewer editors are asked when an earlier one holds the point, which shows the search
        // stops at the first hit.
        int asked;   // editors asked for their rectangle
    };
    const Case cases[] = {
        {115, 55, true, 1},     // in both: A answers
        {125, 55, true, 2},     // in B only
        {100, 50, true, 1},     // edges belong to the rectangle
        {130, 60, true, 2},
        {130.5, 60, false, 3},
        {100, 200, false, 3},   // only C's empty rectangle spans it
        {99.5, 50, false, 3},
        // The object's offset counts once: past it by the offset is outside.
        {215, 105, false, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        for (int i = 0; i < 3; ++i)
            p(i)->rectAsked = 0;
        // The object's corner (100, 50) comes first and the point last. For example, (130, 60)
        // hits B because both far edges count: 100 + 10 + 20 = 130 and 50 + 10 = 60.
        EXPECT_EQ(manager->IsContain(100, 50, 150, 70, c.x, c.y), c.hit);
        EXPECT_EQ(p(0)->rectAsked + p(1)->rectAsked + p(2)->rectAsked, c.asked);
    }
}

TEST_F(InPlaceManager, ADefaultCopyTakesTheFirstEditorsTypeForAll)
{
    struct Case {
        TkvxCopyPasteType first, second, requested;
        QStringList expected;
    };
    // The log shows the type by number. In the first case A's own type, logged as 1, goes to all
    // three editors. An explicitly requested type goes unchanged to every editor.
    const Case cases[] = {
        {cptText, cptImage, cptDefault, {"A:copy1", "B:copy1", "C:copy1"}},
        // An editor without a type of its own passes the default on.
        {cptDefault, cptImage, cptDefault, {"A:copy0", "B:copy2", "C:copy2"}},
        {cptText, cptImage, cptNative, {"A:copy3", "B:copy3", "C:copy3"}},
    };
    for (const Case &c : cases) {
        // Only A and B get a type; C keeps its own.
        p(0)->defaultType = c.first;
        p(1)->defaultType = c.second;
        log.clear();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        manager->CopyContent(&memo, params, &buffer, c.requested);
        EXPECT_EQ(log, c.expected);
        // Each editor appends its letter to the same device in order, so copying reaches every
        // editor rather than stopping at the first.
        EXPECT_EQ(buffer.data(), QByteArray("ABC"));
    }
}

// Content is refused where the object may not be edited in the preview or
// editing is restricted, unless a group is selected.
TEST_F(InPlaceManager, CopyAndPasteRefuseRestrictedObjectsButNotGroups)
{
    TkvxMemoView other;
    TkvxSelectedObjectsList group;
    group.Add(&memo);
    group.Add(&other);
    // Only B says paste is available, so the allowed case's answer comes from B.
    p(1)->pasteAvailable = true;
    struct Case {
        bool barred, restricted, several;
        QStringList copy, paste;
        bool available;
    };
    // A barred object or restricted editing calls no editor at all. With a two-object selection
    // each editor first gets a group call and then its copy or paste, but availability is still
    // refused.
    const Case cases[] = {
        {false, false, false, {"A:copy0", "B:copy0", "C:copy0"}, {"A:paste1", "B:paste1", "C:paste1"}, true},
        {true, false, false, {}, {}, false},
        {false, true, false, {}, {}, false},
        {true, true, true,
         {"A:group", "A:copy0", "B:group", "B:copy0", "C:group", "C:copy0"},
         {"A:group", "A:paste1", "B:group", "B:paste1", "C:group", "C:paste1"},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.barred << c.restricted << c.several);
        // The bar lives in the object's restrictions, while the editing restriction comes through
        // the params.
        memo.SetRestrictions(c.barred ? TkvxRestrictions{rfDontEditInPreview} : TkvxRestrictions{});
        params.EditRestricted = c.restricted;
        params.SelectionList = c.several ? &group : nullptr;
        log.clear();
        manager->CopyContent(&memo, params, nullptr, cptDefault);
        EXPECT_EQ(log, c.copy);
        log.clear();
        manager->PasteContent(&memo, params, nullptr, cptText);
        EXPECT_EQ(log, c.paste);
        log.clear();
        EXPECT_EQ(manager->IsPasteAvailable(&memo, params, cptText), c.available);
    }
    // group is a local that goes before the fixture's params, so the params must not keep pointing
    // at it.
    params.SelectionList = nullptr;
}

TEST_F(InPlaceManager, PasteIsAvailableWhenAnyEditorTakesIt)
{
    // Availability is an any-of walk. All three editors are asked while none agrees, and the walk
    // stops at B once B does.
    EXPECT_FALSE(manager->IsPasteAvailable(&memo, params, cptText));
    EXPECT_EQ(log, (QStringList{"A:available", "B:available", "C:available"}));
    p(1)->pasteAvailable = true;
    log.clear();
    EXPECT_TRUE(manager->IsPasteAvailable(&memo, params, cptText));
    EXPECT_EQ(log, (QStringList{"A:available", "B:available"}));
}

} // namespace
