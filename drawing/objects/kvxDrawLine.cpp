/*
 * Paints line views. kvxPaintLine turns a straight line into a frame that has only its left or top
 * side, on a zero-width or zero-height device rectangle, so it is drawn by kvxDrawFrame. A
 * diagonal line is drawn as parallel one-pixel lines from corner to corner. drawArrow then adds
 * arrowheads at either end, using the same device rectangle p.R both for the direction and for the
 * near-vertical test.
 */
#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/objects/kvxViewPaint.h"

#include "model/objects/kvxLineView.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

// An arrowhead with its tip at (tipX, tipY), pointing away from (fromX, fromY).
void drawArrow(const TkvxCustomLineView &line, const TkvxViewPaint &p, int fromX, int fromY, int tipX, int tipY)
{
    QPainter *canvas = p.Canvas();
    const double length = line.ArrowLength() * p.Args.ScaleX;
    const double width = line.ArrowWidth() * p.Args.ScaleX;
    double baseX, baseY, wingX, wingY;
    // Unless the device width is 8 pixels or less, the base lies length pixels back from the tip
    // along the line, and the wings spread width pixels either side at right angles. For example,
    // at scale 1 a tip at (100, 50) coming from (0, 50), with length 10 and width 4, gives a base
    // at (90, 50) and wings at (90, 46) and (90, 54).
    if (std::abs(p.R.X1 - p.R.X) > 8) {
        const double dx = fromX - tipX;
        const double dy = fromY - tipY;
        const double d = std::hypot(dx, dy);
        // When the end points coincide, the direction falls back to +x.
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
    const QPoint wing1(kvxRoundToInt(baseX + wingX), kvxRoundToInt(baseY + wingY));
    const QPoint wing2(kvxRoundToInt(baseX - wingX), kvxRoundToInt(baseY - wingY));
    const QColor color = kvxQColor(line.Frame()->Color());
    if (line.ArrowSolid()) {
        canvas->setPen(Qt::NoPen);
        canvas->setBrush(color);
        const QPoint points[] = {tip, wing1, wing2, tip};
        // The tip is repeated at the end to close the polygon.
        canvas->drawPolygon(points, 4);
        // The outline, each side from its corner on, so that every corner is painted.
        QPen pen(color, 1);
        pen.setCapStyle(Qt::FlatCap);
        canvas->setPen(pen);
        kvxLineTo(canvas, tip.x(), tip.y(), wing1.x(), wing1.y());
        kvxLineTo(canvas, wing1.x(), wing1.y(), wing2.x(), wing2.y());
        kvxLineTo(canvas, wing2.x(), wing2.y(), tip.x(), tip.y());
    } else {
        // Open arrows are two strokes at the frame's scaled width, round-capped and joined at the
        // tip.
        QPen pen(color, kvxRoundToInt(line.Frame()->Width() * p.Args.ScaleX));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        canvas->setPen(pen);
        const QPoint points[] = {wing1, tip, wing2};
        canvas->drawPolyline(points, 3);
    }
}

} // namespace

void kvxPaintLine(const TkvxCustomLineView &line, const TkvxPaintArgs &args)
{
    // A straight line shows as the direction rule makes it, whether or not
    // the rule has been applied to the object yet.
    double width = line.Width();
    double height = line.Height();
    TkvxFrame frame(*line.Frame());
    // A straight line keeps only its longer axis. When the width is not more than the height it
    // becomes vertical with a left side; otherwise it becomes horizontal with a top side. A tie
    // counts as vertical.
    if (!line.Diagonal()) {
        // The size setters refuse on a restricted designing object.
        const bool sized = !(line.IsDesigning() && line.Restrictions().Contains(rfDontSize));
        if (std::fabs(width) <= std::fabs(height)) {
            // The minor dimension is zeroed only when the size could be set; a restricted
            // designing line keeps it.
            width = sized ? 0 : width;
            frame.SetTyp({ftLeft});
        } else {
            height = sized ? 0 : height;
            frame.SetTyp({ftTop});
        }
    }
    TkvxViewPaint p(line, args);
    p.R = kvxDeviceRect(line, args, line.AbsLeft(), line.AbsTop(), width, height);
    QPainter *canvas = args.Canvas;
    if (!line.Diagonal()) {
        // Metafile output skips the frame but still gets the editor decorations.
        if (!args.AsMetafile)
            kvxDrawFrame(frame, canvas, p.R.X, p.R.Y, p.R.X1, p.R.Y1, args.ScaleX, args.ScaleY);
        kvxPaintEditorDecorations(p);
    } else {
        const TColor frameColor = frame.Color();
        // A diagonal line with no frame colour or a zero frame width draws nothing, arrows
        // included.
        if (frameColor == clNone || frame.Width() == 0)
            return;
        canvas->setBrush(line.Color() == clNone ? QBrush() : QBrush(kvxQColor(line.Color())));
        // Double frames are drawn here as single and solid. The thickness comes from
        // p.R.FrameWidth, drawn as that many parallel one-pixel lines.
        const TkvxFrameStyle style = frame.Style() == fsDouble ? fsSolid : frame.Style();
        canvas->setPen(kvxStylePen(frameColor, 1, style));
        kvxDrawThickLine(canvas, p.R.X, p.R.Y, p.R.X1, p.R.Y1, p.R.FrameWidth);
    }
    // The start arrow points from the end toward the start, so its tip sits at (X, Y).
    if (line.ArrowStart())
        drawArrow(line, p, p.R.X1, p.R.Y1, p.R.X, p.R.Y);
    if (line.ArrowEnd())
        drawArrow(line, p, p.R.X, p.R.Y, p.R.X1, p.R.Y1);
}
