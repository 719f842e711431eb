/*
 * Computes and draws the grip squares of selected report objects. kvxSelectionHandleRects places
 * squares, whose side depends on the scale, at the object's corners (only two for line views) and,
 * for a single selection, at its edge midpoints. kvxDrawSelectionMarks XORs them in white, so
 * drawing the same grips again restores what was underneath.
 */
#include "drawing/objects/kvxPaint.h"
#include "drawing/surface/kvxSurfacePaint.h"

#include "model/tree/kvxGeometry.h"
#include "model/objects/kvxLineView.h"

#include <QPainter>

int kvxSelectionHandleSide(double scale)
{
    // The side is 3 below scale 0.7, 5 up to 1.7, and 7 above that.
    return scale < 0.7 ? 3 : scale <= 1.7 ? 5 : 7;
}

QList<QRect> kvxSelectionHandleRects(const TkvxReportComponent &object, double scale, bool singleSelection)
{
    const int side = kvxSelectionHandleSide(scale);
    const double l = object.AbsLeft();
    const double t = object.AbsTop();
    const double r = l + object.Width();
    const double b = t + object.Height();
    QList<QRect> grips;
    auto grip = [&](double x, double y) {
        const int cx = kvxRoundToInt(x * scale);
        const int cy = kvxRoundToInt(y * scale);
        // Each grip is centred on the rounded point. For example, side 5 at (40, 20) covers
        // columns 38..42 and rows 18..22.
        grips.append(QRect(cx - side / 2, cy - side / 2, side, side));
    };
    grip(l, t);
    // The start and end corners come first for every object; line views get only these two.
    grip(r, b);
    if (!kvxCast<TkvxCustomLineView>(&object)) {
        grip(r, t);
        grip(l, b);
        if (singleSelection) {
            const double mx = l + object.Width() / 2;
            const double my = t + object.Height() / 2;
            grip(mx, t);
            grip(mx, b);
            grip(l, my);
            grip(r, my);
        }
    }
    return grips;
}

void kvxDrawSelectionMarks(const TkvxReportComponent &object, QPainter *canvas, double scale, bool singleSelection)
{
    if (!object.IsDesigning())
        return;
    canvas->save();
    canvas->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QRect &grip : kvxSelectionHandleRects(object, scale, singleSelection))
        canvas->fillRect(grip, Qt::white);
    canvas->restore();
}
