#pragma once

#include <QFont>
#include <QString>

class TkvxFont;

// Templates name Windows font families; text is measured and painted with an
// installed family of the same advance widths, while the name stored in the
// template never changes.
//
// Heights follow the Windows convention of the templates: a negative height
// -h is the em height (the character height without internal leading) in
// pixels, and that is exactly Qt's pixel size, so a height -h becomes
// QFont::setPixelSize(h). The cell height (the full character height of the
// Windows text metrics) is the face's ascent plus descent; the faces that
// stand in for the Chinese system fonts use their ideographic em box as the
// cell, as those fonts have no internal leading.
struct TkvxFontMapping
{
    QString Family;
    // The cell is the OS/2 typographic box (one em for the CJK faces)
    // instead of the face's own ascent and descent.
    bool EmBoxCell = false;
};

TkvxFontMapping kvxFontMapping(const QString &templateFontName);
QString kvxMapFontFamily(const QString &templateFontName);
// The face that supplies the characters a mapped face lacks (Chinese text
// in a Latin font), as the system's font linking does for the templates.
const TkvxFontMapping &kvxFallbackFontMapping();

// A Qt font for a template font at a character (em) height in device pixels,
// with style, underline and strike-out applied.
QFont kvxQtFont(const TkvxFont &font, double pixelHeight);
// The same from the parts the text engine keeps.
QFont kvxQtFont(const QString &templateFontName, int pixelSize, bool bold, bool italic);
