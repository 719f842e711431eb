/*
 * Checks that painting a view or a band only reads the model. The highlight overlay, the
 * designer's index badge, selection grips and owner-draw children each show up as counted pixels
 * on a TestCanvas. Meanwhile the saved bytes and the designing flag stay as they were. Each test
 * builds views in design coordinates, paints at zoom 1 or at the case's scale with no offset, and
 * counts exact colours in inclusive rectangles through count.
 */
#include "test_draw_support.h"

#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxLineView.h"
#include "model/files/kvxStreamBytes.h"
#include "model/objects/kvxView.h"

#include <gtest/gtest.h>

namespace {

// Counts pixels of exactly color inside area, edges included: QRect's right() and bottom() are
// left+width-1 and top+height-1, so QRect(11, 11, 78, 38) covers x 11..88 and y 11..48.
int count(TestCanvas &canvas, const QRect &area, QRgb color)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += canvas.at(x, y) == color;
    return n;
}

// A view that paints like any other, or leaves its painting to its owner.
class OwnerDrawView : public TkvxView
{
public:
    explicit OwnerDrawView(TkvxComponent *owner) : TkvxView(owner) {}
    // Always answering true here is what makes DrawWithChilds leave this child unpainted, as the
    // red-free box at x 60 in the band test shows.
    bool IsOwnerDraw() const override { return true; }
};

TEST(Highlight, InteractiveDrawOverlaysWhenHighlightedAndChangesNothing)
{
    // Both cases run the same assertions, so together they show the overlay appears when
    // highlighted and is absent otherwise.
    for (bool highlighted : {false, true}) {
        TkvxView view;
        view.SetBounds(10, 10, 80, 40);
        // Bytes saved before painting; comparing them afterwards shows InteractiveDraw changes no
        // stored property.
        const QByteArray before = kvxSaveToBytes(&view);
        TestCanvas canvas;
        view.InteractiveDraw(&canvas.painter, 1, 1, 0, 0, highlighted);
        EXPECT_EQ(kvxSaveToBytes(&view), before);
        // The overlay is a translucent stipple: about half the pixels inside.
        const int overlay = count(canvas, QRect(11, 11, 78, 38), rgbOf(0xF0CAA6));
        // The 78 x 38 interior holds 2964 pixels, so a stipple must cover more than 988 and fewer
        // than 1976; the one-pixel inset keeps the view's edge out of the count.
        if (highlighted) {
            EXPECT_GT(overlay, 78 * 38 / 3);
            EXPECT_LT(overlay, 78 * 38 * 2 / 3);
        } else {
            EXPECT_EQ(overlay, 0);
        }
        // The strip above the view, y 0..9, must hold no overlay colour, so the overlay stays
        // within the view's bounds.
        EXPECT_EQ(count(canvas, QRect(0, 0, 160, 10), rgbOf(0xF0CAA6)), 0);
    }
}

TEST(Highlight, DesignerBadgeShowsTheIndexTag)
{
    TkvxView view;
    view.SetBounds(10, 10, 80, 40);
    // Designing is switched on so that index tag 7 gets a badge in this highlighted draw.
    view.SetIsDesigning(true);
    view.SetIndexTag(7);
    TestCanvas canvas;
    view.InteractiveDraw(&canvas.painter, 1, 1, 0, 0, true);
    // Square of side 40 at the right end: x 50..88, y 12..48.
    EXPECT_GT(count(canvas, QRect(51, 13, 36, 34), kWhite), 0);
    // More than ten red pixels inside the badge, no overlay colour there, and no red in the part
    // left of it: the badge is painted over the overlay at the right end.
    EXPECT_GT(count(canvas, QRect(51, 13, 36, 34), 0xFF0000u), 10);
    EXPECT_EQ(count(canvas, QRect(51, 13, 36, 34), rgbOf(0xF0CAA6)), 0);
    EXPECT_EQ(count(canvas, QRect(11, 11, 38, 38), 0xFF0000u), 0);
}

struct GripCase {
    double Scale;
    int Side;
};

TEST(SelectionMarks, GripSizeFollowsTheZoomAndXorErasesThem)
{
    // Pairs of zoom and expected grip side; the corner grip centre is round(20 x scale), e.g. 0.69
    // gives round(13.8) = 14 with side 3, and 1.7 gives 34 with side 5.
    const GripCase cases[] = {{0.5, 3}, {0.69, 3}, {1, 5}, {1.7, 5}, {2, 7}};
    for (const GripCase &c : cases) {
        TkvxView view;
        view.SetBounds(20, 20, 40, 30);
        view.SetIsDesigning(true);
        TestCanvas canvas(200, 200);
        view.DrawSelectionMarks(&canvas.painter, c.Scale);
        const int cx = int(kvxRound(20 * c.Scale));
        const int cy = cx;
        // An 11 x 11 window around the top-left corner must hold exactly one grip of Side x Side
        // black pixels, whose top-left pixel is the centre minus Side/2 in integer division (5
        // gives 2).
        EXPECT_EQ(count(canvas, QRect(cx - 5, cy - 5, 11, 11), kBlack), c.Side * c.Side) << c.Scale;
        EXPECT_EQ(canvas.at(cx - c.Side / 2, cy - c.Side / 2), kBlack) << c.Scale;
        // A box selected alone has eight grips.
        EXPECT_EQ(count(canvas, QRect(0, 0, 200, 200), kBlack), 8 * c.Side * c.Side) << c.Scale;
        // Drawing the same marks a second time on the same image must leave no black, the XOR
        // erase the test name states.
        canvas.painter.begin(&canvas.image);
        view.DrawSelectionMarks(&canvas.painter, c.Scale);
        EXPECT_EQ(count(canvas, QRect(0, 0, 200, 200), kBlack), 0) << c.Scale;
    }
}

TEST(SelectionMarks, LinesHaveTheirEndsAndGroupsTheirCorners)
{
    TkvxLineView line;
    line.SetBounds(20, 20, 60, 0);
    line.SetIsDesigning(true);
    TkvxView box;
    box.SetBounds(20, 100, 40, 30);
    box.SetIsDesigning(true);
    TestCanvas alone(200, 200);
    line.DrawSelectionMarks(&alone.painter, 1);
    // A horizontal line gets one 5 x 5 grip at each end at zoom 1, 50 black pixels.
    EXPECT_EQ(count(alone, QRect(0, 0, 200, 200), kBlack), 2 * 25);

    TestCanvas group(200, 200);
    // With false as the third argument the box gets four corner grips, 100 pixels, where alone it
    // gets eight.
    box.DrawSelectionMarks(&group.painter, 1, false);
    EXPECT_EQ(count(group, QRect(0, 0, 200, 200), kBlack), 4 * 25);
}

TEST(Highlight, DrawWithChildsPaintsTheChildrenThatDoNotDrawThemselves)
{
    // The band sits at y 20, so its children are painted at their absolute place on the page, not
    // at their offsets within the band.
    TkvxMasterData band;
    band.SetBounds(0, 20, 150, 60);
    auto plain = new TkvxView(&band);
    plain->SetBounds(10, 10, 40, 20);
    plain->SetColor(clRed);
    auto owner = new OwnerDrawView(&band);
    owner->SetBounds(60, 10, 40, 20);
    owner->SetColor(clRed);
    TestCanvas canvas;
    // The two trues are designing and highlighted; the designing flag of the children must be back
    // to false afterwards.
    band.DrawWithChilds(&canvas.painter, 1, 1, 0, 0, true, true);
    // Children are placed by their absolute position: 10, 30 on the page,
    // painted as designing (corner marks) and highlighted, and left as they were.
    EXPECT_GT(count(canvas, QRect(11, 31, 18, 18), rgbOf(clRed)), 0);
    // A black pixel at the plain child's top-left corner is its designer corner mark.
    EXPECT_EQ(canvas.at(10, 30), kBlack);
    EXPECT_GT(count(canvas, QRect(11, 31, 38, 18), rgbOf(0xF0CAA6)), 0);
    // The owner-draw child's whole box stays free of its red fill.
    EXPECT_EQ(count(canvas, QRect(60, 30, 40, 20), rgbOf(clRed)), 0);
    EXPECT_FALSE(plain->IsDesigning());
    EXPECT_FALSE(owner->IsDesigning());
}

} // namespace
