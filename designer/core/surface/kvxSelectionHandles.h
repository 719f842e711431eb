#pragma once

#include "designer/core/surface/kvxWorkspaceHost.h"
#include "designer/core/surface/kvxWorkspaceTypes.h"
#include "model/tree/kvxGeometry.h"

class TkvxComponent;

// Where a handle of an object lies, in page coordinates (design pixels):
// corners and edge middles of its rectangle; ct9 and ct10 are the start and
// the end of a line.
TkvxPoint kvxHandlePoint(const TkvxComponent *object, TkvxCursorType handle);

// Whether the point lies in the box of a handle at `handle`: from 2 design
// pixels before the point to 3 after it on both axes.
bool kvxInHandleBox(const TkvxPoint &handle, double x, double y);

// The handle of a single selected object under the point, tested in the
// order ct1 ... ct8. Lines offer fewer handles: a diagonal line only its ends
// (ct9, ct10), a vertical one its top and bottom (ct7, ct8), a horizontal one
// its left and right (ct6, ct5). ct0 when none is hit.
TkvxCursorType kvxHandleAt(const TkvxComponent *object, double x, double y);

// The cursor of a handle.
TkvxWorkspaceCursor kvxHandleCursor(TkvxCursorType handle);

// The handle that takes over when the dragged one passes the opposite edge.
TkvxCursorType kvxMirrorHandle(TkvxCursorType handle, bool horizontal, bool vertical);
