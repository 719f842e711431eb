/*
 * Draws the design surface's straight lines: silver column lines and guides as one-pixel solid
 * rectangles, and dotted runs whose on pixels are fixed by their index along the whole line rather
 * than by the part repainted. kvxDottedLine and kvxDottedRectangle split a line or an outline into
 * runs for addRun. addRun clips each run to the bounds and collects the on pixels into one
 * polygon, which is drawn with a single drawPoints. kvxPaintGuideLines draws the plain guides,
 * then the XOR indicator lines, then the alignment segments. It saves and restores the painter
 * around each change of mode, so no pen or composition mode leaks into later painting.
 */
#include "drawing/surface/kvxSurfaceLines.h"

#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/surface/kvxSurfacePaint.h"

#include <QPainter>

#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

// Colour of the plain guides and of the alignment segments of a drag.
constexpr TColor kGuideColor = 0xFFCC00;

// A device coordinate, or none when the value is not a number the surface can show.
bool toDevice(double design, double scale, int &device)
{
    const double v = design * scale;
    // Magnitudes above 1e8 are refused as well, which keeps the rounded result well inside int
    // range.
    if (!std::isfinite(v) || std::abs(v) > 1e8)
        return false;
    device = kvxRoundToInt(v);
    return true;
}

// Whether the index-th pixel of a dotted run is on.
bool on(long long index)
{
    // Even indices are on; a five-pixel run starting at index 0 lights pixels 0, 2 and 4.
    return index % 2 == 0;
}

// Pixels start, start + step, ... of a straight run of `count`, the on ones
// inside bounds, starting at index `first` of the dots.
void addRun(QPolygon &points, QPoint start, QPoint step, long long count, long long first, const QRect &bounds)
{
    // Only the part of the run inside bounds is walked.
    long long from = 0, to = count - 1;
    // step is a unit vector along one axis (see direction), so multiplying the offset to each
    // bound by step.x gives the index i at which start + i × step reaches that bound; e.g. start.x
    // 10, step −1, bounds 2..6 give 8 and 4, so i runs 4..8, x 6 down to 2.
    if (step.x() != 0) {
        const long long lo = (bounds.left() - start.x()) * step.x(), hi = (bounds.right() - start.x()) * step.x();
        from = std::max(from, std::min(lo, hi));
        to = std::min(to, std::max(lo, hi));
        // A horizontal run whose row lies outside bounds has no visible pixel at all.
        if (start.y() < bounds.top() || start.y() > bounds.bottom())
            return;
    } else {
        const long long lo = (bounds.top() - start.y()) * step.y(), hi = (bounds.bottom() - start.y()) * step.y();
        from = std::max(from, std::min(lo, hi));
        to = std::min(to, std::max(lo, hi));
        if (start.x() < bounds.left() || start.x() > bounds.right())
            return;
    }
    // first + i, not i, decides on or off, so a clipped run keeps the dot phase of the whole line;
    // a count of zero or less leaves from above to and adds nothing.
    for (long long i = from; i <= to; ++i)
        if (on(first + i))
            points.append(start + step * int(i));
}

QPoint direction(int from, int to, bool horizontal)
{
    // Equal ends count as forward; the run then has one pixel.
    const int d = to >= from ? 1 : -1;
    return horizontal ? QPoint(d, 0) : QPoint(0, d);
}

} // namespace

void kvxDottedLine(QPainter *painter, const QPoint &from, const QPoint &to, const QRect &bounds)
{
    // Only equal y makes a line horizontal; any other line is walked along y from from.y, keeping
    // from.x, with both ends counted.
    const bool horizontal = from.y() == to.y();
    const long long count = horizontal ? std::abs(to.x() - from.x()) + 1 : std::abs(to.y() - from.y()) + 1;
    QPolygon points;
    addRun(points, from, direction(horizontal ? from.x() : from.y(), horizontal ? to.x() : to.y(), horizontal),
           count, 0, bounds);
    if (!points.isEmpty())
        painter->drawPoints(points);
}

void kvxDottedRectangle(QPainter *painter, const QRect &rect, const QRect &bounds)
{
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    QPolygon points;
    const long long w = r - l + 1, h = b - t + 1;
    if (w <= 0 || h <= 0)
        return;
    // A one-pixel-wide or one-pixel-tall outline is a single run, so none of its pixels is drawn
    // twice.
    if (w == 1 || h == 1) {
        addRun(points, QPoint(l, t), w == 1 ? QPoint(0, 1) : QPoint(1, 0), w == 1 ? h : w, 0, bounds);
    } else {
        // Clockwise: the top row, the right column, the bottom row back, the left column up.
        addRun(points, QPoint(l, t), QPoint(1, 0), w, 0, bounds);
        // Each run's first index continues the previous run's count, so dots alternate all round;
        // for w 4, h 3 the runs hold 4, 2, 3 and 1 pixels at indices 0–3, 4–5, 6–8 and 9, 2w + 2h
        // − 4 in all.
        addRun(points, QPoint(r, t + 1), QPoint(0, 1), h - 1, w, bounds);
        addRun(points, QPoint(r - 1, b), QPoint(-1, 0), w - 1, w + h - 1, bounds);
        // h − 2 because both left corners already belong to the top and bottom runs.
        addRun(points, QPoint(l, b - 1), QPoint(0, -1), h - 2, 2 * w + h - 2, bounds);
    }
    if (!points.isEmpty())
        painter->drawPoints(points);
}

void kvxPaintColumnLines(QPainter *painter, const TkvxSurfacePaintOptions &options, const QRect &bounds)
{
    const QColor silver = kvxQColor(clSilver);
    // Each column is converted with kv01cm and then the zoom; a zero entry or one that cannot be
    // placed is skipped, and lines outside bounds are not filled.
    for (double mm : options.Columns) {
        int x;
        if (mm == 0 || !toDevice(mm * kv01cm, options.Scale, x))
            continue;
        if (x >= bounds.left() && x <= bounds.right())
            painter->fillRect(QRect(x, bounds.top(), 1, bounds.height()), silver);
    }
}

void kvxPaintGuideLines(QPainter *painter, const TkvxSurfacePaintOptions &options, const QRect &bounds)
{
    const QColor guide = kvxQColor(kGuideColor);
    const double scale = options.Scale;
    // ShowGuides hides only the plain guides; the indicator lines and the alignment segments are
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
    // XOR lets the designer erase an indicator line by painting it again at the same place.
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->setPen(QPen(kvxQColor(clSilver), 1));
    int at;
    // Each line starts at device 0, not at the bounds' edge, so every pixel gets the same dot
    // whichever part is exposed; std::max keeps the end from lying before the start when bounds
    // end before the origin.
    if (options.VIndicator > 0 && toDevice(options.VIndicator, scale, at))
        kvxDottedLine(painter, QPoint(at, 0), QPoint(at, std::max(0, bounds.bottom())), bounds);
    if (options.HIndicator > 0 && toDevice(options.HIndicator, scale, at))
        kvxDottedLine(painter, QPoint(0, at), QPoint(std::max(0, bounds.right()), at), bounds);
    painter->restore();

    // A second save, as the segments use the composition mode just restored rather than XOR.
    painter->save();
    painter->setPen(QPen(guide, 1));
    for (const TkvxRect &segment : options.VirtualGuides) {
        int l, t, r, b;
        // A segment is drawn only when all four of its coordinates convert.
        if (toDevice(segment.Left, scale, l) && toDevice(segment.Top, scale, t) && toDevice(segment.Right, scale, r)
            && toDevice(segment.Bottom, scale, b))
            painter->drawLine(l, t, r, b);
    }
    painter->restore();
}
