/*
 * Tests how TkvxLineView paints. A straight line is drawn along its longer extent as one edge of
 * its frame, while ApplyDirection separately collapses the shorter extent and keeps one frame
 * side. A diagonal keeps both extents and paints nothing with a zero frame width. Arrowheads
 * appear at the chosen ends and scale with the zoom. Each case paints on a TestCanvas and probes
 * single pixels for black or white.
 */
#include "test_draw_support.h"

#include "model/objects/kvxLineView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DirectionCase {
    const char *Name;
    double Width, Height;
    double ExpectedWidth, ExpectedHeight;
    // Frame side expected to remain after ApplyDirection: ftTop for a horizontal line, ftLeft for
    // a vertical one.
    TkvxFrameType Side;
};

TEST(LineView, StraightLineIsPaintedInTheDirectionOfItsLongerExtent)
{
    // A square has equal extents and goes vertical: width 0, height 30, left side.
    const DirectionCase cases[] = {
        {"wide", 50, 10, 50, 0, ftTop},
        {"tall", 10, 50, 0, 50, ftLeft},
        {"square", 30, 30, 0, 30, ftLeft},
    };
    for (const DirectionCase &c : cases) {
        TkvxLineView line;
        line.SetBounds(10, 10, c.Width, c.Height);
        // Both sides are set, so the pixels show which one painting picks from the extents.
        line.Frame()->SetTyp({ftLeft, ftTop});
        TestCanvas canvas;
        // Painted before ApplyDirection, so the pixel checks below test the painting's own choice
        // of direction, not collapsed bounds.
        line.Draw(&canvas.painter, 1, 1, 0, 0);
        // Painting turns nothing; the direction rule does, before painting.
        EXPECT_EQ(line.Width(), c.Width) << c.Name;
        EXPECT_EQ(line.Frame()->Typ(), (TkvxFrameTypes{ftLeft, ftTop})) << c.Name;
        line.ApplyDirection();
        EXPECT_EQ(line.Width(), c.ExpectedWidth) << c.Name;
        EXPECT_EQ(line.Height(), c.ExpectedHeight) << c.Name;
        EXPECT_EQ(line.Frame()->Typ(), TkvxFrameTypes{c.Side}) << c.Name;
        if (c.Side == ftTop) {
            EXPECT_EQ(canvas.at(30, 10), kBlack) << c.Name;
            // The pixel just past the line is white: the line is one pixel thick at zoom 1.
            EXPECT_EQ(canvas.at(30, 11), kWhite) << c.Name;
        } else {
            EXPECT_EQ(canvas.at(10, 30), kBlack) << c.Name;
            EXPECT_EQ(canvas.at(11, 30), kWhite) << c.Name;
        }
    }
}

TEST(LineView, DiagonalKeepsBothExtentsAndNeedsAFrameWidth)
{
    TkvxLineView line;
    // Diagonal is set before the bounds, and the 40 x 30 box is kept rather than collapsed.
    line.SetDiagonal(true);
    line.SetBounds(10, 10, 40, 30);
    TestCanvas canvas;
    line.Draw(&canvas.painter, 1, 1, 0, 0);
    EXPECT_EQ(line.Width(), 40);
    EXPECT_EQ(line.Height(), 30);
    // The diagonal starts at the box's top-left corner, (10, 10).
    EXPECT_EQ(canvas.at(10, 10), kBlack);

    TkvxLineView thin;
    thin.SetDiagonal(true);
    thin.SetBounds(10, 10, 40, 30);
    // Frame width 0 with an arrow at the end: nothing may be painted, not even the arrowhead, and
    // ASSERT stops at the first stray pixel.
    thin.Frame()->SetWidth(0);
    thin.SetArrowEnd(true);
    TestCanvas empty;
    thin.Draw(&empty.painter, 1, 1, 0, 0);
    for (int y = 0; y < empty.image.height(); ++y)
        for (int x = 0; x < empty.image.width(); ++x)
            ASSERT_EQ(empty.at(x, y), kWhite) << x << "," << y;
}

// Arrowheads: tip at an end, base 20 pixels back along the line, wings 5
// pixels to either side.
struct ArrowCase {
    const char *Name;
    double Left, Top, Width, Height;
    bool Start, End, Solid;
    // Points that must be black (tip, wing ends, base and, for solid arrows, the inside) and
    // points that must stay white (just past a wing or the tip).
    std::vector<QPoint> Black;
    std::vector<QPoint> White;
};

TEST(LineView, ArrowheadsPointAwayFromTheOtherEnd)
{
    // For endSolidHorizontal the line runs from x 10 to 110 at y 50: tip at 110, base at 90, wings
    // at y 45 and 55; (95, 48) inside is filled in the solid case, whereas the open case leaves
    // (95, 51) white.
    const ArrowCase cases[] = {
        {"endSolidHorizontal", 10, 50, 100, 0, false, true, true,
         {{110, 50}, {90, 45}, {90, 55}, {100, 50}, {95, 48}, {95, 52}}, {{90, 44}, {90, 56}, {111, 50}, {100, 46}}},
        {"startSolidHorizontal", 10, 50, 100, 0, true, false, true,
         {{10, 50}, {30, 45}, {30, 55}, {25, 52}}, {{30, 44}, {9, 50}}},
        {"endOpenHorizontal", 10, 50, 100, 0, false, true, false,
         {{90, 45}, {90, 55}, {100, 50}}, {{95, 51}, {90, 44}}},
        // Vertical lines: base straight above or below the tip, wings left and right.
        {"endSolidVertical", 50, 10, 0, 100, false, true, true,
         {{50, 110}, {45, 90}, {55, 90}, {50, 100}}, {{44, 90}, {56, 90}, {50, 111}}},
        {"startSolidVertical", 50, 10, 0, 100, true, false, true,
         {{50, 10}, {45, 30}, {55, 30}}, {{44, 30}, {50, 9}}},
    };
    for (const ArrowCase &c : cases) {
        TkvxLineView line;
        line.SetBounds(c.Left, c.Top, c.Width, c.Height);
        line.SetArrowStart(c.Start);
        line.SetArrowEnd(c.End);
        line.SetArrowSolid(c.Solid);
        TestCanvas canvas(160, 160);
        line.Draw(&canvas.painter, 1, 1, 0, 0);
        for (const QPoint &p : c.Black)
            EXPECT_EQ(canvas.at(p.x(), p.y()), kBlack) << c.Name << " " << p.x() << "," << p.y();
        for (const QPoint &p : c.White)
            EXPECT_EQ(canvas.at(p.x(), p.y()), kWhite) << c.Name << " " << p.x() << "," << p.y();
    }
}

TEST(LineView, ArrowsScaleWithTheZoom)
{
    TkvxLineView line;
    line.SetBounds(10, 20, 60, 0);
    line.SetArrowEnd(true);
    line.SetArrowSolid(true);
    TestCanvas canvas(160, 100);
    // Zoom 2 on both axes with no offset; the arrowhead's 20 and 5 pixel sizes double along with
    // the line's position.
    line.Draw(&canvas.painter, 2, 2, 0, 0);
    // Tip at (140, 40); base 40 back at x 100; wings 10 away.
    EXPECT_EQ(canvas.at(100, 30), kBlack);
    EXPECT_EQ(canvas.at(100, 50), kBlack);
    // One pixel beyond the upper wing is white, so the wings reach no further than 10 pixels.
    EXPECT_EQ(canvas.at(100, 29), kWhite);
}

} // namespace
