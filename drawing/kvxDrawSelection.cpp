/*
 * Draws the grips of a selected object in the designer with XOR, so drawing them twice restores
 * the picture. A line gets only its two end grips; other objects get four corners, plus four edge
 * midpoints when they are the only selection.
 */
#include "drawing/kvxPaint.h"

#include "model/kvxGeometry.h"
#include "model/kvxLineView.h"

#include <QPainter>

void kvxDrawSelectionMarks(const TkvxReportComponent &object, QPainter *canvas, double scale, bool singleSelection)
{
    if (!object.IsDesigning())
        return;
    // Grips keep their size in screen pixels whatever the zoom.
    const int side = scale < 0.7 ? 3 : scale <= 1.7 ? 5 : 7;
    const double l = object.AbsLeft();
    const double t = object.AbsTop();
    const double r = l + object.Width();
    const double b = t + object.Height();
    canvas->save();
    canvas->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    auto grip = [&](double x, double y) {
        // Centres are page coordinates times scale alone; no offset is added.
        const int cx = kvxRoundToInt(x * scale);
        const int cy = kvxRoundToInt(y * scale);
        canvas->fillRect(QRect(cx - side / 2, cy - side / 2, side, side), Qt::white);
    };
    grip(l, t);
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
    canvas->restore();
}
