/*
 * Paints three fill kinds into the device rectangle from (x, y) to (x1, y1). A brush fill is a
 * background plus an optional hatch. A gradient fill steps from the start colour to the end colour
 * in strips or nested shapes. A glass fill is a base colour with half of it covered by a blend
 * colour, plus an optional hatch. All three ignore the two scale arguments.
 */
#include "drawing/kvxDrawCanvas.h"

#include "model/kvxColors.h"
#include "model/kvxFill.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The colour at step n of steps between two colours, each channel rounded.
QColor stepColor(TColor start, TColor end, int n, int steps)
{
    const TColor s = kvxColorToRGB(start);
    const TColor e = kvxColorToRGB(end);
    // Each channel is a + n*(b-a)/steps, clamped to 0..255. For example, red from 0 to 255 at step
    // 128 of 255 gives 128.
    auto channel = [&](int a, int b) { return qBound(0, a + kvxMulDiv(n, b - a, steps), 255); };
    return QColor(channel(kvxRed(s), kvxRed(e)), channel(kvxGreen(s), kvxGreen(e)), channel(kvxBlue(s), kvxBlue(e)));
}

} // namespace

void TkvxBrushFill::Draw(QPainter *canvas, int x, int y, int x1, int y1, double, double) const
{
    // With clNone as the back colour, only the hatch is drawn.
    if (m_backColor != clNone)
        kvxFillRect(canvas, x, y, x1, y1, kvxQColor(m_backColor));
    if (kvxIsHatch(m_style))
        kvxHatchRect(canvas, m_style, m_foreColor, x, y, x1 + 1, y1 + 1);
}

void TkvxGradientFill::Draw(QPainter *canvas, int x, int y, int x1, int y1, double, double) const
{
    const int w = x1 - x;
    const int h = y1 - y;
    // An empty or inverted rectangle draws nothing.
    if (w <= 0 || h <= 0)
        return;
    canvas->save();
    canvas->setPen(Qt::NoPen);
    switch (m_gradientStyle) {
    case gsHorizontal:
        // Strip n spans n*w/256 to (n+1)*w/256, so the 256 strips tile the width exactly. Colours
        // step over 255, so the last strip reaches the end colour.
        for (int n = 0; n < 256; ++n)
            kvxFillRect(canvas, x + kvxMulDiv(n, w, 256), y, x + kvxMulDiv(n + 1, w, 256), y1,
                        stepColor(m_startColor, m_endColor, n, 255));
        break;
    case gsVertical:
        for (int n = 0; n < 256; ++n)
            kvxFillRect(canvas, x, y + kvxMulDiv(n, h, 256), x1, y + kvxMulDiv(n + 1, h, 256),
                        stepColor(m_startColor, m_endColor, n, 255));
        break;
    case gsElliptic: {
        // The first ellipse extends a quarter of the size beyond each edge, and the clip keeps the
        // painting inside the rectangle. Each edge then moves in by (w/4 + w/2)/155, so 155 steps
        // bring it to the centre.
        canvas->setClipRect(QRect(x, y, w, h), Qt::IntersectClip);
        const double dx = (w / 4.0 + w / 2.0) / 155;
        const double dy = (h / 4.0 + h / 2.0) / 155;
        double l = x - w / 4.0, t = y - h / 4.0, r = x + w + w / 4.0, b = y + h + h / 4.0;
        for (int n = 0; n < 156; ++n) {
            l += dx;
            t += dy;
            r -= dx;
            b -= dy;
            canvas->setBrush(stepColor(m_startColor, m_endColor, n, 155));
            kvxEllipse(canvas, int(l), int(t), int(r), int(b));
        }
        break;
    }
    case gsRectangle: {
        // Each edge moves in by half the size over 255 steps, so the last rectangle reaches the
        // centre with the end colour.
        const double dx = w / 2.0 / 255;
        const double dy = h / 2.0 / 255;
        double l = x, t = y, r = x1, b = y1;
        for (int n = 0; n < 256; ++n) {
            l += dx;
            t += dy;
            r -= dx;
            b -= dy;
            canvas->setBrush(stepColor(m_startColor, m_endColor, n, 255));
            kvxRectangle(canvas, int(l), int(t), int(r), int(b));
        }
        break;
    }
    case gsVertCenter: {
        const int h2 = h / 2;
        // Rows are painted from the top and bottom edges toward the middle, with the start colour
        // at the edges. The h2 > 0 test keeps stepColor from dividing by zero, so a height under 2
        // draws nothing.
        for (int n = 0; h2 > 0 && n <= h2; ++n) {
            const QColor c = stepColor(m_startColor, m_endColor, n, h2);
            kvxFillRect(canvas, x, y + n, x1, y + n + 1, c);
            kvxFillRect(canvas, x, y + h - n - 1, x1, y + h - n, c);
        }
        break;
    }
    case gsHorizCenter: {
        const int w2 = w / 2;
        for (int n = 0; w2 > 0 && n <= w2; ++n) {
            const QColor c = stepColor(m_startColor, m_endColor, n, w2);
            kvxFillRect(canvas, x + n, y, x + n + 1, y1, c);
            kvxFillRect(canvas, x + w - n - 1, y, x + w - n, y1, c);
        }
        break;
    }
    }
    canvas->restore();
}

void TkvxGlassFill::Draw(QPainter *canvas, int x, int y, int x1, int y1, double, double) const
{
    // Without a base colour, the glass fill draws nothing, not even the hatch.
    if (m_color == clNone)
        return;
    kvxFillRect(canvas, x, y, x1, y1, kvxQColor(m_color));
    const QColor blend = kvxQColor(BlendColor());
    switch (m_orient) {
    case foVertical:
        // The blend colour covers the left half. For example, x=0 and x1=10 give 0 to 5, while the
        // mirrored case covers 5 to 10.
        kvxFillRect(canvas, x, y, x1 - (x1 - x) / 2, y1, blend);
        break;
    case foHorizontal:
        kvxFillRect(canvas, x, y, x1, y1 - (y1 - y) / 2, blend);
        break;
    case foVerticalMirror:
        kvxFillRect(canvas, x + (x1 - x) / 2, y, x1, y1, blend);
        break;
    case foHorizontalMirror:
        kvxFillRect(canvas, x, y + (y1 - y) / 2, x1, y1, blend);
        break;
    }
    if (m_hatch)
        kvxHatchRect(canvas, bsBDiagonal, HatchColor(), x, y, x1 + 1, y1 + 1);
}
