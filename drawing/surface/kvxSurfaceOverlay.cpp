/*
 * Draws the transient marks over the surface while the mouse works: the rubber band, the dotted
 * outline of a pending insertion, the cross at a line's start and the line being inserted. The
 * last three arrive in design units and pass finite before they are scaled and rounded; the rubber
 * band arrives in device pixels. All but the insertion preview are drawn in XOR, so painting the
 * same mark a second time removes it. The dotted marks are clipped through paintable, so only
 * pixels the painter can reach are made.
 */
#include "drawing/surface/kvxSurfacePaint.h"

#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/surface/kvxSurfaceLines.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Where the painter can paint at all, so that dots outside are not made.
QRect paintable(const QPainter *painter)
{
    // Without clipping, a square of ±2^28 pixels is used, which holds every coordinate that passes
    // the 1e8 limit of finite.
    if (painter->hasClipping())
        return painter->clipBoundingRect().toAlignedRect();
    return QRect(QPoint(-(1 << 28), -(1 << 28)), QPoint(1 << 28, 1 << 28));
}

bool finite(const TkvxRect &r, double scale)
{
    // Each corner is checked after scaling, so px below never rounds a NaN, an infinity or a
    // magnitude of 1e8 or more.
    return std::isfinite(r.Left * scale) && std::isfinite(r.Top * scale) && std::isfinite(r.Right * scale)
           && std::isfinite(r.Bottom * scale) && std::abs(r.Left * scale) < 1e8 && std::abs(r.Top * scale) < 1e8
           && std::abs(r.Right * scale) < 1e8 && std::abs(r.Bottom * scale) < 1e8;
}

int px(double v, double scale)
{
    return kvxRoundToInt(v * scale);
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
    // Antialiasing off keeps each dot a single device pixel, so XOR toggles exactly the pixels it
    // set.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->setPen(QPen(kvxQColor(clSilver), 1));
    kvxDottedRectangle(painter, r, paintable(painter));
    painter->restore();
}

void kvxPaintInsertionPreview(QPainter *painter, const TkvxRect &rect, double scale)
{
    if (!finite(rect, scale))
        return;
    // Corners may come in any order; min and max normalise them so the outline spans both.
    const int l = px(rect.Left, scale), t = px(rect.Top, scale), r = px(rect.Right, scale), b = px(rect.Bottom, scale);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Black and without XOR, unlike the other marks, so drawing it a second time does not erase
    // it.
    painter->setPen(QPen(Qt::black, 1));
    kvxDottedRectangle(painter, QRect(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r), std::max(t, b))),
                       paintable(painter));
    painter->restore();
}

void kvxPaintLineStart(QPainter *painter, const TkvxPoint &point, double scale)
{
    if (!finite(TkvxRect{point.X, point.Y, point.X, point.Y}, scale))
        return;
    const int x = px(point.X, scale);
    const int y = px(point.Y, scale);
    painter->save();
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // The centre once: XOR twice would erase it.
    painter->fillRect(QRect(x - 2, y, 5, 1), Qt::white);
    // The vertical arm skips row y, which the horizontal arm already holds: rows y−2, y−1, y+1 and
    // y+2, nine pixels in all.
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
    // Drawing the same line again in XOR restores the pixels beneath it.
    painter->drawLine(px(line.Left, scale), px(line.Top, scale), px(line.Right, scale), px(line.Bottom, scale));
    painter->restore();
}
