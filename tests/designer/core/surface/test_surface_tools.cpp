/*
 * Tests neighbour selection and pushing, Tab order between objects, object grouping and the zoom
 * tool's arithmetic. The Neighbours fixture puts a master data band first in the shared objects
 * list and adds memos to that band, so the band is always among the candidates the neighbour
 * functions see. The group tests use stand-alone memos with group indexes set directly. The zoom
 * tests call functions that return a scale and a scroll position and check the arithmetic.
 */
#include "designer/core/commands/kvxGroups.h"
#include "designer/core/surface/kvxNeighbours.h"
#include "designer/core/surface/kvxZoomTool.h"

#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class Neighbours : public ::testing::Test
{
protected:
    Neighbours()
    {
        band = new TkvxMasterData(&page);
        band->SetBounds(0, 10, 700, 400);
        // The band is in objects so the tests can show that a band is never picked as a neighbour.
        objects.append(band);
    }
    TkvxMemoView *memo(double left, double top, double width = 20, double height = 10)
    {
        auto *m = new TkvxMemoView(band);
        m->SetBounds(left, top, width, height);
        objects.append(m);
        return m;
    }
    TkvxReportPage page;
    TkvxMasterData *band;
    QList<TkvxComponent *> objects;
};

TEST_F(Neighbours, StripNeighbourWinsByFacingDistance)
{
    auto *self = memo(100, 100);
    auto *farRight = memo(300, 105);
    auto *nearRight = memo(200, 95);
    auto *diagonal = memo(130, 200);       // right of self but outside the strip, and closer by corners
    auto *left = memo(40, 100);
    auto *below = memo(105, 150);
    auto *above = memo(100, 20);
    Q_UNUSED(farRight);
    Q_UNUSED(diagonal);
    struct Row {
        TkvxNeighbourDirection Direction;
        TkvxComponent *Expected;
    } rows[] = {{ndRight, nearRight}, {ndLeft, left}, {ndDown, below}, {ndUp, above}};
    for (const Row &r : rows)
        EXPECT_EQ(kvxSelectNeighbour(self, objects, r.Direction, 700, 400), r.Expected) << r.Direction;
}

TEST_F(Neighbours, OutsideTheStripTheNearestCornerDecides)
{
    auto *self = memo(100, 100);
    auto *nearCorner = memo(140, 130);
    auto *farCorner = memo(400, 300);
    auto *behind = memo(10, 300);   // to the left: never chosen going right
    Q_UNUSED(farCorner);
    Q_UNUSED(behind);
    // Self covers y 100 to 110 and nearCorner starts at y 130, outside the strip, yet it is chosen
    // by its nearest corner; kvxFindNeighbour with false finds nothing since no object lies in the
    // strip, and nothing but the band is above.
    EXPECT_EQ(kvxSelectNeighbour(self, objects, ndRight, 700, 400), nearCorner);
    EXPECT_EQ(kvxFindNeighbour(self, objects, ndRight, false), nullptr) << "pushing needs the strip";
    EXPECT_EQ(kvxSelectNeighbour(self, objects, ndUp, 700, 400), nullptr);
}

TEST_F(Neighbours, PushMakesTheObjectsTouch)
{
    auto *self = memo(100, 100);
    auto *right = memo(200, 95);
    // After the push right, self spans x 180 to 200, inside this memo's 170 to 210, so the push
    // down lands self's bottom on 250, and pushing this memo up brings its top back to self's
    // bottom.
    auto *down = memo(170, 250, 40);   // under the place self is pushed to
    ASSERT_TRUE(kvxPushToNeighbour(self, objects, ndRight));
    EXPECT_DOUBLE_EQ(self->Left() + self->Width(), right->Left());
    ASSERT_TRUE(kvxPushToNeighbour(self, objects, ndDown));
    EXPECT_DOUBLE_EQ(self->Top() + self->Height(), down->Top());
    EXPECT_FALSE(kvxPushToNeighbour(self, objects, ndUp)) << "nothing above";
    ASSERT_TRUE(kvxPushToNeighbour(down, objects, ndUp));
    EXPECT_DOUBLE_EQ(down->Top(), self->Top() + self->Height());
}

TEST_F(Neighbours, BandsAndBrokenGeometryAreNotNeighbours)
{
    auto *self = memo(100, 100);
    auto *broken = memo(std::numeric_limits<double>::quiet_NaN(), 100);
    Q_UNUSED(broken);
    // The memo with a NaN left is the only other object going right, and a null result shows
    // broken geometry is never chosen.
    EXPECT_EQ(kvxSelectNeighbour(self, objects, ndRight, 700, 400), nullptr);
    EXPECT_EQ(kvxSelectNeighbour(self, objects, ndUp, 700, 400), nullptr) << "the band around it does not count";
    EXPECT_EQ(kvxSelectNeighbour(nullptr, objects, ndUp, 700, 400), nullptr);
}

TEST_F(Neighbours, TabGoesFromBandToFirstChildAndAroundTheSiblings)
{
    // A band with no children has nothing to go to; from the band Tab goes to the first child, and
    // from the last child it wraps round to the first.
    EXPECT_EQ(kvxSelectNextObject(band), nullptr);
    auto *a = memo(0, 0);
    auto *b = memo(50, 0);
    EXPECT_EQ(kvxSelectNextObject(band), a);
    EXPECT_EQ(kvxSelectNextObject(a), b);
    EXPECT_EQ(kvxSelectNextObject(b), a);
    EXPECT_EQ(kvxSelectNextObject(nullptr), nullptr);
}

TEST(Groups, NewGroupTakesTheSmallestFreeNumber)
{
    TkvxMemoView a, b, c, d;
    b.SetGroupIndex(3);
    c.SetGroupIndex(1);   // regrouped: its own number does not count
    const QList<TkvxComponent *> objects{&a, &b, &c, &d};
    // c's own number 1 is ignored because it is being regrouped and b holds 3, so 1 is the
    // smallest free number; once a holds 1 the next free one is 2.
    EXPECT_EQ(kvxGroupObjects({&c, &d}, objects), 1);
    a.SetGroupIndex(1);
    EXPECT_EQ(kvxGroupObjects({&c, &d}, objects), 2) << "a keeps 1";
}

TEST(Groups, NumbersInUseAreSkippedAndUngroupClears)
{
    TkvxMemoView a, b, c, d;
    a.SetGroupIndex(1);
    b.SetGroupIndex(2);
    const QList<TkvxComponent *> objects{&a, &b, &c, &d};
    EXPECT_EQ(kvxGroupObjects({&c, &d}, objects), 3);
    EXPECT_EQ(c.GroupIndex(), 3);
    EXPECT_EQ(d.GroupIndex(), 3);
    // Regrouping a group that held 1 alone frees 1.
    EXPECT_EQ(kvxGroupObjects({&a, &c}, objects), 1);
    EXPECT_EQ(kvxGroupObjects({}, objects), 0);
    kvxUngroupObjects({&a, &c});
    EXPECT_EQ(a.GroupIndex(), 0);
    EXPECT_EQ(c.GroupIndex(), 0);
    EXPECT_EQ(d.GroupIndex(), 3);
}

TEST(Groups, ClickingOneMemberBringsTheGroup)
{
    TkvxMemoView a, b, c, d, e;
    a.SetGroupIndex(2);
    b.SetGroupIndex(2);
    c.SetGroupIndex(5);
    const QList<TkvxComponent *> objects{&a, &b, &c, &d, &e};
    // Selecting b brings in a, which shares group 2; a group already fully selected adds nothing,
    // and ungrouped objects bring nothing.
    EXPECT_EQ(kvxGroupMembersToAdd({&b}, objects), (QList<TkvxComponent *>{&a}));
    EXPECT_EQ(kvxGroupMembersToAdd({&a, &b}, objects), QList<TkvxComponent *>());
    EXPECT_EQ(kvxGroupMembersToAdd({&d, &e}, objects), QList<TkvxComponent *>()) << "no group: nothing to add";
}

TEST(ZoomTool, ClickSteps)
{
    struct Row {
        double Scale;
        bool In;
        double Expected;
    } rows[] = {{1, true, 2},     {2, true, 3},     {0.5, true, 0.75}, {0.99, true, 1.24},
                {2, false, 1},    {3, false, 2},    {1, false, 0.75},  {0.5, false, 0.25},
                {0.4, false, 0.4}, {0.25, false, 0.25}};
    for (const Row &r : rows)
        EXPECT_DOUBLE_EQ(kvxZoomClickScale(r.Scale, r.In), r.Expected) << r.Scale << " " << r.In;
    EXPECT_EQ(kvxZoomClickScale(std::numeric_limits<double>::quiet_NaN(), true), 1);
}

TEST(ZoomTool, ClickCentresTheClickedPoint)
{
    // 10 mm margins = 37.7953 design pixels; clicked at (100, 50) on the surface at 100%.
    const QPointF margins = kvxZoomMarginOffset(10, 10);
    EXPECT_DOUBLE_EQ(margins.x(), 37.7953);
    const TkvxZoomTarget t = kvxZoomClick(1, true, {100, 50}, {400, 300}, margins);
    EXPECT_EQ(t.Scale, 2);
    // The scroll puts the clicked point, offset by the margin, at the centre of the client area:
    // (100 + 37.7953) × 2 - 400 / 2 = 75.5906.
    EXPECT_DOUBLE_EQ(t.Scroll.x(), (100 + 37.7953) * 2 - 200);
    EXPECT_DOUBLE_EQ(t.Scroll.y(), (50 + 37.7953) * 2 - 150);
    const TkvxZoomTarget nearOrigin = kvxZoomClick(1, true, {0, 0}, {400, 300}, {});
    // Clicking at the origin with no margin would give -200, -150, which is clamped to zero.
    EXPECT_EQ(nearOrigin.Scroll, QPointF(0, 0)) << "never scrolled before the start";
}

TEST(ZoomTool, RubberBandFillsTheClientAreaLessSixteenBySmallerRatio)
{
    // A drag of 6 by 6 counts as a rubber band while a width of 5 does not, and negative sizes
    // count by their size alone.
    EXPECT_TRUE(kvxIsZoomRubberBand(QRectF(10, 10, 6, 6)));
    EXPECT_FALSE(kvxIsZoomRubberBand(QRectF(10, 10, 5, 60)));
    EXPECT_TRUE(kvxIsZoomRubberBand(QRectF(50, 50, -20, -20)));
    // At 200%: a band of 100 x 50 surface pixels in a 416 x 416 client area:
    // ratios 400/100 = 4 and 400/50 = 8, the smaller decides: 200% * 4 = 800%.
    const TkvxZoomTarget t = kvxZoomToRect(2, QRectF(40, 60, 100, 50), {416, 416}, {10, 20});
    EXPECT_DOUBLE_EQ(t.Scale, 8);
    EXPECT_DOUBLE_EQ(t.Scroll.x(), (40 / 2.0 + 10) * 8);
    EXPECT_DOUBLE_EQ(t.Scroll.y(), (60 / 2.0 + 20) * 8);
}

TEST(ZoomTool, TinyClientAreaOrEmptyBandKeepsTheZoom)
{
    // A client width of 10 is below the 16 taken off, and a band of zero width has no ratio, so
    // both keep 1.5; an infinite current scale still gives a finite scale and scroll.
    EXPECT_EQ(kvxZoomToRect(1.5, QRectF(0, 0, 100, 100), {10, 500}, {}).Scale, 1.5);
    EXPECT_EQ(kvxZoomToRect(1.5, QRectF(0, 0, 0, 100), {500, 500}, {}).Scale, 1.5);
    const TkvxZoomTarget t = kvxZoomToRect(std::numeric_limits<double>::infinity(), QRectF(0, 0, 50, 50), {500, 500}, {});
    EXPECT_TRUE(std::isfinite(t.Scale));
    EXPECT_TRUE(std::isfinite(t.Scroll.x()));
}

} // namespace
