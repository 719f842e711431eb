/*
 * Maps a template's Windows font family name to an installed family with matching advance widths,
 * and says whether that face's cell height is its em box. resolve tries a fixed table of known
 * names, then the installed families, then whether the name holds Han characters, and otherwise
 * falls back to the sans face. kvxFontMapping caches each answer under a mutex, so each distinct
 * name is resolved once. kvxQtFont builds a QFont from that family with the pixel size, weight,
 * slant and decorations.
 */
#include "drawing/text/kvxFontMap.h"

#include "model/values/kvxFont.h"
#include "model/tree/kvxGeometry.h"

#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace {

const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");
// Half-width Latin (0.5 em) and full-width ideographs, like SimSun and SimHei.
const QString kCjkMono = QStringLiteral("Noto Sans Mono CJK SC");
// Proportional Latin, like Microsoft YaHei.
const QString kCjkSans = QStringLiteral("Noto Sans CJK SC");

// A table entry: the template name in UTF-16, a pointer to one of the family constants above, and
// whether that face's cell is its em box.
struct KnownFamily
{
    const char16_t *Name;
    const QString *Family;
    bool EmBoxCell;
};

// Arial, Times New Roman and Courier New have metric twins; the other Latin
// system faces get the nearest of them. The Chinese system faces with
// half-width Latin share one face; YaHei and DengXian the proportional one.
const KnownFamily kKnown[] = {
    {u"Arial", &kSans, false},
    {u"Helvetica", &kSans, false},
    {u"Tahoma", &kSans, false},
    {u"Verdana", &kSans, false},
    {u"MS Sans Serif", &kSans, false},
    {u"Microsoft Sans Serif", &kSans, false},
    {u"Segoe UI", &kSans, false},
    {u"Times New Roman", &kSerif, false},
    {u"Times", &kSerif, false},
    {u"MS Serif", &kSerif, false},
    {u"Courier New", &kMono, false},
    {u"Courier", &kMono, false},
    {u"Lucida Console", &kMono, false},
    {u"宋体", &kCjkMono, true},
    {u"SimSun", &kCjkMono, true},
    {u"新宋体", &kCjkMono, true},
    {u"NSimSun", &kCjkMono, true},
    {u"黑体", &kCjkMono, true},
    {u"SimHei", &kCjkMono, true},
    {u"楷体", &kCjkMono, true},
    {u"KaiTi", &kCjkMono, true},
    {u"楷体_GB2312", &kCjkMono, true},
    {u"KaiTi_GB2312", &kCjkMono, true},
    {u"仿宋", &kCjkMono, true},
    {u"FangSong", &kCjkMono, true},
    {u"仿宋_GB2312", &kCjkMono, true},
    {u"FangSong_GB2312", &kCjkMono, true},
    {u"隶书", &kCjkMono, true},
    {u"幼圆", &kCjkMono, true},
    {u"微软雅黑", &kCjkSans, false},
    {u"Microsoft YaHei", &kCjkSans, false},
    {u"等线", &kCjkSans, false},
    {u"DengXian", &kCjkSans, false},
};

bool hasHan(const QString &name)
{
    for (QChar c : name) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    return false;
}

TkvxFontMapping resolve(const QString &name)
{
    // Surrounding spaces are ignored and the table match is case-insensitive, so " arial " and
    // "ARIAL" both map to the sans face; a table name wins even when that family is installed.
    const QString trimmed = name.trimmed();
    for (const KnownFamily &k : kKnown) {
        if (trimmed.compare(QString::fromUtf16(k.Name), Qt::CaseInsensitive) == 0)
            return {*k.Family, k.EmBoxCell};
    }
    // An installed family not in the table is used as given, with its own ascent and descent as
    // the cell.
    if (!trimmed.isEmpty() && QFontDatabase::hasFamily(trimmed))
        return {trimmed, false};
    // An unknown name with Chinese characters is taken as a Chinese system face; anything else, an
    // empty name included, gets the sans face.
    if (hasHan(trimmed))
        return {kCjkMono, true};
    return {kSans, false};
}

}

TkvxFontMapping kvxFontMapping(const QString &templateFontName)
{
    static QMutex mutex;
    // The cache keys on the untrimmed name, so " Arial" and "Arial" are cached apart, and an
    // answer is never updated here, even if families are installed later.
    static QHash<QString, TkvxFontMapping> cache;
    QMutexLocker locker(&mutex);
    auto it = cache.constFind(templateFontName);
    if (it == cache.constEnd())
        it = cache.insert(templateFontName, resolve(templateFontName));
    // The copy returned is built before the locker unlocks, since the return value is initialised
    // before locals are destroyed.
    return *it;
}

QString kvxMapFontFamily(const QString &templateFontName)
{
    return kvxFontMapping(templateFontName).Family;
}

const TkvxFontMapping &kvxFallbackFontMapping()
{
    static const TkvxFontMapping fallback{kCjkMono, true};
    return fallback;
}

QFont kvxQtFont(const QString &templateFontName, int pixelSize, bool bold, bool italic)
{
    QFont font(kvxMapFontFamily(templateFontName));
    // The pixel size is held at 1 or more, since QFont ignores a pixel size below 1.
    font.setPixelSize(qMax(1, pixelSize));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    // Kerning off keeps a run's width the sum of its glyph advances, the widths the mapped
    // families are chosen to match.
    font.setKerning(false);
    return font;
}

QFont kvxQtFont(const TkvxFont &font, double pixelHeight)
{
    const TFontStyles style = font.Style();
    // The height is rounded to whole pixels, e.g. 13.6 becomes a pixel size of 14; only bold and
    // italic pass through here, underline and strike-out are set below.
    QFont result = kvxQtFont(font.Name(), kvxRoundToInt(pixelHeight), style.Contains(fsBold),
                             style.Contains(fsItalic));
    result.setUnderline(style.Contains(fsUnderline));
    result.setStrikeOut(style.Contains(fsStrikeOut));
    return result;
}
