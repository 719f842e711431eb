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

// Dotted lines that look the same whatever part of them is repainted: every
// other pixel from the start, in the painter's pen and composition mode.
// Horizontal or vertical lines, both ends included; pixels outside `bounds`
// are left out.
void kvxDottedLine(QPainter *painter, const QPoint &from, const QPoint &to, const QRect &bounds);
// The outline of columns l..r, rows t..b, dotted around it from its top-left
// corner, each pixel once (so that XOR does not erase the corners).
void kvxDottedRectangle(QPainter *painter, const QRect &rect, const QRect &bounds);
