/*
 * Draws a page through its component editors; a report page then adds its background picture,
 * sized and placed inside the margins.
 */
#include "model/kvxPictureView.h"
#include "model/kvxReportPage.h"

#include <QRect>

namespace {

constexpr double kPixelsPerMM = 3.77953;

} // namespace

void TkvxPage::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    TkvxComponentEditorsManager *editors = ComponentEditors();
    if (!editors)
        return;
    // The editor rectangle is the page extent, offset first and then scaled.
    const QPoint topLeft(int(kvxRound(scaleX * offsetX)), int(kvxRound(scaleY * offsetY)));
    const QPoint bottomRight(int(kvxRound(scaleX * (offsetX + Width()))), int(kvxRound(scaleY * (offsetY + Height()))));
    editors->DrawCustomEditor(canvas, QRect(topLeft, bottomRight));
}

void TkvxReportPage::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    TkvxPage::Draw(canvas, scaleX, scaleY, offsetX, offsetY);
    TkvxPictureView *back = m_backPicture.get();
    // Stretched, the picture fills the paper less the margins, converted from millimetres to
    // pixels; otherwise it keeps its picture's own size.
    if (m_backPictureStretched) {
        back->SetWidth((m_paperWidth - m_leftMargin - m_rightMargin) * kPixelsPerMM);
        back->SetHeight((m_paperHeight - m_topMargin - m_bottomMargin) * kPixelsPerMM);
    } else {
        back->SetWidth(back->Picture()->Width());
        back->SetHeight(back->Picture()->Height());
    }
    // Shown only when visible, and while printing only if it is marked printable.
    if (m_backPictureVisible && (!IsPrinting() || m_backPicturePrintable))
        back->Draw(canvas, scaleX, scaleY, offsetX + scaleX * m_leftMargin * kPixelsPerMM,
                   offsetY + scaleY * m_topMargin * kPixelsPerMM);
}
