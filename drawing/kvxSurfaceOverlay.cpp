/*
 * Draws the transient marks shown over the objects while the mouse works: the rubber-band
 * rectangle, the dotted outline of an object being inserted, a small cross at a line's start, and
 * the line being inserted. The rubber band, the cross and the insertion line use XOR composition,
 * so repeating the same call erases them. The insertion outline is drawn in plain black. Design
 * coordinates pass finite() before px rounds them, and every function saves and restores the
 * painter's state.
 */
#include "drawing/kvxSurfacePaint.h"

#include "drawing/kvxDrawCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// One pixel on, one off; flat caps stop each dash from growing past its pixel.
QPen dottedPen(const QColor &color)
{
    QPen pen(color, 1, Qt::CustomDashLine);
    pen.setDashPattern({1, 1});
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// All four scaled values must be finite and below 1e8 in magnitude, so the int conversion in px
// cannot overflow.
bool finite(const TkvxRect &r, double scale)
{
    return std::isfinite(r.Left * scale) && std::isfinite(r.Top * scale) && std::isfinite(r.Right * scale)
           && std::isfinite(r.Bottom * scale) && std::abs(r.Left * scale) < 1e8 && std::abs(r.Top * scale) < 1e8
           && std::abs(r.Right * scale) < 1e8 && std::abs(r.Bottom * scale) < 1e8;
}

int px(double v, double scale)
{
    return int(kvxRound(v * scale));
}

} // namespace

// The marks the designer draws over the objects while the mouse works:
// XOR ones can be erased by drawing them again.

void kvxPaintRubberBand(QPainter *painter, const QRect &band)
{
    // From its start to the mouse in any direction, both corners included.
    const QRect r(QPoint(std::min(band.left(), band.right()), std::min(band.top(), band.bottom())),
                  QPoint(std::max(band.left(), band.right()), std::max(band.top(), band.bottom())));
    painter->save();
    // Without antialiasing each dot lands on whole pixels, so a second XOR pass hits exactly the
    // same pixels.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->setPen(dottedPen(kvxQColor(clSilver)));
    painter->setBrush(Qt::NoBrush);
    // kvxRectangle takes an exclusive right and bottom, so the +1 includes the mouse's corner.
    kvxRectangle(painter, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    painter->restore();
}

void kvxPaintInsertionPreview(QPainter *painter, const TkvxRect &rect, double scale)
{
    if (!finite(rect, scale))
        return;
    const int l = px(rect.Left, scale), t = px(rect.Top, scale), r = px(rect.Right, scale), b = px(rect.Bottom, scale);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(dottedPen(Qt::black));
    painter->setBrush(Qt::NoBrush);
    // min and max let an outline dragged up or left draw the same as one dragged down and right.
    kvxRectangle(painter, std::min(l, r), std::min(t, b), std::max(l, r) + 1, std::max(t, b) + 1);
    painter->restore();
}

void kvxPaintLineStart(QPainter *painter, const TkvxPoint &point, double scale)
{
    // A point is checked as a rectangle with no size.
    if (!finite(TkvxRect{point.X, point.Y, point.X, point.Y}, scale))
        return;
    const int x = px(point.X, scale);
    const int y = px(point.Y, scale);
    painter->save();
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // The centre once: XOR twice would erase it.
    painter->fillRect(QRect(x - 2, y, 5, 1), Qt::white);
    // The vertical arms cover rows y-2..y-1 and y+1..y+2, leaving out row y, which the horizontal
    // arm already filled.
    painter->fillRect(QRect(x, y - 2, 1, 2), Qt::white);
    painter->fillRect(QRect(x, y + 1, 1, 2), Qt::white);
    painter->restore();
}

void kvxPaintInsertionLine(QPainter *painter, const TkvxRect &line, double scale)
{
    if (!finite(line, scale))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->setPen(QPen(Qt::white, 1));
    // The endpoints are not ordered. Drawing in white under XOR inverts the pixels beneath the
    // line.
    painter->drawLine(px(line.Left, scale), px(line.Top, scale), px(line.Right, scale), px(line.Bottom, scale));
    painter->restore();
}
