#pragma once

#include <QList>

class TkvxComponent;

enum TkvxNeighbourDirection { ndLeft, ndRight, ndUp, ndDown };

// The nearest report object (not a band, not `object` itself) of `objects`
// in the direction: among those in the strip that extends the object that
// way, the smallest distance between the facing edges. Without one and with
// `fallback`, the nearest of the others by the distance between their
// nearest corners times (surfaceWidth + surfaceHeight). None when nothing fits.
TkvxComponent *kvxFindNeighbour(const TkvxComponent *object, const QList<TkvxComponent *> &objects,
                                TkvxNeighbourDirection direction, bool fallback, double surfaceWidth = 0,
                                double surfaceHeight = 0);

// The object the arrow key selects (with the corner fallback), or none.
TkvxComponent *kvxSelectNeighbour(const TkvxComponent *object, const QList<TkvxComponent *> &objects,
                                  TkvxNeighbourDirection direction, double surfaceWidth, double surfaceHeight);

// Moves the object so that it touches the nearest object in the strip in
// that direction (dot-matrix text objects keep one character between facing
// frame lines). True when it was moved.
bool kvxPushToNeighbour(TkvxComponent *object, const QList<TkvxComponent *> &objects,
                        TkvxNeighbourDirection direction);

// The object Tab selects after `object`: a band's first child, a view's next
// sibling (wrapping to the first, which is the object itself when it is an
// only child); none for a band without children or an object without parent.
TkvxComponent *kvxSelectNextObject(const TkvxComponent *object);
