/*
 * Gives QPainter the drawing conventions the rest of the drawing code expects. These are colours
 * through kvxColorToRGB, one-pixel styled pens with fixed dash lengths, lines that leave out their
 * far end in either direction, thick lines built from one-pixel lines, and hatched fills.
 * Rectangles, ellipses and rounded rectangles take l, t, r, b with r and b exclusive. Their width
 * and height are reduced by one because a one-pixel QPainter outline covers one pixel more than
 * its width.
 */
#include "drawing/objects/kvxDrawCanvas.h"

#include "model/values/kvxColors.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

QColor kvxQColor(TColor color)
{
    const TColor c = kvxColorToRGB(color);
    return QColor(kvxRed(c), kvxGreen(c), kvxBlue(c));
}

QPen kvxStylePen(TColor color, int width, TkvxFrameStyle style)
{
    // Width is at least 1. Dash patterns apply only at width 1, and any wider pen stays solid.
    QPen pen(kvxQColor(color), qMax(width, 1));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (width > 1)
        return pen;
    // Dash lengths of the desktop's one-pixel styled pens.
    switch (style) {
    case fsDash:
        // Dash lengths are in units of the pen width, which is 1 here, so they are pixels.
        pen.setDashPattern({18, 6});
        break;
    case fsDot:
        pen.setDashPattern({3, 3});
        break;
    case fsDashDot:
        pen.setDashPattern({9, 6, 3, 6});
        break;
    case fsDashDotDot:
        pen.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
    case fsAltDot:
    case fsSquare:
        pen.setDashPattern({1, 1});
        break;
    default:
        break;
    }
    return pen;
}

void kvxLineTo(QPainter *canvas, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    // The painter leaves out the far end of a span whichever way it runs:
    // a line running backwards is drawn forwards, one step toward its start.
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int major = qMax(std::abs(dx), std::abs(dy));
    // Direction is judged on the major axis. For example, (10,0) to (0,0) runs backwards and gives
    // sx = 1, so the line is drawn from (1,0) to (11,0), which covers pixels 1..10, the same
    // pixels as the backward span without its end at 0.
    const bool backwards = std::abs(dx) >= std::abs(dy) ? dx < 0 : dy < 0;
    if (!backwards) {
        canvas->drawLine(QPoint(x1, y1), QPoint(x2, y2));
        return;
    }
    const int sx = int(std::lround(-double(dx) / major));
    const int sy = int(std::lround(-double(dy) / major));
    canvas->drawLine(QPoint(x2 + sx, y2 + sy), QPoint(x1 + sx, y1 + sy));
}

void kvxDrawThickLine(QPainter *canvas, int x1, int y1, int x2, int y2, int w)
{
    // A width of zero or less draws one line.
    if (w <= 0)
        w = 1;
    const QPen saved = canvas->pen();
    QPen pen = saved;
    // A NoPen pen is kept as it is, so nothing is drawn; any other pen is narrowed to one pixel
    // for each pass.
    if (pen.style() != Qt::NoPen)
        pen.setWidth(1);
    canvas->setPen(pen);
    // Shallow lines are stacked vertically and steep ones horizontally. The offsets run from
    // -(w/2) to (w-1)/2: for example, -2..1 for w = 4 and -1..1 for w = 3.
    const bool shiftVertically = std::abs(y2 - y1) < std::abs(x2 - x1);
    for (int i = -(w / 2); i <= (w - 1) / 2; ++i) {
        if (shiftVertically)
            kvxLineTo(canvas, x1, y1 + i, x2, y2 + i);
        else
            kvxLineTo(canvas, x1 + i, y1, x2 + i, y2);
    }
    canvas->setPen(saved);
}

void kvxRectangle(QPainter *canvas, int l, int t, int r, int b)
{
    canvas->drawRect(l, t, r - l - 1, b - t - 1);
}

void kvxEllipse(QPainter *canvas, int l, int t, int r, int b)
{
    canvas->drawEllipse(l, t, r - l - 1, b - t - 1);
}

void kvxRoundRect(QPainter *canvas, int l, int t, int r, int b, int d)
{
    canvas->drawRoundedRect(QRectF(l, t, r - l - 1, b - t - 1), d / 2.0, d / 2.0, Qt::AbsoluteSize);
}

void kvxFillRect(QPainter *canvas, int l, int t, int r, int b, const QColor &color)
{
    // r and b are exclusive, so an empty or inverted rectangle draws nothing.
    if (r > l && b > t)
        canvas->fillRect(QRect(l, t, r - l, b - t), color);
}

bool kvxIsHatch(TBrushStyle style)
{
    // The range test counts every enum value from bsHorizontal through bsDiagCross as a hatch.
    return style >= bsHorizontal && style <= bsDiagCross;
}

QBrush kvxHatchBrush(TBrushStyle style, const QColor &color)
{
    switch (style) {
    case bsHorizontal:
        return QBrush(color, Qt::HorPattern);
    case bsVertical:
        return QBrush(color, Qt::VerPattern);
    case bsFDiagonal:
        return QBrush(color, Qt::FDiagPattern);
    case bsBDiagonal:
        return QBrush(color, Qt::BDiagPattern);
    case bsCross:
        return QBrush(color, Qt::CrossPattern);
    case bsDiagCross:
        return QBrush(color, Qt::DiagCrossPattern);
    default:
        return QBrush();
    }
}

void kvxHatchRect(QPainter *canvas, TBrushStyle style, TColor color, int l, int t, int r, int b)
{
    // Rectangles under two pixels in either direction are skipped.
    if (!kvxIsHatch(style) || r - l < 2 || b - t < 2)
        return;
    canvas->save();
    canvas->setPen(Qt::NoPen);
    // A transparent background leaves what lies under the gaps between hatch lines showing.
    canvas->setBackgroundMode(Qt::TransparentMode);
    canvas->setBrush(kvxHatchBrush(style, kvxQColor(color)));
    kvxRectangle(canvas, l, t, r, b);
    canvas->restore();
}
