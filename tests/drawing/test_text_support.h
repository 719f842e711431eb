#pragma once

#include "drawing/text/kvxGraphicUtils.h"
#include "test_draw_support.h"
#include "model/values/kvxFont.h"
#include "model/tree/kvxGeometry.h"

#include <QImage>
#include <QMap>
#include <QPainter>

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace kvxtext {

// A test name from a description: letters and digits, the rest as "_".
inline std::string TestName(const char *description)
{
    std::string name(description);
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

inline TkvxFont MakeFont(const QString &name, int size, TFontStyles style = {}, TColor color = clBlack)
{
    TkvxFont font;
    font.SetName(name);
    font.SetSize(size);
    font.SetStyle(style);
    font.SetColor(color);
    return font;
}

// Everything an engine needs besides the text; the rectangle is in design
// pixels and is scaled by Scale for the device.
struct EngineSetup
{
    QString Font = QStringLiteral("Courier New");   // Liberation Mono: 0.6 em per character
    int Size = 10;
    TFontStyles Style;
    TColor Color = clBlack;
    bool WordWrap = true;
    bool Tags = false;
    bool Rtl = false;
    bool WordBreak = false;
    bool Clipped = true;
    bool Wysiwyg = true;
    int Rotation = 0;
    double ParagraphGap = 0;
    double CharSpacing = 0;
    double LineSpacing = 2;
    double Scale = 1;
    TkvxIntRect Rect{0, 0, 200, 100};
};

inline TkvxIntRect Scaled(const TkvxIntRect &r, double scale)
{
    return {int(kvxRound(r.Left * scale)), int(kvxRound(r.Top * scale)), int(kvxRound(r.Right * scale)),
            int(kvxRound(r.Bottom * scale))};
}

inline void Prepare(TkvxDrawText &engine, const EngineSetup &s, const QStringList &text, bool firstParaBreak = false)
{
    loadTestFonts();
    engine.SetFont(MakeFont(s.Font, s.Size, s.Style, s.Color));
    engine.SetOptions(s.WordWrap, s.Tags, s.Rtl, s.WordBreak, s.Clipped, s.Wysiwyg, s.Rotation);
    engine.SetGaps(s.ParagraphGap, s.CharSpacing, s.LineSpacing);
    engine.SetDimensions(s.Scale, s.Scale, 1, s.Rect, Scaled(s.Rect, s.Scale));
    engine.SetText(text, firstParaBreak);
}

// Keeps every run the engine paints.
struct RecordedRuns : TkvxVectorCanvas
{
    std::vector<TkvxTextRun> Runs;
    void TextOut(const TkvxTextRun &run) override { Runs.push_back(run); }

    // Sum of the advances of each line's runs.
    QMap<int, int> LineLengths() const
    {
        QMap<int, int> lengths;
        for (const TkvxTextRun &run : Runs)
            lengths[run.Line] += run.Width();
        return lengths;
    }
    const TkvxTextRun *FirstRunOf(int line) const
    {
        for (const TkvxTextRun &run : Runs) {
            if (run.Line == line)
                return &run;
        }
        return nullptr;
    }
};

inline QImage BlankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A painter whose pixels follow the geometry exactly: no antialiasing.
inline void Crisp(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
}

// Paints the engine's text into a new white image.
inline QImage PaintImage(TkvxDrawText &engine, int width, int height, TkvxHAlign hAlign = haLeft,
                         TkvxVAlign vAlign = vaTop, TkvxUnderlinesTextMode underlines = ulmNone,
                         RecordedRuns *runs = nullptr)
{
    QImage image = BlankImage(width, height);
    QPainter painter(&image);
    Crisp(painter);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    engine.SetVC(runs);
    engine.DrawText(&painter, hAlign, vAlign, underlines);
    engine.SetVC(nullptr);
    return image;
}

// The smallest rectangle around the pixels that are not white; null when none.
inline QRect InkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Rows of the image whose pixels between x0 and x1 are all of one colour other than white.
inline std::vector<int> FullRows(const QImage &image, int x0, int x1)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        bool full = true;
        for (int x = x0; x < x1 && full; ++x)
            full = (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        if (full)
            rows.push_back(y);
    }
    return rows;
}

}
