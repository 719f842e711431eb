#pragma once

#include <QRect>

class QPainter;
struct TkvxSurfacePaintOptions;

// The lines the design surface draws across itself, over `bounds` (the
// exposed part; the painter is clipped to it).

// Column lines of a page with several columns, before the objects.
void kvxPaintColumnLines(QPainter *painter, const TkvxSurfacePaintOptions &options, const QRect &bounds);
// Guides, the rulers' indicator lines and the alignment segments, after them.
void kvxPaintGuideLines(QPainter *painter, const TkvxSurfacePaintOptions &options, const QRect &bounds);
