/*
 * Table-driven tests of the selection-handle helpers: kvxHandleAt finds which handle of an object
 * lies under a point, kvxHandleCursor gives the workspace cursor for a handle, and kvxMirrorHandle
 * gives the handle that takes a handle's place after a flip. Each test walks a case array and sets
 * SCOPED_TRACE per row, so a failure names the row that broke.
 */
#include "designer/core/surface/kvxSelectionHandles.h"

#include "model/objects/kvxLineView.h"
#include "model/objects/kvxView.h"

#include <gtest/gtest.h>

namespace {

// One row: a label for the trace, a probe point in page units, and the handle kvxHandleAt must
// return there.
struct HandleCase {
    const char *name;
    double x, y;
    TkvxCursorType expected;
};

// A box at (100, 50), 80 x 40.
TEST(WorkspaceHandles, BoxHandlesByPosition)
{
    TkvxView box;
    box.SetBounds(100, 50, 80, 40);
    // Handle points come from the bounds: the right edge is 100 + 80 = 180, the bottom is 50 + 40
    // = 90, and the middles are at x 140 and y 70. The rows around (100, 50) show that a box spans
    // [point − 2, point + 3): 98 and 102.9 hit, while 103 and 97.9 miss.
    const HandleCase cases[] = {
        {"top-left", 100, 50, ct1},      {"bottom-right", 180, 90, ct2}, {"top-right", 180, 50, ct3},
        {"bottom-left", 100, 90, ct4},   {"right middle", 180, 70, ct5}, {"left middle", 100, 70, ct6},
        {"top middle", 140, 50, ct7},    {"bottom middle", 140, 90, ct8},
        // The box reaches 2 before and 3 after the handle point.
        {"2 before", 98, 48, ct1},       {"just under 3 after", 102.9, 52.9, ct1},
        {"3 after is out", 103, 53, ct0}, {"2.1 before is out", 97.9, 50, ct0},
        {"inside, no handle", 120, 60, ct0},
    };
    for (const HandleCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kvxHandleAt(&box, c.x, c.y), c.expected);
    }
}

// Worked case: on (10, 10, 2, 2) the ct1 box covers 8 to under 13, so (14, 14) leaves it. The
// side-middle boxes at (12, 11) and (11, 12) also stop short of 14 on one axis. Only the box
// around (12, 12), which covers 10 to under 15, still holds the point.
TEST(WorkspaceHandles, OverlappingBoxesTakeTheFirstInOrder)
{
    // On a 2 x 2 object every handle box covers the same point; ct1 comes first.
    TkvxView tiny;
    tiny.SetBounds(10, 10, 2, 2);
    EXPECT_EQ(kvxHandleAt(&tiny, 11, 11), ct1);
    // Past the boxes of ct1 only those around the far corner remain; ct2 is first.
    EXPECT_EQ(kvxHandleAt(&tiny, 14, 14), ct2);
}

TEST(WorkspaceHandles, LinesOfferTheirEnds)
{
    TkvxLineView horizontal;
    horizontal.SetBounds(10, 20, 100, 0);
    TkvxLineView vertical;
    vertical.SetBounds(10, 20, 0, 100);
    TkvxLineView diagonal;
    // The diagonal flag is set before the bounds, so the 100 × 50 rectangle is read as one slanted
    // line.
    diagonal.SetDiagonal(true);
    diagonal.SetBounds(10, 20, 100, 50);
    struct LineCase {
        const char *name;
        TkvxLineView *line;
        double x, y;
        TkvxCursorType expected;
    };
    // With zero height, a line's ends use the codes the box test gives to left and right middle
    // (ct6, ct5). With zero width they use top and bottom middle (ct7, ct8). A diagonal line has
    // its own pair at start and end, and its other bounding corner gives nothing.
    const LineCase cases[] = {
        {"horizontal left end", &horizontal, 10, 20, ct6},
        {"horizontal right end", &horizontal, 110, 20, ct5},
        {"horizontal middle has none", &horizontal, 60, 20, ct0},
        {"vertical top", &vertical, 10, 20, ct7},
        {"vertical bottom", &vertical, 10, 120, ct8},
        {"vertical middle has none", &vertical, 10, 70, ct0},
        {"diagonal start", &diagonal, 10, 20, ct9},
        {"diagonal end", &diagonal, 110, 70, ct10},
        {"diagonal top-right corner has none", &diagonal, 110, 20, ct0},
        {"diagonal middle has none", &diagonal, 60, 45, ct0},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kvxHandleAt(c.line, c.x, c.y), c.expected);
    }
}

TEST(WorkspaceHandles, CursorPerHandle)
{
    // Handles at opposite corners or opposite sides share one cursor. The two diagonal-line ends
    // share a cross, and ct0 keeps the default.
    const std::pair<TkvxCursorType, TkvxWorkspaceCursor> cases[] = {
        {ct0, TkvxWorkspaceCursor::Default},   {ct1, TkvxWorkspaceCursor::SizeNWSE},
        {ct2, TkvxWorkspaceCursor::SizeNWSE},  {ct3, TkvxWorkspaceCursor::SizeNESW},
        {ct4, TkvxWorkspaceCursor::SizeNESW},  {ct5, TkvxWorkspaceCursor::SizeWE},
        {ct6, TkvxWorkspaceCursor::SizeWE},    {ct7, TkvxWorkspaceCursor::SizeNS},
        {ct8, TkvxWorkspaceCursor::SizeNS},    {ct9, TkvxWorkspaceCursor::Cross},
        {ct10, TkvxWorkspaceCursor::Cross},
    };
    for (const auto &[handle, cursor] : cases) {
        SCOPED_TRACE(int(handle));
        EXPECT_EQ(kvxHandleCursor(handle), cursor);
    }
}

TEST(WorkspaceHandles, MirroredHandles)
{
    struct MirrorCase {
        TkvxCursorType handle;
        bool h, v;
        TkvxCursorType expected;
    };
    // A horizontal flip swaps left and right (ct1↔ct3, ct5↔ct6) and keeps ct7. A vertical flip
    // swaps top and bottom (ct1↔ct4, ct7↔ct8) and keeps ct5. Both flips together send a corner to
    // the opposite corner (ct1↔ct2).
    const MirrorCase cases[] = {
        {ct1, true, false, ct3}, {ct3, true, false, ct1}, {ct2, true, false, ct4}, {ct4, true, false, ct2},
        {ct5, true, false, ct6}, {ct6, true, false, ct5}, {ct7, true, false, ct7},
        {ct1, false, true, ct4}, {ct4, false, true, ct1}, {ct2, false, true, ct3}, {ct3, false, true, ct2},
        {ct7, false, true, ct8}, {ct8, false, true, ct7}, {ct5, false, true, ct5},
        {ct1, true, true, ct2},  {ct2, true, true, ct1},  {ct3, true, true, ct4}, {ct4, true, true, ct3},
    };
    for (const MirrorCase &c : cases) {
        // The trace shows the handle number, then h and v as two digits; "1 10" is ct1 flipped
        // horizontally only.
        SCOPED_TRACE(testing::Message() << int(c.handle) << " " << c.h << c.v);
        EXPECT_EQ(kvxMirrorHandle(c.handle, c.h, c.v), c.expected);
    }
}

} // namespace
