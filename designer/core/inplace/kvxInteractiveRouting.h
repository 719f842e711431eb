#pragma once

#include "designer/core/inplace/kvxInteractive.h"

class QObject;
class TkvxComponent;

// Mouse and drag events on a report object, routed as the designer and the
// preview route them: events from the preview are refused where the object
// bars editing in the preview; the in-place editors of the record's list
// come first, then the object's own hook; down, move, up and wheel then go to
// the parent under the point once when the record asks for it. Each answers
// whether the event was handled.
bool kvxMouseDown(TkvxComponent *object, double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                  TkvxInteractiveEventsParams &params);
bool kvxMouseMove(TkvxComponent *object, double x, double y, TkvxShiftState shift, TkvxInteractiveEventsParams &params);
bool kvxMouseUp(TkvxComponent *object, double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                TkvxInteractiveEventsParams &params);
// Enter marks the object as under the pointer, entering its parents first.
bool kvxMouseEnter(TkvxComponent *object, TkvxComponent *previous, TkvxInteractiveEventsParams &params);
// Leave unmarks it, and leaves the parent too when the point is outside it.
bool kvxMouseLeave(TkvxComponent *object, double x, double y, TkvxComponent *next, TkvxInteractiveEventsParams &params);
bool kvxMouseClick(TkvxComponent *object, double x, double y, TkvxInteractiveEventsParams &params);
bool kvxMouseWheel(TkvxComponent *object, TkvxShiftState shift, int wheelDelta, double x, double y,
                   TkvxInteractiveEventsParams &params);
bool kvxDragOver(TkvxComponent *object, QObject *source, double x, double y, TkvxInteractiveEventsParams &params);
bool kvxDragDrop(TkvxComponent *object, QObject *source, double x, double y, TkvxInteractiveEventsParams &params);

// The point hit test of the surface: the object's own, else its attached
// in-place editors asked with the object's rounded rectangle.
bool kvxIsContain(TkvxComponent *object, double x, double y, const TkvxComponentEditorsList *editors);
