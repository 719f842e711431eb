/*
 * Paints a TkvxTextRun with a shared text face. Characters are placed by their own advances in
 * bidirectional visual order, and glyphs are grouped per raw font into one QGlyphRun each. The run
 * is rotated about its origin, and underline and strike-out are filled rectangles spanning the
 * total advance. The painter's state is saved only when the run clips or rotates.
 */
#include "drawing/text/kvxTextRun.h"

#include "drawing/text/kvxTextBidi.h"
#include "drawing/text/kvxTextFace.h"
#include "model/values/kvxColors.h"
#include "model/tree/kvxGeometry.h"

#include <QGlyphRun>
#include <QPainter>
#include <QVarLengthArray>

int TkvxTextRun::Width() const
{
    int width = 0;
    for (int advance : Advances)
        width += advance;
    return width;
}

namespace {

void fillDecoration(QPainter *painter, QPointF origin, double offset, double thickness, int width, const QColor &color)
{
    // The line is at least one pixel thick, centred on the offset, with its top rounded to a whole
    // pixel.
    const int height = qMax(1, kvxRoundToInt(thickness));
    const double top = kvxRound(origin.y() + offset - height / 2.0);
    painter->fillRect(QRectF(origin.x(), top, width, height), color);
}

}

void kvxPaintTextRun(QPainter *painter, const TkvxTextRun &run, bool clip, TkvxTextFace *face)
{
    const int n = int(run.Text.size());
    if (!painter || n == 0)
        return;
    // The face is looked up by the magnitude of the negative FontHeight.
    if (!face)
        face = TkvxTextFace::Get(run.FontName, qAbs(run.FontHeight), run.FontStyle.Contains(fsBold),
                                 run.FontStyle.Contains(fsItalic));
    const QChar *s = run.Text.constData();

    // Each character keeps its advance; the bidirectional order decides where it goes.
    QVarLengthArray<int, 256> order(n);
    kvxVisualOrder(s, n, run.Options & kvxTextRightToLeft, order.data());
    QVarLengthArray<int, 256> left(n);
    int pen = 0;
    // Lays out characters in visual order. For example, order 2, 1, 0 with advances 5, 6 and 7
    // gives left[2] = 0, left[1] = 7 and left[0] = 13. A character without an advance takes no
    // room.
    for (int k = 0; k < n; ++k) {
        const int i = order[k];
        left[i] = pen;
        pen += i < run.Advances.size() ? run.Advances[i] : 0;
    }

    const double baseline = kvxRound(face->Ascent());
    QVarLengthArray<quint32, 256> glyphs[2];
    QVarLengthArray<QPointF, 256> positions[2];
    // Glyphs of the two raw fonts are collected separately. Entries marked NoFont, the low halves
    // of surrogate pairs, are skipped.
    for (int i = 0; i < n; ++i) {
        const TkvxTextFace::Glyph glyph = face->GlyphAt(s, i, n);
        if (glyph.Font == TkvxTextFace::NoFont)
            continue;
        glyphs[glyph.Font].append(glyph.Index);
        positions[glyph.Font].append(QPointF(left[i], baseline));
    }

    const TColor rgb = kvxColorToRGB(run.Color);
    const QColor color(kvxRed(rgb), kvxGreen(rgb), kvxBlue(rgb));
    const bool clipped = clip && (run.Options & kvxTextClipped);
    const bool saved = clipped || run.Rotation != 0;
    if (saved)
        painter->save();
    if (clipped) {
        const TkvxIntRect &r = run.ClipRect;
        painter->setClipRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), Qt::IntersectClip);
    }
    QPointF origin(run.X, run.Y);
    if (run.Rotation != 0) {
        painter->translate(origin);
        // Rotation is counter-clockwise, and Qt's positive angles turn clockwise on screen, hence
        // the minus sign.
        painter->rotate(-run.Rotation);
        origin = QPointF();
    }
    painter->setPen(color);
    const bool antialiased = painter->testRenderHint(QPainter::TextAntialiasing);
    for (int f = 0; f < 2; ++f) {
        if (glyphs[f].isEmpty())
            continue;
        QGlyphRun glyphRun;
        glyphRun.setRawFont(face->RawFont(f, antialiased));
        glyphRun.setRawData(glyphs[f].constData(), positions[f].constData(), int(glyphs[f].size()));
        painter->drawGlyphRun(origin, glyphRun);
    }
    // pen now holds the summed advances, so the decorations span the whole run.
    if (run.FontStyle.Contains(fsUnderline))
        fillDecoration(painter, origin, baseline + face->UnderlinePosition(), face->LineThickness(), pen, color);
    if (run.FontStyle.Contains(fsStrikeOut))
        fillDecoration(painter, origin, baseline + face->StrikeOutPosition(), face->LineThickness(), pen, color);
    if (saved)
        painter->restore();
}
