/*
 * Draws a subreport as a plain view with its name written at its top-left.
 */
#include "drawing/kvxDrawCanvas.h"
#include "drawing/kvxFontMap.h"

#include "model/kvxSubreport.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstdlib>

void TkvxSubreport::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    TkvxView::Draw(canvas, scaleX, scaleY, offsetX, offsetY);
    // The name in the object's own font, not zoomed.
    const QFont font = kvxQtFont(*Font(), std::abs(Font()->Height()));
    canvas->setFont(font);
    canvas->setPen(kvxQColor(Font()->Color()));
    // The baseline sits one ascent below the inset, so the text's top is 2 pixels in.
    canvas->drawText(QPointF(FX + 2, FY + 2 + QFontMetrics(font).ascent()), Name());
}
