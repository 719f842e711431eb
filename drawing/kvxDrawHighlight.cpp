/*
 * Paints a view's highlight: a stippled overlay over its bounds, then, while designing, a white
 * square against its right edge that shows its index tag in red.
 */
#include "drawing/kvxDrawCanvas.h"
#include "drawing/kvxFontMap.h"

#include "model/kvxView.h"

#include <QPainter>

namespace {

// The overlay's light blue, laid as an every-other-pixel stipple.
constexpr TColor kHighlightOverlay = 0xF0CAA6;

} // namespace

void TkvxView::DrawHighlight(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY,
                             TColor hlColor)
{
    canvas->save();
    canvas->setPen(Qt::NoPen);
    canvas->setBackgroundMode(Qt::TransparentMode);
    canvas->setBrush(QBrush(kvxQColor(kHighlightOverlay), Qt::Dense4Pattern));
    kvxRectangle(canvas, FX + 1, FY + 1, FX1, FY1);
    canvas->restore();
    if (!IsDesigning())
        return;
    // The square's side is the smaller of the zoomed height and width; a 200 by 40 view at scale 1
    // gets a 40-pixel square ending at FX1.
    const int side = Height() < Width() ? int(kvxRound(Height() * scaleY)) : int(kvxRound(Width() * scaleX));
    const int left = FX1 - side;
    QPen pen(kvxQColor(clGray), 1, Qt::DotLine);
    pen.setCapStyle(Qt::FlatCap);
    canvas->setPen(pen);
    canvas->setBrush(Qt::white);
    kvxRectangle(canvas, left, FY + 2, FX1 - 2, FY1 - 2);
    if (IndexTag() == 0)
        return;
    TkvxFont font;
    font.SetName(QStringLiteral("Tahoma"));
    // The digits are about 60% of the box's inner height, and never smaller than 6.
    canvas->setFont(kvxQtFont(font, qMax(6.0, (FY1 - FY - 4) * 0.6)));
    canvas->setPen(Qt::red);
    canvas->drawText(QRect(QPoint(left, FY + 2), QPoint(FX1 - 3, FY1 - 3)), Qt::AlignCenter,
                     QString::number(IndexTag()));
}
