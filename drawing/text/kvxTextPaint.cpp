/*
 * Paints a TkvxDrawText's wrapped lines on a QPainter. DrawText copies the reference canvas's font
 * into the output canvas, works out the block height hb and the line pitch, and lets
 * PlaceTextBlock find the first line's start for the rotation and vertical alignment. Each line
 * then goes to DrawLine, or to skipLine when it lies outside the clip, and ruled underlines
 * follow. DrawLine stretches or shrinks the per-character widths in m_tempArray so the device
 * width matches the reference width or the justified width. It then splits the line at tag changes
 * into runs for paintRun, which paints each run and, in wysiwyg mode, also passes it to m_vc. A
 * tag's Default flag marks an attribute change already applied, so skipLine consumes the flags
 * exactly as DrawLine does.
 */
#include "drawing/text/kvxGraphicUtils.h"

#include "drawing/text/kvxTextFace.h"
#include "model/tree/kvxGeometry.h"

#include <QPainter>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

int roundInt(double v)
{
    return kvxRoundToInt(v);
}

int sign(int v)
{
    return v < 0 ? -1 : 1;
}

double radians(int degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Exact values at the right angles, so that rounding does not drift.
double cosOf(int degrees)
{
    // Normalises negative angles as well. For example, -90 gives (-90 + 360) % 360 = 270, which
    // returns exactly 0.
    switch ((degrees % 360 + 360) % 360) {
    case 0: return 1;
    case 90: case 270: return 0;
    case 180: return -1;
    default: return std::cos(radians(degrees));
    }
}

double sinOf(int degrees)
{
    switch ((degrees % 360 + 360) % 360) {
    case 0: case 180: return 0;
    case 90: return 1;
    case 270: return -1;
    default: return std::sin(radians(degrees));
    }
}

}

// Adds step to k entries of array[first..last] by halving the range and giving each half its
// share, so the increments spread evenly. For example, first 0, last 3 and k 2 give h 2, then
// array[0] and array[2] each get step. Callers keep k at most the range's length.
void TkvxDrawText::SpreadIncrements(int *array, int first, int last, int step, int k)
{
    if (k <= 0)
        return;
    const int h = qMax(1, (last - first + 1) / 2);
    if (k == 1) {
        array[first + h - 1] += step;
        return;
    }
    SpreadIncrements(array, first, first + h - 1, step, k / 2);
    SpreadIncrements(array, first + h, last, step, k - k / 2);
}

int TkvxDrawText::deviceFontHeight(const TkvxTextCanvas &canvas, int size) const
{
    // Returns a negative em height in device pixels from a size in points. A printer uses its own
    // dpi: size 10 at 600 dpi and scale 1 gives -83. The screen uses 96 dpi times m_scaleY: size
    // 12 gives -16.
    if (m_printer)
        return -roundInt(size * canvas.DpiY() * m_printScale / 72);
    return -roundInt(size * m_scaleY * 96 / 72);
}

void TkvxDrawText::applyTag(TkvxTextCanvas &canvas, const TkvxHTMLTag &tag) const
{
    canvas.FontHeight = deviceFontHeight(canvas, tag.Size);
    canvas.FontStyle = tag.Style;
    // A mono font forces black whatever colour the tag carries.
    canvas.FontColor = m_monoFont ? clBlack : tag.Color;
}

TkvxDrawText::TextBlock TkvxDrawText::PlaceTextBlock(int hb, TkvxVAlign vAlign)
{
    // Writes the normalised angle back into m_rotation, so later code sees 0..359. For example,
    // -90 becomes 270.
    m_rotation = (m_rotation + 360) % 360;
    const int rotation = m_rotation;
    const int L = m_scaledRect.Left;
    const int T = m_scaledRect.Top;
    const int R = m_scaledRect.Right;
    const int B = m_scaledRect.Bottom;
    const double cosT = cosOf(rotation);
    const double sinT = sinOf(rotation);
    const double c = std::abs(cosT);
    const double s = std::abs(sinT);
    // For oblique angles, w1 is the line width that keeps the rotated block inside the rectangle:
    // the width minus the block's projection hb·|sin|, divided by |cos|.
    const int w1 = c > 0 ? roundInt((R - L - hb * s) / c) : 0;

    TextBlock block;
    int depth = 0;
    double dc = cosT;
    double ds = sinT;
    // Each branch picks the corner where the first line starts, the line width W, and depth, the
    // room across the lines. Oblique angles set dc to ±1 and ds to 0, so alignment then shifts
    // only Y.
    if (rotation == 0) {
        block = {L, T, R - L};
        depth = B - T;
    } else if (rotation < 90) {
        block = {L, T + roundInt(w1 * s), w1};
        depth = B - block.Y - roundInt(hb * c) + hb;
        dc = 1;
        ds = 0;
    } else if (rotation == 90) {
        block = {L, B, B - T};
        depth = R - L;
    } else if (rotation < 180) {
        block = {L + roundInt(w1 * c), B, w1};
        depth = (B - T) - roundInt(hb * c + w1 * s) + hb;
        dc = -1;
        ds = 0;
    } else if (rotation == 180) {
        block = {R, B, R - L};
        depth = B - T;
    } else if (rotation < 270) {
        block = {R, B - roundInt(w1 * s), w1};
        depth = (block.Y - T) - roundInt(hb * c) + hb;
        dc = -1;
        ds = 0;
    } else if (rotation == 270) {
        block = {R, T, B - T};
        depth = R - L;
    } else {
        block = {L + roundInt(hb * s), T, w1};
        depth = (B - T) - roundInt(w1 * s + hb * c) + hb;
        dc = 1;
        ds = 0;
    }

    // A negative spacing enlarges hb by twice its magnitude for any alignment but top.
    if (m_lineSpacing < 0 && vAlign != vaTop)
        hb += std::abs(roundInt(m_lineSpacing * 2));
    const int d = depth - hb;
    // For example, at rotation 0 with rectangle height 100, hb 40 and vaCenter, d is 60 and Y
    // moves down by 30.
    if (vAlign == vaBottom) {
        block.Y += roundInt(d * dc);
        block.X += roundInt(d * ds);
    } else if (vAlign == vaCenter) {
        block.Y += roundInt(d * dc / 2);
        block.X += roundInt(d * ds / 2);
    }
    return block;
}

void TkvxDrawText::DrawText(QPainter *canvas, TkvxHAlign hAlign, TkvxVAlign vAlign, TkvxUnderlinesTextMode underlines)
{
    if (!canvas)
        return;
    const bool hasLines = !m_text.isEmpty() && m_htmlTags.Count() > 0;
    if (!hasLines && underlines == ulmNone)
        return;
    QMutexLocker locker(&m_canvasLock);

    TkvxTextCanvas &out = m_output;
    out.Painter = canvas;
    out.FontName = m_canvas.FontName;
    out.FontStyle = m_canvas.FontStyle;
    out.FontCharset = m_canvas.FontCharset;
    out.FontColor = m_canvas.FontColor;
    m_printer = out.IsPrinter();
    out.FontHeight = deviceFontHeight(out, m_fontSize);
    // The first tag is applied before the heights are taken, so hOut reflects the first line's own
    // font.
    if (hasLines && m_htmlTags.Items(0).Count() > 0 && !m_htmlTags.Items(0).Items(0).Default) {
        TkvxHTMLTag &first = m_htmlTags.Items(0).Items(0);
        applyTag(out, first);
        first.Default = true;
    }

    const int hOut = GetFontHeight(out);
    const int hRef = GetFontHeight(m_canvas);
    const int n = hasLines ? int(m_text.size()) : 0;

    int hb;
    // hb is the block height in device pixels, built from the reference line height. For example,
    // on screen with spacing 0, hRef 16, 3 lines and scaleY 1, hb is 48.
    if (m_printer) {
        const double u = 600.0 / out.DpiY() / m_printScale;
        hb = roundInt((m_lineSpacing * m_scaleY * u * n + double(hRef) * n) / u);
    } else {
        const double u = 600.0 / 96;
        hb = roundInt((m_lineSpacing * u * n + double(hRef) * n) / u * m_scaleY);
    }
    const int pitch = roundInt(m_lineSpacing * m_scaleY) + hOut;
    // In wysiwyg mode, correction is what the summed pitches miss of hb. It is spread over the n-1
    // gaps. For example, hb 50, pitch 16 and n 3 give correction 2, so each gap grows by 1.
    const int correction = m_wysiwyg ? hb - n * pitch : 0;

    const TextBlock block = PlaceTextBlock(hb, vAlign);

    std::vector<int> pitches(size_t(qMax(n - 1, 0)), pitch);
    if (n > 1 && correction != 0) {
        const int g = sign(correction);
        const int m = std::abs(correction);
        if (m < n) {
            SpreadIncrements(pitches.data(), 0, n - 2, g, m);
        } else {
            const int each = m / (n - 1);
            for (int &p : pitches)
                p += g * each;
            SpreadIncrements(pitches.data(), 0, n - 2, g, m - (n - 1) * each);
        }
    }

    // The caller's pen is kept to draw the rulings and is put back at the end.
    const QPen underlinePen = canvas->pen();
    // Ruled rows suit only horizontal text: the pen is set up for them at rotation 0.
    const bool ruled = underlines != ulmNone && m_rotation == 0;
    const int rowStep = roundInt(m_scaleY) + hOut;
    const bool clipped = (m_options & kvxTextClipped) != 0;
    if (clipped) {
        canvas->save();
        canvas->setClipRect(QRect(m_scaledRect.Left, m_scaledRect.Top, m_scaledRect.Right - m_scaledRect.Left,
                                  m_scaledRect.Bottom - m_scaledRect.Top),
                            Qt::IntersectClip);
    }

    // With no lines, rows are ruled every rowStep below the top across the whole rectangle.
    if (n == 0 && underlines == ulmUnderlinesAll && ruled) {
        canvas->setPen(underlinePen);
        const int T = m_scaledRect.Top;
        const int B = m_scaledRect.Bottom;
        if (rowStep > 0) {
            for (int k = 1; k <= (B - T) / rowStep; ++k) {
                const int row = T + k * rowStep;
                if (row < B)
                    canvas->drawLine(block.X, row, block.X + block.W, row);
            }
        }
    }

    // Horizontal lines whose band lies wholly outside the clip are not
    // painted; their attribute changes are followed all the same. An
    // attached vector canvas still receives every run.
    bool cull = m_rotation == 0 && !m_vc && canvas->hasClipping();
    qint64 visibleTop = 0;
    qint64 visibleBottom = 0;
    qint64 margin = 0;
    // The clip's bounds must be finite and below 1e9 before culling is used, so the qint64
    // comparisons stay meaningful.
    if (cull) {
        const QRectF visible = canvas->clipBoundingRect();
        constexpr double limit = 1e9;
        cull = std::isfinite(visible.top()) && std::isfinite(visible.bottom()) && std::abs(visible.top()) < limit
            && std::abs(visible.bottom()) < limit;
        if (cull) {
            visibleTop = qint64(std::floor(visible.top()));
            visibleBottom = qint64(std::ceil(visible.bottom()));
            margin = lineMargin(out);
        }
    }

    const double cosT = cosOf(m_rotation);
    const double sinT = sinOf(m_rotation);
    int x = block.X;
    int y = block.Y;
    for (int i = 0; i < n; ++i) {
        const int flags = lineFlag(i);
        TkvxHAlign align = hAlign;
        // The paragraph gap indents a paragraph's first line only for left and block alignment.
        // The last line of a block-justified paragraph is set left, or right when reading right to
        // left.
        const int indent = (flags & kvxLineStartsParagraph) && (hAlign == haLeft || hAlign == haBlock)
            ? roundInt(m_paragraphGap * m_scaleX)
            : 0;
        if ((flags & kvxLineEndsParagraph) && hAlign == haBlock)
            align = m_rtlReading ? haRight : haLeft;
        // A culled line is not painted, but skipLine still applies its tag changes, so the next
        // drawn line starts in the right attributes.
        if (cull && (qint64(y) + margin < visibleTop || qint64(y) - margin > visibleBottom))
            skipLine(out, m_text[i], i);
        else
            DrawLine(out, m_text[i], align, i, block.W - indent, y, x + indent);
        if (ruled && rowStep > 0) {
            canvas->setPen(underlinePen);
            drawUnderlines(canvas, underlines, vAlign, i, y, rowStep);
            // After the last line, rows continue every rowStep down to the rectangle's bottom,
            // starting two steps below it.
            if (i == n - 1 && underlines == ulmUnderlinesAll && vAlign != vaBottom) {
                for (int k = 2; k <= (m_scaledRect.Bottom - y) / rowStep; ++k) {
                    const int row = y + k * rowStep;
                    if (row < m_scaledRect.Bottom)
                        canvas->drawLine(block.X, row, block.X + block.W, row);
                }
            }
        }
        if (i < n - 1) {
            // The next line starts one pitch further along the rotated vertical.
            y += roundInt(pitches[size_t(i)] * cosT);
            x += roundInt(pitches[size_t(i)] * sinT);
        }
    }

    if (clipped)
        canvas->restore();
    canvas->setPen(underlinePen);
    out.Painter = nullptr;
}

// For the first line with any alignment but top, rows are ruled upward from y to the top. Every
// line then gets one row a step below y, strictly inside the rectangle. ulmUnderlinesText skips
// lines that hold only white space.
void TkvxDrawText::drawUnderlines(QPainter *canvas, TkvxUnderlinesTextMode mode, TkvxVAlign vAlign, int line, int y,
                                  int d)
{
    const int T = m_scaledRect.Top;
    const int B = m_scaledRect.Bottom;
    // The rows span the block, which at rotation 0 is the rectangle's width.
    const int x = m_scaledRect.Left;
    const int w = m_scaledRect.Right - m_scaledRect.Left;
    const auto row = [&](int at) { canvas->drawLine(x, at, x + w, at); };
    if (mode == ulmUnderlinesAll && line == 0 && vAlign != vaTop) {
        for (int k = 0; k <= (y - T) / d; ++k) {
            if (y - k * d > T)
                row(y - k * d);
        }
    }
    if (mode == ulmUnderlinesText && m_text[line].trimmed().isEmpty())
        return;
    if (T < y + d && y + d < B)
        row(y + d);
}

// The result is capped at 1e9 so the int conversion cannot overflow.
int TkvxDrawText::lineMargin(TkvxTextCanvas &canvas) const
{
    // Far more than any glyph, decoration or subscript reaches above or
    // below the top of its line.
    const double em = std::abs(double(deviceFontHeight(canvas, m_fontSize)));
    const double shift = std::abs(m_fontSize * m_scaleY);
    return int(qMin(4 * em + shift + 16, 1e9));
}

// Mirrors DrawLine's tag handling without painting, leaving the canvases and Default flags as
// DrawLine would.
void TkvxDrawText::skipLine(TkvxTextCanvas &canvas, const QString &line, int index)
{
    // What DrawLine leaves behind besides pixels: the canvases' attributes
    // at the end of the line and the run marks it consumed.
    const int n = int(line.size());
    if (n == 0)
        return;
    const TkvxHTMLTags tags = lineTags(index);
    const int tagCount = tags.Count();
    if (tagCount > 0 && !tags.Items(0).Default) {
        applyTag(canvas, tags.Items(0));
        tags.Items(0).Default = true;
    }
    m_htmlTags.SetDefStyle(canvas.FontStyle);
    m_canvas.FontStyle = canvas.FontStyle;
    growTempArray(n);
    const int end = qMin(n, tagCount);
    for (int j = 1; j < end; ++j) {
        TkvxHTMLTag &tag = tags.Items(j);
        if (tag.Default)
            continue;
        tag.Default = true;
        m_canvas.FontStyle = tag.Style;
        applyTag(canvas, tag);
    }
}

// Paints one line from (x, y) within width a.
void TkvxDrawText::DrawLine(TkvxTextCanvas &canvas, const QString &line, TkvxHAlign align, int index, int a, int y,
                            int x)
{
    const int n = int(line.size());
    if (n == 0)
        return;
    QMutexLocker locker(&m_canvasLock);
    const TkvxHTMLTags tags = lineTags(index);
    const int tagCount = tags.Count();
    // A line that starts in new attributes takes them before it is measured.
    if (tagCount > 0 && !tags.Items(0).Default) {
        applyTag(canvas, tags.Items(0));
        tags.Items(0).Default = true;
    }

    const TFontStyles s0 = canvas.FontStyle;
    m_htmlTags.SetDefStyle(s0);
    m_canvas.FontStyle = s0;
    const int refSpacing = roundInt(m_charSpacing * m_ratio);
    const int devSpacing = roundInt(m_charSpacing * m_scaleX);
    // lRef and lDev are the line's widths on the reference and device canvases, with the trailing
    // spacing removed. Both are measured at the text's own size.
    const int lRef = MeasureLine(m_canvas, line, false, refSpacing, index) - refSpacing;
    // The device is measured at the text's own size, as the reference is;
    // sub- and superscripts are accounted for by their records.
    const int runHeight = canvas.FontHeight;
    canvas.FontHeight = deviceFontHeight(canvas, m_fontSize);
    const int lDev = MeasureLine(canvas, line, false, devSpacing, index) - devSpacing;
    canvas.FontHeight = runHeight;
    canvas.FontStyle = s0;
    int *widths = m_tempArray.get();

    // v is the reference width converted to device pixels. Without wysiwyg, v equals lDev, so
    // extra is zero unless the line is justified.
    const int dpi = canvas.DpiX();
    int v;
    if (m_printer)
        v = roundInt(lRef * m_printScale / (600.0 / dpi));
    else
        v = roundInt(lRef / (600.0 / 96) * m_scaleX);
    if (!m_wysiwyg)
        v = lDev;
    int extra = v - lDev;
    const int free = a - v;
    const double cosT = cosOf(m_rotation);
    const double sinT = sinOf(m_rotation);

    int spaces = 0;
    // Justification counts spaces and no-break spaces. With none, the line falls back to left.
    // Otherwise extra fills the whole width: for example, extra 7 over 3 spaces gives 3, 2 and 2.
    if (align == haBlock) {
        for (QChar c : line) {
            if (c == QChar(0x20) || c == QChar(0xA0))
                ++spaces;
        }
        if (spaces == 0)
            align = haLeft;
        else
            extra = std::abs(a) - lDev;
    }
    switch (align) {
    case haRight:
        x += roundInt((free + 1) * cosT) - 1;
        y -= roundInt((free + 1) * sinT);
        // At rotation 0, bold or italic right-aligned text moves one more pixel left.
        if ((s0.Contains(fsBold) || s0.Contains(fsItalic)) && m_rotation == 0)
            x -= 1;
        break;
    case haCenter:
        x += roundInt(free / 2.0 * cosT);
        y -= roundInt(free / 2.0 * sinT);
        break;
    default:
        break;
    }

    // Outside justification, the difference goes over all characters. Fewer increments than
    // characters are spread by SpreadIncrements. More give each character m / n first, and the
    // remainder is spread.
    if (extra != 0) {
        const int g = sign(extra);
        const int m = std::abs(extra);
        if (align == haBlock) {
            const int each = m / spaces;
            int remainder = m % spaces;
            for (int i = 0; i < n; ++i) {
                if (line[i] != QChar(0x20) && line[i] != QChar(0xA0))
                    continue;
                widths[i] += g * each;
                if (remainder > 0) {
                    widths[i] += g;
                    --remainder;
                }
            }
        } else if (m < n) {
            SpreadIncrements(widths, 0, n - 1, g, m);
        } else {
            const int each = m / n;
            for (int i = 0; i < n; ++i)
                widths[i] += g * each;
            SpreadIncrements(widths, 0, n - 1, g, m - n * each);
        }
    }

    // AddY shifts a run across the line by a fraction of its size, as for sub- and superscripts.
    int dy = tagCount > 0 ? roundInt(tags.Items(0).AddY * tags.Items(0).Size * m_scaleY) : 0;
    int runStart = 0;
    // Runs break where a tag is not yet Default. The pen then advances by the finished run's
    // summed widths, along x alone at rotation 0 and along the rotated line otherwise.
    for (int j = 1; j <= n; ++j) {
        if (j < n && !(j < tagCount && !tags.Items(j).Default))
            continue;
        paintRun(canvas, line, runStart, j, x + roundInt(dy * sinT), y + roundInt(dy * cosT), index);
        if (j == n)
            break;
        TkvxHTMLTag &tag = tags.Items(j);
        tag.Default = true;
        int width = 0;
        for (int k = runStart; k < j; ++k)
            width += widths[k];
        applyTag(canvas, tag);
        dy = roundInt(tag.AddY * tag.Size * m_scaleY);
        if (m_rotation == 0) {
            x += width;
        } else {
            y -= roundInt(width * sinT);
            x += roundInt(width * cosT);
        }
        runStart = j;
    }
}

// Builds a run from characters from..to of the line and paints it. In wysiwyg mode the advances
// are the adjusted widths. Otherwise they are the device's extent differences plus spacing: for
// example, extents 5, 11 and 18 with spacing 1 give 6, 7 and 8.
void TkvxDrawText::paintRun(TkvxTextCanvas &canvas, const QString &line, int from, int to, int x, int y, int lineIndex)
{
    TkvxTextRun run;
    run.Line = lineIndex;
    run.X = x;
    run.Y = y;
    run.Rotation = m_rotation;
    run.Options = m_options;
    run.ClipRect = m_scaledRect;
    run.Text = line.mid(from, to - from);
    run.FontName = canvas.FontName;
    run.FontHeight = canvas.FontHeight;
    run.FontStyle = canvas.FontStyle;
    run.Color = canvas.FontColor;
    run.Advances.resize(to - from);
    if (m_wysiwyg) {
        const int *widths = m_tempArray.get();
        for (int i = from; i < to; ++i)
            run.Advances[i - from] = widths[i];
    } else {
        // The device's own advances of the run's font.
        const int spacing = roundInt(m_charSpacing * m_scaleX);
        std::vector<int> extents(size_t(to - from));
        measureExtents(canvas, run.Text, extents.data());
        for (int i = 0; i < to - from; ++i)
            run.Advances[i] = extents[size_t(i)] - (i > 0 ? extents[size_t(i - 1)] : 0) + spacing;
    }
    kvxPaintTextRun(canvas.Painter, run, false, canvas.Face());
    if (m_wysiwyg && m_vc)
        m_vc->TextOut(run);
}
