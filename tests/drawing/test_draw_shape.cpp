#include "test_draw_support.h"

#include "model/objects/kvxShapeView.h"

#include <gtest/gtest.h>

namespace {

// A shape at (20, 20) of 80 x 60 design pixels with a one-pixel frame.
struct DoubleCase {
    TkvxShapeKind Kind;
    const char *Name;
    int Inset;   // the inner outline's distance on the middle row, in frame widths
};

TEST(ShapeView, DoubleOutlineIsTwoNestedOutlines)
{
    const DoubleCase cases[] = {
        {skRectangle, "rectangle", 2},
        {skRoundRectangle, "roundRectangle", 2},
        {skEllipse, "ellipse", 2},
        {skDiamond, "diamond", 3},
    };
    for (const DoubleCase &c : cases) {
        TkvxShapeView shape;
        shape.SetShape(c.Kind);
        shape.SetBounds(20, 20, 80, 60);
        shape.Frame()->SetStyle(fsDouble);
        TestCanvas canvas(140, 120);
        shape.Draw(&canvas.painter, 1, 1, 0, 0);
        // The middle row of the outer figure is row 50, of the inner one row
        // 50 as well; left edges at 20 and 20 + inset.
        EXPECT_EQ(canvas.at(20, 50), kBlack) << c.Name;
        EXPECT_EQ(canvas.at(19, 50), kWhite) << c.Name;
        EXPECT_EQ(canvas.at(21, 50), kWhite) << c.Name;
        EXPECT_EQ(canvas.at(20 + c.Inset, 50), kBlack) << c.Name;
        EXPECT_EQ(canvas.at(21 + c.Inset, 50), kWhite) << c.Name;
        EXPECT_EQ(canvas.at(60, 50), kWhite) << c.Name;
        // The frame style is left as it was.
        EXPECT_EQ(shape.Frame()->Style(), fsDouble) << c.Name;
        EXPECT_EQ(shape.Left(), 20) << c.Name;
        EXPECT_EQ(shape.Width(), 80) << c.Name;
    }
}

TEST(ShapeView, OutlineSpansTheDeviceRectangleInclusive)
{
    TkvxShapeView shape;
    shape.SetBounds(10, 10, 40, 30);
    shape.SetColor(clYellow);
    TestCanvas canvas;
    shape.Draw(&canvas.painter, 1, 1, 0, 0);
    EXPECT_EQ(canvas.at(10, 10), kBlack);
    EXPECT_EQ(canvas.at(50, 40), kBlack);
    EXPECT_EQ(canvas.at(51, 41), kWhite);
    EXPECT_EQ(canvas.at(30, 25), rgbOf(clYellow));
}

TEST(ShapeView, GradientIsClippedToTheEllipse)
{
    TkvxShapeView shape;
    shape.SetShape(skEllipse);
    shape.SetBounds(10, 10, 100, 80);
    shape.SetFillType(ftGradient);
    auto gradient = static_cast<TkvxGradientFill *>(shape.Fill());
    gradient->SetStartColor(clRed);
    gradient->SetEndColor(clRed);
    TestCanvas canvas;
    shape.Draw(&canvas.painter, 1, 1, 0, 0);
    EXPECT_EQ(canvas.at(60, 50), rgbOf(clRed));
    // The corners of the box lie outside the ellipse.
    EXPECT_EQ(canvas.at(12, 12), kWhite);
    EXPECT_EQ(canvas.at(108, 88), kWhite);
    EXPECT_EQ(canvas.at(10, 50), kBlack);
}

TEST(ShapeView, HatchInTheFrameColourOverTheFill)
{
    TkvxShapeView shape;
    shape.SetBounds(10, 10, 64, 64);
    shape.SetColor(clYellow);
    shape.SetBrushStyle(bsCross);
    shape.Frame()->SetColor(clBlue);
    TestCanvas canvas;
    shape.Draw(&canvas.painter, 1, 1, 0, 0);
    int yellow = 0, blue = 0;
    for (int y = 12; y < 72; ++y)
        for (int x = 12; x < 72; ++x) {
            yellow += canvas.at(x, y) == rgbOf(clYellow);
            blue += canvas.at(x, y) == rgbOf(clBlue);
        }
    EXPECT_EQ(yellow + blue, 60 * 60);
    EXPECT_GT(blue, 60 * 60 / 8);
    EXPECT_GT(yellow, 60 * 60 / 2);
}

TEST(ShapeView, DiagonalsAreThickLinesOfTheFrameWidth)
{
    TkvxShapeView shape;
    shape.SetShape(skDiagonal2);
    shape.SetBounds(10, 10, 60, 30);
    shape.Frame()->SetWidth(3);
    TestCanvas canvas;
    shape.Draw(&canvas.painter, 1, 1, 0, 0);
    // More horizontal than vertical: three rows, shifted vertically.
    EXPECT_EQ(canvas.at(10, 9), kBlack);
    EXPECT_EQ(canvas.at(10, 10), kBlack);
    EXPECT_EQ(canvas.at(10, 11), kBlack);
    EXPECT_EQ(canvas.at(10, 12), kWhite);
    EXPECT_EQ(canvas.at(10, 8), kWhite);
}

} // namespace
