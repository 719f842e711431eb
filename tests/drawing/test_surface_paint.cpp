/*
 * Checks the design surface painter pixel by pixel. Each test builds a small report page in the
 * fixture, sets paint options, paints into an image pre-filled with a marker colour, then reads
 * pixels back. Grids, the sheet, selection grips, event marks, guides, indicator lines, the rubber
 * band and previews are checked against fixed colours. Region paints are compared with a full
 * paint. Painting is also shown to leave the model and its tree observers untouched. Tests with
 * objects call kvxPrepareDesignView after building them and before painting.
 */
#include "test_draw_support.h"

#include "drawing/objects/kvxPaint.h"
#include "drawing/surface/kvxPagePainter.h"
#include "drawing/surface/kvxSurfacePaint.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDesignLayout.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxShapeView.h"
#include "model/files/kvxStreamBytes.h"
#include "model/tree/kvxTreeObserver.h"

#include <QSet>

#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kMarker = 0xFF00FF;   // a colour nothing on the surface paints

QRgb px(const QImage &image, int x, int y)
{
    // RGB32 pixels carry an alpha byte of 0xFF, so it is masked off to compare with plain 0xRRGGBB
    // constants.
    return image.pixel(x, y) & 0xFFFFFF;
}

// The surface alone, painted over a marker colour so that untouched pixels show.
QImage paintSurface(const TkvxPage &page, const TkvxSurfacePaintOptions &options, const QSize &size,
                    const QRegion &region)
{
    QImage image(size, QImage::Format_RGB32);
    // The marker fill makes every pixel the paint skipped keep the marker colour, which the region
    // tests rely on.
    image.fill(kMarker);
    QPainter painter(&image);
    // Only pixels inside the region are painted; the other overload passes the whole image
    // rectangle.
    kvxPaintSurface(&painter, page, options, region);
    painter.end();
    return image;
}

QImage paintSurface(const TkvxPage &page, const TkvxSurfacePaintOptions &options, const QSize &size)
{
    return paintSurface(page, options, size, QRect(QPoint(0, 0), size));
}

TkvxSurfacePaintOptions bare()
{
    TkvxSurfacePaintOptions options;
    // With the grid hidden, the marks under test lie on the plain surface colour and nothing else.
    options.ShowGrid = false;
    return options;
}

// The pixels where two paints differ.
QRegion difference(const QImage &a, const QImage &b)
{
    // One 1x1 rectangle is added per differing pixel, and QRegion merges them. Both images are
    // read with a's size, so b must be at least as large.
    QRegion region;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (px(a, x, y) != px(b, x, y))
                region += QRect(x, y, 1, 1);
    return region;
}

class SurfacePaint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fonts are registered before any memo is built, so text measurement is the same on every
        // machine.
        loadTestFonts();
        page = new TkvxReportPage(&report);
        page->SetName(QStringLiteral("Page1"));
        // Paper of 80 x 60 mm with 5 mm margins; PageLayoutFromDesignPixelsMatchesThePages depends
        // on these sizes.
        page->SetPaperWidth(80);
        page->SetPaperHeight(60);
        page->SetLeftMargin(5);
        page->SetTopMargin(5);
        page->SetRightMargin(5);
        page->SetBottomMargin(5);
    }

    TkvxMemoView *memo(TkvxComponent *parent, double l, double t, double w, double h, const QString &text)
    {
        auto m = new TkvxMemoView(parent);
        // Unique names matter because CountingDecorator records painted objects by name.
        m->CreateUniqueName();
        m->SetBounds(l, t, w, h);
        m->SetText(text);
        return m;
    }

    // A view that paints nothing of its own: a full frame without colour.
    TkvxView *invisible(TkvxComponent *parent, double l, double t, double w, double h)
    {
        auto v = new TkvxView(parent);
        // The counter yields Plain1, Plain2, … so each invisible view gets its own name.
        v->SetName(QStringLiteral("Plain%1").arg(++views));
        v->SetBounds(l, t, w, h);
        // The frame has all four sides but no colour, so the view has bounds and can be selected
        // or marked while painting none of its own pixels.
        v->Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
        v->Frame()->SetColor(clNone);
        return v;
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    const QSize size{240, 180};
    int views = 0;
};

// --- Grid ---

struct LineGridCase {
    const char *Name;
    TkvxSurfaceGrid Grid;
    bool LCD;
    QList<int> Dark;    // device positions of dark lines from the surface's corner
    QList<int> Light;
    QList<int> None;    // positions without a line
    QRgb DarkColor;
    QRgb LightColor;
};

class LineGrids : public SurfacePaint, public ::testing::WithParamInterface<LineGridCase>
{
};

TEST_P(LineGrids, LinesLieAtTheirStepsInTheirColoursAtZoomOne)
{
    const LineGridCase &c = GetParam();
    TkvxSurfacePaintOptions options;
    options.GridType = c.Grid;
    options.GridLCD = c.LCD;
    const QImage image = paintSurface(*page, options, size);
    // Row 3 and column 3 lie between lines on both grids.
    for (int at : c.Dark) {
        EXPECT_EQ(px(image, at, 3), c.DarkColor) << "column " << at;
        EXPECT_EQ(px(image, 3, at), c.DarkColor) << "row " << at;
    }
    for (int at : c.Light) {
        EXPECT_EQ(px(image, at, 3), c.LightColor) << "column " << at;
        EXPECT_EQ(px(image, 3, at), c.LightColor) << "row " << at;
    }
    for (int at : c.None) {
        EXPECT_EQ(px(image, at, 3), kWhite) << "column " << at;
        EXPECT_EQ(px(image, 3, at), kWhite) << "row " << at;
    }
}

// 1 cm: a line every 5 mm (5 × 3.77953 = 18.9 pixels), dark every 10 mm; the
// millimetre lines between are not drawn. 1 inch: every 9.6 pixels, dark every inch.
const LineGridCase kLineGrids[] = {
    {"cm", sg1cm, false, {0, 38, 76, 113, 151}, {19, 57, 94, 132}, {4, 8, 11, 15, 23, 30}, 0xE8E8E8, 0xF8F8F8},
    {"cmLCD", sg1cm, true, {0, 38, 76}, {19, 57}, {4, 8}, 0xE2E2E2, 0xF2F2F2},
    {"inch", sg1in, false, {0, 96}, {10, 19, 29, 38, 86, 106}, {5, 14, 24, 91}, 0xE8E8E8, 0xF8F8F8},
    {"inchLCD", sg1in, true, {0, 96}, {10, 19}, {5, 14}, 0xE2E2E2, 0xF2F2F2},
};

// The generator turns each case's Name into the test name suffix, so a failure names its grid.
INSTANTIATE_TEST_SUITE_P(Surface, LineGrids, ::testing::ValuesIn(kLineGrids),
                         [](const auto &info) { return std::string(info.param.Name); });

struct DotGridCase {
    const char *Name;
    TkvxSurfaceGrid Grid;
    double GridX, GridY, Scale;
    int StepX, StepY;   // device step of the dots, 0 when none are shown
    QRgb Dot;
};

class DotGrids : public SurfacePaint, public ::testing::WithParamInterface<DotGridCase>
{
};

TEST_P(DotGrids, DotsOnlyWhenBothStepsExceedTwoPixels)
{
    const DotGridCase &c = GetParam();
    TkvxSurfacePaintOptions options;
    options.GridType = c.Grid;
    options.GridX = c.GridX;
    options.GridY = c.GridY;
    options.Scale = c.Scale;
    const QImage image = paintSurface(*page, options, size);
    int dots = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const QRgb p = px(image, x, y);
            // When StepX is 0, the && short-circuits before the modulo, so no division by zero
            // occurs and every pixel must be white.
            const bool onGrid = c.StepX && x % c.StepX == 0 && y % c.StepY == 0;
            EXPECT_EQ(p, onGrid ? c.Dot : kWhite) << x << "," << y;
            dots += p != kWhite;
        }
    if (c.StepX) {
        // Positions 0..59 hold 59 / step + 1 multiples of a step; pointGray gives (59/4 + 1) *
        // (59/6 + 1) = 15 * 10 = 150 dots.
        EXPECT_EQ(dots, (59 / c.StepX + 1) * (59 / c.StepY + 1));
    }
}

// Device step is the grid value times Scale: charZoomed has 2 * 2 = 4 across and 3 * 2 = 6 down.
// zoomedOutTooDense has 4 * 0.5 = 2 and tooDenseAcross has 2 * 1 = 2; neither exceeds two pixels,
// so no dots are drawn.
const DotGridCase kDotGrids[] = {
    {"pointGray", sg1pt, 4, 6, 1, 4, 6, 0x808080},
    {"charZoomed", sgChar, 2, 3, 2, 4, 6, 0x808080},
    {"dialogBlack", sgDialog, 4, 4, 1, 4, 4, 0x000000},
    {"tooDenseAcross", sg1pt, 2, 8, 1, 0, 0, 0},
    {"tooDenseDown", sgChar, 8, 2, 1, 0, 0, 0},
    {"zoomedOutTooDense", sgDialog, 4, 4, 0.5, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Surface, DotGrids, ::testing::ValuesIn(kDotGrids),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(SurfacePaint, NoGridLeavesTheSurfaceInItsColour)
{
    TkvxSurfacePaintOptions options;
    // The value is in the template's 0x00BBGGRR order; rgbOf gives the pixel it must paint.
    options.Color = 0x80FFFF;   // light yellow
    // The grid is hidden in two ways: type sgNone with ShowGrid on, or a real grid type with
    // ShowGrid off.
    for (auto [grid, shown] : {std::pair{sgNone, true}, std::pair{sg1cm, false}}) {
        options.GridType = grid;
        options.ShowGrid = shown;
        const QImage image = paintSurface(*page, options, size);
        for (int y = 0; y < size.height(); y += 7)
            for (int x = 0; x < size.width(); x += 7)
                ASSERT_EQ(px(image, x, y), rgbOf(0x80FFFF)) << x << "," << y;
    }
}

// --- The sheet ---

TEST_F(SurfacePaint, SheetIsPaintedInItsColourWithItsEdgesAndThePrintableArea)
{
    QImage image(100, 80, QImage::Format_RGB32);
    image.fill(kMarker);
    QPainter painter(&image);
    // Sheet size 100 x 80, printable area at (10, 12) of 70 x 50 pixels, and the sheet colour.
    kvxPaintSheet(&painter, QSize(100, 80), QRect(10, 12, 70, 50), 0xF0F0F0);
    painter.end();
    EXPECT_EQ(px(image, 50, 40), 0xF0F0F0u);
    // A 0x505050 rectangle, its right and bottom edges drawn again.
    for (auto [x, y] : {std::pair{0, 40}, {50, 0}, {98, 40}, {99, 40}, {50, 78}, {50, 79}})
        EXPECT_EQ(px(image, x, y), 0x505050u) << x << "," << y;
    // Grey corners at the upper right and the lower left.
    EXPECT_EQ(px(image, 99, 0), 0x808080u);
    EXPECT_EQ(px(image, 0, 79), 0x808080u);
    // The printable area dotted in silver one pixel outside: every other pixel.
    for (int y = 12; y < 60; ++y) {
        // The dotted edge alternates, so each pixel on column 9 is silver or the sheet colour and
        // differs from the one below it.
        const QRgb left = px(image, 9, y);
        EXPECT_TRUE(left == 0xC0C0C0u || left == 0xF0F0F0u);
        EXPECT_NE(left, px(image, 9, y + 1)) << y;
    }
    EXPECT_EQ(px(image, 10, 20), 0xF0F0F0u);
}

TEST_F(SurfacePaint, PageLayoutFromDesignPixelsMatchesThePages)
{
    // A non-round zoom such as 1.37 exposes any rounding difference between the two ways of
    // building the layout.
    for (double zoom : {0.5, 1.0, 1.37, 2.0}) {
        const TkvxPageLayout fromPage = kvxPageLayout(page, zoom);
        // The page's sizes in design pixels at 3.77953 per mm: 80 mm gives 302, 60 mm gives 227
        // and 5 mm gives 19.
        const TkvxPageLayout given = kvxPageLayout(302, 227, QMargins(19, 19, 19, 19), zoom);
        EXPECT_EQ(fromPage.Sheet, given.Sheet);
        EXPECT_EQ(fromPage.Surface, given.Surface);
    }
}

// --- Selection grips ---

TEST(SurfaceGrips, SideFollowsTheZoom)
{
    // The side is 3 below zoom 0.7, 5 from 0.7 through 1.7, and 7 above 1.7; the cases sit on both
    // sides of each boundary.
    const std::pair<double, int> cases[] = {{0.25, 3}, {0.5, 3}, {0.69, 3}, {0.7, 5}, {1, 5}, {1.7, 5}, {1.71, 7}, {2, 7}, {4, 7}};
    for (auto [scale, side] : cases)
        EXPECT_EQ(kvxSelectionHandleSide(scale), side) << scale;
}

struct GripCase {
    double Scale;
    int Side;
};

class Grips : public SurfacePaint, public ::testing::WithParamInterface<GripCase>
{
};

TEST_P(Grips, SquaresOfTheSideInXorAtTheCornersAndEdgeMiddles)
{
    const GripCase &c = GetParam();
    TkvxView *view = invisible(page, 20, 24, 40, 30);
    auto line = new TkvxLineView(page);
    line->CreateUniqueName();
    // A horizontal line with height 0 that runs from (10, 70) to (60, 70).
    line->SetBounds(10, 70, 50, 0);
    kvxPrepareDesignView(page, 0);

    TkvxSurfacePaintOptions options;
    options.Scale = c.Scale;
    // Paint without a selection; its difference from a paint with one is exactly the grips.
    const QImage plain = paintSurface(*page, options, size);

    auto gripAt = [&](const QRegion &diff, double x, double y) {
        // The centre is rounded as the painter rounds. The 11 x 11 box around it holds the largest
        // grip (7) with room to spare, and an empty result means there is no grip there.
        const QPoint centre(int(kvxRound(x * c.Scale)), int(kvxRound(y * c.Scale)));
        return diff.intersected(QRect(centre - QPoint(5, 5), QSize(11, 11))).boundingRect();
    };
    // Centred on the grip point: side 5 spans -2..2, side 3 spans -1..1 and side 7 spans -3..3.
    const QRect expected(-(c.Side / 2), -(c.Side / 2), c.Side, c.Side);
    auto expectGrip = [&](const QRegion &diff, double x, double y) {
        const QPoint centre(int(kvxRound(x * c.Scale)), int(kvxRound(y * c.Scale)));
        EXPECT_EQ(gripAt(diff, x, y), expected.translated(centre)) << x << "," << y;
        // XOR flips every pixel it covers: the whole square differs.
        EXPECT_EQ(diff.intersected(expected.translated(centre)), QRegion(expected.translated(centre)));
    };

    // Alone: four corners and four edge middles.
    options.Selection = {view};
    options.SingleSelection = true;
    QRegion diff = difference(plain, paintSurface(*page, options, size));
    // Nine points on the view's corners, edge middles and centre. The middles are 40 = 20 + 40/2
    // and 39 = 24 + 30/2, and the centre itself is skipped.
    for (double x : {20.0, 40.0, 60.0})
        for (double y : {24.0, 39.0, 54.0})
            if (x != 40 || y != 39)
                expectGrip(diff, x, y);
    // The view's centre gets no grip.
    EXPECT_TRUE(gripAt(diff, 40, 39).isEmpty());

    // In a group: corners only.
    options.SingleSelection = false;
    diff = difference(plain, paintSurface(*page, options, size));
    for (auto [x, y] : {std::pair{20.0, 24.0}, {60.0, 24.0}, {20.0, 54.0}, {60.0, 54.0}})
        expectGrip(diff, x, y);
    // With more than one object selected, edge-middle grips are left out.
    EXPECT_TRUE(gripAt(diff, 40, 24).isEmpty());
    EXPECT_TRUE(gripAt(diff, 20, 39).isEmpty());

    // A line: its two ends, even alone.
    options.Selection = {line};
    options.SingleSelection = true;
    diff = difference(plain, paintSurface(*page, options, size));
    // A line's grips sit on its two ends, (10, 70) and (60, 70), and not at its middle.
    expectGrip(diff, 10, 70);
    expectGrip(diff, 60, 70);
    EXPECT_TRUE(gripAt(diff, 35, 70).isEmpty());

    // While the mouse button is held there are none.
    options.ShowSelection = false;
    // With ShowSelection off, the selected paint is identical to the baseline.
    EXPECT_TRUE(difference(plain, paintSurface(*page, options, size)).isEmpty());
}

// The names come out as zoom50, zoom100 and zoom200.
INSTANTIATE_TEST_SUITE_P(Surface, Grips, ::testing::Values(GripCase{0.5, 3}, GripCase{1, 5}, GripCase{2, 7}),
                         [](const auto &info) { return "zoom" + std::to_string(int(info.param.Scale * 100)); });

// --- Marks of objects ---

TEST_F(SurfacePaint, EventHandlersShowARedWedgeInTheCaptionStripOfBands)
{
    TkvxView *view = invisible(page, 20, 100, 40, 30);
    // A non-empty handler name on the view is what produces the wedge checked below.
    view->SetOnBeforePrint(QStringLiteral("View1OnBeforePrint"));
    auto band = new TkvxReportTitle(page);
    band->SetName(QStringLiteral("ReportTitle1"));
    band->SetBounds(0, 30, 100, 40);
    band->SetOnAfterCalcHeight(QStringLiteral("ReportTitle1OnAfterCalcHeight"));
    kvxPrepareDesignView(page, kvxBandCaptionHeight);
    TkvxSurfacePaintOptions options = bare();
    const QImage image = paintSurface(*page, options, size);

    auto wedgeAt = [&](int x, int y) {
        // The wedge is a triangle whose rows are 7, 5, 3 and 1 pixels long, each row one pixel
        // lower and one pixel further right. The pixels just before and just after each row must
        // not be red.
        const int lengths[] = {7, 5, 3, 1};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NE(px(image, x + k - 1, y + k), 0xFF0000u) << "row " << k;
            for (int i = 0; i < lengths[k]; ++i)
                EXPECT_EQ(px(image, x + k + i, y + k), 0xFF0000u) << "row " << k << " pixel " << i;
            EXPECT_NE(px(image, x + k + lengths[k], y + k), 0xFF0000u) << "row " << k;
        }
    };
    // 2 right of and 1 below the corner.
    wedgeAt(22, 101);
    // A horizontal band's goes up by the caption height, into its strip: 31 - 18.9.
    wedgeAt(2, 12);
}

// --- Lines across the surface ---

TEST_F(SurfacePaint, ColumnsGuidesIndicatorsAndAlignmentSegments)
{
    TkvxSurfacePaintOptions options = bare();
    // Columns are in millimetres; 20 mm is 75.6 pixels, drawn at column 76.
    options.Columns = {0, 20};          // 20 mm: 75.6 pixels
    options.HGuides = {50};
    // A vertical guide at 120.4 is drawn on column 120.
    options.VGuides = {120.4};
    options.VIndicator = 30;
    options.HIndicator = 141;
    // A horizontal segment from (10, 160) to (90, 160), drawn only between its ends, as the checks
    // on 9 and 91 show.
    options.VirtualGuides = {TkvxRect{10, 160, 90, 160}};
    const QImage image = paintSurface(*page, options, size);
    const QRgb guide = rgbOf(0xFFCC00);
    EXPECT_EQ(px(image, 0, 100), kWhite);          // the column at 0 is not drawn
    EXPECT_EQ(px(image, 76, 100), 0xC0C0C0u);
    EXPECT_EQ(px(image, 5, 50), guide);
    EXPECT_EQ(px(image, 230, 50), guide);
    EXPECT_EQ(px(image, 5, 51), kWhite);
    EXPECT_EQ(px(image, 120, 5), guide);
    EXPECT_EQ(px(image, 120, 175), guide);
    // Indicator lines: silver dots in XOR, so dark on white.
    int dots = 0;
    for (int y = 0; y < 40; ++y) {
        const QRgb p = px(image, 30, y);
        // XOR of silver 0xC0C0C0 with white 0xFFFFFF gives 0x3F3F3F; on every other pixel this
        // yields 20 dots out of 40.
        EXPECT_TRUE(p == kWhite || p == 0x3F3F3Fu) << y;
        dots += p == 0x3F3F3Fu;
    }
    EXPECT_EQ(dots, 20);
    dots = 0;
    for (int x = 0; x < 40; ++x)
        dots += px(image, x, 141) == 0x3F3F3Fu;
    EXPECT_EQ(dots, 20);
    EXPECT_EQ(px(image, 10, 160), guide);
    EXPECT_EQ(px(image, 90, 160), guide);
    EXPECT_EQ(px(image, 9, 160), kWhite);
    EXPECT_EQ(px(image, 91, 160), kWhite);

    // Guides hidden; the indicator lines stay, they belong to the rulers.
    options.ShowGuides = false;
    // Hiding guides removes the horizontal and vertical guides but leaves the columns, checked at
    // (76, 100).
    const QImage hidden = paintSurface(*page, options, size);
    EXPECT_EQ(px(hidden, 5, 50), kWhite);
    EXPECT_EQ(px(hidden, 120, 5), kWhite);
    EXPECT_EQ(px(hidden, 76, 100), 0xC0C0C0u);
}

TEST_F(SurfacePaint, RubberBandInsertionPreviewAndLineStart)
{
    TkvxSurfacePaintOptions options = bare();
    options.Scale = 2;
    // The points are given bottom-right first. The checks expect the band outline on 40..100 by
    // 30..90, where a 61-pixel edge dotted on every other pixel has 30 or 31 dots.
    options.RubberBand = QRect(QPoint(100, 90), QPoint(40, 30));   // dragged up and left
    // At Scale 2 these design pixels land on device 120..160 by 20..40.
    options.InsertionPreview = TkvxRect{60, 10, 80, 20};             // design pixels: 120..160, 20..40
    options.LineStart = TkvxPoint{10, 70};                           // at (20, 140)
    const QImage image = paintSurface(*page, options, size);

    // The rubber band: dotted silver in XOR, on every other pixel of its outline.
    int dots = 0;
    for (int x = 40; x <= 100; ++x) {
        const QRgb p = px(image, x, 30);
        EXPECT_TRUE(p == kWhite || p == 0x3F3F3Fu);
        dots += p == 0x3F3F3Fu;
    }
    EXPECT_GE(dots, 30);
    EXPECT_LE(dots, 31);
    EXPECT_EQ(px(image, 70, 60), kWhite);
    EXPECT_EQ(px(image, 70, 29), kWhite);

    // The insertion rectangle: dotted black.
    dots = 0;
    for (int y = 20; y <= 40; ++y)
        dots += px(image, 120, y) == kBlack;
    EXPECT_GE(dots, 10);
    EXPECT_LE(dots, 11);
    // Only the outline is drawn; the inside stays white.
    EXPECT_EQ(px(image, 140, 30), kWhite);

    // The line start: a small cross, its centre included.
    for (int d = -2; d <= 2; ++d) {
        EXPECT_EQ(px(image, 20 + d, 140), kBlack) << d;
        EXPECT_EQ(px(image, 20, 140 + d), kBlack) << d;
    }
    // A diagonal neighbour and a pixel past the end of an arm stay white.
    EXPECT_EQ(px(image, 21, 141), kWhite);
    EXPECT_EQ(px(image, 23, 140), kWhite);
}

// --- Region painting ---

// Counts the objects painted, through the in-place editors' hook every view and band calls.
class CountingDecorator : public TkvxPaintDecorator
{
public:
    void DrawCustomEditor(const TkvxComponent &object, QPainter *, const QRect &) const override
    {
        // The hook is a const method, so the set is mutable to record the name of each object
        // painted.
        painted.insert(object.Name());
    }
    mutable QSet<QString> painted;
};

TEST_F(SurfacePaint, ARegionPaintSkipsObjectsOutsideIt)
{
    auto band = new TkvxMasterData(page);
    band->SetName(QStringLiteral("MasterData1"));
    band->SetBounds(0, 20, 100, 100);
    TkvxMemoView *near = memo(band, 10, 10, 40, 20, QStringLiteral("near"));
    // Placed at x 150 inside a band 100 wide, the far memo lies outside its band.
    TkvxMemoView *far = memo(band, 150, 60, 40, 20, QStringLiteral("far"));
    kvxPrepareDesignView(page, kvxBandCaptionHeight);
    CountingDecorator decorator;
    TkvxSurfacePaintOptions options;
    options.Decorator = &decorator;

    paintSurface(*page, options, size);
    EXPECT_TRUE(decorator.painted.contains(near->Name()));
    EXPECT_TRUE(decorator.painted.contains(far->Name()));

    // A region around the near object only: the band under it is painted, the far object is not.
    decorator.painted.clear();
    // The region covers only the near memo and the band around it.
    const QImage image = paintSurface(*page, options, size, QRect(5, 25, 30, 30));
    EXPECT_TRUE(decorator.painted.contains(near->Name()));
    EXPECT_TRUE(decorator.painted.contains(band->Name()));
    EXPECT_FALSE(decorator.painted.contains(far->Name()));
    // Nothing outside the region is touched, the grid included.
    EXPECT_EQ(px(image, 4, 30), kMarker);
    EXPECT_EQ(px(image, 38, 30), kMarker);
    EXPECT_EQ(px(image, 160, 100), kMarker);
    EXPECT_NE(px(image, 5, 25), kMarker);

    // Touching the far object's frame is enough.
    decorator.painted.clear();
    // A 4 x 4 region starting at x 190, where the far memo's right edge lies (150 + 40), is enough
    // for it to be painted.
    paintSurface(*page, options, size, QRect(190, 100, 4, 4));
    EXPECT_TRUE(decorator.painted.contains(far->Name()));
    EXPECT_FALSE(decorator.painted.contains(near->Name()));
}

// Whatever part is repainted looks as it does in a full paint: nothing an
// object, its frame, shadow, arrows or marks paint lies outside its bounds.
TEST_F(SurfacePaint, RegionPaintsMatchTheFullPaintPixelForPixel)
{
    auto band = new TkvxMasterData(page);
    band->SetName(QStringLiteral("MasterData1"));
    band->SetBounds(0, 40, 100, 90);
    band->SetOnBeforePrint(QStringLiteral("MasterData1OnBeforePrint"));
    TkvxMemoView *framed = memo(band, 8, 6, 50, 22, QStringLiteral("框 framed"));
    framed->Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
    framed->Frame()->SetWidth(3);
    framed->Frame()->SetStyle(fsDouble);
    framed->Frame()->SetDropShadow(true);
    framed->SetOnAfterPrint(QStringLiteral("Memo1OnAfterPrint"));
    TkvxMemoView *plain = memo(band, 70, 40, 60, 18, QStringLiteral("plain text"));
    plain->SetAncestor(true);
    auto arrow = new TkvxLineView(band);
    arrow->CreateUniqueName();
    arrow->SetBounds(20, 50, 80, 30);
    arrow->SetDiagonal(true);
    arrow->SetArrowStart(true);
    arrow->SetArrowEnd(true);
    arrow->SetArrowSolid(true);
    arrow->Frame()->SetWidth(2);
    auto shape = new TkvxShapeView(band);
    shape->CreateUniqueName();
    shape->SetBounds(140, 5, 30, 30);
    shape->SetShape(skEllipse);
    // Marks larger than their objects: an event wedge and the inherited picture.
    TkvxView *tiny = invisible(band, 180, 20, 3, 2);
    tiny->SetOnPreviewClick(QStringLiteral("TinyOnPreviewClick"));
    TkvxView *inherited = invisible(band, 180, 50, 4, 4);
    inherited->SetAncestor(true);
    kvxPrepareDesignView(page, kvxBandCaptionHeight);
    const QList<const TkvxReportComponent *> objects = {framed, plain, arrow, shape, tiny, inherited};

    // Each zoom is paired with a different grid, so grid lines and dots are both compared at
    // fractional scales.
    for (auto [zoom, grid] : {std::pair{1.0, sg1in}, {1.5, sg1pt}, {0.75, sg1cm}}) {
        TkvxSurfacePaintOptions options;
        options.Scale = zoom;
        options.GridType = grid;
        options.GridX = options.GridY = 2.5;
        options.Selection = {framed, static_cast<const TkvxReportComponent *>(arrow)};
        options.SingleSelection = false;
        options.HGuides = {33.3};
        options.VGuides = {61};
        options.VIndicator = 44;
        options.HIndicator = 101;
        options.RubberBand = QRect(13, 17, 60, 50);
        const QSize large(320, 240);
        const QImage full = paintSurface(*page, options, large);
        // Fixed regions of assorted sizes, including thin strips and ones that cut through
        // objects.
        QList<QRect> regions = {QRect(0, 0, 17, 23),     QRect(10, 30, 45, 41), QRect(60, 60, 7, 90),
                                QRect(100, 120, 100, 40), QRect(200, 1, 60, 80), QRect(1, 150, 300, 3)};
        // Thin strips just outside each object's rectangle, where only its
        // frame, shadow, arrows and marks can reach.
        for (const TkvxReportComponent *object : objects) {
            // Design to device positions, rounded the same way as in the grip test.
            auto at = [&](double v) { return int(kvxRound(v * zoom)); };
            const int l = at(object->AbsLeft()), t = at(object->AbsTop());
            const int r = at(object->AbsLeft() + object->Width()), b = at(object->AbsTop() + object->Height());
            // Three-pixel strips at 2 and 5 pixels outside each side. They overhang the ends by 8
            // and extend 24 past the near end, so corners are covered too.
            for (int d : {2, 5})
                regions += {QRect(l - d - 2, t - 8, 3, b - t + 24), QRect(r + d, t - 8, 3, b - t + 24),
                            QRect(l - 8, t - d - 2, r - l + 24, 3), QRect(l - 8, b + d, r - l + 24, 3)};
        }
        for (const QRect &rect : regions) {
            const QImage part = paintSurface(*page, options, large, rect);
            for (int y = 0; y < large.height(); ++y)
                for (int x = 0; x < large.width(); ++x)
                    ASSERT_EQ(px(part, x, y), rect.contains(x, y) ? px(full, x, y) : kMarker)
                        << "zoom " << zoom << " region " << rect.x() << "," << rect.y() << " " << rect.width() << "x"
                        << rect.height() << " at " << x << "," << y;
        }
    }
}

TEST_F(SurfacePaint, UpdatesDisabledPaintsOnlyTheBackgroundAndGrid)
{
    // A fully framed memo, so its left edge makes (10, 20) black when objects are painted.
    memo(page, 10, 10, 40, 20, QStringLiteral("text"))->Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
    kvxPrepareDesignView(page, 0);
    TkvxSurfacePaintOptions options;
    const QImage shown = paintSurface(*page, options, size);
    options.PaintObjects = false;
    const QImage hidden = paintSurface(*page, options, size);
    EXPECT_EQ(px(shown, 10, 20), kBlack);
    EXPECT_EQ(px(hidden, 10, 20), kWhite);
    TkvxSurfacePaintOptions noObjects;
    const QList<TkvxComponent *> none;
    noObjects.Objects = &none;
    // An empty object list yields the same image as turning PaintObjects off.
    EXPECT_EQ(paintSurface(*page, noObjects, size), hidden);
}

// --- Only reading ---

struct ChangeCounter : TkvxTreeObserver {
    void ComponentRemoved(TkvxComponent *) override { ++removed; }
    void PropertyChanged(TkvxComponent *, const QString &) override { ++changed; }
    int removed = 0;
    int changed = 0;
};

TEST_F(SurfacePaint, PaintingLeavesTheModelAsItWas)
{
    auto band = new TkvxMasterData(page);
    band->SetName(QStringLiteral("MasterData1"));
    band->SetBounds(0, 40, 100, 90);
    band->SetOnBeforePrint(QStringLiteral("MasterData1OnBeforePrint"));
    TkvxMemoView *text = memo(band, 8, 6, 50, 22, QStringLiteral("[Date] 日期"));
    auto line = new TkvxLineView(band);
    line->CreateUniqueName();
    line->SetBounds(10, 50, 80, 0);
    page->HGuides()->Add(QStringLiteral("33"));
    page->SetColumns(2);
    kvxPrepareDesignView(page, kvxBandCaptionHeight);
    // The saved bytes are a snapshot of the whole report, compared after all paints.
    const QByteArray before = kvxSaveToBytes(&report);
    ChangeCounter counter;
    // The observer is attached only after setup, so it counts only changes made while painting.
    report.AddTreeObserver(&counter);

    for (TkvxSurfaceGrid grid : {sg1pt, sg1cm, sg1in, sgDialog, sgChar, sgNone})
        for (double zoom : {0.5, 1.0, 2.0}) {
            TkvxSurfacePaintOptions options;
            kvxTakePageLines(*page, options);
            options.GridType = grid;
            options.Scale = zoom;
            options.Selection = {text, static_cast<const TkvxReportComponent *>(line), band};
            options.InsertionPreview = TkvxRect{1, 2, 30, 40};
            options.LineStart = TkvxPoint{5, 5};
            options.InsertionLine = TkvxRect{5, 5, 50, 60};
            options.VirtualGuides = {TkvxRect{0, 10, 100, 10}};
            paintSurface(*page, options, size);
            // Every combination also paints a region, so partial paints are checked for side
            // effects as well.
            paintSurface(*page, options, size, QRect(10, 10, 50, 50));
        }
    EXPECT_EQ(kvxSaveToBytes(&report), before);
    EXPECT_EQ(counter.changed, 0);
    EXPECT_EQ(counter.removed, 0);
    EXPECT_FALSE(report.Modified());
    // The counter is a local and the fixture's report outlives it, so it must be detached before
    // the test ends.
    report.RemoveTreeObserver(&counter);
}

// Numbers the surface cannot show do not reach the painter as pixels.
TEST_F(SurfacePaint, UnshowableNumbersPaintNothingOfThem)
{
    TkvxSurfacePaintOptions options = bare();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN and infinite values are passed for guides, columns, virtual guides, the preview and the
    // line start.
    options.HGuides = {nan, inf};
    options.VGuides = {-inf};
    options.Columns = {nan};
    options.VirtualGuides = {TkvxRect{0, nan, 10, 10}};
    options.InsertionPreview = TkvxRect{0, 0, inf, 10};
    options.LineStart = TkvxPoint{nan, 0};
    const QImage image = paintSurface(*page, options, size);
    // The whole image must be white, meaning none of these marks drew a single pixel.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            ASSERT_EQ(px(image, x, y), kWhite) << x << "," << y;

    options.ShowGrid = true;
    options.GridType = sg1pt;
    options.GridX = nan;
    // A grid with a NaN step, or a NaN scale, paints the same as having no grid at all.
    EXPECT_EQ(paintSurface(*page, options, size), image);
    options.GridType = sg1cm;
    options.Scale = nan;
    EXPECT_EQ(paintSurface(*page, options, size), image);
}

} // namespace
