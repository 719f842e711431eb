#include "test_draw_support.h"

#include "model/values/kvxColors.h"
#include "model/look/kvxFill.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Which pixels a hatch sets, up to where its 8-pixel pattern starts.
struct HatchCase {
    TBrushStyle Style;
    const char *Name;
    std::function<bool(int x, int y, int phase)> Set;
};

TEST(BrushFill, HatchesLayTheirPatternInTheForeColour)
{
    const HatchCase cases[] = {
        {bsHorizontal, "horizontal", [](int, int y, int p) { return y % 8 == p; }},
        {bsVertical, "vertical", [](int x, int, int p) { return x % 8 == p; }},
        {bsFDiagonal, "fdiagonal", [](int x, int y, int p) { return ((x - y) % 8 + 8) % 8 == p; }},
        {bsBDiagonal, "bdiagonal", [](int x, int y, int p) { return (x + y) % 8 == p; }},
        {bsCross, "cross", [](int x, int y, int p) { return x % 8 == p % 8 || y % 8 == p / 8; }},
        {bsDiagCross, "diagcross",
         [](int x, int y, int p) { return ((x - y) % 8 + 8) % 8 == p % 8 || (x + y) % 8 == p / 8; }},
    };
    for (const HatchCase &c : cases) {
        TkvxBrushFill fill;
        fill.SetStyle(c.Style);
        fill.SetForeColor(clBlue);
        TestCanvas canvas(48, 48);
        fill.Draw(&canvas.painter, 8, 8, 40, 40, 1, 1);
        const QImage &image = canvas.finish();
        auto set = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == rgbOf(clBlue); };
        // Find the phase that explains the pattern, then every pixel must follow it.
        int phase = -1;
        for (int p = 0; p < 64 && phase < 0; ++p) {
            bool all = true;
            for (int y = 8; y < 40 && all; ++y)
                for (int x = 8; x < 40 && all; ++x)
                    all = set(x, y) == c.Set(x, y, p);
            if (all)
                phase = p;
        }
        EXPECT_GE(phase, 0) << c.Name;
        // Only the rectangle is touched, the background stays.
        for (int i = 0; i < 48; ++i) {
            EXPECT_EQ(image.pixel(i, 7) & 0xFFFFFF, kWhite) << c.Name;
            EXPECT_EQ(image.pixel(i, 40) & 0xFFFFFF, kWhite) << c.Name;
            EXPECT_EQ(image.pixel(7, i) & 0xFFFFFF, kWhite) << c.Name;
            EXPECT_EQ(image.pixel(40, i) & 0xFFFFFF, kWhite) << c.Name;
        }
    }
}

TEST(BrushFill, SolidBackgroundUnderTheHatch)
{
    TkvxBrushFill fill;
    fill.SetStyle(bsHorizontal);
    fill.SetBackColor(clYellow);
    fill.SetForeColor(clRed);
    TestCanvas canvas(40, 40);
    fill.Draw(&canvas.painter, 0, 0, 20, 20, 1, 1);
    int yellow = 0, red = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            yellow += canvas.at(x, y) == rgbOf(clYellow);
            red += canvas.at(x, y) == rgbOf(clRed);
        }
    EXPECT_EQ(yellow + red, 400);
    EXPECT_GT(red, 0);
    EXPECT_EQ(canvas.at(20, 5), kWhite);
    EXPECT_EQ(canvas.at(5, 20), kWhite);
}

// The two ends of each gradient show its start and end colours.
struct GradientCase {
    TkvxGradientStyle Style;
    const char *Name;
    QPoint Start;   // a pixel in the start colour
    QPoint End;     // a pixel near the end colour
    int Tolerance;  // stripes and nested figures round to a neighbouring step
};

TEST(GradientFill, EndsShowStartAndEndColours)
{
    // Rectangle (10, 10, 110, 90): 100 x 80 pixels.
    const GradientCase cases[] = {
        {gsHorizontal, "horizontal", {10, 50}, {109, 50}, 2},
        {gsVertical, "vertical", {60, 10}, {60, 89}, 2},
        {gsElliptic, "elliptic", {10, 10}, {60, 50}, 15},
        {gsRectangle, "rectangle", {10, 50}, {60, 50}, 15},
        {gsVertCenter, "vertcenter", {60, 10}, {60, 50}, 0},
        {gsHorizCenter, "horizcenter", {10, 50}, {60, 50}, 0},
    };
    const TColor start = kvxRGB(250, 10, 30);
    const TColor end = kvxRGB(20, 200, 240);
    for (const GradientCase &c : cases) {
        TkvxGradientFill fill;
        fill.SetStartColor(start);
        fill.SetEndColor(end);
        fill.SetGradientStyle(c.Style);
        TestCanvas canvas(120, 100);
        fill.Draw(&canvas.painter, 10, 10, 110, 90, 1, 1);
        const QRgb s = canvas.at(c.Start.x(), c.Start.y());
        EXPECT_LE(std::abs(qRed(s) - 250), c.Tolerance) << c.Name;
        EXPECT_LE(std::abs(qGreen(s) - 10), c.Tolerance) << c.Name;
        EXPECT_LE(std::abs(qBlue(s) - 30), c.Tolerance) << c.Name;
        const QRgb e = canvas.at(c.End.x(), c.End.y());
        EXPECT_LE(std::abs(qRed(e) - 20), c.Tolerance) << c.Name;
        EXPECT_LE(std::abs(qGreen(e) - 200), c.Tolerance) << c.Name;
        EXPECT_LE(std::abs(qBlue(e) - 240), c.Tolerance) << c.Name;
        EXPECT_EQ(canvas.at(5, 5), kWhite) << c.Name;
        EXPECT_EQ(canvas.at(115, 95), kWhite) << c.Name;
    }
}

TEST(GradientFill, CentreStylesMirrorAndNeedTwoPixels)
{
    TkvxGradientFill fill;
    fill.SetStartColor(clBlack);
    fill.SetEndColor(clWhite);
    fill.SetGradientStyle(gsVertCenter);
    TestCanvas canvas(20, 20);
    fill.Draw(&canvas.painter, 0, 0, 10, 10, 1, 1);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(canvas.at(3, n), canvas.at(3, 9 - n)) << n;
    EXPECT_EQ(canvas.at(3, 0), kBlack);
    EXPECT_EQ(canvas.at(3, 5), kWhite);

    TestCanvas thin(20, 20);
    thin.image.fill(Qt::red);
    fill.Draw(&thin.painter, 0, 0, 10, 1, 1, 1);
    EXPECT_EQ(thin.at(3, 0), 0xFF0000u);
}

struct GlassCase {
    TkvxGlassFillOrientation Orientation;
    const char *Name;
    QPoint Blended;
    QPoint Plain;
};

TEST(GlassFill, HalfInTheBlendColour)
{
    // Rectangle (0, 0, 40, 30).
    const GlassCase cases[] = {
        {foHorizontal, "horizontal", {20, 14}, {20, 15}},
        {foHorizontalMirror, "horizontalMirror", {20, 15}, {20, 14}},
        {foVertical, "vertical", {19, 10}, {20, 10}},
        {foVerticalMirror, "verticalMirror", {20, 10}, {19, 10}},
    };
    for (const GlassCase &c : cases) {
        TkvxGlassFill fill;
        fill.SetColor(clGray);
        fill.SetBlend(0.5);
        fill.SetOrientation(c.Orientation);
        TestCanvas canvas(50, 40);
        fill.Draw(&canvas.painter, 0, 0, 40, 30, 1, 1);
        EXPECT_EQ(canvas.at(c.Blended.x(), c.Blended.y()), 0xC0C0C0u) << c.Name;
        EXPECT_EQ(canvas.at(c.Plain.x(), c.Plain.y()), 0x808080u) << c.Name;
        EXPECT_EQ(canvas.at(40, 10), kWhite) << c.Name;
        EXPECT_EQ(canvas.at(10, 30), kWhite) << c.Name;
    }
}

// Hatch on with the blend left at its default: more than 100 of the 40 x 30 = 1200 pixels must
// carry the hatch colour 0xBABABA.
TEST(GlassFill, HatchInTheDarkenedBlendColourAndNothingWithoutColour)
{
    TkvxGlassFill fill;
    fill.SetColor(clGray);
    fill.SetHatch(true);
    TestCanvas canvas(50, 40);
    fill.Draw(&canvas.painter, 0, 0, 40, 30, 1, 1);
    int hatch = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            hatch += canvas.at(x, y) == 0xBABABAu;
    EXPECT_GT(hatch, 100);

    fill.SetColor(clNone);
    TestCanvas empty(50, 40);
    fill.Draw(&empty.painter, 0, 0, 40, 30, 1, 1);
    EXPECT_EQ(empty.at(10, 10), kWhite);
}

} // namespace
