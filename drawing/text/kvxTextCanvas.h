#pragma once

#include "model/values/kvxFont.h"

#include <QString>

class QPainter;
class TkvxTextFace;

// A canvas as the text engine sees it: the font it measures and paints with,
// and the painter when it is a real device. The reference canvas has no
// painter; its resolution is fixed.
class TkvxTextCanvas
{
public:
    QString FontName = QStringLiteral("Arial");
    int FontHeight = -13;   // negative: the em height in pixels
    TFontStyles FontStyle;
    int FontCharset = DEFAULT_CHARSET;
    TColor FontColor = clBlack;

    QPainter *Painter = nullptr;
    int Resolution = 96;    // pixels per inch without a painter

    // The face of the current name, height, bold and italic.
    TkvxTextFace *Face();
    // Device resolution; 96 when the device reports none.
    int DpiX() const;
    int DpiY() const;
    // Printers and PDF writers: paged devices get their own font heights.
    bool IsPrinter() const;

private:
    TkvxTextFace *m_face = nullptr;
    QString m_faceName;
    int m_faceHeight = 0;
    int m_faceFlags = -1;
    quint64 m_faceGeneration = 0;
};
