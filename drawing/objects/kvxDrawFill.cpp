/*
 * Paints a fill object into a device box (x, y, x1, y1) whose right and bottom edges are excluded.
 * kvxDrawFill picks the brush, gradient or glass painter by the fill's runtime type and passes the
 * box on unchanged. Brush fills lay an optional background colour and then a hatch. Gradients cut
 * the box into bands, rings or nested rectangles, each coloured by stepColor. Glass fills lay a
 * base colour, blend one half of the box and can add a diagonal hatch.
 */
#include "drawing/objects/kvxDrawCanvas.h"

#include "model/values/kvxColors.h"
#include "model/look/kvxFill.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The colour at step n of steps between two colours, each channel rounded.
QColor stepColor(TColor start, TColor end, int n, int steps)
{
    const TColor s = kvxColorToRGB(start);
    const TColor e = kvxColorToRGB(end);
    // Each channel moves n/steps of the way from start to end. For example, red 0 to 255 at n =
    // 128 of 255 gives 0 + kvxMulDiv(128, 255, 255) = 128. qBound keeps every channel in 0..255.
    auto channel = [&](int a, int b) { return qBound(0, a + kvxMulDiv(n, b - a, steps), 255); };
    return QColor(channel(kvxRed(s), kvxRed(e)), channel(kvxGreen(s), kvxGreen(e)), channel(kvxBlue(s), kvxBlue(e)));
}

void drawBrush(const TkvxBrushFill &f, QPainter *canvas, int x, int y, int x1, int y1)
{
    // clNone leaves the background untouched, so only the hatch is painted over what is already
    // there.
    if (f.BackColor() != clNone)
        kvxFillRect(canvas, x, y, x1, y1, kvxQColor(f.BackColor()));
    if (kvxIsHatch(f.Style()))
        kvxHatchRect(canvas, f.Style(), f.ForeColor(), x, y, x1 + 1, y1 + 1);
}

void drawGradient(const TkvxGradientFill &f, QPainter *canvas, int x, int y, int x1, int y1)
{
    const int w = x1 - x;
    const int h = y1 - y;
    // An empty or inverted box draws nothing.
    if (w <= 0 || h <= 0)
        return;
    canvas->save();
    // Bands and rings are painted with the brush only. The save/restore pair puts back the
    // caller's pen, brush and clip.
    canvas->setPen(Qt::NoPen);
    switch (f.GradientStyle()) {
    case gsHorizontal:
        // The 256 bands divide the width with kvxMulDiv, so neighbouring bands share edges and
        // leave no gaps. For example, w = 512 gives 2-pixel bands, and with w under 256 some bands
        // are empty. Colour step n of 255 makes band 0 the start colour and band 255 the end
        // colour.
        for (int n = 0; n < 256; ++n)
            kvxFillRect(canvas, x + kvxMulDiv(n, w, 256), y, x + kvxMulDiv(n + 1, w, 256), y1,
                        stepColor(f.StartColor(), f.EndColor(), n, 255));
        break;
    case gsVertical:
        for (int n = 0; n < 256; ++n)
            kvxFillRect(canvas, x, y + kvxMulDiv(n, h, 256), x1, y + kvxMulDiv(n + 1, h, 256),
                        stepColor(f.StartColor(), f.EndColor(), n, 255));
        break;
    case gsElliptic: {
        // The outer rings start a quarter of the box beyond each side. The clip keeps them inside
        // the box, so the corners get the early colours.
        canvas->setClipRect(QRect(x, y, w, h), Qt::IntersectClip);
        // Each step moves every side in by three quarters of the size over 155 steps, so l meets
        // the centre at step 155. For example, w = 620 gives dx = 3, and l runs from x-155 to
        // x+310.
        const double dx = (w / 4.0 + w / 2.0) / 155;
        const double dy = (h / 4.0 + h / 2.0) / 155;
        double l = x - w / 4.0, t = y - h / 4.0, r = x + w + w / 4.0, b = y + h + h / 4.0;
        for (int n = 0; n < 156; ++n) {
            l += dx;
            t += dy;
            r -= dx;
            b -= dy;
            canvas->setBrush(stepColor(f.StartColor(), f.EndColor(), n, 155));
            kvxEllipse(canvas, int(l), int(t), int(r), int(b));
        }
        break;
    }
    case gsRectangle: {
        // Nested rectangles close in by half the size over 255 steps, each painted over the last
        // with the next colour, until the last reaches the centre.
        const double dx = w / 2.0 / 255;
        const double dy = h / 2.0 / 255;
        double l = x, t = y, r = x1, b = y1;
        for (int n = 0; n < 256; ++n) {
            l += dx;
            t += dy;
            r -= dx;
            b -= dy;
            canvas->setBrush(stepColor(f.StartColor(), f.EndColor(), n, 255));
            kvxRectangle(canvas, int(l), int(t), int(r), int(b));
        }
        break;
    }
    case gsVertCenter: {
        const int h2 = h / 2;
        // Row n from the top and row n from the bottom get the same colour, running from the start
        // colour at the edges to the end colour in the middle. For example, h = 5 gives h2 = 2 and
        // paints rows 0/4, then 1/3, then row 2 twice. h2 > 0 skips boxes that are one row high.
        for (int n = 0; h2 > 0 && n <= h2; ++n) {
            const QColor c = stepColor(f.StartColor(), f.EndColor(), n, h2);
            kvxFillRect(canvas, x, y + n, x1, y + n + 1, c);
            kvxFillRect(canvas, x, y + h - n - 1, x1, y + h - n, c);
        }
        break;
    }
    case gsHorizCenter: {
        const int w2 = w / 2;
        // This works like the vertical case turned on its side: columns pair up from the left and
        // right edges toward the middle.
        for (int n = 0; w2 > 0 && n <= w2; ++n) {
            const QColor c = stepColor(f.StartColor(), f.EndColor(), n, w2);
            kvxFillRect(canvas, x + n, y, x + n + 1, y1, c);
            kvxFillRect(canvas, x + w - n - 1, y, x + w - n, y1, c);
        }
        break;
    }
    }
    canvas->restore();
}

void drawGlass(const TkvxGlassFill &f, QPainter *canvas, int x, int y, int x1, int y1)
{
    if (f.Color() == clNone)
        return;
    // The base colour covers the whole box first; the blend colour then covers one half of it.
    kvxFillRect(canvas, x, y, x1, y1, kvxQColor(f.Color()));
    const QColor blend = kvxQColor(f.BlendColor());
    switch (f.Orientation()) {
    case foVertical:
        // For odd widths the blended half is the larger one. For example, x = 0 and x1 = 5 blend
        // columns 0..2.
        kvxFillRect(canvas, x, y, x1 - (x1 - x) / 2, y1, blend);
        break;
    case foHorizontal:
        kvxFillRect(canvas, x, y, x1, y1 - (y1 - y) / 2, blend);
        break;
    case foVerticalMirror:
        // The mirror cases blend the other half, starting at the midpoint.
        kvxFillRect(canvas, x + (x1 - x) / 2, y, x1, y1, blend);
        break;
    case foHorizontalMirror:
        kvxFillRect(canvas, x, y + (y1 - y) / 2, x1, y1, blend);
        break;
    }
    if (f.Hatch())
        kvxHatchRect(canvas, bsBDiagonal, f.HatchColor(), x, y, x1 + 1, y1 + 1);
}

} // namespace

void kvxDrawFill(const TkvxCustomFill &fill, QPainter *canvas, int x, int y, int x1, int y1)
{
    // The first type that matches wins.
    if (auto brush = kvxCast<TkvxBrushFill>(&fill))
        drawBrush(*brush, canvas, x, y, x1, y1);
    else if (auto gradient = kvxCast<TkvxGradientFill>(&fill))
        drawGradient(*gradient, canvas, x, y, x1, y1);
    else if (auto glass = kvxCast<TkvxGlassFill>(&fill))
        drawGlass(*glass, canvas, x, y, x1, y1);
}
