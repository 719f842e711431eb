/*
 * Paints the lines the design surface draws across itself, limited to the exposed `bounds`: column
 * separators, the page's horizontal and vertical guides, the rulers' dotted indicator lines and
 * the alignment segments. Every design coordinate goes through toDevice, which scales it and drops
 * any value that is not finite or exceeds 1e8 in magnitude, so the int conversion stays in range.
 * A line whose device position falls outside `bounds` is skipped. Column lines are painted before
 * the objects and the rest after them.
 */
#include "drawing/kvxSurfaceLines.h"

#include "drawing/kvxDrawCanvas.h"
#include "drawing/kvxSurfacePaint.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr TColor kGuideColor = 0xFFCC00;

// A device coordinate, or none when the value is not a number the surface can show.
bool toDevice(double design, double scale, int &device)
{
    // For example, design 100 at scale 1.5 gives 150.
    const double v = design * scale;
    if (!std::isfinite(v) || std::abs(v) > 1e8)
        return false;
    device = int(kvxRound(v));
    return true;
}

QPen dottedPen(TColor color)
{
    QPen pen(kvxQColor(color), 1, Qt::CustomDashLine);
    pen.setDashPattern({1, 1});
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

void kvxPaintColumnLines(QPainter *painter, const TkvxSurfacePaintOptions &options, const QRect &bounds)
{
    const QColor silver = kvxQColor(clSilver);
    for (double mm : options.Columns) {
        int x;
        // A zero entry draws nothing; any other is converted through kv01cm before scaling.
        if (mm == 0 || !toDevice(mm * kv01cm, options.Scale, x))
            continue;
        // Both edges count as inside, so a line on the rightmost exposed pixel is still drawn.
        if (x >= bounds.left() && x <= bounds.right())
            painter->fillRect(QRect(x, bounds.top(), 1, bounds.height()), silver);
    }
}

void kvxPaintGuideLines(QPainter *painter, const TkvxSurfacePaintOptions &options, const QRect &bounds)
{
    const QColor guide = kvxQColor(kGuideColor);
    const double scale = options.Scale;
    // Only the page guides depend on ShowGuides; the indicators and alignment segments below are
    // drawn regardless.
    if (options.ShowGuides) {
        for (double y : options.HGuides) {
            int at;
            if (toDevice(y, scale, at) && at >= bounds.top() && at <= bounds.bottom())
                painter->fillRect(QRect(bounds.left(), at, bounds.width(), 1), guide);
        }
        for (double x : options.VGuides) {
            int at;
            if (toDevice(x, scale, at) && at >= bounds.left() && at <= bounds.right())
                painter->fillRect(QRect(at, bounds.top(), 1, bounds.height()), guide);
        }
    }

    // The rulers' indicator lines: dotted from the surface's edge, so that the
    // dots do not depend on the part repainted.
    painter->save();
    // XOR makes a second identical pass restore the pixels, so an indicator is erased by drawing
    // it again.
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->setPen(dottedPen(clSilver));
    int at;
    // A zero or negative indicator means none. The far end is bounds.bottom() + 1 because
    // kvxLineTo leaves out the last pixel.
    if (options.VIndicator > 0 && toDevice(options.VIndicator, scale, at) && at >= bounds.left()
        && at <= bounds.right())
        kvxLineTo(painter, at, 0, at, bounds.bottom() + 1);
    if (options.HIndicator > 0 && toDevice(options.HIndicator, scale, at) && at >= bounds.top()
        && at <= bounds.bottom())
        kvxLineTo(painter, 0, at, bounds.right() + 1, at);
    painter->restore();

    painter->save();
    painter->setPen(QPen(guide, 1));
    // A segment is drawn only if all four of its coordinates convert; it is not checked against
    // `bounds` because the painter is clipped.
    for (const TkvxRect &segment : options.VirtualGuides) {
        int l, t, r, b;
        if (toDevice(segment.Left, scale, l) && toDevice(segment.Top, scale, t) && toDevice(segment.Right, scale, r)
            && toDevice(segment.Bottom, scale, b))
            painter->drawLine(l, t, r, b);
    }
    painter->restore();
}
