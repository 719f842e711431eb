#pragma once

#include "model/values/kvxFont.h"
#include "model/objects/kvxMemoView.h"

#include <QList>
#include <QString>

class QPainter;
class TkvxTextFace;

// Text output options, passed with every run.
constexpr int kvxTextClipped = 4;
constexpr int kvxTextRightToLeft = 128;

// One run of text as the engine paints it: characters of one font and
// colour, each at its own advance.
struct TkvxTextRun
{
    int Line = 0;       // index of the wrapped line
    int X = 0;          // top-left of the first character's cell, device pixels
    int Y = 0;
    int Rotation = 0;   // degrees, counter-clockwise
    int Options = 0;    // kvxTextClipped, kvxTextRightToLeft
    TkvxIntRect ClipRect;
    QString Text;
    QList<int> Advances;   // per character, device pixels
    QString FontName;      // as the template names it
    int FontHeight = 0;    // negative em height in device pixels
    TFontStyles FontStyle;
    TColor Color = clBlack;

    int Width() const;
};

// Receives every run the engine paints while it is attached (export).
class TkvxVectorCanvas
{
public:
    virtual ~TkvxVectorCanvas() = default;
    virtual void TextOut(const TkvxTextRun &run) = 0;
};

// Paints a run: glyphs at the given advances, the cell's top at (X, Y),
// rotated about that point, underline and strike-out over the advances;
// clipped to ClipRect when asked and clip is set. Leaves the painter's pen
// in the run's colour. face, when given, is the run's font.
void kvxPaintTextRun(QPainter *painter, const TkvxTextRun &run, bool clip, TkvxTextFace *face = nullptr);

// A vector canvas that paints every run onto a painter of its own (a
// picture, an SVG or PDF writer).
class TkvxPainterVectorCanvas : public TkvxVectorCanvas
{
public:
    explicit TkvxPainterVectorCanvas(QPainter *painter) : m_painter(painter) {}
    void TextOut(const TkvxTextRun &run) override { kvxPaintTextRun(m_painter, run, true); }

private:
    QPainter *m_painter;
};
