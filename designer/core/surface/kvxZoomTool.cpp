/*
 * Pure calculations for the zoom tool: the next click zoom, whether a drag counts as a rubber
 * band, and, for a click or a band, the new scale with the scroll position that goes with it. Both
 * target functions turn a surface point back into design pixels by dividing by the old scale and
 * adding the page margins, then multiply by the new scale. A non-finite or non-positive old scale
 * counts as 1, and no state is shared between calls.
 */
#include "designer/core/surface/kvxZoomTool.h"

#include <algorithm>
#include <cmath>

namespace {

// Design pixels per millimetre, used only by kvxZoomMarginOffset.
constexpr double kMmToDesign = 3.77953;
constexpr double kFitMargin = 16;
// Strictly more than this in both directions, so a 5 by 40 drag is still a click.
constexpr double kRubberBandMinimum = 5;

bool finitePoint(const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

} // namespace

double kvxZoomClickScale(double scale, bool zoomIn)
{
    if (!std::isfinite(scale) || scale <= 0)
        return 1;
    if (zoomIn)
        return scale >= 1 ? scale + 1 : scale + 0.25;
    if (scale >= 2)
        return scale - 1;
    // Example: 1.5 zooms out to 1.25, 0.5 to 0.25, while 0.4 stays 0.4.
    if (scale > 0.4)
        return scale - 0.25;
    return scale;
}

bool kvxIsZoomRubberBand(const QRectF &band)
{
    const QRectF r = band.normalized();
    return r.width() > kRubberBandMinimum && r.height() > kRubberBandMinimum;
}

QPointF kvxZoomMarginOffset(double leftMarginMm, double topMarginMm)
{
    return {leftMarginMm * kMmToDesign, topMarginMm * kMmToDesign};
}

TkvxZoomTarget kvxZoomClick(double scale, bool zoomIn, const QPointF &point, const QSizeF &viewport,
                            const QPointF &margins)
{
    TkvxZoomTarget target;
    target.Scale = kvxZoomClickScale(scale, zoomIn);
    const double oldScale = std::isfinite(scale) && scale > 0 ? scale : 1;
    // The clicked point on the sheet, in design pixels.
    const QPointF page = point / oldScale + (finitePoint(margins) ? margins : QPointF());
    // A non-finite page point keeps the default scroll but still returns the new scale.
    if (!finitePoint(page))
        return target;
    const double w = std::isfinite(viewport.width()) ? viewport.width() : 0;
    const double h = std::isfinite(viewport.height()) ? viewport.height() : 0;
    // Example: a click at (200,100) at scale 1 with no margins, zooming in, gives scale 2 and page
    // (200,100); with a 400 by 300 viewport the scroll is (400-200, 200-150) = (200,50). Negative
    // results are clamped to 0.
    target.Scroll = {std::max(0.0, page.x() * target.Scale - w / 2), std::max(0.0, page.y() * target.Scale - h / 2)};
    return target;
}

TkvxZoomTarget kvxZoomToRect(double scale, const QRectF &band, const QSizeF &clientArea, const QPointF &margins)
{
    TkvxZoomTarget target;
    const double oldScale = std::isfinite(scale) && scale > 0 ? scale : 1;
    target.Scale = oldScale;
    const QRectF r = band.normalized();
    const double w = clientArea.width() - kFitMargin;
    const double h = clientArea.height() - kFitMargin;
    if (r.width() > 0 && r.height() > 0 && w > 0 && h > 0) {
        // Example: a 100 by 50 band in a 516 by 216 client area leaves 500 by 200, so the ratio is
        // min(5, 4) = 4 and scale 1 becomes 4.
        const double ratio = std::min(w / r.width(), h / r.height());
        if (std::isfinite(ratio) && ratio > 0 && std::isfinite(oldScale * ratio))
            target.Scale = oldScale * ratio;
    }
    // The band's top-left is converted with the old scale, because the band was drawn at that
    // scale.
    const QPointF page = r.topLeft() / oldScale + (finitePoint(margins) ? margins : QPointF());
    if (finitePoint(page))
        target.Scroll = {std::max(0.0, page.x() * target.Scale), std::max(0.0, page.y() * target.Scale)};
    return target;
}
