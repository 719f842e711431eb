/*
 * Paints a band as the designer shows it. It fills the band's device rectangle and draws a gray
 * frame that takes in the caption strip. When the band has a design header, it fills the strip
 * with the band's caption colour and writes the caption in bold followed by ": " and the name in
 * regular type. A horizontal band has its strip above its Top. A vertical band has it left of its
 * Left, with the text turned to run upward. Any decorator then draws its custom editor over the
 * band's device rectangle.
 */
#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/text/kvxFontMap.h"
#include "drawing/objects/kvxViewPaint.h"

#include "model/objects/kvxBand.h"
#include "model/values/kvxColors.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The caption font: Tahoma at the given size in points on a 96-dpi design.
QFont captionFont(int points, bool bold)
{
    TkvxFont font;
    font.SetName(QStringLiteral("Tahoma"));
    font.SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
    // Points are converted to pixels at 96 per 72; for example, 9 points become 12 pixels.
    return kvxQtFont(font, kvxMulDiv(points, 96, 72));
}

// Text with its cell's top-left corner at (x, y), turned by the painter's rotation.
void textOut(QPainter *canvas, const QFont &font, int x, int y, const QString &text, bool upward)
{
    canvas->save();
    canvas->setFont(font);
    canvas->translate(x, y);
    if (upward)
        canvas->rotate(-90);
    // The baseline is set one ascent down, so (x, y) is the text cell's top-left corner whether or
    // not the text is rotated.
    canvas->drawText(QPointF(0, QFontMetrics(font).ascent()), text);
    canvas->restore();
}

} // namespace

void kvxPaintBand(const TkvxBand &band, const TkvxPaintArgs &args)
{
    // Bands are seen only in the designer; they are laid out (placed at the
    // page's edge, columns at their width) before anything is painted.
    if (!args.Designing)
        return;
    QPainter *canvas = args.Canvas;
    const double scaleX = args.ScaleX, scaleY = args.ScaleY, offsetX = args.OffsetX, offsetY = args.OffsetY;
    // The right and bottom edges are inclusive. For example, offset 10, scale 2, AbsLeft 5 and
    // Width 100 give left 20 and right 219; the fill adds the 1 back.
    const QRect device(QPoint(kvxRoundToInt(offsetX + scaleX * band.AbsLeft()), kvxRoundToInt(offsetY + scaleY * band.AbsTop())),
                       QPoint(kvxRoundToInt(offsetX + scaleX * (band.AbsLeft() + band.Width())) - 1,
                              kvxRoundToInt(offsetY + scaleY * (band.AbsTop() + band.Height())) - 1));
    kvxDrawFill(*band.Fill(), canvas, device.left(), device.top(), device.right() + 1, device.bottom() + 1);

    const double hdr = band.BandDesignHeader();
    // The caption text is 8 design points, scaled with the zoom.
    const int points = kvxRoundToInt(scaleY * 8);
    const QFont bold = captionFont(points, true);
    const QFont regular = captionFont(points, false);
    const QString caption = band.Caption() + QStringLiteral(": ");
    QPen pen(kvxQColor(clGray), 1);
    pen.setCapStyle(Qt::FlatCap);
    canvas->setPen(pen);
    canvas->setBrush(Qt::NoBrush);
    if (!band.Vertical()) {
        // The frame starts hdr above the band's Top, at x 0, and it does not use the offsets. For
        // example, scaleY 1, Top 20 and hdr 16 put its top at 4.
        const int t0 = kvxRoundToInt(scaleY * (band.Top() - hdr));
        const int right = kvxRoundToInt(scaleX * band.Width());
        kvxRectangle(canvas, 0, t0, right + 1, kvxRoundToInt(scaleY * (band.Top() + band.Height())) + 1);
        if (hdr != 0) {
            // The strip is filled inside the frame's border, from just below its top down to the
            // band's Top.
            kvxFillRect(canvas, 1, t0 + 1, right, kvxRoundToInt(scaleY * band.Top()), kvxQColor(band.CaptionColor()));
            canvas->setPen(Qt::black);
            textOut(canvas, bold, 6, t0 + 2, band.Caption(), false);
            // The regular ": name" starts where the bold caption ends.
            const int after = 6 + QFontMetrics(bold).horizontalAdvance(band.Caption());
            textOut(canvas, regular, after, t0 + 2, QStringLiteral(": ") + band.Name(), false);
        }
    } else {
        // For a vertical band, the strip is hdr to the left of its Left and spans from 0 to the
        // band's height.
        const int l0 = kvxRoundToInt(scaleX * (band.Left() - hdr));
        const int bottom = kvxRoundToInt(scaleY * band.Height());
        kvxRectangle(canvas, l0, 0, kvxRoundToInt(scaleX * (band.Left() + band.Width())) + 1, bottom);
        if (hdr != 0) {
            kvxFillRect(canvas, l0 + 1, 1, kvxRoundToInt(scaleX * band.Left()), bottom, kvxQColor(band.CaptionColor()));
            canvas->setPen(Qt::black);
            const int wn = QFontMetrics(regular).horizontalAdvance(band.Name());
            const int wc = QFontMetrics(bold).horizontalAdvance(caption);
            // Rotated text runs upward from its y. The name ends near the top, and the caption
            // starts wc + 2 lower, so reading upward the caption comes first and the name follows.
            textOut(canvas, regular, l0 + 2, wn + 4, band.Name(), true);
            textOut(canvas, bold, l0 + 2, wn + 4 + wc + 2, caption, true);
        }
    }
    if (args.Decorator)
        args.Decorator->DrawCustomEditor(band, canvas, device);
}
