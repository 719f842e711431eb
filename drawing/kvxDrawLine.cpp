/*
 * Draws a line object and its optional arrowheads in device pixels. Draw first fixes the direction
 * and the device rectangle through PrepareDraw; DrawArrow then reads FX, FY, FX1, FY1, FScaleX and
 * FCanvas from it, so arrows must follow. A straight line is painted as a frame, a diagonal one as
 * a thick corner-to-corner line.
 */
#include "drawing/kvxDrawCanvas.h"

#include "model/kvxLineView.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

void TkvxCustomLineView::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    ApplyDirection();
    PrepareDraw(canvas, scaleX, scaleY, offsetX, offsetY);
    if (!m_diagonal) {
        PaintFrame();
    } else {
        const TColor frameColor = Frame()->Color();
        // With no frame colour or zero width nothing is drawn, arrows included.
        if (frameColor == clNone || Frame()->Width() == 0)
            return;
        canvas->setBrush(m_color == clNone ? QBrush() : QBrush(kvxQColor(m_color)));
        // Double style has no diagonal form, so it is drawn solid.
        const TkvxFrameStyle style = Frame()->Style() == fsDouble ? fsSolid : Frame()->Style();
        canvas->setPen(kvxStylePen(frameColor, 1, style));
        kvxDrawThickLine(canvas, FX, FY, FX1, FY1, FFrameWidth);
    }
    // The start arrow's tip is at FX, FY, pointing away from the far end.
    if (m_arrowStart)
        DrawArrow(FX1, FY1, FX, FY);
    if (m_arrowEnd)
        DrawArrow(FX, FY, FX1, FY1);
}

void TkvxCustomLineView::DrawArrow(int fromX, int fromY, int tipX, int tipY)
{
    const double length = m_arrowLength * FScaleX;
    const double width = m_arrowWidth * FScaleX;
    double baseX, baseY, wingX, wingY;
    // More than 8 pixels across, the base lies length pixels back from the tip toward from, with
    // the wings perpendicular; tip (0,0) and from (10,0) give unit (1,0) and wings at (length,
    // width) and (length, -width).
    if (std::abs(FX1 - FX) > 8) {
        const double dx = fromX - tipX;
        const double dy = fromY - tipY;
        const double d = std::hypot(dx, dy);
        const double ux = d > 0 ? dx / d : 1;
        const double uy = d > 0 ? dy / d : 0;
        baseX = tipX + ux * length;
        baseY = tipY + uy * length;
        wingX = -uy * width;
        wingY = ux * width;
    } else {
        // Nearly vertical: the base straight above or below the tip.
        baseX = tipX;
        baseY = tipY + (fromY >= tipY ? length : -length);
        wingX = width;
        wingY = 0;
    }
    const QPoint tip(tipX, tipY);
    const QPoint wing1(int(kvxRound(baseX + wingX)), int(kvxRound(baseY + wingY)));
    const QPoint wing2(int(kvxRound(baseX - wingX)), int(kvxRound(baseY - wingY)));
    const QColor color = kvxQColor(Frame()->Color());
    if (m_arrowSolid) {
        FCanvas->setPen(Qt::NoPen);
        FCanvas->setBrush(color);
        const QPoint points[] = {tip, wing1, wing2, tip};
        FCanvas->drawPolygon(points, 4);
        // The outline, each side from its corner on, so that every corner is painted.
        QPen pen(color, 1);
        pen.setCapStyle(Qt::FlatCap);
        FCanvas->setPen(pen);
        kvxLineTo(FCanvas, tip.x(), tip.y(), wing1.x(), wing1.y());
        kvxLineTo(FCanvas, wing1.x(), wing1.y(), wing2.x(), wing2.y());
        kvxLineTo(FCanvas, wing2.x(), wing2.y(), tip.x(), tip.y());
    } else {
        QPen pen(color, int(kvxRound(Frame()->Width() * FScaleX)));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        FCanvas->setPen(pen);
        const QPoint points[] = {wing1, tip, wing2};
        FCanvas->drawPolyline(points, 3);
    }
}
