/*
 * Tests for the designer's unit helpers and zoom helpers. On the unit side they cover unit names,
 * grid steps and default object sizes, millimetre conversion both ways, the units cycle on a
 * double click, and the position readout. On the zoom side they cover clamping and percent text,
 * parsing typed scales, page-width and whole-page fits, Ctrl+wheel steps, and the wheel
 * accumulator. Character units work in whole cells of 9.6 by 17 pixels, and 1 mm is 3.77953
 * pixels. The included strings header supplies kvxTestLoadStrings, which must run before the unit
 * names are looked up.
 */
#include "tests/designer/core/commands/form_logic_strings.h"

#include "designer/core/document/kvxDesignerUnits.h"
#include "designer/core/commands/kvxZoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Tolerance for comparing computed doubles with the hand-written expectations.
constexpr double eps = 1e-9;

// ---- Units ----

struct UnitsRow {
    TkvxDesignerUnits units;
    const char *key;
    const char *text;
    TkvxGridType grid;
    double stepX, stepY;
    // Default object sizes: 2.5 × 0.5 cm in cm units (94.48825 × 18.89765 px), 1 × 0.2 in, 80 × 16
    // px, and 10 cells by 1 line.
    double defaultW, defaultH;
};

// Grid sizes 0.1 cm, 0.1 in and 4 px.
const UnitsRow unitsRows[] = {
    {duCM, "dsCm", "厘米", gt1cm, 3.77953, 3.77953, 94.48825, 18.89765},
    {duInches, "dsInch", "英寸", gt1in, 9.6, 9.6, 96, 19.2},
    {duPixels, "dsPix", "像素", gt1pt, 4, 4, 80, 16},
    {duChars, "dsChars", "字符", gtChar, 9.6, 17, 96, 17},
};

TEST(DesignerUnits, NameGridAndDefaultSizePerUnit)
{
    kvxTestLoadStrings();
    for (const UnitsRow &r : unitsRows) {
        SCOPED_TRACE(r.key);
        // Loads the strings table that kvxUnitsText reads its names from.
        EXPECT_EQ(kvxUnitsResourceKey(r.units), QLatin1String(r.key));
        EXPECT_EQ(kvxUnitsText(r.units), QString::fromUtf8(r.text));
        // Grid sizes 0.1 cm, 0.1 in and 4 px. For example, 0.1 cm gives a step of 3.77953 px and
        // 0.1 in gives 9.6 px. Character cells ignore all three sizes.
        const TkvxUnitsGrid g = kvxUnitsGrid(r.units, 0.1, 0.1, 4);
        EXPECT_EQ(g.Type, r.grid);
        EXPECT_NEAR(g.StepX, r.stepX, eps);
        EXPECT_NEAR(g.StepY, r.stepY, eps);
        const TkvxPoint size = kvxGetDefaultObjectSize(r.units);
        EXPECT_NEAR(size.X, r.defaultW, eps);
        EXPECT_NEAR(size.Y, r.defaultH, eps);
    }
}

TEST(DesignerUnits, GridStepsFollowTheirOwnGridSize)
{
    // Each unit uses only its own grid-size argument; the 9s are ignored values that would show up
    // if the wrong one were used.
    EXPECT_NEAR(kvxUnitsGrid(duCM, 0.5, 9, 9).StepX, 0.5 * kv1cm, eps);
    EXPECT_NEAR(kvxUnitsGrid(duInches, 9, 0.25, 9).StepY, 24, eps);
    EXPECT_NEAR(kvxUnitsGrid(duPixels, 9, 9, 8).StepX, 8, eps);
    // Character cells do not depend on any grid size.
    EXPECT_NEAR(kvxUnitsGrid(duChars, 9, 9, 9).StepX, kv1CharX, eps);
}

struct MmRow {
    TkvxDesignerUnits units;
    double mm;
    bool horizontal;
    double units_;
};

const MmRow mmRows[] = {
    {duCM, 25, true, 2.5},
    {duCM, 25, false, 2.5},
    {duInches, 25.4, true, 1},
    {duPixels, 25.4, false, 96},
    // 10 mm is 3.94 cells across and 2.22 down: whole cells.
    {duChars, 10, true, 4},
    {duChars, 10, false, 2},
};

TEST(DesignerUnits, MillimetresToUnits)
{
    for (const MmRow &r : mmRows) {
        SCOPED_TRACE(testing::Message() << r.units << " " << r.mm << " " << r.horizontal);
        EXPECT_NEAR(kvxMmToUnits(r.units, r.mm, r.horizontal), r.units_, eps);
    }
}

struct ToMmRow {
    TkvxDesignerUnits units;
    double value;
    bool horizontal;
    double mm;
};

const ToMmRow toMmRows[] = {
    {duCM, 2.5, true, 25},
    {duInches, 1, false, 25.4},
    {duPixels, 96, true, 25.4},
    {duChars, 4, true, 4 * 9.6 / 3.77953},
    // A part cell counts as the nearest whole one.
    {duChars, 3.6, true, 4 * 9.6 / 3.77953},
    {duChars, 2, false, 2 * 17 / 3.77953},
};

TEST(DesignerUnits, UnitsToMillimetres)
{
    for (const ToMmRow &r : toMmRows) {
        SCOPED_TRACE(testing::Message() << r.units << " " << r.value);
        EXPECT_NEAR(kvxUnitsToMm(r.units, r.value, r.horizontal), r.mm, eps);
    }
    // Away from character cells the two are exact inverses.
    for (TkvxDesignerUnits u : {duCM, duInches, duPixels})
        for (double mm : {0.0, 3.3, 210.0, -7.5})
            EXPECT_NEAR(kvxUnitsToMm(u, kvxMmToUnits(u, mm, true), true), mm, eps);
}

struct CycleRow {
    TkvxDesignerUnits from;
    TkvxGridType grid;
    TkvxDesignerUnits to;
};

// Expected cycle: cm to inches to pixels to cm, which also happens with no grid. Character units
// and the dialog and character grids stop the cycle.
const CycleRow cycleRows[] = {
    {duCM, gt1cm, duInches},
    {duInches, gt1in, duPixels},
    {duPixels, gt1pt, duCM},
    // Characters are never reached and never left this way.
    {duChars, gtChar, duChars},
    {duChars, gt1cm, duChars},
    // Dialog and character grids keep the units.
    {duPixels, gtDialog, duPixels},
    {duCM, gtChar, duCM},
    {duPixels, gtNone, duCM},
};

TEST(DesignerUnits, DoubleClickCycle)
{
    for (const CycleRow &r : cycleRows) {
        SCOPED_TRACE(testing::Message() << r.from << " grid " << r.grid);
        EXPECT_EQ(kvxNextUnits(r.from, r.grid), r.to);
    }
}

struct PositionRow {
    TkvxDesignerUnits units;
    bool scaling;
    TkvxRect in;
    TkvxRect out;
};

// Left and Top are positions, Right and Bottom are sizes, and each is divided along its own axis.
// In characters the result is truncated toward zero: 192 / 17 = 11.3 gives 11, and -20 / 9.6 =
// -2.08 gives -2. This differs from kvxMmToUnits, which rounds.
const PositionRow positionRows[] = {
    {duCM, false, {96, 192, 48, 9.6}, {2.54, 5.08, 1.27, 0.254}},
    {duInches, false, {96, 192, 48, 9.6}, {1, 2, 0.5, 0.1}},
    {duPixels, false, {96, 192, 48, 9.6}, {96, 192, 48, 9.6}},
    // Whole cells, truncated toward zero: 192 / 17 = 11.3, -20 / 9.6 = -2.08.
    {duChars, false, {96, 192, 48, 9.6}, {10, 11, 5, 0}},
    {duChars, false, {-20, -20, 0, 0}, {-2, -1, 0, 0}},
    // Scale factors stay as they are, also in character units.
    {duCM, true, {96, 192, 1.5, 0.8}, {2.54, 5.08, 1.5, 0.8}},
    {duChars, true, {100, 100, 1.5, 0.75}, {10, 5, 1.5, 0.75}},
};

TEST(DesignerUnits, PositionReportInDisplayUnits)
{
    for (const PositionRow &r : positionRows) {
        SCOPED_TRACE(testing::Message() << r.units << " scaling " << r.scaling << " left " << r.in.Left);
        const TkvxRect o = kvxPositionToUnits(r.in, r.units, r.scaling);
        EXPECT_NEAR(o.Left, r.out.Left, eps);
        EXPECT_NEAR(o.Top, r.out.Top, eps);
        EXPECT_NEAR(o.Right, r.out.Right, eps);
        EXPECT_NEAR(o.Bottom, r.out.Bottom, eps);
    }
}

// ---- Zoom ----

TEST(Zoom, ClampAndText)
{
    struct Row {
        double in;
        double scale;
        const char *text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Non-positive and NaN input becomes 1, and 25 is capped at 20. 0.125 stays as it is, so the
    // clamp's lower bound lies below 12.5%.
    const Row rows[] = {
        {0, 1, "100%"},
        {25, 20, "2000%"},
        {20, 20, "2000%"},
        {1.5, 1.5, "150%"},
        {0.3, 0.3, "30%"},
        // Halves go to the even percentage.
        {0.125, 0.125, "12%"},
        {0.375, 0.375, "38%"},
        {-2, 1, "100%"},
        {nan, 1, "100%"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.in);
        const double s = kvxClampScale(r.in);
        EXPECT_DOUBLE_EQ(s, r.scale);
        EXPECT_EQ(kvxScaleText(s), QLatin1String(r.text));
    }
}

TEST(Zoom, TypedScaleText)
{
    struct Row {
        const char *text;
        std::optional<double> scale;
    };
    // Spaces are dropped, a single percent sign may stand anywhere, and the number is divided by
    // 100. A comma reads as a decimal point in "12,5" but as grouping in "2,000" and "12,500".
    // Empty, non-numeric, zero, negative and doubled-percent input all yield no value.
    const Row rows[] = {
        {" 7 5 %", 0.75},
        {"75%", 0.75},
        {"150", 1.5},
        {"12,5%", 0.125},
        {"12.5", 0.125},
        {"1 000", 10},
        // Thousands grouped with a comma, as the user's numbers are written.
        {"2,000 %", 20},
        {"12,500%", 125},
        {"66 %", 0.66},
        {"1 %", 0.01},
        {"%50", 0.5},
        {"", std::nullopt},
        {"  % ", std::nullopt},
        {"abc", std::nullopt},
        // Only the first percent sign goes.
        {"75%%", std::nullopt},
        {"-50%", std::nullopt},
        {"0", std::nullopt},
        {"0,0%", std::nullopt},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        const std::optional<double> s = kvxParseScaleText(QString::fromUtf8(r.text));
        // ASSERT keeps the row from dereferencing an empty optional when the two disagree.
        ASSERT_EQ(s.has_value(), r.scale.has_value());
        if (s) {
            EXPECT_DOUBLE_EQ(*s, *r.scale);
        }
    }
}

TEST(Zoom, PageWidthAndWholePage)
{
    // A4 at 96 pixels per inch: 793.7 x 1122.5 design pixels.
    EXPECT_EQ(kvxPageWidthPercent(833.7, 793.7), 100);
    EXPECT_EQ(kvxPageWidthPercent(437, 793.7), 50);
    // The whole page rounds the paper to 794 x 1122 first.
    EXPECT_EQ(kvxWholePagePercent(814, 1143, 793.7, 1122.5), 100);
    EXPECT_EQ(kvxWholePagePercent(1000, 581, 793.7, 1122.5), 50);
    EXPECT_EQ(kvxWholePagePercent(417, 2000, 793.7, 1122.5), 50);
    // Nothing sensible to show: no paper, or a box smaller than its margin.
    EXPECT_FALSE(kvxPageWidthPercent(800, 0));
    EXPECT_FALSE(kvxPageWidthPercent(30, 793.7));
    EXPECT_FALSE(kvxWholePagePercent(800, 800, 793.7, 0.2));
    EXPECT_FALSE(kvxWholePagePercent(15, 800, 793.7, 1122.5));
    // A tiny page in a big box is held to the largest zoom.
    EXPECT_EQ(kvxPageWidthPercent(100040, 10), 2000);
}

TEST(Zoom, CtrlWheelSteps)
{
    struct Row {
        double scale;
        int notches;
        double result;
    };
    // One notch is 5%. Results are kept between 30% and 2000%: 0.27 rises to 0.3, 20.03 drops to
    // 20, and 0.15 from 0.1 rises to 0.3.
    const Row rows[] = {
        {0.32, -1, 0.3},
        {0.3, -1, 0.3},
        {1, 1, 1.05},
        {1, -2, 0.9},
        {1, 3, 1.15},
        {19.98, 1, 20},
        {0.1, 1, 0.3},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.scale << " " << r.notches);
        EXPECT_DOUBLE_EQ(kvxWheelZoom(r.scale, r.notches), r.result);
    }
    // Many single steps stay on whole percentages.
    double s = 1;
    for (int i = 0; i < 10; ++i)
        s = kvxWheelZoom(s, 1);
    // Exact equality: ten 5% steps from 100% land exactly on 1.5, which needs results held on
    // whole percentages.
    EXPECT_EQ(s, 1.5);
    for (int i = 0; i < 30; ++i)
        s = kvxWheelZoom(s, -1);
    // Thirty steps down would reach 0, so the 30% floor holds the value at 0.3.
    EXPECT_EQ(s, 0.3);
}

TEST(Zoom, WheelAccumulatorGivesWholeNotches)
{
    struct Row {
        const char *name;
        std::vector<int> deltas;
        std::vector<int> notches;
        int rest;
    };
    // A notch is 120 delta, and the remainder carries over. In "uneven", 200 gives 1 notch with 80
    // left, then 180 gives 1 with 60 left. A change of direction drops the opposite remainder: in
    // "reversal", -30 discards the 90 gathered.
    const Row rows[] = {
        {"one notch", {120}, {1}, 0},
        {"two at once", {240}, {2}, 0},
        {"towards the user", {-120}, {-1}, 0},
        {"touchpad", {30, 30, 30, 30, 30}, {0, 0, 0, 1, 0}, 30},
        {"touchpad back", {-40, -40, -40}, {0, 0, -1}, 0},
        {"uneven", {100, 100, 100}, {0, 1, 1}, 60},
        // Turning back drops what was gathered the other way.
        {"reversal", {90, -30, -90}, {0, 0, -1}, 0},
        {"nothing", {0, 0}, {0, 0}, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TkvxWheelAccumulator acc;
        std::vector<int> got;
        for (int d : r.deltas)
            got.push_back(acc.Add(d));
        EXPECT_EQ(got, r.notches);
        EXPECT_EQ(acc.Rest(), r.rest);
    }
    // Scrolling: a touchpad's quarter notches move the page one step at the
    // fourth event, away from the user upwards.
    TkvxWheelAccumulator scroll;
    std::vector<int> moves;
    for (int d : {30, 30, 30, 30, -120, -240})
        moves.push_back(kvxWheelScrollDelta(scroll.Add(d)));
    // Each notch scrolls 16 px with the sign flipped, so 1 notch gives -16 and -2 notches give 32.
    EXPECT_EQ(moves, (std::vector<int>{0, 0, 0, -16, 16, 32}));

    TkvxWheelAccumulator acc;
    // Leaves INT_MAX % 120 = 7 as the remainder.
    acc.Add(std::numeric_limits<int>::max());
    // Adding INT_MAX on top of that remainder must not overflow and still yields INT_MAX / 120
    // notches.
    EXPECT_EQ(acc.Add(std::numeric_limits<int>::max()), std::numeric_limits<int>::max() / 120);
}

} // namespace
