/*
 * Adds two marks at an object's top-left after it is painted: a red stepped wedge for objects with
 * report-script event handlers, and a picture for objects inherited from an ancestor report. Each
 * mark's rect function and paint function start from the same origin, so the rect covers exactly
 * the pixels painted. Both return or paint nothing when the object lacks the mark.
 */
#include "drawing/surface/kvxSurfaceMarks.h"

#include "drawing/surface/kvxSurfacePaint.h"

#include "resources/kvxRes.h"
#include "model/objects/kvxBand.h"

#include <QPainter>

namespace {

// The wedge's four rows, one pixel lower and one to the right each.
constexpr int kEventRows[] = {7, 5, 3, 1};

// The button picture of objects inherited from an ancestor report.
constexpr int kInheritedImage = 99;

QPoint eventMarkOrigin(const TkvxReportComponent &object, const TkvxSurfacePaintOptions &options)
{
    // A horizontal band's origin is moved up by BandHeader into its caption strip; every other
    // object keeps top + 1.
    double top = object.AbsTop() + 1;
    // A horizontal band carries it in its caption strip.
    if (auto band = kvxCast<TkvxBand>(&object); band && !band->Vertical())
        top -= options.BandHeader;
    return QPoint(kvxRoundToInt((object.AbsLeft() + 2) * options.Scale), kvxRoundToInt(top * options.Scale));
}

int eventRowLength(int k, double scale)
{
    // Row lengths follow the zoom but never fall below one pixel: at scale 2 the rows are 14, 10,
    // 6 and 2 pixels, at 0.1 the last row rounds 0.1 to 0 and still gets 1.
    return qMax(1, kvxRoundToInt(kEventRows[k] * scale));
}

} // namespace

bool kvxHasScriptEvents(const TkvxReportComponent &object)
{
    if (!object.OnBeforePrint().isEmpty() || !object.OnAfterPrint().isEmpty() || !object.OnAfterData().isEmpty()
        || !object.OnPreviewClick().isEmpty())
        return true;
    auto band = kvxCast<TkvxBand>(&object);
    return band && !band->OnAfterCalcHeight().isEmpty();
}

QRect kvxEventMarkRect(const TkvxReportComponent &object, const TkvxSurfacePaintOptions &options)
{
    if (!kvxHasScriptEvents(object))
        return {};
    const QPoint o = eventMarkOrigin(object, options);
    QRect r;
    // Starting from an empty QRect, the union ends as the bounding box of the four rows, each one
    // pixel further right and down than the last.
    for (int k = 0; k < 4; ++k)
        r |= QRect(o.x() + k, o.y() + k, eventRowLength(k, options.Scale), 1);
    return r;
}

void kvxPaintEventMark(QPainter *painter, const TkvxReportComponent &object, const TkvxSurfacePaintOptions &options)
{
    if (!kvxHasScriptEvents(object))
        return;
    const QPoint o = eventMarkOrigin(object, options);
    for (int k = 0; k < 4; ++k)
        painter->fillRect(QRect(o.x() + k, o.y() + k, eventRowLength(k, options.Scale), 1), Qt::red);
}

QRect kvxInheritedMarkRect(const TkvxReportComponent &object, const TkvxSurfacePaintOptions &options)
{
    if (!object.IsAncestor())
        return {};
    // The picture is not scaled, so the rect keeps the image's own size at any zoom; unlike the
    // event mark, its origin is not moved into a band's caption.
    const QImage image = kvxResources().MainButtonImages().Image(kInheritedImage);
    return QRect(QPoint(kvxRoundToInt((object.AbsLeft() + 2) * options.Scale),
                        kvxRoundToInt((object.AbsTop() + 1) * options.Scale)),
                 image.size());
}

void kvxPaintInheritedMark(QPainter *painter, const TkvxReportComponent &object,
                           const TkvxSurfacePaintOptions &options)
{
    if (!object.IsAncestor())
        return;
    const QImage image = kvxResources().MainButtonImages().Image(kInheritedImage);
    // The position comes from kvxInheritedMarkRect, so the paint and the reported bounds agree; a
    // null image paints nothing.
    if (!image.isNull())
        painter->drawImage(kvxInheritedMarkRect(object, options).topLeft(), image);
}
