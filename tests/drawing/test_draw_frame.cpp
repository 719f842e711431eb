#include "test_draw_support.h"

#include "drawing/objects/kvxPaint.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PixelRule {
    int X, Y;
    QRgb Expected;
};

// A view at (10, 10) of 20 x 30 design pixels painted at 100 %: the frame
// runs along x 10 and 30, y 10 and 40.
struct FrameCase {
    const char *Name;
    TkvxFrameTypes Typ;
    TkvxFrameStyle Style;
    double Width;
    std::vector<PixelRule> Pixels;
};

class FrameLines : public ::testing::TestWithParam<FrameCase>
{
};

TEST_P(FrameLines, PaintsTheSidesByThePixelRules)
{
    const FrameCase &c = GetParam();
    TkvxView view;
    view.SetBounds(10, 10, 20, 30);
    view.Frame()->SetTyp(c.Typ);
    view.Frame()->SetStyle(c.Style);
    view.Frame()->SetWidth(c.Width);
    TestCanvas canvas;
    view.Draw(&canvas.painter, 1, 1, 0, 0);
    for (const PixelRule &p : c.Pixels)
        EXPECT_EQ(canvas.at(p.X, p.Y), p.Expected) << c.Name << " at (" << p.X << ", " << p.Y << ")";
}

const FrameCase kFrameCases[] = {
    // 4 pixels wide and alone: shortened by 2 at both ends, so that with
    // its square caps it spans exactly the object's height.
    {"solid4Alone", {ftLeft}, fsSolid, 4,
     {{8, 10, kBlack}, {11, 10, kBlack}, {8, 39, kBlack}, {11, 39, kBlack}, {9, 9, kWhite}, {9, 40, kWhite},
      {7, 20, kWhite}, {12, 20, kWhite}}},
    // With neighbours the square caps fill the corners.
    {"solid4Closed", {ftLeft, ftRight, ftTop, ftBottom}, fsSolid, 4,
     {{8, 8, kBlack}, {31, 41, kBlack}, {8, 41, kBlack}, {31, 8, kBlack}, {7, 7, kWhite}, {32, 42, kWhite},
      {12, 12, kWhite}}},
    {"solid1Closed", {ftLeft, ftRight, ftTop, ftBottom}, fsSolid, 1,
     {{10, 10, kBlack}, {30, 40, kBlack}, {30, 10, kBlack}, {10, 40, kBlack}, {31, 41, kWhite}, {11, 11, kWhite},
      {29, 39, kWhite}}},
    // Two one-pixel lines with a one-pixel gap on either side of the position.
    {"double1Alone", {ftLeft}, fsDouble, 1,
     {{9, 20, kBlack}, {11, 20, kBlack}, {10, 20, kWhite}, {8, 20, kWhite}, {12, 20, kWhite}, {9, 10, kBlack},
      {9, 39, kBlack}, {9, 40, kWhite}}},
    // Corners of a double frame: the outer lines meet, the inner ones too.
    {"double1Closed", {ftLeft, ftRight, ftTop, ftBottom}, fsDouble, 1,
     {{9, 9, kBlack}, {31, 9, kBlack}, {9, 41, kBlack}, {31, 41, kBlack}, {11, 11, kBlack}, {29, 29, kBlack},
      {10, 20, kWhite}, {20, 10, kWhite}}},
    // A dashed 3-pixel line is three one-pixel dashed lines side by side.
    {"dash3", {ftLeft}, fsDash, 3,
     {{9, 10, kBlack}, {10, 10, kBlack}, {11, 10, kBlack}, {8, 10, kWhite}, {12, 10, kWhite}, {10, 30, kWhite}}},
    {"bottomDash1", {ftBottom}, fsDash, 1, {{10, 40, kBlack}, {10, 41, kWhite}, {10, 39, kWhite}}},
};

INSTANTIATE_TEST_SUITE_P(Frames, FrameLines, ::testing::ValuesIn(kFrameCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// Every styled one-pixel pen draws a one-pixel line broken into dashes.
TEST(FrameLines, DashStylesAreOnePixelWideAndBroken)
{
    for (TkvxFrameStyle style : {fsDash, fsDot, fsDashDot, fsDashDotDot, fsAltDot, fsSquare}) {
        TkvxView view;
        view.SetBounds(10, 10, 100, 80);
        view.Frame()->SetTyp({ftLeft});
        view.Frame()->SetStyle(style);
        TestCanvas canvas(160, 120);
        view.Draw(&canvas.painter, 1, 1, 0, 0);
        int black = 0;
        for (int y = 0; y < 120; ++y) {
            EXPECT_EQ(canvas.at(9, y), kWhite) << style;
            EXPECT_EQ(canvas.at(11, y), kWhite) << style;
            black += canvas.at(10, y) == kBlack;
        }
        EXPECT_GT(black, 10) << style;
        EXPECT_LT(black, 80) << style;
    }
}

TEST(FrameLines, DropShadowFillsTheCutOffStripsBelowAndRight)
{
    TkvxView view;
    view.SetBounds(10, 10, 24, 34);
    view.Frame()->SetDropShadow(true);
    view.Frame()->SetShadowColor(clRed);
    TestCanvas canvas;
    view.Draw(&canvas.painter, 1, 1, 0, 0);
    const TkvxDeviceRect r = kvxDeviceRect(view, TkvxPaintPlace{&canvas.painter, 1, 1, 0, 0});
    EXPECT_EQ(r.X1, 30);
    EXPECT_EQ(r.Y1, 40);
    const QRgb red = rgbOf(clRed);
    // Right strip: x 30..33 from y 14; bottom strip: y 40..43 from x 14.
    EXPECT_EQ(canvas.at(30, 14), red);
    EXPECT_EQ(canvas.at(33, 14), red);
    EXPECT_EQ(canvas.at(33, 13), kWhite);
    EXPECT_EQ(canvas.at(34, 20), kWhite);
    EXPECT_EQ(canvas.at(29, 20), kWhite);
    EXPECT_EQ(canvas.at(14, 40), red);
    EXPECT_EQ(canvas.at(14, 43), red);
    EXPECT_EQ(canvas.at(13, 43), kWhite);
    EXPECT_EQ(canvas.at(33, 43), red);
    EXPECT_EQ(canvas.at(34, 43), kWhite);
    EXPECT_EQ(canvas.at(20, 44), kWhite);
}

TEST(FrameLines, BackgroundReachesTheOuterEdgeOfThickLines)
{
    TkvxView view;
    view.SetBounds(20, 20, 40, 30);
    view.SetColor(clRed);
    view.Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
    view.Frame()->SetWidth(3);
    view.Frame()->SetColor(clNone);
    TestCanvas canvas;
    view.Draw(&canvas.painter, 1, 1, 0, 0);
    const QRgb red = rgbOf(clRed);
    // round(1.5) = 2 before, and round(1.5) + 3 mod 2 = 3 past the far edge.
    EXPECT_EQ(canvas.at(18, 30), red);
    EXPECT_EQ(canvas.at(17, 30), kWhite);
    EXPECT_EQ(canvas.at(62, 30), red);
    EXPECT_EQ(canvas.at(63, 30), kWhite);
    EXPECT_EQ(canvas.at(30, 18), red);
    EXPECT_EQ(canvas.at(30, 17), kWhite);
    EXPECT_EQ(canvas.at(30, 52), red);
    EXPECT_EQ(canvas.at(30, 53), kWhite);
}

// Device geometry at odd zooms rounds halves to even.
struct GeometryCase {
    double Left, Top, Width, Height, FrameWidth, Scale, Offset;
    int X, Y, X1, Y1, FrameDevice;
};

TEST(DeviceRect, RoundsHalvesToEven)
{
    const GeometryCase cases[] = {
        {3, 1, 5, 3, 1, 1.5, 0, 4, 2, 12, 6, 2},      // 4.5 -> 4, 1.5 -> 2, 6 -> 6
        {7, 5, 2, 1, 3, 1.5, 0, 10, 8, 14, 9, 4},     // 10.5 -> 10, 7.5 -> 8, 13.5 -> 14, 4.5 -> 4
        {2, 6, 4, 2, 1, 0.75, 0, 2, 4, 4, 6, 1},      // 1.5 -> 2, 4.5 -> 4, 4.5 -> 4, 6 -> 6, 0.75 -> 1
        {6, 2, 2, 6, 2, 0.75, 0.5, 5, 2, 6, 6, 2},    // 5, 2, 6.5 -> 6, 6.5 -> 6, 1.5 -> 2
        {1, 1, 1, 1, 1, 2.5, 0, 2, 2, 5, 5, 2},       // 2.5 -> 2, 5, 2.5 -> 2
    };
    for (const GeometryCase &c : cases) {
        TkvxView view;
        view.SetBounds(c.Left, c.Top, c.Width, c.Height);
        view.Frame()->SetWidth(c.FrameWidth);
        const TkvxDeviceRect r = kvxDeviceRect(view, TkvxPaintPlace{nullptr, c.Scale, c.Scale, c.Offset, c.Offset});
        EXPECT_EQ(r.X, c.X) << c.Left << " at " << c.Scale;
        EXPECT_EQ(r.Y, c.Y) << c.Top << " at " << c.Scale;
        EXPECT_EQ(r.X1, c.X1) << c.Left << "+" << c.Width << " at " << c.Scale;
        EXPECT_EQ(r.Y1, c.Y1) << c.Top << "+" << c.Height << " at " << c.Scale;
        EXPECT_EQ(r.DX(), c.X1 - c.X);
        EXPECT_EQ(r.DY(), c.Y1 - c.Y);
        EXPECT_EQ(r.FrameWidth, c.FrameDevice) << c.FrameWidth << " at " << c.Scale;
    }
}

// The designer marks the corners of text objects without a full frame.
struct CornerCase {
    const char *Name;
    TkvxFrameTypes Typ;
    bool Designing;
    bool MarksExpected;
};

TEST(DesignCorners, EightMarksWithoutAFullFrameOnly)
{
    const CornerCase cases[] = {
        {"bottomOnly", {ftBottom}, true, true},
        {"noFrame", {}, true, true},
        {"fullFrame", {ftLeft, ftRight, ftTop, ftBottom}, true, false},
        {"outsideDesigner", {ftBottom}, false, false},
    };
    for (const CornerCase &c : cases) {
        TkvxMemoView memo;
        memo.SetBounds(20, 20, 60, 40);
        memo.SetIsDesigning(c.Designing);
        memo.Frame()->SetTyp(c.Typ);
        memo.Frame()->SetColor(clRed);
        TestCanvas canvas;
        memo.Draw(&canvas.painter, 1, 1, 0, 0);
        const int x = 20, y = 20, x1 = 80, y1 = 60;
        // Points on the eight marks that no frame line covers in black.
        const QPoint onMarks[] = {{x, y + 3}, {x + 3, y}, {x, y1 - 3}, {x1, y + 3}, {x1 - 3, y}, {x1, y1 - 3}};
        for (const QPoint &p : onMarks)
            EXPECT_EQ(canvas.at(p.x(), p.y()) == kBlack, c.MarksExpected) << c.Name << " " << p.x() << "," << p.y();
        if (c.MarksExpected) {
            // Each mark is 3 or 4 pixels long, its end pixel left out.
            EXPECT_EQ(canvas.at(x, y + 4), kWhite) << c.Name;
            EXPECT_EQ(canvas.at(x + 4, y), kWhite) << c.Name;
            EXPECT_EQ(canvas.at(x1, y + 4), kWhite) << c.Name;
            EXPECT_EQ(canvas.at(x1 - 4, y), kWhite) << c.Name;
            EXPECT_EQ(canvas.at(x1, y1 - 4), kWhite) << c.Name;
        }
    }
    // The bottom line itself is drawn.
    TkvxMemoView memo;
    memo.SetBounds(20, 20, 60, 40);
    memo.SetIsDesigning(true);
    memo.Frame()->SetTyp({ftBottom});
    memo.Frame()->SetColor(clRed);
    TestCanvas canvas;
    memo.Draw(&canvas.painter, 1, 1, 0, 0);
    EXPECT_EQ(canvas.at(50, 60), rgbOf(clRed));
    EXPECT_EQ(canvas.at(50, 20), kWhite);
}

} // namespace
