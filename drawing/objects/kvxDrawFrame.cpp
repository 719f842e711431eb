/*
 * Draws a report object's frame in device pixels. kvxDrawFrame first lays the drop shadow along
 * the right and bottom edges. Then, for each side that the frame type contains and whose line
 * colour is set, it sets a base pen with sidePen and passes the side to drawFrameLine.
 * drawFrameLine trims or extends the side depending on whether its neighbouring sides are in the
 * type, then strokes it as a solid, dashed, double or dotted line. The dash styles and double
 * lines draw with the pen that sidePen left on the painter.
 */
#include "drawing/objects/kvxDrawCanvas.h"

#include "model/look/kvxFrame.h"
#include "model/tree/kvxGeometry.h"

#include <QPainter>

#include <cmath>

namespace {

enum Side { sdLeft, sdRight, sdTop, sdBottom };

// Round dots of diameter w every 2 w along an axis-parallel or slanted line.
void stampDots(QPainter *canvas, int x1, int y1, int x2, int y2, int w, const QColor &color, bool round)
{
    // Dots sit at distances 0, 2w, 4w and so on while the distance is below the line's length. For
    // example, a 20-pixel line with w = 4 gets dots at 0, 8 and 16. A zero-length line gets no
    // dots, so the division by length never runs.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    canvas->save();
    canvas->setPen(Qt::NoPen);
    canvas->setBrush(color);
    for (double d = 0; d < length; d += 2.0 * w) {
        const int cx = kvxRoundToInt(x1 + dx * d / length);
        const int cy = kvxRoundToInt(y1 + dy * d / length);
        // The dot box is centred on the rounded point. The ellipse box is given one extra column
        // and row; the square fill covers exactly columns l..l+w-1.
        const int l = cx - w / 2;
        const int t = cy - w / 2;
        if (round)
            kvxEllipse(canvas, l, t, l + w + 1, t + w + 1);
        else
            kvxFillRect(canvas, l, t, l + w, t + w, color);
    }
    canvas->restore();
}

// One side from (x1, y1) to (x2, y2); the neighbours are the lines that
// meet it at its start and its end.
void drawFrameLine(QPainter *canvas, Side side, int x1, int y1, int x2, int y2, const TkvxFrameLine *line,
                   bool startNeighbour, bool endNeighbour, double scaleX)
{
    // The width is scaled by scaleX for every side, vertical or horizontal.
    const int lw = kvxRoundToInt(line->Width() * scaleX);
    const bool vertical = side == sdLeft || side == sdRight;
    const QColor color = kvxQColor(line->Color());
    const TkvxFrameStyle style = line->Style();
    if (style == fsSolid || style == fsDouble) {
        // A solid or double side with no neighbour at an end is shortened there by half its width.
        // This makes the square cap, which reaches half the pen width past the end point, stop
        // flush with the box. For example, lw = 4 moves a lone top line's ends in by 2.
        const int cut = lw / 2;
        if (!startNeighbour)
            (vertical ? y1 : x1) += cut;
        if (!endNeighbour)
            (vertical ? y2 : x2) -= cut;
    }
    switch (style) {
    case fsSolid: {
        QPen pen(color, lw);
        pen.setCapStyle(Qt::SquareCap);
        canvas->setPen(pen);
        canvas->drawLine(QPoint(x1, y1), QPoint(x2, y2));
        break;
    }
    case fsDash:
    case fsDot:
    case fsDashDot:
    case fsDashDotDot:
        // Dashed styles draw lw one-pixel lines side by side, using the one-pixel styled pen that
        // sidePen set.
        kvxDrawThickLine(canvas, x1, y1, x2, y2, lw);
        break;
    case fsDouble: {
        // Double lines lie lw pixels either side of the side's axis. Where a neighbour is present,
        // the outer line is lengthened and the inner line shortened by lw at that end, so the
        // lines of adjoining sides meet at the corners.
        const int a = startNeighbour ? lw : 0;
        const int b = endNeighbour ? lw : 0;
        // Outer lines lie away from the object, inner lines toward it.
        const int outer = (side == sdRight || side == sdBottom) ? lw : -lw;
        if (vertical) {
            kvxLineTo(canvas, x1 + outer, y1 - a, x2 + outer, y2 + b);
            kvxLineTo(canvas, x1 - outer, y1 + a, x2 - outer, y2 - b);
        } else {
            kvxLineTo(canvas, x1 - a, y1 + outer, x2 + b, y2 + outer);
            kvxLineTo(canvas, x1 + a, y1 - outer, x2 - b, y2 - outer);
        }
        break;
    }
    case fsAltDot:
    case fsSquare:
        // Thin alt-dot and square lines use a one-pixel styled pen. Wider square lines use a
        // flat-capped dash of one pen width on and one off, which gives squares of side lw. Wider
        // alt-dot lines become round dots.
        if (lw <= 1) {
            canvas->setPen(kvxStylePen(line->Color(), 1, style));
            kvxLineTo(canvas, x1, y1, x2, y2);
        } else if (style == fsSquare) {
            QPen pen(color, lw);
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({1, 1});
            canvas->setPen(pen);
            kvxLineTo(canvas, x1, y1, x2, y2);
        } else {
            stampDots(canvas, x1, y1, x2, y2, lw, color, true);
        }
        break;
    }
}

} // namespace

void kvxDrawFrame(const TkvxFrame &frame, QPainter *canvas, int x, int y, int x1, int y1, double scaleX, double scaleY)
{
    if (frame.DropShadow()) {
        // The shadow width is scaled separately per axis: s for the right strip and t for the
        // bottom strip.
        const int s = kvxRoundToInt(frame.ShadowWidth() * scaleX);
        const int t = kvxRoundToInt(frame.ShadowWidth() * scaleY);
        QPen pen(kvxQColor(frame.ShadowColor()));
        pen.setCapStyle(Qt::FlatCap);
        if (s > 0) {
            pen.setWidth(s);
            canvas->setPen(pen);
            // The pen is centred at x1 + s/2, so with the primitives' spread it covers columns
            // x1..x1+s-1. For example, s = 4 covers x1..x1+3. The strip runs from row y+s down to
            // y1-1, since the end point is left out.
            kvxLineTo(canvas, x1 + s / 2, y + s, x1 + s / 2, y1);
        }
        if (t > 0) {
            pen.setWidth(t);
            canvas->setPen(pen);
            // The bottom strip likewise covers rows y1..y1+t-1. It is shifted t to the right so it
            // meets the right strip at the corner.
            kvxLineTo(canvas, x + t, y1 + t / 2, x1 + t, y1 + t / 2);
        }
    }
    // The shadow is still drawn when the frame has no visible sides.
    if (frame.Typ().IsEmpty() || frame.Color() == clNone || frame.Width() == 0)
        return;
    const bool left = frame.Typ().Contains(ftLeft);
    const bool right = frame.Typ().Contains(ftRight);
    const bool top = frame.Typ().Contains(ftTop);
    const bool bottom = frame.Typ().Contains(ftBottom);
    // The canvas pen of each side: solid at the line's width, or styled at one pixel.
    auto sidePen = [&](const TkvxFrameLine *line) {
        const bool wide = line->Style() == fsSolid || line->Style() == fsDouble;
        const int width = wide ? kvxRoundToInt(line->Width() * scaleX) : 1;
        QPen pen = kvxStylePen(line->Color(), width, wide ? fsSolid : line->Style());
        // A solid pen that scales to zero width stays at width 0, which Qt draws as a cosmetic
        // one-pixel line.
        if (wide && width == 0)
            pen.setWidth(0);
        canvas->setPen(pen);
        return width;
    };
    auto drawn = [](const TkvxFrameLine *line) { return line->Color() != clNone; };
    if (left && drawn(frame.LeftLine())) {
        const int pw = sidePen(frame.LeftLine());
        // This test uses the frame's own style, not the left line's style.
        const int y0 = (pw == 2 && frame.Style() != fsSolid) ? y - 1 : y;
        // The neighbour flags come from the frame type alone, so a neighbour counts even when its
        // colour is clNone and it is skipped.
        drawFrameLine(canvas, sdLeft, x, y0, x, y1, frame.LeftLine(), top, bottom, scaleX);
    }
    if (right && drawn(frame.RightLine())) {
        sidePen(frame.RightLine());
        drawFrameLine(canvas, sdRight, x1, y, x1, y1, frame.RightLine(), top, bottom, scaleX);
    }
    if (top && drawn(frame.TopLine())) {
        sidePen(frame.TopLine());
        drawFrameLine(canvas, sdTop, x, y, x1, y, frame.TopLine(), left, right, scaleX);
    }
    if (bottom && drawn(frame.BottomLine())) {
        const int pw = sidePen(frame.BottomLine());
        // A one-pixel bottom side under a non-solid frame style is carried one column further, to
        // x1 + 1.
        const int xe = (pw == 1 && frame.Style() != fsSolid) ? x1 + 1 : x1;
        drawFrameLine(canvas, sdBottom, x, y1, xe, y1, frame.BottomLine(), left, right, scaleX);
    }
}
