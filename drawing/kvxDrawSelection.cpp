#include "model/kvxLineView.h"
#include "model/kvxReportComponent.h"
#include "model/kvxSelection.h"

#include <QPainter>

void TkvxReportComponent::DrawSelectionMarks(QPainter *canvas, double scale)
{
    if (!IsDesigning())
        return;
    // Grips keep their size in screen pixels whatever the zoom.
    const int side = scale < 0.7 ? 3 : scale <= 1.7 ? 5 : 7;
    const double l = AbsLeft();
    const double t = AbsTop();
    const double r = l + Width();
    const double b = t + Height();
    canvas->save();
    canvas->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    auto grip = [&](double x, double y) {
        const int cx = int(kvxRound(x * scale));
        const int cy = int(kvxRound(y * scale));
        canvas->fillRect(QRect(cx - side / 2, cy - side / 2, side, side), Qt::white);
    };
    grip(l, t);
    grip(r, b);
    if (!kvxCast<TkvxCustomLineView>(this)) {
        grip(r, t);
        grip(l, b);
        if (SelectList() && SelectList()->Count() == 1) {
            const double mx = l + Width() / 2;
            const double my = t + Height() / 2;
            grip(mx, t);
            grip(mx, b);
            grip(l, my);
            grip(r, my);
        }
    }
    canvas->restore();
}
