/*
 * Checks tree observers. An observer added through any component ends up on the tree's root. It is
 * told when objects leave the tree, listing a parent before its children, and when properties
 * change outside loading. When a root is deleted or joins another tree, the observer gets one
 * message and is dropped. Recorder logs every call so the tests can compare order and content.
 */
#include "testObjects.h"

#include "model/report/kvxReport.h"
#include "model/tree/kvxTreeObserver.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Logs every removal and property change in the order they arrive.
struct Recorder : TkvxTreeObserver {
    void ComponentRemoved(TkvxComponent *c) override { removed.append(c); }
    void PropertyChanged(TkvxComponent *o, const QString &path) override { changed.append({o, path}); }
    QList<TkvxComponent *> removed;
    QList<QPair<TkvxComponent *, QString>> changed;
};

TEST(TreeObserver, HearsEveryObjectLeavingTheTree)
{
    Recorder r;   // outlives the report, which tells it when it goes
    TkvxReport report;
    auto *box = new TTestBox(&report);
    auto *inner = new TTestMemo(box);
    auto *other = new TTestMemo(&report);
    // Because the observer sits on the root, it keeps hearing after box itself is deleted.
    box->AddTreeObserver(&r);   // lands on the root

    delete box;
    // The parent is reported before its child.
    EXPECT_EQ(r.removed, (QList<TkvxComponent *>{box, inner}));

    r.removed.clear();
    // Unparenting counts as leaving the tree; deleting an object that is already free sends
    // nothing more.
    other->SetParent(nullptr);
    EXPECT_EQ(r.removed, QList<TkvxComponent *>{other});
    delete other;
    EXPECT_EQ(r.removed.size(), 1) << "a free object is no longer in the tree";

    // Moving to another parent of the same tree, or into another tree.
    r.removed.clear();
    auto *a = new TTestBox(&report);
    auto *b = new TTestBox(&report);
    auto *moved = new TTestMemo(a);
    auto *child = new TTestMemo(moved);
    // Moving within the same tree is silent, while moving into another tree reports the object and
    // then its child.
    moved->SetParent(b);
    EXPECT_TRUE(r.removed.isEmpty()) << "the object stayed in the tree";
    TTestBox elsewhere;
    moved->SetParent(&elsewhere);
    EXPECT_EQ(r.removed, (QList<TkvxComponent *>{moved, child}));
    delete moved;
    report.RemoveTreeObserver(&r);
}

TEST(TreeObserver, ARootGoingIsOneMessageAndDropsTheObserver)
{
    Recorder r;
    auto *report = new TkvxReport;
    new TTestMemo(new TTestBox(report));
    report->AddTreeObserver(&r);
    // Adding the observer twice still gives one message, and a deleted root is reported alone,
    // without its descendants.
    report->AddTreeObserver(&r);
    delete report;
    EXPECT_EQ(r.removed, QList<TkvxComponent *>{report});
}

TEST(TreeObserver, ARootJoiningAnotherTreeEndsItsObservedTree)
{
    TTestBox parent;
    auto *box = new TTestBox;
    Recorder r;
    box->AddTreeObserver(&r);
    // A root that joins another tree reports itself as removed and drops the observer, so the
    // later unparenting stays silent.
    box->SetParent(&parent);
    EXPECT_EQ(r.removed, QList<TkvxComponent *>{box});
    r.removed.clear();
    box->SetParent(nullptr);
    EXPECT_TRUE(r.removed.isEmpty());
    delete box;
}

TEST(TreeObserver, PropertyChangesAreHeardOutsideLoadingOnly)
{
    TkvxReport report;
    auto *memo = new TTestMemo(&report);
    Recorder r;
    report.AddTreeObserver(&r);
    memo->NotifyPropertyChanged(QStringLiteral("Font.Size"));
    // While the memo is loading, its property changes are not passed on.
    memo->SetIsLoading(true);
    memo->NotifyPropertyChanged(QStringLiteral("Left"));
    memo->SetIsLoading(false);
    ASSERT_EQ(r.changed.size(), 1);
    EXPECT_EQ(r.changed[0].first, memo);
    EXPECT_EQ(r.changed[0].second, QStringLiteral("Font.Size"));

    report.RemoveTreeObserver(&r);
    memo->NotifyPropertyChanged(QStringLiteral("Top"));
    EXPECT_EQ(r.changed.size(), 1);
}

} // namespace

// An observer may stop watching while it is being told (a selection does when
// its last object leaves); the observers after it must still hear the news.
TEST(TreeObserver, ObserversLeavingDuringTheNoticeDoNotHideTheNextOnes)
{
    // Removes itself from the root while it is being notified.
    struct Leaver : Recorder {
        void ComponentRemoved(TkvxComponent *c) override
        {
            Recorder::ComponentRemoved(c);
            if (root)
                root->RemoveTreeObserver(this);
        }
        TkvxComponent *root = nullptr;
    };
    TkvxReport report;
    auto *memo = new TTestMemo(&report);
    Leaver first, second;
    Recorder third;
    first.root = second.root = &report;
    report.AddTreeObserver(&first);
    report.AddTreeObserver(&second);
    report.AddTreeObserver(&third);

    // Both Leavers drop out during the notice, yet every observer, third included, hears of the
    // memo once.
    delete memo;
    EXPECT_EQ(first.removed, QList<TkvxComponent *>{memo});
    EXPECT_EQ(second.removed, QList<TkvxComponent *>{memo});
    EXPECT_EQ(third.removed, QList<TkvxComponent *>{memo});
    report.RemoveTreeObserver(&third);
}
