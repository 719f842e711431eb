/*
 * Paints a 16×16 colour-button picture: the designer image on a transparent canvas, then a strip
 * of the chosen colour across its bottom three rows.
 */
#include "designer/widgets/form/kvxColorButton.h"

#include "model/values/kvxColors.h"
#include "resources/kvxRes.h"

#include <QPainter>

QPixmap kvxPaintColorButton(int image, TColor color)
{
    QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // A missing image leaves the canvas clear, so only the strip shows.
    const QImage glyph = kvxResources().MainButtonImages().Image(image);
    if (!glyph.isNull())
        painter.drawImage(0, 0, glyph);
    const TColor rgb = kvxColorToRGB(color);
    // "No colour" shows as a white strip rather than a random one.
    const QColor strip = color == clNone ? QColor(Qt::white) : QColor(kvxRed(rgb), kvxGreen(rgb), kvxBlue(rgb));
    painter.fillRect(QRect(1, 13, 14, 3), strip);
    painter.end();
    return QPixmap::fromImage(picture);
}
