#include "drawing/surface/kvxSurfacePaint.h"

#include "drawing/surface/kvxSurfaceMarks.h"

#include "resources/kvxRes.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/objects/kvxSubreport.h"
#include "model/objects/kvxView.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any surface, yet safe to add a few pixels to.
constexpr int kFar = 1 << 28;

QRect unbounded()
{
    return QRect(QPoint(-kFar, -kFar), QPoint(kFar, kFar));
}

bool representable(double v)
{
    return std::isfinite(v) && std::abs(v) < kFar;
}

// The pixels between two device positions along one axis, both included.
bool span(double a, double b, int &from, int &to)
{
    if (!representable(a) || !representable(b))
        return false;
    from = int(std::floor(std::min(a, b)));
    to = int(std::ceil(std::max(a, b)));
    return true;
}

// How far a view's frame, shadow and arrows reach beyond its rectangle.
int viewReach(const TkvxView &view, double scale)
{
    const TkvxFrame *frame = view.Frame();
    double width = frame->Width();
    for (const TkvxFrameLine *line : {frame->LeftLine(), frame->TopLine(), frame->RightLine(), frame->BottomLine()})
        width = std::max(width, line->Width());
    // A double line lies one width outside with its own width.
    double reach = 1.5 * width * scale;
    if (frame->DropShadow())
        reach += frame->ShadowWidth() * scale;
    if (auto line = kvxCast<TkvxCustomLineView>(&view))
        reach += std::max(line->ArrowWidth(), line->ArrowLength()) * scale;
    return representable(reach) ? int(std::ceil(reach)) : kFar;
}

QRect viewBounds(const TkvxView &view, const TkvxSurfacePaintOptions &o)
{
    // Text may run out of an object that does not clip it, and a subreport
    // writes its name in its own font: neither can be bounded cheaply.
    if (auto memo = kvxCast<TkvxCustomMemoView>(&view); memo && !memo->Clipped())
        return unbounded();
    if (kvxCast<TkvxSubreport>(&view))
        return unbounded();
    const double s = o.Scale;
    int x0, x1, y0, y1;
    if (!span(o.OffsetX + s * view.AbsLeft(), o.OffsetX + s * (view.AbsLeft() + view.Width()), x0, x1)
        || !span(o.OffsetY + s * view.AbsTop(), o.OffsetY + s * (view.AbsTop() + view.Height()), y0, y1))
        return unbounded();
    const int reach = viewReach(view, s);
    if (reach >= kFar)
        return unbounded();
    // Outlines include their right and bottom pixels.
    QRect r = QRect(QPoint(x0, y0), QPoint(x1 + 1, y1 + 1)).adjusted(-reach - 1, -reach - 1, reach + 1, reach + 1);
    if (kvxCast<TkvxPictureView>(&view)) {
        // The placeholder of an empty picture, at (FX + 1, FY + 2).
        const QSize placeholder = kvxResources().ObjectImages().Image(3).size();
        r |= QRect(QPoint(x0 + 1, y0 + 2), placeholder);
    }
    return r;
}

QRect bandBounds(const TkvxBand &band, const TkvxSurfacePaintOptions &o)
{
    const double s = o.Scale;
    const double hdr = band.BandDesignHeader();
    // The fill lies at the device rectangle, the outline and caption at the
    // band's own position; captions may be wider than the band.
    int a0, a1, b0, b1;
    if (!band.Vertical()) {
        if (!span(o.OffsetY + s * band.AbsTop(), o.OffsetY + s * (band.AbsTop() + band.Height()), a0, a1)
            || !span(s * (band.Top() - hdr), s * (band.Top() + band.Height()), b0, b1))
            return unbounded();
        return QRect(QPoint(-kFar, std::min(a0, b0) - 2), QPoint(kFar, std::max(a1, b1) + 2));
    }
    if (!span(o.OffsetX + s * band.AbsLeft(), o.OffsetX + s * (band.AbsLeft() + band.Width()), a0, a1)
        || !span(s * (band.Left() - hdr), s * (band.Left() + band.Width()), b0, b1))
        return unbounded();
    return QRect(QPoint(std::min(a0, b0) - 2, -kFar), QPoint(std::max(a1, b1) + 2, kFar));
}

} // namespace

QRect kvxSurfaceBounds(const TkvxReportComponent &object, const TkvxSurfacePaintOptions &options)
{
    if (!(options.Scale > 0) || !std::isfinite(options.Scale))
        return unbounded();
    QRect r;
    if (auto band = kvxCast<TkvxBand>(&object))
        r = bandBounds(*band, options);
    else if (auto view = kvxCast<TkvxView>(&object))
        r = viewBounds(*view, options);
    else
        return unbounded();
    return r | kvxEventMarkRect(object, options) | kvxInheritedMarkRect(object, options);
}
