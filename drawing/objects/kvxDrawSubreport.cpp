/*
 * Paints a subreport as a plain view, then writes its name in its top-left corner in the object's
 * own font at its unscaled size.
 */
#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/text/kvxFontMap.h"
#include "drawing/objects/kvxViewPaint.h"

#include "model/objects/kvxSubreport.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

void kvxPaintSubreport(const TkvxSubreport &subreport, const TkvxPaintArgs &args)
{
    kvxPaintView(subreport, args);
    // The name in the object's own font, not zoomed.
    const TkvxDeviceRect r = kvxDeviceRect(subreport, args);
    QPainter *canvas = args.Canvas;
    const TkvxFont *f = subreport.Font();
    // The font's height can be negative, so its absolute value is used as the size.
    const QFont font = kvxQtFont(*f, std::abs(f->Height()));
    canvas->setFont(font);
    canvas->setPen(kvxQColor(f->Color()));
    canvas->drawText(QPointF(r.X + 2, r.Y + 2 + QFontMetrics(font).ascent()), subreport.Name());
}
