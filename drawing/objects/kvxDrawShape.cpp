/*
 * Paints shape views. kvxPaintShape calls paintShape once, or, for a double frame, twice with a
 * solid pen, the second time on a device rectangle moved inward. paintShape sets the frame pen and
 * brushes, and drawOutline strokes and fills the chosen figure with them. Gradient and glass fills
 * are painted first, clipped to the figure's path, and after that the figure gets no brush.
 */
#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/objects/kvxViewPaint.h"

#include "model/objects/kvxShapeView.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void drawOutline(const TkvxShapeView &shape, const TkvxViewPaint &p)
{
    QPainter *canvas = p.Canvas();
    const TkvxShapeKind kind = shape.Shape();
    const bool diagonal = kind == skDiagonal1 || kind == skDiagonal2;
    const int x = p.R.X, y = p.R.Y, x1 = p.R.X1, y1 = p.R.Y1, dx = p.R.DX(), dy = p.R.DY();
    // The box is one pixel wider and taller than X..X1 by Y..Y1, so the clip path covers the same
    // columns as the outline primitives.
    const QRect box(x, y, x1 - x + 1, y1 - y + 1);
    // The corner diameter is Curve() times ten device pixels per unit at ScaleX, or a quarter of
    // the shorter side when Curve is 0. For example, an 80×40 box gives d = 10.
    const int d = shape.Curve() != 0 ? kvxRoundToInt(shape.Curve() * p.Args.ScaleX * 10) : qMin(dx, dy) / 4;
    auto outlinePath = [&] {
        QPainterPath path;
        switch (kind) {
        case skRoundRectangle:
            // addRoundedRect takes radii, so d is halved to match kvxRoundRect's d × d corner
            // ellipse.
            path.addRoundedRect(box, d / 2.0, d / 2.0);
            break;
        case skEllipse:
            path.addEllipse(box);
            break;
        case skTriangle:
            // The triangle points up, with its base along the bottom and its apex at the top
            // centre.
            path.addPolygon(QPolygon({QPoint(x1, y1), QPoint(x, y1), QPoint(x + dx / 2, y), QPoint(x1, y1)}));
            break;
        case skDiamond:
            path.addPolygon(QPolygon({QPoint(x + dx / 2, y), QPoint(x1, y + dy / 2), QPoint(x + dx / 2, y1),
                                      QPoint(x, y + dy / 2)}));
            path.closeSubpath();
            break;
        default:
            path.addRect(box);
            break;
        }
        return path;
    };
    if (!diagonal && shape.Fill()->FillType() != ftBrush) {
        // Gradient and glass fills are painted clipped to the outline.
        canvas->save();
        canvas->setClipPath(outlinePath(), Qt::IntersectClip);
        kvxPaintBackground(p);
        canvas->restore();
        canvas->setBrush(Qt::NoBrush);
    }
    switch (kind) {
    case skRectangle:
        // The far edges are passed as x1 + 1 and y1 + 1 because these primitives leave out the
        // right column and bottom row.
        kvxRectangle(canvas, x, y, x1 + 1, y1 + 1);
        break;
    case skRoundRectangle:
        kvxRoundRect(canvas, x, y, x1 + 1, y1 + 1, d);
        break;
    case skEllipse:
        kvxEllipse(canvas, x, y, x1 + 1, y1 + 1);
        break;
    case skTriangle: {
        const QPoint points[] = {{x1, y1}, {x, y1}, {x + dx / 2, y}, {x1, y1}};
        canvas->drawPolygon(points, 4);
        break;
    }
    case skDiamond: {
        const QPoint points[] = {{x + dx / 2, y}, {x1, y + dy / 2}, {x + dx / 2, y1}, {x, y + dy / 2}};
        canvas->drawPolygon(points, 4);
        break;
    }
    case skDiagonal1:
        // Diagonals are strokes only, FrameWidth one-pixel lines wide, and take no fill.
        kvxDrawThickLine(canvas, x, y1, x1, y, p.R.FrameWidth);
        break;
    case skDiagonal2:
        kvxDrawThickLine(canvas, x, y, x1, y1, p.R.FrameWidth);
        break;
    }
}

void paintShape(const TkvxShapeView &shape, const TkvxViewPaint &p, TkvxFrameStyle penStyle)
{
    QPainter *canvas = p.Canvas();
    const TColor frameColor = shape.Frame()->Color();
    const auto brush = kvxCast<TkvxBrushFill>(shape.Fill());
    const TBrushStyle brushStyle = brush ? brush->Style() : bsClear;
    const TColor color = shape.Color();
    const int frameWidth = p.R.FrameWidth;
    QPen pen = frameColor == clNone ? QPen(Qt::NoPen) : kvxStylePen(frameColor, frameWidth, penStyle);
    // A visible frame that scales to width 0 stays a cosmetic one-pixel pen.
    if (frameColor != clNone && frameWidth == 0)
        pen.setWidth(0);
    canvas->setPen(pen);
    canvas->setBackgroundMode(Qt::TransparentMode);
    // Any brush other than solid gets the shape colour as a solid underlay first, then the hatch
    // on top. For bsClear the hatch brush is empty, so the second pass only strokes the outline.
    if (brushStyle != bsSolid) {
        if (color != clNone) {
            canvas->setBrush(kvxQColor(color));
            drawOutline(shape, p);
        }
        // Hatches appear in the frame colour.
        canvas->setBrush(kvxHatchBrush(brushStyle, kvxQColor(frameColor)));
        drawOutline(shape, p);
    } else {
        canvas->setBrush(color == clNone ? QBrush() : QBrush(kvxQColor(color)));
        drawOutline(shape, p);
    }
}

} // namespace

void kvxPaintShape(const TkvxShapeView &shape, const TkvxPaintArgs &args)
{
    TkvxViewPaint p(shape, args);
    if (shape.Frame()->Style() != fsDouble) {
        paintShape(shape, p, shape.Frame()->Style());
        return;
    }
    // A double outline is two single solid outlines, the inner one moved in
    // by multiples of the frame width.
    paintShape(shape, p, fsSolid);
    const double w = shape.Frame()->Width();
    double l = shape.AbsLeft(), t = shape.AbsTop(), wd = shape.Width(), ht = shape.Height();
    // The inset is measured in frame widths. A triangle moves in 4w and loses 8w across and 6w
    // down; a diamond moves in 3w and loses 6w each way; diagonals shift right by 2w only; other
    // shapes move in 2w and lose 4w each way. For example, w = 1 on a 50×30 rectangle gives an
    // inner 46×26 at (+2, +2).
    switch (shape.Shape()) {
    case skTriangle:
        l += 4 * w, t += 4 * w, wd -= 8 * w, ht -= 6 * w;
        break;
    case skDiamond:
        l += 3 * w, t += 3 * w, wd -= 6 * w, ht -= 6 * w;
        break;
    case skDiagonal1:
    case skDiagonal2:
        l += 2 * w;
        break;
    default:
        l += 2 * w, t += 2 * w, wd -= 4 * w, ht -= 4 * w;
        break;
    }
    p.R = kvxDeviceRect(shape, args, l, t, wd, ht);
    paintShape(shape, p, fsSolid);
}
