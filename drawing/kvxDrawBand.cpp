/*
 * Paints a band, only in design mode. It draws its fill over the device rectangle and a grey
 * frame. When the band has a design header, it also draws a caption strip with the caption in bold
 * and the name in regular type. Draw also moves and sizes the band itself: a horizontal band is
 * pinned to left 0, a vertical band to top 0, and on a page with more than one column some bands
 * take the column width. In-place editors draw last, over the band.
 */
#include "drawing/kvxDrawCanvas.h"
#include "drawing/kvxFontMap.h"

#include "model/kvxBand.h"
#include "model/kvxColors.h"
#include "model/kvxReportPage.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Design pixels per millimetre, used to turn the page's column width into a band width.
constexpr double kPixelsPerMM = 3.77953;

// The caption font: Tahoma at the given size in points on a 96-dpi design.
QFont captionFont(int points, bool bold)
{
    TkvxFont font;
    font.SetName(QStringLiteral("Tahoma"));
    font.SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
    // Points become pixels at 96 per 72. For example, 9 points gives a font of 12 pixels.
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
    // The baseline sits at the ascent, so (x, y) is the top of the text cell. With the -90
    // rotation, the text runs upward from that point.
    canvas->drawText(QPointF(0, QFontMetrics(font).ascent()), text);
    canvas->restore();
}

bool takesColumnWidth(int bandNumber)
{
    // Header, footer, the data bands, group bands, child and column bands.
    return bandNumber >= 4 && bandNumber <= 16;
}

} // namespace

void TkvxBand::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    if (!IsDesigning())
        return;
    // An inclusive device rectangle, one pixel short on the right and bottom; the fill call adds
    // that pixel back.
    const QRect device(QPoint(int(kvxRound(offsetX + scaleX * AbsLeft())), int(kvxRound(offsetY + scaleY * AbsTop()))),
                       QPoint(int(kvxRound(offsetX + scaleX * (AbsLeft() + Width()))) - 1,
                              int(kvxRound(offsetY + scaleY * (AbsTop() + Height()))) - 1));
    Fill()->Draw(canvas, device.left(), device.top(), device.right() + 1, device.bottom() + 1, scaleX, scaleY);

    const double hdr = BandDesignHeader();
    // The caption size is 8 points scaled by the zoom. For example, scaleY 1.5 gives 12 points.
    const int points = int(kvxRound(scaleY * 8));
    const QFont bold = captionFont(points, true);
    const QFont regular = captionFont(points, false);
    const QString caption = Caption() + QStringLiteral(": ");
    QPen pen(kvxQColor(clGray), 1);
    pen.setCapStyle(Qt::FlatCap);
    canvas->setPen(pen);
    canvas->setBrush(Qt::NoBrush);
    if (!Vertical()) {
        SetLeft(0);
        auto page = kvxCast<TkvxReportPage>(Parent());
        if (page && page->Columns() > 1 && takesColumnWidth(BandNumber()))
            SetWidth(page->ColumnWidth() * kPixelsPerMM);
        // The frame starts hdr above the band's top, so the header strip sits above the band area.
        const int t0 = int(kvxRound(scaleY * (Top() - hdr)));
        const int right = int(kvxRound(scaleX * Width()));
        kvxRectangle(canvas, 0, t0, right + 1, int(kvxRound(scaleY * (Top() + Height()))) + 1);
        if (hdr != 0) {
            // The strip is filled one pixel inside the frame, so the grey border stays visible.
            kvxFillRect(canvas, 1, t0 + 1, right, int(kvxRound(scaleY * Top())), kvxQColor(CaptionColor()));
            canvas->setPen(Qt::black);
            textOut(canvas, bold, 6, t0 + 2, Caption(), false);
            // The name starts where the bold caption ends, prefixed with ": ".
            const int after = 6 + QFontMetrics(bold).horizontalAdvance(Caption());
            textOut(canvas, regular, after, t0 + 2, QStringLiteral(": ") + Name(), false);
        }
    } else {
        SetTop(0);
        const int l0 = int(kvxRound(scaleX * (Left() - hdr)));
        const int bottom = int(kvxRound(scaleY * Height()));
        kvxRectangle(canvas, l0, 0, int(kvxRound(scaleX * (Left() + Width()))) + 1, bottom);
        if (hdr != 0) {
            kvxFillRect(canvas, l0 + 1, 1, int(kvxRound(scaleX * Left())), bottom, kvxQColor(CaptionColor()));
            canvas->setPen(Qt::black);
            const int wn = QFontMetrics(regular).horizontalAdvance(Name());
            const int wc = QFontMetrics(bold).horizontalAdvance(caption);
            // Each text runs upward from its start point. The name fills y from 4 to wn+4, and the
            // caption fills the wc pixels below it after a 2-pixel gap, so reading upward the
            // caption comes before the name.
            textOut(canvas, regular, l0 + 2, wn + 4, Name(), true);
            textOut(canvas, bold, l0 + 2, wn + 4 + wc + 2, caption, true);
        }
    }
    // Drawn over the finished band, using the same device rectangle as the fill.
    if (TkvxComponentEditorsManager *editors = ComponentEditors())
        editors->DrawCustomEditor(canvas, device);
}
