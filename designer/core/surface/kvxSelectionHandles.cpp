/*
 * Locates the selection handles of an object from its absolute rectangle, tests which one a point
 * hits, maps handles to cursors and swaps them when a resize crosses an edge. kvxHandleAt computes
 * the point of each rectangle handle and tests a small box around it. For lines, lineHandle
 * replaces that handle with the one the line offers, or drops it.
 */
#include "designer/core/surface/kvxSelectionHandles.h"

#include "model/objects/kvxLineView.h"

TkvxPoint kvxHandlePoint(const TkvxComponent *object, TkvxCursorType handle)
{
    const double l = object->AbsLeft();
    const double t = object->AbsTop();
    // Right and bottom are found by adding width and height, so with negative sizes the handles
    // follow the sign.
    const double r = l + object->Width();
    const double b = t + object->Height();
    const double mx = l + object->Width() / 2;
    const double my = t + object->Height() / 2;
    switch (handle) {
    case ct1:
    case ct9:
        return {l, t};
    case ct2:
    case ct10:
        return {r, b};
    case ct3:
        return {r, t};
    case ct4:
        return {l, b};
    case ct5:
        return {r, my};
    case ct6:
        return {l, my};
    case ct7:
        return {mx, t};
    case ct8:
        return {mx, b};
    case ct0:
        break;
    }
    // ct0 and any unlisted value fall back to the top-left corner.
    return {l, t};
}

bool kvxInHandleBox(const TkvxPoint &handle, double x, double y)
{
    // The box is half-open and 5 pixels wide: a handle at X 10 covers x from 8 up to, but not
    // including, 13.
    return handle.X - 2 <= x && x < handle.X + 3 && handle.Y - 2 <= y && y < handle.Y + 3;
}

namespace {

// The handle a line offers in place of a rectangle's handle, or ct0.
TkvxCursorType lineHandle(const TkvxCustomLineView *line, TkvxCursorType handle)
{
    // Diagonal is tested before the zero-size cases, so a diagonal line offers only its two ends.
    if (line->Diagonal()) {
        if (handle == ct1)
            return ct9;
        if (handle == ct2)
            return ct10;
        return ct0;
    }
    if (line->Width() == 0) {
        if (handle == ct1 || handle == ct3)
            return ct7;
        if (handle == ct2 || handle == ct4)
            return ct8;
        return ct0;
    }
    if (line->Height() == 0) {
        if (handle == ct1 || handle == ct4)
            return ct6;
        if (handle == ct2 || handle == ct3)
            return ct5;
        return ct0;
    }
    // A line that is neither diagonal nor zero-sized keeps the rectangle's handles.
    return handle;
}

} // namespace

TkvxCursorType kvxHandleAt(const TkvxComponent *object, double x, double y)
{
    // Where handle boxes overlap, as on a tiny object, the earlier handle in this order wins.
    static const TkvxCursorType order[] = {ct1, ct2, ct3, ct4, ct5, ct6, ct7, ct8};
    const auto *line = kvxCast<TkvxCustomLineView>(object);
    for (TkvxCursorType handle : order) {
        const TkvxCursorType offered = line ? lineHandle(line, handle) : handle;
        // The box is placed at the rectangle handle's point, but the offered handle is returned;
        // on a zero-width line, ct1's point equals the top middle.
        if (offered != ct0 && kvxInHandleBox(kvxHandlePoint(object, handle), x, y))
            return offered;
    }
    return ct0;
}

TkvxWorkspaceCursor kvxHandleCursor(TkvxCursorType handle)
{
    switch (handle) {
    case ct1:
    case ct2:
        return TkvxWorkspaceCursor::SizeNWSE;
    case ct3:
    case ct4:
        return TkvxWorkspaceCursor::SizeNESW;
    case ct5:
    case ct6:
        return TkvxWorkspaceCursor::SizeWE;
    case ct7:
    case ct8:
        return TkvxWorkspaceCursor::SizeNS;
    case ct9:
    case ct10:
        return TkvxWorkspaceCursor::Cross;
    case ct0:
        break;
    }
    return TkvxWorkspaceCursor::Default;
}

TkvxCursorType kvxMirrorHandle(TkvxCursorType handle, bool horizontal, bool vertical)
{
    // A horizontal flip swaps left and right handles; ct7 and ct8 stay.
    if (horizontal) {
        switch (handle) {
        case ct1: handle = ct3; break;
        case ct3: handle = ct1; break;
        case ct2: handle = ct4; break;
        case ct4: handle = ct2; break;
        case ct5: handle = ct6; break;
        case ct6: handle = ct5; break;
        default: break;
        }
    }
    // A vertical flip swaps top and bottom handles. When both flags are set the swaps chain, so
    // ct1 becomes ct3 and then ct2.
    if (vertical) {
        switch (handle) {
        case ct1: handle = ct4; break;
        case ct4: handle = ct1; break;
        case ct2: handle = ct3; break;
        case ct3: handle = ct2; break;
        case ct7: handle = ct8; break;
        case ct8: handle = ct7; break;
        default: break;
        }
    }
    return handle;
}
