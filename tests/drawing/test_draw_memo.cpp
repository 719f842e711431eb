/*
 * Checks the paint order of a memo drawn through kvxDraw: background, frame, text, then the
 * decorator. The decorator is called once with the frame and once after the text. A recording
 * decorator paints a green column that must end up over the text.
 */
#include "test_draw_support.h"

#include "drawing/objects/kvxPaint.h"
#include "model/objects/kvxMemoView.h"

#include <QRect>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the decoration calls and paints a marker column across the text,
// as an in-place editor would.
class Decorations : public TkvxPaintDecorator
{
public:
    // Records the object and rectangle of each call and fills a 3-pixel green column 40 pixels in,
    // x 50..52 for a rectangle starting at 10; the method is const, hence the mutable records.
    void DrawCustomEditor(const TkvxComponent &object, QPainter *canvas, const QRect &rect) const override
    {
        objects.push_back(&object);
        rects.push_back(rect);
        canvas->fillRect(QRect(rect.left() + 40, rect.top(), 3, rect.height()), Qt::green);
    }
    mutable std::vector<const TkvxComponent *> objects;
    mutable std::vector<QRect> rects;
};

TEST(MemoDraw, BackgroundFrameTextThenDecorationsOnTop)
{
    loadTestFonts();
    TkvxMemoView memo;
    memo.SetBounds(10, 10, 120, 40);
    memo.SetIsDesigning(true);
    memo.SetColor(clYellow);
    memo.Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
    memo.Frame()->SetColor(clBlue);
    TkvxFont font;
    font.SetName(QStringLiteral("Arial"));
    font.SetHeight(-30);
    memo.SetFont(&font);
    memo.SetText(QStringLiteral("MMMMMMMM"));
    Decorations decorations;

    TestCanvas canvas(160, 80);
    // Zoom 1 with no offset, so device and design coordinates match.
    TkvxPaintArgs args = kvxPaintArgs(memo, TkvxPaintPlace{&canvas.painter, 1, 1, 0, 0});
    args.Decorator = &decorations;
    kvxDraw(memo, args);
    // Twice over the device rectangle: with the frame and after the text.
    ASSERT_EQ(decorations.rects.size(), 2u);
    // Corners are given as points, so the rectangle includes x 130 and y 50: 121 x 41 pixels.
    EXPECT_EQ(decorations.rects[0], QRect(QPoint(10, 10), QPoint(130, 50)));
    EXPECT_EQ(decorations.rects[1], decorations.rects[0]);
    EXPECT_EQ(decorations.objects[0], &memo);
    EXPECT_EQ(canvas.at(125, 48), rgbOf(clYellow));
    EXPECT_EQ(canvas.at(10, 30), rgbOf(clBlue));
    // The text lies on the background, the last decoration on the text.
    int dark = 0;
    // Dark pixels are counted outside the marker columns x 50..52, so they come from the text.
    for (int y = 11; y < 50; ++y)
        for (int x = 11; x < 129; ++x)
            dark += x != 50 && x != 51 && x != 52 && qGray(canvas.at(x, y)) < 60;
    EXPECT_GT(dark, 100);
    int darkBeside = 0;
    // Text just left of the marker at x 45..49 shows the Ms reach the marker, so green at x 51 in
    // every row proves it was painted after the text.
    for (int y = 11; y < 50; ++y)
        for (int x = 45; x < 50; ++x)
            darkBeside += qGray(canvas.at(x, y)) < 60;
    EXPECT_GT(darkBeside, 0) << "the marker column must cross the text";
    for (int y = 11; y < 50; ++y)
        EXPECT_EQ(canvas.at(51, y), 0x00FF00u) << y;
}

} // namespace
