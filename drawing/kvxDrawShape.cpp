/*
 * Draws shape objects from the frame and fill settings. Draw sets the device rectangle, paintShape
 * picks the pen and brush, and drawOutline paints the geometry with them, first filling a
 * non-brush background clipped to the outline. For a double frame, Draw resets the device
 * rectangle to an inset one and paints a second time.
 */
#include "drawing/kvxDrawCanvas.h"

#include "model/kvxShapeView.h"

#include <QPainter>
#include <QPainterPath>

void TkvxShapeView::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    PrepareDraw(canvas, scaleX, scaleY, offsetX, offsetY);
    if (Frame()->Style() != fsDouble) {
        paintShape(Frame()->Style());
        return;
    }
    // A double outline is two single solid outlines, the inner one moved in
    // by multiples of the frame width.
    paintShape(fsSolid);
    const double w = Frame()->Width();
    double l = AbsLeft(), t = AbsTop(), wd = Width(), ht = Height();
    switch (m_shape) {
    case skTriangle:
        // With width 2, the inner triangle moves 8 right and down and loses 16 in width and 12 in
        // height.
        l += 4 * w, t += 4 * w, wd -= 8 * w, ht -= 6 * w;
        break;
    case skDiamond:
        l += 3 * w, t += 3 * w, wd -= 6 * w, ht -= 6 * w;
        break;
    case skDiagonal1:
    case skDiagonal2:
        // Diagonals move only sideways, so the second line runs parallel to the first.
        l += 2 * w;
        break;
    default:
        l += 2 * w, t += 2 * w, wd -= 4 * w, ht -= 4 * w;
        break;
    }
    // This replaces FX to FY1 for the second pass and recomputes the pixel frame width too.
    PrepareDrawRect(l, t, wd, ht);
    paintShape(fsSolid);
}

void TkvxShapeView::paintShape(TkvxFrameStyle penStyle)
{
    const TColor frameColor = Frame()->Color();
    const auto brush = kvxCast<TkvxBrushFill>(Fill());
    const TBrushStyle brushStyle = brush ? brush->Style() : bsClear;
    const TColor color = Color();
    QPen pen = frameColor == clNone ? QPen(Qt::NoPen) : kvxStylePen(frameColor, FFrameWidth, penStyle);
    // A coloured frame whose scaled width is zero still gets Qt's cosmetic one-pixel pen.
    if (frameColor != clNone && FFrameWidth == 0)
        pen.setWidth(0);
    FCanvas->setPen(pen);
    FCanvas->setBackgroundMode(Qt::TransparentMode);
    // Styles other than solid paint twice: first filled with the object colour, if any, then with
    // the hatch on top.
    if (brushStyle != bsSolid) {
        if (color != clNone) {
            FCanvas->setBrush(kvxQColor(color));
            drawOutline();
        }
        // Hatches appear in the frame colour.
        FCanvas->setBrush(kvxHatchBrush(brushStyle, kvxQColor(frameColor)));
        drawOutline();
    } else {
        // Solid style paints once, with the object colour, or with an empty brush for clNone.
        FCanvas->setBrush(color == clNone ? QBrush() : QBrush(kvxQColor(color)));
        drawOutline();
    }
}

void TkvxShapeView::drawOutline()
{
    const bool diagonal = m_shape == skDiagonal1 || m_shape == skDiagonal2;
    const QRect box(FX, FY, FX1 - FX + 1, FY1 - FY + 1);
    auto outlinePath = [&] {
        QPainterPath path;
        switch (m_shape) {
        case skRoundRectangle: {
            // The corner diameter is m_curve times 10, zoomed; 0 means a quarter of the smaller
            // side, 40 for 160 by 200, and the path takes half as radius.
            const int d = m_curve != 0 ? int(kvxRound(m_curve * FScaleX * 10)) : qMin(FDX, FDY) / 4;
            path.addRoundedRect(box, d / 2.0, d / 2.0);
            break;
        }
        case skEllipse:
            path.addEllipse(box);
            break;
        case skTriangle:
            path.addPolygon(QPolygon({QPoint(FX1, FY1), QPoint(FX, FY1), QPoint(FX + FDX / 2, FY), QPoint(FX1, FY1)}));
            break;
        case skDiamond:
            path.addPolygon(QPolygon({QPoint(FX + FDX / 2, FY), QPoint(FX1, FY + FDY / 2), QPoint(FX + FDX / 2, FY1),
                                      QPoint(FX, FY + FDY / 2)}));
            path.closeSubpath();
            break;
        default:
            path.addRect(box);
            break;
        }
        return path;
    };
    if (!diagonal && Fill()->FillType() != ftBrush) {
        // Gradient and glass fills are painted clipped to the outline.
        FCanvas->save();
        FCanvas->setClipPath(outlinePath(), Qt::IntersectClip);
        PaintBackground();
        FCanvas->restore();
        // The brush is cleared so the shape pass below draws only the outline over the background.
        FCanvas->setBrush(Qt::NoBrush);
    }
    switch (m_shape) {
    case skRectangle:
        // Right and bottom are passed one beyond FX1 and FY1, matching the box used for clipping.
        kvxRectangle(FCanvas, FX, FY, FX1 + 1, FY1 + 1);
        break;
    case skRoundRectangle: {
        const int d = m_curve != 0 ? int(kvxRound(m_curve * FScaleX * 10)) : qMin(FDX, FDY) / 4;
        kvxRoundRect(FCanvas, FX, FY, FX1 + 1, FY1 + 1, d);
        break;
    }
    case skEllipse:
        kvxEllipse(FCanvas, FX, FY, FX1 + 1, FY1 + 1);
        break;
    case skTriangle: {
        const QPoint points[] = {{FX1, FY1}, {FX, FY1}, {FX + FDX / 2, FY}, {FX1, FY1}};
        FCanvas->drawPolygon(points, 4);
        break;
    }
    case skDiamond: {
        const QPoint points[] = {{FX + FDX / 2, FY}, {FX1, FY + FDY / 2}, {FX + FDX / 2, FY1}, {FX, FY + FDY / 2}};
        FCanvas->drawPolygon(points, 4);
        break;
    }
    case skDiagonal1:
        kvxDrawThickLine(FCanvas, FX, FY1, FX1, FY, FFrameWidth);
        break;
    case skDiagonal2:
        kvxDrawThickLine(FCanvas, FX, FY, FX1, FY1, FFrameWidth);
        break;
    }
}
