#pragma once

#include <QHash>
#include <QRawFont>
#include <QString>

#include <array>

// One template font at one pixel size, as the text engine measures and paints
// it: per character the glyph and its advance, from the mapped face or, for
// characters that face lacks, from the fallback face. Advances are design
// metrics, so measurements do not depend on the machine's hinting settings.
class TkvxTextFace
{
public:
    struct Glyph
    {
        quint32 Index = 0;
        float Advance = 0;
        quint8 Font = 0;   // index into the raw fonts; NoFont for the low half of a surrogate pair
    };
    static constexpr quint8 NoFont = 0xFF;

    TkvxTextFace(const QString &templateFontName, int pixelSize, bool bold, bool italic);

    // The face of a template font at a pixel size, shared by all engines and
    // kept until Trim. Needs a running QGuiApplication.
    static TkvxTextFace *Get(const QString &templateFontName, int pixelSize, bool bold, bool italic);
    // Forgets all faces once many have been made; call only while no face is in use.
    static void Trim();
    // Grows whenever faces were forgotten, so holders of a face know to fetch it again.
    static quint64 Generation();

    // The glyph of s[i] within s[0..n), surrogate pairs on their first half.
    Glyph GlyphAt(const QChar *s, int i, int n);
    // Advances of s[0..n) in pixels.
    void Advances(const QChar *s, int n, double *advances);
    // The advance of s[i] within s[0..n), as Advances gives it.
    double AdvanceAt(const QChar *s, int i, int n)
    {
        const char16_t c = s[i].unicode();
        return c < 128 ? m_ascii[c].Advance : GlyphAt(s, i, n).Advance;
    }

    // The raw font a glyph comes from, antialiased or not as the painter asks.
    const QRawFont &RawFont(int font, bool antialiased = true);
    int PixelSize() const { return m_pixelSize; }
    // Cell metrics in pixels: the top of the cell is Ascent above the baseline.
    double Ascent() const { return m_ascent; }
    double Descent() const { return m_descent; }
    int CellHeight() const { return m_cellHeight; }
    // Decoration lines, in pixels below (positive) or above (negative) the baseline.
    double UnderlinePosition() const { return m_underlinePosition; }
    double StrikeOutPosition() const { return m_strikeOutPosition; }
    double LineThickness() const { return m_lineThickness; }

private:
    const Glyph &glyphOf(char16_t c);
    Glyph lookup(const QChar *chars, int count, uint ucs4) const;

    QRawFont m_fonts[2];
    QRawFont m_aliased[2];
    QString m_families[2];
    bool m_bold = false;
    bool m_italic = false;
    int m_fontCount = 1;
    int m_pixelSize = 0;
    double m_ascent = 0;
    double m_descent = 0;
    int m_cellHeight = 0;
    double m_underlinePosition = 0;
    double m_strikeOutPosition = 0;
    double m_lineThickness = 1;
    std::array<Glyph, 128> m_ascii;
    QHash<char16_t, Glyph> m_other;
};
