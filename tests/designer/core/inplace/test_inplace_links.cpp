#include "tests/designer/core/inplace/inplace_probe.h"

#include "designer/core/inplace/kvxInteractiveRouting.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"

#include <gtest/gtest.h>

namespace {

// Text objects get the probes A and B; pictures none. Objects sit on a band
// of a report.
class InPlaceLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0), probeClass(1)});
        classes.Register(TkvxPictureView::StaticClassInfo(), {probeClass(2)}, {{evPreview}});
        list = classes.CreateEditorsInstances(evDesigner, nullptr);
        report = new TkvxReport;
        band = new TkvxView(report);
        first = new TkvxMemoView(band);
        second = new TkvxMemoView(band);
        manager = list->GetComponentEditors(first);
        ASSERT_NE(manager, nullptr);
        params.EditorsList = list.get();
    }
    void TearDown() override
    {
        delete report;
        list.reset();
    }
    ProbeEditor *p(int i) { return probe(manager, i); }

    TkvxComponentEditorsClasses classes;
    std::unique_ptr<TkvxComponentEditorsList> list;
    TkvxComponentEditorsManager *manager = nullptr;
    TkvxReport *report = nullptr;
    TkvxView *band = nullptr;
    TkvxMemoView *first = nullptr;
    TkvxMemoView *second = nullptr;
    TkvxInteractiveEventsParams params;
};

TEST_F(InPlaceLinks, AnEditorTakingAnObjectLinksItAndEndsTheEditOnThePrevious)
{
    p(0)->SetComponent(first);
    EXPECT_EQ(list->EditorsOf(first), manager);
    EXPECT_EQ(p(0)->done, 0);
    p(0)->SetComponent(first);   // the same object: nothing happens
    EXPECT_EQ(p(0)->done, 0);

    p(0)->SetComponent(second);
    EXPECT_EQ(p(0)->done, 1) << "the edit on the previous object ends";
    EXPECT_EQ(list->EditorsOf(first), nullptr);
    EXPECT_EQ(list->EditorsOf(second), manager);
    EXPECT_EQ(list->LinkCount(), 1);

    // An object of a class without editors here is served but gets no manager.
    TkvxPictureView *picture = new TkvxPictureView(band);
    p(0)->SetComponent(picture);
    EXPECT_EQ(p(0)->Component(), picture);
    EXPECT_EQ(list->EditorsOf(picture), nullptr);
    EXPECT_EQ(list->LinkCount(), 0);
    delete picture;
    EXPECT_EQ(p(0)->Component(), nullptr);
}

TEST_F(InPlaceLinks, RoutingAttachesTheManagerOfTheObjectUnderThePointer)
{
    kvxMouseMove(first, 1, 1, {}, params);
    EXPECT_EQ(p(0)->Component(), first);
    EXPECT_EQ(p(1)->Component(), first);
    kvxMouseMove(second, 1, 1, {}, params);
    EXPECT_EQ(p(0)->Component(), second);
    EXPECT_EQ(list->EditorsOf(first), nullptr);
    EXPECT_EQ(list->EditorsOf(second), manager);
}

// While an edit runs the editor stays with its object: another text object
// under the pointer does not take it, and gets no manager meanwhile.
TEST_F(InPlaceLinks, ALockedEditorIsNotSwitched)
{
    QStringList log;
    p(0)->log = &log;
    p(1)->log = &log;
    kvxMouseDown(first, 1, 1, mbLeft, {}, params);
    p(0)->Lock(true);
    p(1)->Lock(true);
    log.clear();
    EXPECT_FALSE(kvxMouseMove(second, 1, 1, {}, params));
    EXPECT_EQ(p(0)->Component(), first);
    EXPECT_EQ(p(1)->Component(), first);
    EXPECT_EQ(p(0)->done, 0);
    EXPECT_EQ(list->EditorsOf(second), nullptr);
    EXPECT_TRUE(log.isEmpty()) << "the other object's events do not reach the locked editors";

    p(0)->Lock(false);
    p(1)->Lock(false);
    kvxMouseMove(second, 1, 1, {}, params);
    EXPECT_EQ(p(0)->Component(), second);
    EXPECT_EQ(p(0)->done, 1);
}

TEST_F(InPlaceLinks, TheEndOfAnEditIsToldOnceWithTheObject)
{
    p(0)->SetComponent(first);
    QList<TkvxComponent *> told;
    p(0)->SetOnFinishInPlace([&](TkvxComponent *c, bool refresh, bool modified) {
        EXPECT_TRUE(refresh);
        EXPECT_FALSE(modified);
        told << c;
    });
    p(0)->DoFinishInPlace(nullptr, true, false);
    p(0)->DoFinishInPlace(nullptr, true, false);
    EXPECT_EQ(told, QList<TkvxComponent *>{first});
    EXPECT_FALSE(p(0)->HasOnFinishInPlace());
}

// An edit running on an object that goes: the editor lets go of it without
// touching it, is no longer locked, and tells the waiting surface only what
// it chooses to in ComponentGone.
TEST_F(InPlaceLinks, AnObjectGoingDuringAnEditFreesTheEditor)
{
    kvxMouseDown(first, 1, 1, mbLeft, {}, params);
    p(0)->Lock(true);
    p(0)->finishWhenGone = true;
    QList<TkvxComponent *> told;
    p(0)->SetOnFinishInPlace([&](TkvxComponent *c, bool, bool) { told << c; });
    p(1)->SetOnFinishInPlace([&](TkvxComponent *c, bool, bool) { told << c; });
    delete first;
    first = nullptr;
    EXPECT_EQ(p(0)->Component(), nullptr);
    EXPECT_FALSE(p(0)->Locked());
    EXPECT_EQ(p(0)->goneCalls, 1);
    EXPECT_EQ(p(0)->done, 0) << "the object is gone: its edit is not written back";
    EXPECT_EQ(told, QList<TkvxComponent *>{nullptr});
    EXPECT_FALSE(p(1)->HasOnFinishInPlace());
    EXPECT_EQ(list->LinkCount(), 0);
    kvxMouseMove(second, 1, 1, {}, params);
    EXPECT_EQ(p(0)->Component(), second);
}

// Object, tree and list go in every order; whatever is left never points at
// what went (the sanitizer build checks the memory).
TEST(InPlaceLinkLifetime, ObjectTreeAndListGoInAnyOrder)
{
    TkvxComponentEditorsClasses classes;
    classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0), probeClass(1)});
    struct Case {
        const char *order;   // O the object goes, X it is taken out of its tree, T the tree goes, L the list goes
        bool freeObject;     // the object is a tree of its own
    };
    const Case cases[] = {
        {"OTL", false}, {"OLT", false}, {"TL", false}, {"LOT", false}, {"LT", false}, {"XOTL", false},
        {"XTL", false}, {"XLOT", false}, {"XL", false}, {"OL", true}, {"LO", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        std::unique_ptr<TkvxComponentEditorsList> list = classes.CreateEditorsInstances(evDesigner, nullptr);
        TkvxReport *report = c.freeObject ? nullptr : new TkvxReport;
        TkvxView *band = report ? new TkvxView(report) : nullptr;
        TkvxMemoView *object = new TkvxMemoView(band);
        if (band)
            new TkvxMemoView(band);   // a sibling, never served
        TkvxInteractiveEventsParams params;
        params.EditorsList = list.get();
        kvxMouseEnter(object, nullptr, params);
        TkvxComponentEditorsManager *manager = list->EditorsOf(object);
        ASSERT_NE(manager, nullptr);
        ProbeEditor *editor = probe(manager, 1);
        editor->Lock(true);   // an edit runs on it

        bool objectAlive = true;
        bool objectInTree = !c.freeObject;
        for (const char *step = c.order; *step; ++step) {
            switch (*step) {
            case 'O':
                delete object;
                objectAlive = false;
                break;
            case 'X':
                object->SetParent(nullptr);
                objectInTree = false;
                break;
            case 'T':
                delete report;   // its owner: takes the object along even out of the tree
                report = nullptr;
                objectAlive = false;
                break;
            case 'L':
                list.reset();
                break;
            }
            if (list && (!objectAlive || !objectInTree) && !c.freeObject) {
                EXPECT_EQ(list->LinkCount(), 0);
                for (TkvxInPlaceEditor *e : list->EditorsInstances())
                    EXPECT_EQ(e->Component(), nullptr);
                EXPECT_FALSE(editor->Locked());
            }
            if (list && !objectAlive && c.freeObject) {
                EXPECT_EQ(list->LinkCount(), 0);
                EXPECT_EQ(editor->Component(), nullptr);
            }
        }
        if (report)
            delete report;
        else if (objectAlive)
            delete object;
    }
}

TEST(InPlaceLinkLifetime, ARootJoiningAnotherTreeDropsTheLinksIntoIt)
{
    TkvxComponentEditorsClasses classes;
    classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0)});
    auto list = classes.CreateEditorsInstances(evDesigner, nullptr);
    TkvxReport report;
    auto *band = new TkvxView(&report);
    auto *loose = new TkvxMemoView;   // its own tree
    TkvxInteractiveEventsParams params;
    params.EditorsList = list.get();
    kvxMouseMove(loose, 1, 1, {}, params);
    EXPECT_EQ(list->LinkCount(), 1);
    loose->SetParent(band);   // the tree it was the root of ends
    EXPECT_EQ(list->LinkCount(), 0);
    EXPECT_EQ(list->EditorsInstances().first()->Component(), nullptr);
    kvxMouseMove(loose, 1, 1, {}, params);   // watched again, in the report now
    EXPECT_EQ(list->LinkCount(), 1);
    delete loose;
    EXPECT_EQ(list->LinkCount(), 0);
}

TEST(InPlaceLinkLifetime, ADestroyedListsEditorsLeaveTheirObjects)
{
    TkvxComponentEditorsClasses classes;
    classes.Register(TkvxMemoView::StaticClassInfo(), {probeClass(0)});
    TkvxReport report;
    auto *text = new TkvxMemoView(new TkvxView(&report));
    {
        auto list = classes.CreateEditorsInstances(evDesigner, nullptr);
        TkvxInteractiveEventsParams params;
        params.EditorsList = list.get();
        kvxMouseDown(text, 1, 1, mbLeft, {}, params);
        EXPECT_EQ(list->EditorsInstances().first()->Component(), text);
    }
    delete text;   // nothing may reach the list now
}

} // namespace
