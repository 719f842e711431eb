/*
 * Tests for component geometry: how children follow their parent's resizing according to their
 * anchors, how values are rounded, how design-time restrictions block moves, and how hit tests and
 * rectangle searches find components. Most tests build a TTestBox parent with TTestMemo children.
 */
#include "testObjects.h"

#include "model/report/kvxReport.h"

#include <gtest/gtest.h>

namespace {

struct AnchorCase {
    const char *what;
    TkvxAnchors anchors;
    // The child starts at left 20 with width 30 inside a parent of width 100. Widening the parent
    // to 110 moves a right-anchored child to 30, stretches a child anchored on both sides to width
    // 40, and leaves a left-anchored child at 20. A child with no anchors moves by 10 / 1.18 ≈
    // 8.47, which rounds to 8, ending at 28.
    double left, width;   // expected after widening the parent by 10
};

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, ChildrenFollowAWidthChange)
{
    TTestBox parent;
    parent.SetBounds(0, 0, 100, 50);
    auto *child = new TTestMemo(&parent);
    child->SetBounds(20, 5, 30, 10);
    child->SetAnchors(GetParam().anchors);
    parent.SetWidth(110);
    EXPECT_DOUBLE_EQ(child->Left(), GetParam().left) << GetParam().what;
    EXPECT_DOUBLE_EQ(child->Width(), GetParam().width) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Kinds, Anchors, ::testing::Values(
    AnchorCase{"right only moves", TkvxAnchors{kvaRight}, 30, 30},
    AnchorCase{"left and right stretches", TkvxAnchors{kvaLeft, kvaRight}, 20, 40},
    AnchorCase{"neither moves by 10 / 1.18 rounded", TkvxAnchors{}, 28, 30},
    AnchorCase{"left only stays", TkvxAnchors{kvaLeft}, 20, 30}));

TEST(AnchorStep, VerticalChangesUseTopAndBottom)
{
    TTestBox parent;
    parent.SetBounds(0, 0, 100, 50);
    auto *bottom = new TTestMemo(&parent);
    bottom->SetBounds(0, 10, 10, 10);
    bottom->SetAnchors({kvaBottom});
    auto *free = new TTestMemo(&parent);
    free->SetBounds(0, 10, 10, 10);
    free->SetAnchors({});
    // The bottom-anchored memo moves up by the full 5 to a top of 5. The unanchored memo moves up
    // by 4, to a top of 6.
    parent.SetHeight(45);   // -5: 5 / 1.18 = 4.24 rounds to 4
    EXPECT_DOUBLE_EQ(bottom->Top(), 5);
    EXPECT_DOUBLE_EQ(free->Top(), 6);
}

TEST(AnchorStep, ChangesOfAHundredthOrLessLeaveChildrenAlone)
{
    TTestBox parent;
    parent.SetBounds(0, 0, 100, 50);
    auto *child = new TTestMemo(&parent);
    child->SetBounds(20, 0, 10, 10);
    child->SetAnchors({kvaRight});
    // A change of 0.005 is at or below one hundredth, so the child does not move. A change of
    // 0.025 moves the child, and the expected left is 20.02.
    parent.SetWidth(100.005);
    EXPECT_DOUBLE_EQ(child->Left(), 20);
    parent.SetWidth(100.025);
    EXPECT_NEAR(child->Left(), 20.02, 1e-9);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and −2.5 gives −2. kvxRound8 keeps
    // 8 decimal places.
    EXPECT_EQ(kvxRound(2.5), 2);
    EXPECT_EQ(kvxRound(3.5), 4);
    EXPECT_EQ(kvxRound(-2.5), -2);
    EXPECT_EQ(kvxRound(8.47), 8);
    EXPECT_DOUBLE_EQ(kvxRound8(210.123456789), 210.12345679);
}

TEST(AnchorStep, NestedChildrenReanchorThroughTheirParent)
{
    TTestBox outer;
    outer.SetBounds(0, 0, 100, 100);
    auto *inner = new TTestBox(&outer);
    inner->SetBounds(0, 0, 50, 50);
    inner->SetAnchors({kvaLeft, kvaRight});
    auto *leaf = new TTestMemo(inner);
    leaf->SetBounds(40, 0, 10, 10);
    leaf->SetAnchors({kvaRight});
    // The outer box widens by 20, so the inner box, anchored left and right, stretches from 50 to
    // 70. That stretch in turn moves the right-anchored leaf from a left of 40 to 60.
    outer.SetWidth(120);
    EXPECT_DOUBLE_EQ(inner->Width(), 70);
    EXPECT_DOUBLE_EQ(leaf->Left(), 60);
}

TEST(Restrictions, GeometryIsBlockedOnlyWhileDesigning)
{
    TTestMemo m;
    m.SetBounds(1, 2, 3, 4);
    m.SetRestrictions({rfDontMove, rfDontSize});
    // Outside design mode the restrictions are ignored and the new bounds apply. Once designing
    // starts, both move and size are blocked, so all four values stay as they were.
    m.SetBounds(10, 20, 30, 40);
    EXPECT_DOUBLE_EQ(m.Left(), 10);
    m.SetIsDesigning(true);
    m.SetBounds(5, 6, 7, 8);
    EXPECT_DOUBLE_EQ(m.Left(), 10);
    EXPECT_DOUBLE_EQ(m.Top(), 20);
    EXPECT_DOUBLE_EQ(m.Width(), 30);
    EXPECT_DOUBLE_EQ(m.Height(), 40);
}

struct HitCase {
    double w, h, x, y;
    bool inside;
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, ZeroExtentsGetFourUnitsOfTolerance)
{
    TTestBox parent;
    parent.SetBounds(100, 100, 500, 500);
    auto *m = new TTestMemo(&parent);
    // A zero width allows 4 units either side of x 150, so 146 and 154 are inside and 155 is not.
    // A zero height allows the same margin around y 150. A box of real size gets no margin, so
    // 190.5 is past its right edge at 190.
    m->SetBounds(50, 50, GetParam().w, GetParam().h);   // absolute 150, 150
    EXPECT_EQ(m->IsContain(GetParam().x, GetParam().y), GetParam().inside)
        << GetParam().w << "x" << GetParam().h << " at " << GetParam().x << "," << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(Lines, HitTest, ::testing::Values(
    HitCase{0, 40, 146, 160, true}, HitCase{0, 40, 154, 160, true}, HitCase{0, 40, 155, 160, false},
    HitCase{0, 40, 150, 191, false},
    HitCase{40, 0, 160, 146, true}, HitCase{40, 0, 160, 154, true}, HitCase{40, 0, 160, 145, false},
    HitCase{40, 0, 145, 150, false},
    HitCase{40, 20, 150, 150, true}, HitCase{40, 20, 190, 170, true}, HitCase{40, 20, 190.5, 160, false}));

TEST(IsInRect, TouchingAnEdgeCountsAndNegativeSizesNormalise)
{
    TTestMemo m;
    m.SetBounds(10, 10, 20, 20);
    // The memo spans 10 to 30, so a rectangle starting at 30 only touches its corner and still
    // counts. Bounds with negative sizes are normalised to the same area, which the rectangle from
    // 0 to 10 touches at 10.
    EXPECT_TRUE(m.IsInRect(kvxRect(30, 30, 40, 40)));
    EXPECT_FALSE(m.IsInRect(kvxRect(30.01, 30, 40, 40)));
    m.SetBounds(30, 30, -20, -20);
    EXPECT_TRUE(m.IsInRect(kvxRect(0, 0, 10, 10)));
}

TEST(ContainedComponent, DeepestAcceptingObjectUnderThePoint)
{
    TTestBox box;
    box.SetBounds(0, 0, 200, 100);
    auto *inner = new TTestBox(&box);
    inner->SetBounds(10, 10, 50, 50);
    auto *memo = new TTestMemo(inner);
    memo->SetBounds(5, 5, 10, 10);
    auto *candidate = new TTestMemo;

    // The memo accepts no children, so the box around it answers.
    EXPECT_EQ(box.GetContainedComponent(20, 20, candidate), inner);
    EXPECT_EQ(box.GetContainedComponent(150, 50, candidate), &box);
    EXPECT_EQ(box.GetContainedComponent(500, 500, candidate), nullptr);
    // Without a candidate the deepest object answers, even one that accepts nothing.
    EXPECT_EQ(box.GetContainedComponent(17, 17), memo);
    delete candidate;
}

TEST(ContainedComponents, CollectsObjectsTouchingTheRectangle)
{
    TkvxReport report;
    auto *box = new TTestBox(&report);
    box->SetBounds(0, 0, 200, 100);
    auto *a = new TTestMemo(box);
    a->SetBounds(10, 10, 10, 10);
    auto *b = new TTestMemo(box);
    b->SetBounds(100, 10, 10, 10);
    QList<TkvxComponent *> found;
    box->GetContainedComponents(kvxRect(0, 0, 50, 50), TTestMemo::StaticClassInfo(), &found);
    EXPECT_EQ(found, QList<TkvxComponent *>{a});
    found.clear();
    box->GetContainedComponents(kvxRect(0, 0, 300, 300), TkvxView::StaticClassInfo(), &found);
    // The large rectangle also covers the box itself, which is a TkvxView as well, so there are
    // three results: the box, a and b.
    EXPECT_EQ(found.size(), 3);
}

TEST(RectArea, Intercepts)
{
    TkvxRectArea a(0, 0, 10, 10);
    TkvxRectArea b(5, 5, 15, 15);
    TkvxRectArea touching(10, 0, 20, 10);
    EXPECT_TRUE(a.InterceptsX(b));
    // Rectangles that only share the edge at x = 10 do not intercept. The overlap of a and b on x
    // runs from 5 to 10.
    EXPECT_FALSE(a.InterceptsX(touching));
    auto x = a.InterceptX(b);
    ASSERT_TRUE(x.has_value());
    EXPECT_DOUBLE_EQ(x->X, 5);
    EXPECT_DOUBLE_EQ(x->X1, 10);
    EXPECT_FALSE(a.InterceptY(TkvxRectArea(0, 10, 1, 20)).has_value());
}

} // namespace
