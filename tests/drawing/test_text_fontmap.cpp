/*
 * Checks how template font names map to the bundled families and what metrics the resulting faces
 * report. Covers name mapping with its fallback, per-character advances in ems, cell heights and
 * the QFont built for a TkvxFont. Each test calls loadTestFonts first, so the mapped families are
 * available when faces are requested.
 */
#include "test_text_support.h"

#include "drawing/text/kvxFontMap.h"
#include "drawing/text/kvxTextFace.h"

namespace {

// Matching ignores case ("arial"). An unknown name falls back to Liberation Sans. In this table
// EmBoxCell is set only where the target is the Mono CJK face.
TEST(FontMap, TemplateFamiliesMapToMetricTwins)
{
    loadTestFonts();
    const struct
    {
        const char *Name;
        const char *Family;
        bool EmBoxCell;
    } cases[] = {
        {"Arial", "Liberation Sans", false},
        {"arial", "Liberation Sans", false},
        {"Times New Roman", "Liberation Serif", false},
        {"Courier New", "Liberation Mono", false},
        {"Tahoma", "Liberation Sans", false},
        {"宋体", "Noto Sans Mono CJK SC", true},
        {"SimSun", "Noto Sans Mono CJK SC", true},
        {"新宋体", "Noto Sans Mono CJK SC", true},
        {"黑体", "Noto Sans Mono CJK SC", true},
        {"楷体", "Noto Sans Mono CJK SC", true},
        {"微软雅黑", "Noto Sans CJK SC", false},
        {"Liberation Serif", "Liberation Serif", false},
        {"方正兰亭黑", "Noto Sans Mono CJK SC", true},
        {"No Such Face", "Liberation Sans", false},
    };
    for (const auto &c : cases) {
        const TkvxFontMapping m = kvxFontMapping(QString::fromUtf8(c.Name));
        EXPECT_EQ(m.Family, QString::fromUtf8(c.Family)) << c.Name;
        EXPECT_EQ(m.EmBoxCell, c.EmBoxCell) << c.Name;
        // kvxMapFontFamily must agree with the Family of the full mapping.
        EXPECT_EQ(kvxMapFontFamily(QString::fromUtf8(c.Name)), QString::fromUtf8(c.Family)) << c.Name;
    }
}

// Advances in ems at 1000 pixels: the half-width Latin and full-width
// ideographs of the Chinese system faces, and Arial's own widths.
TEST(FontMap, AdvancesMatchTheTemplateFaces)
{
    loadTestFonts();
    const struct
    {
        const char *Name;
        const char16_t *Text;
        double Em;
    } cases[] = {
        {"宋体", u"a", 0.5},
        {"宋体", u"W", 0.5},
        {"宋体", u"1", 0.5},
        {"宋体", u"中", 1.0},
        {"宋体", u"，", 1.0},
        {"黑体", u"i", 0.5},
        {"Arial", u"a", 1139 / 2048.0},
        {"Arial", u"i", 455 / 2048.0},
        {"Arial", u"中", 1.0},   // from the fallback face
        {"Courier New", u"i", 1229 / 2048.0},
    };
    for (const auto &c : cases) {
        TkvxTextFace *face = TkvxTextFace::Get(QString::fromUtf8(c.Name), 1000, false, false);
        const QString text = QString::fromUtf16(c.Text);
        double advance = 0;
        // Advances reads one character from the pointer and writes its advance, in pixels at the
        // requested size, into the output.
        face->Advances(text.constData(), 1, &advance);
        EXPECT_NEAR(advance / 1000, c.Em, 0.001) << c.Name << " " << text.toStdString();
    }
    TkvxTextFace *yahei = TkvxTextFace::Get(QStringLiteral(u"微软雅黑"), 1000, false, false);
    double i = 0;
    double w = 0;
    yahei->Advances(QStringLiteral("i").constData(), 1, &i);
    yahei->Advances(QStringLiteral("W").constData(), 1, &w);
    // The proportional CJK face gives "i" less than half the width of "W". The mono CJK faces
    // above give every Latin letter 0.5 em.
    EXPECT_LT(i * 2, w);
}

TEST(FontMap, CellHeights)
{
    loadTestFonts();
    // The Chinese faces use their one-em box, like the system faces they replace.
    TkvxTextFace *simSun = TkvxTextFace::Get(QStringLiteral(u"宋体"), 100, false, false);
    EXPECT_EQ(simSun->CellHeight(), 100);
    EXPECT_DOUBLE_EQ(simSun->Ascent(), 88);
    // Arial's cell: ascent 1854 and descent 434 of 2048 units.
    TkvxTextFace *arial = TkvxTextFace::Get(QStringLiteral("Arial"), 100, false, false);
    // Ascent and descent are rounded separately at 100 pixels: 1854/2048 × 100 ≈ 90.5 → 91, and
    // 434/2048 × 100 ≈ 21.2 → 21.
    EXPECT_EQ(arial->CellHeight(), 91 + 21);
}

TEST(FontMap, QtFontForATemplateFont)
{
    loadTestFonts();
    TkvxFont font;
    font.SetName(QStringLiteral("Times New Roman"));
    font.SetStyle({fsBold, fsItalic, fsUnderline, fsStrikeOut});
    // The pixel size 16.4 becomes 16. All four styles carry over to the QFont.
    const QFont qt = kvxQtFont(font, 16.4);
    EXPECT_EQ(qt.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(qt.pixelSize(), 16);
    EXPECT_EQ(qt.weight(), QFont::Bold);
    EXPECT_TRUE(qt.italic());
    EXPECT_TRUE(qt.underline());
    EXPECT_TRUE(qt.strikeOut());
    font.SetStyle({});
    const QFont plain = kvxQtFont(font, 0.2);
    // A size of 0.2 still yields a pixel size of 1.
    EXPECT_EQ(plain.pixelSize(), 1);
    EXPECT_EQ(plain.weight(), QFont::Normal);
    EXPECT_FALSE(plain.underline());
}

}
