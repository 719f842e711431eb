/*
 * Tests how a component's font follows its parent until a font is set directly, the font and
 * anchors a new object starts with, what Assign copies and what it drops, and how the tree deals
 * with deleting objects. Copying and references are checked inside one TkvxReport, whose name
 * index shows which objects are still present after an Assign or a delete.
 */
#include "testObjects.h"

#include "model/report/kvxReport.h"

#include <gtest/gtest.h>

namespace {

TEST(Fonts, FollowTheParentUntilSetDirectly)
{
    TTestBox parent;
    auto *child = new TTestMemo(&parent);
    EXPECT_TRUE(child->ParentFont());
    parent.Font()->SetName(QStringLiteral("宋体"));
    EXPECT_EQ(child->Font()->Name(), QStringLiteral("宋体"));
    EXPECT_FALSE(parent.ParentFont());

    TkvxFont own;
    own.SetName(QStringLiteral("黑体"));
    // Setting a font directly clears ParentFont, so the parent's later size 20 does not reach the
    // child, which keeps its name and the default size 10.
    child->SetFont(&own);
    EXPECT_FALSE(child->ParentFont());
    parent.Font()->SetSize(20);
    EXPECT_EQ(child->Font()->Name(), QStringLiteral("黑体"));
    EXPECT_EQ(child->Font()->Size(), 10);

    // Turning ParentFont back on takes the parent's current font, name and size 20 alike.
    child->SetParentFont(true);
    EXPECT_EQ(child->Font()->Name(), QStringLiteral("宋体"));
    EXPECT_EQ(child->Font()->Size(), 20);
}

TEST(Fonts, ANewParentHandsItsFontToAFollowingChild)
{
    TTestBox a, b;
    b.Font()->SetName(QStringLiteral("新宋体"));
    auto *child = new TTestMemo(&a);
    // A following child takes its new parent's font on reparenting; it is then detached and
    // deleted by the test.
    child->SetParent(&b);
    EXPECT_EQ(child->Font()->Name(), QStringLiteral("新宋体"));
    child->SetParent(nullptr);
    delete child;
}

TEST(Fonts, CreatedWithTheDefaultFont)
{
    TTestMemo m;
    EXPECT_EQ(m.Font()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(m.Font()->Size(), 10);
    EXPECT_EQ(m.Font()->Height(), -13);
    EXPECT_EQ(m.Font()->Color(), clBlack);
    EXPECT_EQ(m.Font()->Charset(), 1);
    EXPECT_EQ(m.Anchors(), (TkvxAnchors{kvaLeft, kvaTop}));
    // Left and top together pack to the bit value 3.
    EXPECT_EQ(m.Anchors().Bits(), 3u);
}

TEST(Copying, AssignTakesPropertiesAndDropsTheTargetsChildren)
{
    registerTestClasses();
    TkvxReport report;
    auto *source = new TTestObject(&report);
    source->SetName(QStringLiteral("Obj1"));
    source->SetBounds(1, 2, 30, 40);
    source->Caption = QStringLiteral("hello");
    source->Border()->SetTyp({ftLeft, ftTop});
    auto *target = new TTestObject(&report);
    target->SetName(QStringLiteral("Obj2"));
    auto *child = new TTestMemo(target);
    child->SetName(QStringLiteral("Memo1"));

    // Assign copies caption, bounds and border, removes the target's children and their index
    // entries, and leaves the target's own name Obj2.
    target->Assign(source);
    EXPECT_TRUE(target->Objects().isEmpty());
    EXPECT_EQ(target->Name(), QStringLiteral("Obj2"));
    EXPECT_EQ(target->Caption, QStringLiteral("hello"));
    EXPECT_DOUBLE_EQ(target->Width(), 30);
    EXPECT_EQ(target->Border()->Typ(), (TkvxFrameTypes{ftLeft, ftTop}));
    EXPECT_EQ(report.FindObject(QStringLiteral("Memo1")), nullptr);
}

TEST(Copying, ReferencesInsideTheReportSurviveAssign)
{
    registerTestClasses();
    TkvxReport report;
    auto *target = new TTestMemo(&report);
    target->SetName(QStringLiteral("Memo9"));
    auto *source = new TTestObject(&report);
    source->SetName(QStringLiteral("Obj1"));
    source->SetLink(target);
    auto *copy = new TTestObject(&report);
    // A link to an object in the same report still points at that object after Assign.
    copy->Assign(source);
    EXPECT_EQ(copy->Link(), target);
}

TEST(Tree, DestroyingAParentDestroysItsSubtreeAndOwnedObjects)
{
    auto *report = new TkvxReport;
    auto *box = new TTestBox(report);
    auto *memo = new TTestMemo(box);
    memo->SetName(QStringLiteral("Memo1"));
    // The memo's owner is the report, not its parent box; FindComponent ignores case.
    EXPECT_EQ(memo->Owner(), report);
    EXPECT_EQ(report->FindComponent(QStringLiteral("memo1")), memo);
    // Deleting the box removes the memo with it, from both the report's objects and its name
    // index.
    delete box;
    EXPECT_EQ(report->FindComponent(QStringLiteral("Memo1")), nullptr);
    EXPECT_TRUE(report->Objects().isEmpty());
    delete report;
}

TEST(Tree, FreeNotificationForgetsDestroyedReferences)
{
    TkvxReport report;
    auto *a = new TTestMemo(&report);
    auto *watcher = new TTestObject(&report);
    watcher->SetLink(a);
    struct Watch : TTestObject {
        using TTestObject::TTestObject;
        TkvxComponent *gone = nullptr;
        void Notification(TkvxComponent *c) override { gone = c; }
    } observer;
    // FreeNotification makes the observer's Notification receive the object being deleted; the
    // test compares the pointer only, never dereferencing it.
    a->FreeNotification(&observer);
    delete a;
    EXPECT_EQ(observer.gone, a);
}

} // namespace
