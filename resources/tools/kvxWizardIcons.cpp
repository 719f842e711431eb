/*
 * Draws the 32 x 32 wizard cells with an antialiased QPainter straight onto the olive cell image.
 * Each index case sets its own pens and brushes after the shared Sheet and Lines helpers. An
 * unknown index leaves the cell olive. The half-pixel shift at the start puts whole-number
 * coordinates on pixel centres, so one-pixel pens land on single pixel rows.
 */
#include "resources/kvxImageIndex.h"
#include "kvxIconPainter.h"
#include "kvxStripIcons.h"

#include <QPainter>
#include <QPainterPath>

using namespace kvxInk;

namespace {

// Outlines a white page whose top-right corner is cut off by 7 pixels, then fills the folded
// triangle in light grey. It leaves that pen and brush set, so callers choose their own before
// drawing more.
void Sheet(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 7, r.top());
    path.lineTo(r.right(), r.top() + 7);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(DarkGrey, 1));
    p.setBrush(White);
    p.drawPath(path);
    p.setBrush(LightGrey);
    p.drawPolygon(QPolygonF({QPointF(r.right() - 7, r.top()), QPointF(r.right() - 7, r.top() + 7),
                             QPointF(r.right(), r.top() + 7)}));
}

void Lines(QPainter &p, double x1, double x2, double y1, double y2, QColor color)
{
    p.setPen(QPen(color, 1.5));
    int n = 0;
    for (double y = y1; y <= y2; y += 3, ++n)
        p.drawLine(QPointF(x1, y), QPointF(n % 3 == 2 ? x2 - 5 : x2, y));
}

}

void kvxDrawWizardIcon(int index, QImage &cell)
{
    QPainter p(&cell);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The shift must come before any drawing to take effect.
    p.translate(0.5, 0.5);
    switch (index) {
    case kvwBlankReport:
        Sheet(p, QRectF(5, 2, 22, 27));
        p.setPen(Qt::NoPen);
        p.setBrush(Yellow);
        // An eight-point star centred on (24, 24), overlapping the page's lower right.
        p.drawPolygon(QPolygonF({QPointF(24, 18), QPointF(26, 23), QPointF(31, 24), QPointF(26, 25),
                                 QPointF(24, 30), QPointF(22, 25), QPointF(17, 24), QPointF(22, 23)}));
        break;
    case kvwReportWizard:
        Sheet(p, QRectF(5, 2, 22, 27));
        p.setPen(Qt::NoPen);
        p.setBrush(LightBlue);
        p.drawRect(QRectF(8, 6, 14, 4));
        Lines(p, 8, 23, 13, 24, Grey);
        p.setPen(QPen(Black, 2.5));
        p.drawLine(QPointF(14, 29), QPointF(26, 17));
        p.setPen(QPen(Yellow, 2));
        p.drawLine(QPointF(25, 18), QPointF(28, 15));
        break;
    case kvwBlankPage:
        Sheet(p, QRectF(5, 2, 22, 27));
        p.setPen(QPen(Blue, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(8, 11, 16, 15));
        break;
    case kvwDialogForm:
        p.setPen(QPen(Navy, 1));
        p.setBrush(White);
        p.drawRect(QRectF(2, 5, 27, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawRect(QRectF(2.5, 5.5, 26, 5));
        p.setPen(QPen(Grey, 1));
        p.setBrush(Silver);
        p.drawRect(QRectF(6, 14, 14, 4));
        p.drawRect(QRectF(18, 21, 8, 4));
        break;
    case kvwDotMatrixReport:
        Sheet(p, QRectF(5, 2, 22, 27));
        p.setPen(Qt::NoPen);
        p.setBrush(Black);
        // A grid of small dots: rows 8 to 24, four pixels apart, and columns 9 to 21, three pixels
        // apart.
        for (int y = 8; y <= 24; y += 4) {
            for (int x = 9; x <= 22; x += 3)
                p.drawEllipse(QPointF(x, y), 0.9, 0.9);
        }
        break;
    default:
        break;
    }
}
