/*
 * Tests guide snapping and guide dragging on a report page. The fixture gives each test one page
 * with a master data band, and the memo helper adds memos to that band and to the shared objects
 * list, which is the scene that snapping and drag setup compare against. kvxCorrectMoveToGuides
 * takes vertical guide positions, horizontal guide positions, the rectangles being moved, the
 * scene and a pending delta. It adjusts the delta and rebuilds the indicator list in place. A
 * TkvxGuideDrag is started on one guide, found by kvxGuideAt or given directly, then stepped and
 * released, and the tests check which objects moved or stretched and the page's guide text.
 */
#include "designer/core/surface/kvxGuideDrag.h"
#include "designer/core/surface/kvxGuideSnap.h"

#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class Guides : public ::testing::Test
{
protected:
    Guides()
    {
        page.SetSizeAndDimensions(256, 210, 297);
        band = new TkvxMasterData(&page);
        // The band's top of 20 turns a memo's band-relative top into its page position, so a memo
        // at top 10 sits at 30 on the page; its left of 0 makes x the same in both.
        band->SetBounds(0, 20, 700, 200);
    }
    TkvxMemoView *memo(double left, double top, double width, double height)
    {
        auto *m = new TkvxMemoView(band);
        m->SetBounds(left, top, width, height);
        // Only memos go into objects and the band never does, so snapping and drags see just the
        // memos as neighbours.
        objects.append(m);
        return m;
    }
    QStringList lines(const TkvxStrings *s) { return s->Lines(); }

    TkvxReportPage page;
    TkvxMasterData *band;
    QList<TkvxComponent *> objects;
};

TEST_F(Guides, EdgeSnapsWithinFiveButNotAtSix)
{
    struct Row {
        double Distance;  // from the right edge to the guide
        double Dx;        // expected
    } rows[] = {{5, 5}, {-5, -5}, {5.999, 5.999}, {6, 0}, {-6, 0}, {0, 0}};
    for (const Row &r : rows) {
        auto *m = memo(10, 10, 40, 20);   // right edge at 50 on the page
        double dx = 0;
        double dy = 0;
        TkvxVirtualGuides indicators;
        kvxCorrectMoveToGuides({50 + r.Distance}, {}, {kvxSnapRectOf(m)}, objects, dx, dy, indicators);
        EXPECT_NEAR(dx, r.Dx, 1e-12) << r.Distance;
        EXPECT_EQ(dy, 0) << r.Distance;
        // Deleting the memo and clearing objects makes each row start with a single memo;
        // otherwise earlier rows' memos would stay in the scene as snap targets.
        delete m;
        objects.clear();
    }
}

TEST_F(Guides, PendingDeltaCountsAndTheFirstGuideWins)
{
    auto *m = memo(10, 10, 40, 20);   // top at 30 on the page
    double dx = 0;
    double dy = 12;                   // top would be at 42
    TkvxVirtualGuides indicators;
    // Guide 45 is 3 away from the pending top of 42 and guide 40 only 2 away, yet 45 wins for
    // being listed first, so dy becomes 12 + 3 = 15.
    kvxCorrectMoveToGuides({}, {45, 40}, {kvxSnapRectOf(m)}, objects, dx, dy, indicators);
    EXPECT_DOUBLE_EQ(dy, 15) << "45 is listed first and within reach";
}

TEST_F(Guides, HandlesMoveOnlyTheirEdges)
{
    struct Row {
        int Handle;
        int Edges;
    } rows[] = {{1, seLeft | seTop}, {2, seRight | seBottom}, {3, seRight | seTop}, {4, seLeft | seBottom},
                {5, seRight}, {6, seLeft}, {7, seTop}, {8, seBottom}, {0, 0}, {9, 0}};
    // Handles 1 to 4 are corners and 5 to 8 are single sides; 0 and 9 lie outside that range and
    // move no edge.
    for (const Row &r : rows)
        EXPECT_EQ(kvxHandleEdges(r.Handle), r.Edges) << r.Handle;

    // Sizing by the right middle handle: the left edge near a guide does not snap.
    auto *m = memo(10, 10, 40, 20);
    double dx = 0;
    double dy = 0;
    TkvxVirtualGuides indicators;
    // With handle 5 only the right edge at 50 takes part, so guide 12 beside the left edge at 10
    // is ignored; with handle 6 the left edge snaps and dx = 12 - 10 = 2.
    kvxCorrectMoveToGuides({12}, {}, {kvxSnapRectOf(m, kvxHandleEdges(5))}, objects, dx, dy, indicators);
    EXPECT_EQ(dx, 0);
    kvxCorrectMoveToGuides({12}, {}, {kvxSnapRectOf(m, kvxHandleEdges(6))}, objects, dx, dy, indicators);
    EXPECT_EQ(dx, 2);
}

TEST_F(Guides, CoincidingBottomsGiveAnIndicatorSegment)
{
    auto *moved = memo(10, 10, 40, 20);    // bottom at 50 on the page
    auto *other = memo(200, 17, 30, 20);   // bottom at 57
    auto *unrelated = memo(300, 100, 30, 20);
    // The pending delta moves the memo to left 13, top 37 and bottom 57, which match the other
    // memo's top 37 and bottom 57; the unrelated memo at page top 120 matches neither.
    double dx = 3;
    double dy = 7;
    TkvxVirtualGuides indicators;
    indicators.Add(1, 2, 3, 4);   // left from the last step
    kvxCorrectMoveToGuides({}, {}, {kvxSnapRectOf(moved)}, objects, dx, dy, indicators);
    // A count of 2 rather than 3 shows the leftover segment is dropped before new indicators are
    // added.
    ASSERT_EQ(indicators.Count(), 2) << "the bottoms and the tops coincide";
    bool bottom = false;
    for (const TkvxGuideSegment &s : indicators.Items()) {
        EXPECT_EQ(s.Top, s.Bottom) << "horizontal";
        EXPECT_DOUBLE_EQ(s.Left, 13);
        EXPECT_DOUBLE_EQ(s.Right, 200);
        bottom = bottom || std::abs(s.Top - 57) < 1e-9;
    }
    EXPECT_TRUE(bottom);
    Q_UNUSED(unrelated);

    // Two moved objects are never compared with each other.
    kvxCorrectMoveToGuides({}, {}, {kvxSnapRectOf(moved), kvxSnapRectOf(other)}, objects, dx, dy, indicators);
    EXPECT_EQ(indicators.Count(), 0);
}

TEST_F(Guides, NonFiniteDeltaIsLeftAlone)
{
    auto *m = memo(10, 10, 40, 20);
    double dx = std::numeric_limits<double>::quiet_NaN();
    double dy = 0;
    TkvxVirtualGuides indicators;
    // A NaN in dx leaves both deltas as they were and adds no indicator, even though the memo's
    // top already lies on guide 30.
    kvxCorrectMoveToGuides({50}, {30}, {kvxSnapRectOf(m)}, objects, dx, dy, indicators);
    EXPECT_TRUE(std::isnan(dx));
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(indicators.Count(), 0);
}

TEST_F(Guides, PageGuidesAreReadAsNumbers)
{
    page.HGuides()->SetLines({"10.5", "x", "inf", "20"});
    page.VGuides()->SetLines({"7"});
    // Text that is not a number and the infinite value are skipped, and the remaining guides keep
    // their order; a null page gives an empty list.
    EXPECT_EQ(kvxHorizontalGuides(&page), (QList<double>{10.5, 20}));
    EXPECT_EQ(kvxVerticalGuides(&page), (QList<double>{7}));
    EXPECT_TRUE(kvxHorizontalGuides(nullptr).isEmpty());
}

TEST_F(Guides, HoverFindsTheLastGuideWithinFive)
{
    page.HGuides()->SetLines({"100", "103"});
    page.VGuides()->SetLines({"50"});
    // y = 101 is within reach of both 100 and 103, and the later guide, index 1, is the one
    // reported; x = 55 is still a hit at 5 from guide 50 while 56 is not.
    TkvxGuideHit hit = kvxGuideAt(&page, 300, 101);
    EXPECT_EQ(hit.Kind, guideHorizontal);
    EXPECT_EQ(hit.Index, 1);
    hit = kvxGuideAt(&page, 55, 300);
    EXPECT_EQ(hit.Kind, guideVertical);
    EXPECT_EQ(hit.Index, 0);
    EXPECT_FALSE(kvxGuideAt(&page, 56, 300).IsValid());
    EXPECT_FALSE(kvxGuideAt(nullptr, 50, 100).IsValid());
}

TEST_F(Guides, DraggingAGuideMovesObjectsOnItAndStretchesThoseBetweenTwoGuides)
{
    page.VGuides()->SetLines({"100", "180"});
    auto *leftOn = memo(100, 10, 30, 10);        // left edge on the guide: moves
    auto *rightOn = memo(60, 30, 40.2, 10);      // right edge within 0.3: moves
    auto *between = memo(100, 50, 80, 10);       // left on the guide, right on the other: stretches
    auto *away = memo(300, 70, 10, 10);
    TkvxGuideDrag drag;
    drag.Start(&page, kvxGuideAt(&page, 100, 0), objects, {});
    ASSERT_TRUE(drag.IsActive());
    EXPECT_EQ(drag.MoveList(), (QList<TkvxComponent *>{leftOn, rightOn}));
    EXPECT_EQ(drag.StretchList(), (QList<TkvxComponent *>{between}));
    // Step returns the delta it applied and rewrites the guide text; memos on the guide keep their
    // width, while the one between guides keeps its right edge at 180, so its width grows from 80
    // to 100.
    EXPECT_EQ(drag.Step(-20), -20);
    EXPECT_EQ(page.VGuides()->Lines(), (QStringList{"80", "180"}));
    EXPECT_DOUBLE_EQ(leftOn->Left(), 80);
    EXPECT_DOUBLE_EQ(rightOn->Left() + rightOn->Width(), 80);
    EXPECT_DOUBLE_EQ(rightOn->Width(), 40.2);
    EXPECT_DOUBLE_EQ(between->Left(), 80);
    EXPECT_DOUBLE_EQ(between->Width(), 100);
    EXPECT_EQ(away->Left(), 300);
    // At 80 the guide is far from both edges of a 700 wide page at scale 1, so release keeps it
    // and the page still has two guides.
    EXPECT_FALSE(drag.Release(700, 1));
    EXPECT_EQ(page.VGuides()->Count(), 2);
}

TEST_F(Guides, GuideWithEndEdgesStretchesAndConvertsToTheParent)
{
    page.HGuides()->SetLines({"50", "150"});
    // With the band at 20, band top 30 is page top 50 and bottom 150; dragging guide index 1 at
    // 150 moves only the bottom, so top stays 30 and height grows by 10 to 110.
    auto *m = memo(0, 30, 10, 100);   // page top 50, bottom 150: stretches by the bottom
    TkvxGuideDrag drag;
    drag.Start(&page, {1, guideHorizontal}, objects, {});
    ASSERT_EQ(drag.StretchList().size(), 1);
    drag.Step(10);
    EXPECT_DOUBLE_EQ(m->Top(), 30);
    EXPECT_DOUBLE_EQ(m->Height(), 110);
}

TEST_F(Guides, ContainedObjectsStretchWithGuidesAsAnchor)
{
    page.VGuides()->SetLines({"100"});
    auto *m = memo(100, 10, 30, 10);
    TkvxComponentStyle style = m->kvComponentStyle();
    style.Include(csContained);
    m->SetkvComponentStyle(style);
    TkvxGuideDragOptions options;
    options.GuidesAsAnchor = true;
    TkvxGuideDrag drag;
    // A contained memo is stretched when guides act as anchors and moved otherwise; each Start
    // rebuilds both lists, so earlier results do not carry over.
    drag.Start(&page, {0, guideVertical}, objects, options);
    EXPECT_EQ(drag.StretchList().size(), 1);
    options.GuidesAsAnchor = false;
    drag.Start(&page, {0, guideVertical}, objects, options);
    EXPECT_EQ(drag.MoveList().size(), 1);
    drag.Start(&page, {0, guideVertical}, objects, options, true);
    EXPECT_TRUE(drag.MoveList().isEmpty()) << "Ctrl drags the guide alone";
    options.StickToGuides = false;
    drag.Start(&page, {0, guideVertical}, objects, options);
    EXPECT_TRUE(drag.MoveList().isEmpty());
}

TEST_F(Guides, GridAlignMovesByWholeStepsAndIgnoresLess)
{
    page.HGuides()->SetLines({"40"});
    TkvxGuideDragOptions options;
    options.GridAlign = true;
    options.GridStep = 3.77953;
    TkvxGuideDrag drag;
    drag.Start(&page, {0, guideHorizontal}, objects, options);
    // 3.7 is less than one grid step of 3.77953, so nothing moves and the text stays "40"; 8 gives
    // two whole steps, and the position is rounded to eight decimals.
    EXPECT_EQ(drag.Step(3.7), 0);
    EXPECT_EQ(page.HGuides()->Strings(0), QStringLiteral("40"));
    drag.Step(8);   // two steps
    EXPECT_DOUBLE_EQ(drag.Position(), std::round((40 + 2 * 3.77953) * 1e8) / 1e8);
}

TEST_F(Guides, ReleaseNearEitherEdgeDeletesTheGuide)
{
    struct Row {
        double Target;
        double Scale;
        bool Deleted;
    } rows[] = {{2, 1, true}, {3, 1, false}, {698, 1, true}, {697, 1, false}, {348, 2, true}, {300, 2, false}};
    for (const Row &r : rows) {
        page.VGuides()->SetLines({"10", "100"});
        TkvxGuideDrag drag;
        drag.Start(&page, {1, guideVertical}, objects, {});
        drag.Step(r.Target - 100);
        EXPECT_EQ(drag.Release(700, r.Scale), r.Deleted) << r.Target;
        EXPECT_EQ(page.VGuides()->Count(), r.Deleted ? 1 : 2) << r.Target;
        EXPECT_FALSE(drag.IsActive());
    }
}

TEST_F(Guides, RulerDropAddsATruncatedGuide)
{
    // With truncation on, 10.9 drops to two whole steps of 3.77953 and the index of the new guide
    // is returned; without it, the value is kept and written to eight decimals. An infinite
    // position or a null page returns -1 and adds nothing.
    EXPECT_EQ(kvxAddGuide(&page, guideVertical, 10.9, true, 3.77953), 0);
    EXPECT_DOUBLE_EQ(page.VGuides()->Strings(0).toDouble(), std::round(2 * 3.77953 * 1e8) / 1e8);
    EXPECT_EQ(kvxAddGuide(&page, guideHorizontal, 12.123456789, false, 3.77953), 0);
    EXPECT_EQ(page.HGuides()->Strings(0), QStringLiteral("12.12345679"));
    EXPECT_EQ(kvxAddGuide(&page, guideHorizontal, std::numeric_limits<double>::infinity(), false, 1), -1);
    EXPECT_EQ(kvxAddGuide(nullptr, guideHorizontal, 1, false, 1), -1);
    EXPECT_EQ(page.HGuides()->Count(), 1);
}

} // namespace
