/*
 * Tests for TkvxSelectedObjectsList. The list keeps the selected components (List, Count) and a
 * separate inspector list that also takes non-components such as a frame. Objects must leave both
 * lists when they are destroyed, when their band or report goes, or when they are detached from
 * their report. A list destroyed before its objects must not be reached by their later deletion.
 */
#include "designer/core/document/kvxSelection.h"

#include "model/look/kvxFrame.h"
#include "model/report/kvxReport.h"
#include "model/objects/kvxView.h"

#include <gtest/gtest.h>

namespace {

// A view that accepts child components, standing in for a band that owns other views.
struct Box : TkvxView {
    explicit Box(TkvxComponent *owner = nullptr) : TkvxView(owner) { m_componentStyle.Include(csAcceptsKvxComponents); }
};

TEST(Selection, DestroyingASelectedObjectLeavesTheLists)
{
    TkvxSelectedObjectsList list;
    auto *a = new TkvxView;
    auto *b = new TkvxView;
    list.Add(a);
    list.Add(b);
    EXPECT_TRUE(list.Contains(a));
    EXPECT_EQ(list.InspSelectedObjects().size(), 2);
    // Deleting alone, with no Remove call, must drop a from both lists.
    delete a;
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.InspSelectedObjects().size(), 1);
    delete b;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.InspSelectedObjects().isEmpty());
    // Removals caused by destruction mark the list as updated.
    EXPECT_TRUE(list.Updated());
}

TEST(Selection, NonComponentsGoToTheInspectorListOnly)
{
    TkvxSelectedObjectsList list;
    TkvxFrame frame;
    auto *m = new TkvxView;
    list.Add(m);
    list.Add(&frame);
    // The frame is not a component: Count stays 1, while the inspector list holds both.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.InspSelectedObjects().size(), 2);
    list.Clear();
    EXPECT_FALSE(list.Contains(m));
    EXPECT_TRUE(list.InspSelectedObjects().isEmpty());
    delete m;
}

TEST(Selection, ObjectsOfAReportLeaveWhenTheyOrTheReportGo)
{
    TkvxSelectedObjectsList list;
    auto *report = new TkvxReport;
    auto *band = new Box(report);
    auto *a = new TkvxView(band);
    auto *b = new TkvxView(band);
    auto *c = new TkvxView(report);
    TkvxView alone;
    for (TkvxComponent *o : {static_cast<TkvxComponent *>(a), static_cast<TkvxComponent *>(b),
                             static_cast<TkvxComponent *>(c), static_cast<TkvxComponent *>(&alone)})
        list.Add(o);
    // The band's destruction destroys a and b with it.
    delete band;   // takes a and b along
    EXPECT_EQ(list.List(), (QList<TkvxPersistent *>{c, &alone}));
    c->SetParent(nullptr);   // out of the report: no longer selectable there
    EXPECT_EQ(list.List(), QList<TkvxPersistent *>{&alone});
    delete c;
    // This view is owned by the report, so deleting the report must drop it from the list.
    list.Add(new TkvxView(report));
    delete report;
    EXPECT_EQ(list.List(), QList<TkvxPersistent *>{&alone});
    EXPECT_EQ(list.InspSelectedObjects(), QList<TkvxPersistent *>{&alone});
}

TEST(Selection, AListGoingFirstLeavesItsObjectsSafe)
{
    auto *report = new TkvxReport;
    auto *view = new TkvxView(report);
    {
        TkvxSelectedObjectsList list;
        list.Add(view);
        list.Add(report);
    }
    delete view;
    // Both deletions happen after the list is gone.
    delete report;   // nothing may reach the list now (the sanitizer build checks)
}

TEST(Selection, ClearingManyObjectsEmptiesBothLists)
{
    TkvxSelectedObjectsList list;
    TkvxReport report;
    QList<TkvxView *> views;
    // 2000 objects check Clear on a large selection.
    for (int i = 0; i < 2000; ++i)
        list.Add(new TkvxView(&report));
    // Reset first, so the Updated check below proves Clear set it.
    list.SetUpdated(false);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.InspSelectedObjects().isEmpty());
    EXPECT_TRUE(list.Updated());
}

} // namespace
