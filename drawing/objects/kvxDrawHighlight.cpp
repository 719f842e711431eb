/*
 * Lays a stippled highlight over a view and, while designing, adds a dotted white box at the
 * view's right end showing its index tag in red. The stipple is a Dense4Pattern brush with a
 * transparent background, so the pixels between the pattern's dots keep what lies beneath them.
 */
#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/text/kvxFontMap.h"
#include "drawing/objects/kvxViewPaint.h"

#include "model/objects/kvxView.h"

#include <QPainter>

namespace {

// The overlay's light blue, laid as an every-other-pixel stipple.
constexpr TColor kHighlightOverlay = 0xF0CAA6;

} // namespace

void kvxPaintViewHighlight(const TkvxView &view, const TkvxPaintArgs &args, TColor)
{
    QPainter *canvas = args.Canvas;
    const TkvxDeviceRect r = kvxDeviceRect(view, args);
    canvas->save();
    canvas->setPen(Qt::NoPen);
    canvas->setBackgroundMode(Qt::TransparentMode);
    canvas->setBrush(QBrush(kvxQColor(kHighlightOverlay), Qt::Dense4Pattern));
    // The rectangle starts one pixel in from the left and top. With the pen cleared it covers
    // columns X+1..X1-2.
    kvxRectangle(canvas, r.X + 1, r.Y + 1, r.X1, r.Y1);
    canvas->restore();
    if (!args.Designing)
        return;
    // The box is square, with its side equal to the view's smaller dimension in device pixels, and
    // it sits against the right edge.
    const int side = view.Height() < view.Width() ? kvxRoundToInt(view.Height() * args.ScaleY)
                                                  : kvxRoundToInt(view.Width() * args.ScaleX);
    const int left = r.X1 - side;
    QPen pen(kvxQColor(clGray), 1, Qt::DotLine);
    pen.setCapStyle(Qt::FlatCap);
    canvas->setPen(pen);
    canvas->setBrush(Qt::white);
    kvxRectangle(canvas, left, r.Y + 2, r.X1 - 2, r.Y1 - 2);
    // An index tag of 0 shows the empty box only.
    if (view.IndexTag() == 0)
        return;
    TkvxFont font;
    font.SetName(QStringLiteral("Tahoma"));
    // The font size is 60% of the device height less 4, and never below 6.
    canvas->setFont(kvxQtFont(font, qMax(6.0, (r.Y1 - r.Y - 4) * 0.6)));
    canvas->setPen(Qt::red);
    canvas->drawText(QRect(QPoint(left, r.Y + 2), QPoint(r.X1 - 3, r.Y1 - 3)), Qt::AlignCenter,
                     QString::number(view.IndexTag()));
}
