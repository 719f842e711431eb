/*
 * Builds and caches the measuring faces the text engine works with. Faces are keyed process-wide
 * by template name, pixel size and bold/italic, and are created under one mutex. Each face holds a
 * main raw font mapped from the template name and, when it differs, a fallback family. Glyph
 * lookup tries these fonts in that order. ASCII glyphs are resolved up front; others are
 * remembered on first use. Dropping the cache bumps a generation counter that canvases compare, so
 * they fetch a fresh face instead of keeping a freed pointer.
 */
#include "drawing/text/kvxTextFace.h"

#include "drawing/text/kvxFontMap.h"
#include "model/tree/kvxGeometry.h"

#include <QCoreApplication>
#include <QFont>
#include <QMutex>
#include <QtEndian>

#include <atomic>
#include <memory>
#include <unordered_map>

namespace {

struct FaceKey
{
    QString Name;
    int PixelSize;
    int Flags;
    bool operator==(const FaceKey &) const = default;
};

struct FaceKeyHash
{
    size_t operator()(const FaceKey &k) const { return qHash(k.Name) ^ (size_t(k.PixelSize) << 2) ^ size_t(k.Flags); }
};

// Each zoom and font size makes its own faces; beyond this many they are
// dropped together and made again on demand.
constexpr size_t kMaxFaces = 512;

struct FaceCache
{
    QMutex Mutex;
    std::unordered_map<FaceKey, std::unique_ptr<TkvxTextFace>, FaceKeyHash> Faces;
};

std::atomic<quint64> faceGeneration{1};

FaceCache &cache()
{
    // A function-local static, so the cache is built on first use.
    static FaceCache c;
    return c;
}

// Raw fonts must go before the application's font database does.
void dropFaces()
{
    FaceCache &c = cache();
    QMutexLocker locker(&c.Mutex);
    c.Faces.clear();
    faceGeneration.fetch_add(1, std::memory_order_relaxed);
}

QRawFont rawFont(const QString &family, int pixelSize, bool bold, bool italic, bool antialiased = true)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    // Kerning and font merging are off, so each character's advance does not depend on its
    // neighbours and missing characters go to the explicit fallback in lookup.
    font.setKerning(false);
    font.setStyleStrategy(antialiased ? QFont::NoFontMerging
                                      : QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
    return QRawFont::fromFont(font);
}

// The OS/2 typographic ascender and descender in font units, if the table has them.
bool typoBox(const QRawFont &font, int &ascender, int &descender)
{
    const QByteArray os2 = font.fontTable("OS/2");
    // The typographic ascender and descender are the 16-bit fields at offsets 68 and 70, so fewer
    // than 72 bytes cannot hold both.
    if (os2.size() < 72)
        return false;
    ascender = qFromBigEndian<qint16>(os2.constData() + 68);
    descender = qFromBigEndian<qint16>(os2.constData() + 70);
    return ascender > 0;
}

}

TkvxTextFace::TkvxTextFace(const QString &templateFontName, int pixelSize, bool bold, bool italic)
    : m_pixelSize(qMax(1, pixelSize))
{
    const TkvxFontMapping mapping = kvxFontMapping(templateFontName);
    const TkvxFontMapping &fallback = kvxFallbackFontMapping();
    m_bold = bold;
    m_italic = italic;
    m_families[0] = mapping.Family;
    m_fonts[0] = rawFont(mapping.Family, m_pixelSize, bold, italic);
    if (mapping.Family != fallback.Family) {
        m_families[1] = fallback.Family;
        m_fonts[1] = rawFont(fallback.Family, m_pixelSize, bold, italic);
        // The fallback takes part in lookup only when its raw font came out valid.
        m_fontCount = m_fonts[1].isValid() ? 2 : 1;
    }

    const QRawFont &main = m_fonts[0];
    m_ascent = main.ascent();
    m_descent = main.descent();
    int ascender = 0;
    int descender = 0;
    if (mapping.EmBoxCell && main.unitsPerEm() > 0 && typoBox(main, ascender, descender)) {
        // Integer arithmetic truncates: an ascender of 1854 at 16 pixels with 2048 units per em
        // gives 29664 / 2048 = 14.
        m_ascent = ascender * m_pixelSize / main.unitsPerEm();
        m_descent = -descender * m_pixelSize / main.unitsPerEm();
    }
    m_cellHeight = kvxRoundToInt(kvxRound(m_ascent) + kvxRound(m_descent));
    // An empty or negative cell falls back to one em of ascent.
    if (m_cellHeight <= 0) {
        m_ascent = m_pixelSize;
        m_cellHeight = m_pixelSize;
    }
    m_underlinePosition = main.underlinePosition();
    m_lineThickness = qMax(1.0, main.lineThickness());
    // Negative, so the line lies above the baseline: at half the x-height, or a third of the
    // ascent without one.
    m_strikeOutPosition = -(main.xHeight() > 0 ? main.xHeight() / 2 : m_ascent / 3);

    // Prefilling ASCII lets glyphOf answer those characters without a map lookup.
    for (int c = 0; c < 128; ++c) {
        const QChar ch(c);
        m_ascii[c] = lookup(&ch, 1, uint(c));
    }
}

TkvxTextFace *TkvxTextFace::Get(const QString &templateFontName, int pixelSize, bool bold, bool italic)
{
    FaceCache &c = cache();
    QMutexLocker locker(&c.Mutex);
    static bool routineAdded = false;
    // Registration waits until an application object exists; calls made before that try again on
    // later requests.
    if (!routineAdded && QCoreApplication::instance()) {
        qAddPostRoutine(dropFaces);
        routineAdded = true;
    }
    // Sizes 0 and 1 share a key and a face, because the key clamps to at least 1.
    const FaceKey key{templateFontName, qMax(1, pixelSize), (bold ? 1 : 0) | (italic ? 2 : 0)};
    auto it = c.Faces.find(key);
    if (it == c.Faces.end())
        it = c.Faces.emplace(key, std::make_unique<TkvxTextFace>(templateFontName, key.PixelSize, bold, italic)).first;
    return it->second.get();
}

void TkvxTextFace::Trim()
{
    FaceCache &c = cache();
    QMutexLocker locker(&c.Mutex);
    if (c.Faces.size() > kMaxFaces) {
        c.Faces.clear();
        faceGeneration.fetch_add(1, std::memory_order_relaxed);
    }
}

quint64 TkvxTextFace::Generation()
{
    return faceGeneration.load(std::memory_order_relaxed);
}

TkvxTextFace::Glyph TkvxTextFace::lookup(const QChar *chars, int count, uint ucs4) const
{
    // The first font that both claims the code point and yields a glyph index wins, and its index
    // into m_fonts travels with the glyph.
    for (int f = 0; f < m_fontCount; ++f) {
        const QRawFont &font = m_fonts[f];
        if (!font.supportsCharacter(ucs4))
            continue;
        quint32 index = 0;
        int glyphs = 1;
        if (!font.glyphIndexesForChars(chars, count, &index, &glyphs) || glyphs < 1)
            continue;
        QPointF advance;
        // Design metrics give unhinted fractional advances, which the callers sum and round
        // themselves.
        font.advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);
        return Glyph{index, float(advance.x()), quint8(f)};
    }
    // Missing everywhere: the main face's empty-box glyph.
    quint32 index = 0;
    QPointF advance;
    m_fonts[0].advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);
    return Glyph{0, float(advance.x()), 0};
}

const TkvxTextFace::Glyph &TkvxTextFace::glyphOf(char16_t c)
{
    if (c < 128)
        return m_ascii[c];
    auto it = m_other.constFind(c);
    if (it == m_other.constEnd()) {
        const QChar ch(c);
        it = m_other.insert(c, lookup(&ch, 1, c));
    }
    return *it;
}

TkvxTextFace::Glyph TkvxTextFace::GlyphAt(const QChar *s, int i, int n)
{
    const QChar c = s[i];
    // A surrogate pair is looked up as one code point and is not memoised; its low half then
    // reports no font and zero advance, so the pair is counted once.
    if (c.isHighSurrogate() && i + 1 < n && s[i + 1].isLowSurrogate())
        return lookup(s + i, 2, QChar::surrogateToUcs4(c, s[i + 1]));
    if (c.isLowSurrogate() && i > 0 && s[i - 1].isHighSurrogate())
        return Glyph{0, 0, NoFont};
    return glyphOf(c.unicode());
}

void TkvxTextFace::Advances(const QChar *s, int n, double *advances)
{
    for (int i = 0; i < n; ++i)
        advances[i] = AdvanceAt(s, i, n);
}

const QRawFont &TkvxTextFace::RawFont(int font, bool antialiased)
{
    if (antialiased)
        return m_fonts[font];
    // The non-antialiased variant is made only on first request and then kept.
    if (!m_aliased[font].isValid())
        m_aliased[font] = rawFont(m_families[font], m_pixelSize, m_bold, m_italic, false);
    return m_aliased[font];
}
