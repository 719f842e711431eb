/*
 * Checks the engine's measurements and text splitting: CalcHeight from font size, line spacing and
 * line-height mode, TextHeight and LineHeight, CalcWidth across lines, spacing, indent and markup,
 * and UnusedSpace. It also covers the split between the text that fits the rectangle and the rest,
 * and the growth of the width arrays. Most tests prepare a fresh engine through Prepare and
 * compare measurements in design pixels, which are reference pixels divided by 6.25.
 */
#include "test_text_support.h"

#include "drawing/text/kvxTextFace.h"

using kvxtext::EngineSetup;
using kvxtext::Prepare;

namespace {

struct HeightCase
{
    const char *Name;
    const char *Font;
    int Size;
    double LineSpacing;
    int Lines;
    bool OldLineHeight;
    // A negative Expected means the test derives the value from the face's cell height, because
    // that depends on the loaded font.
    double Expected;   // < 0: computed from the cell height, see the test
};

// 9 points: 75 reference pixels, 12 design pixels per line.
const HeightCase kHeightCases[] = {
    {"three lines with line spacing minus two", "Arial", 9, -2, 3, true, 3 * (12 - 2) + 2},
    {"three lines with line spacing two", "Arial", 9, 2, 3, true, 3 * 14},
    {"no lines", "Arial", 9, 2, 0, true, 0},
    {"twelve points adds nothing below", "Arial", 12, 0, 1, true, 100 / 6.25},
    {"above twelve points adds the descent once", "Arial", 14, 0, 2, true, -1},
    {"cell heights when asked", "Arial", 9, 0, 2, false, -1},
};

class TextHeight : public ::testing::TestWithParam<HeightCase>
{
};

TEST_P(TextHeight, CalcHeight)
{
    const HeightCase &c = GetParam();
    EngineSetup setup;
    setup.Font = QString::fromLatin1(c.Font);
    setup.Size = c.Size;
    setup.LineSpacing = c.LineSpacing;
    TkvxDrawText engine;
    engine.SetUseOldLineHeight(c.OldLineHeight);
    QStringList text;
    for (int i = 0; i < c.Lines; ++i)
        text << QStringLiteral("line");
    Prepare(engine, setup, text);
    double expected = c.Expected;
    if (expected < 0) {
        // The em in reference pixels is the point size × 600 / 72, rounded. At 14 points that is
        // 116.67 → 117.
        const int em = int(kvxRound(c.Size * 600 / 72.0));
        const int cell = TkvxTextFace::Get(setup.Font, em, false, false)->CellHeight();
        // The cell must exceed the em, otherwise the descent term below would be zero and the old
        // and cell modes could not be told apart.
        ASSERT_GT(cell, em);
        const double line = (c.OldLineHeight ? em : cell) / 6.25;
        expected = (line + c.LineSpacing) * c.Lines;
        // In old mode, above 12 points, the descent (cell − em) is added once in total, not once
        // per line.
        if (c.Size > 12 && c.OldLineHeight)
            expected += (cell - em) / 6.25;
    }
    EXPECT_DOUBLE_EQ(engine.CalcHeight(), expected);
}

INSTANTIATE_TEST_SUITE_P(Text, TextHeight, ::testing::ValuesIn(kHeightCases),
                         [](const ::testing::TestParamInfo<HeightCase> &info) { return kvxtext::TestName(info.param.Name); });

TEST(TextMeasure, LineAndTextHeight)
{
    EngineSetup setup;
    setup.Size = 9;
    TkvxDrawText engine;
    Prepare(engine, setup, {"x"});
    // At 9 points the text itself is 12 design pixels, and a line takes 14 in the default setup.
    EXPECT_DOUBLE_EQ(engine.TextHeight(), 12);
    EXPECT_DOUBLE_EQ(engine.LineHeight(), 14);
}

TEST(TextMeasure, CalcWidthTakesTheWidestLineWithSpacingAndIndent)
{
    // "abc" in Courier New at 10 points: 149 reference pixels.
    const struct
    {
        QStringList Text;
        double CharSpacing;
        double ParagraphGap;
        double Expected;
    } cases[] = {
        {{"abc"}, 0, 0, 149 / 6.25},
        {{"ab", "abc", "a"}, 0, 0, 149 / 6.25},
        {{"abc"}, 1, 0, (149 + 19) / 6.25},
        {{"abc"}, 0, 10, (149 + 62) / 6.25},
        {{}, 0, 0, 0},
    };
    for (const auto &c : cases) {
        EngineSetup setup;
        setup.CharSpacing = c.CharSpacing;
        setup.ParagraphGap = c.ParagraphGap;
        TkvxDrawText engine;
        Prepare(engine, setup, c.Text);
        EXPECT_DOUBLE_EQ(engine.CalcWidth(), c.Expected) << c.Text.join(QLatin1Char('|')).toStdString();
    }
}

TEST(TextMeasure, CalcWidthMeasuresMarkupRunsInTheirStyle)
{
    EngineSetup setup;
    setup.Font = QStringLiteral("Arial");
    setup.Tags = true;
    TkvxDrawText engine;
    Prepare(engine, setup, {QStringLiteral("Width")});
    const double plain = engine.CalcWidth();
    Prepare(engine, setup, {QStringLiteral("<b>Width</b>")});
    const double bold = engine.CalcWidth();
    Prepare(engine, setup, {QStringLiteral("Wi<b>dth</b>")});
    const double mixed = engine.CalcWidth();
    EXPECT_GT(bold, plain);
    EXPECT_GT(mixed, plain);
    // Only "dth" is bold in the mixed case, so its width falls strictly between plain and all
    // bold.
    EXPECT_LT(mixed, bold);
}

TEST(TextMeasure, UnusedSpaceBelowTheLastWholeLine)
{
    const struct
    {
        int Height;
        double Expected;
    } cases[] = {{40, 41 - 28}, {41, 0.0001}, {5, 0}};
    for (const auto &c : cases) {
        EngineSetup setup;
        setup.Size = 9;
        setup.Rect = {0, 0, 100, c.Height};
        TkvxDrawText engine;
        Prepare(engine, setup, {"x"});
        EXPECT_DOUBLE_EQ(engine.UnusedSpace(), c.Expected) << c.Height;
    }
}

struct SplitCase
{
    const char *Name;
    const char16_t *Text;
    int Height;
    bool Tags;
    bool WordBreak;
    const char16_t *Kept;
    const char16_t *Rest;
    bool ParaBreak;
    int KeptLines;
};

// Courier New at 10 points, 60 design pixels wide: 7 characters a line, 15.28 design pixels per line.
const SplitCase kSplitCases[] = {
    {"cut after a space", u"aaa bbb ccc ddd eee", 20, false, false, u"aaa bbb", u"ccc ddd eee\r\n", true, 1},
    {"cut inside a word", u"abcdefghij", 20, false, false, u"abcdefg", u"hij\r\n", true, 1},
    {"cut after a hyphen", u"мама переводит", 35, false, true, u"мама перево-", u"дит\r\n", true, 2},
    {"cut between paragraphs", u"aaa\nbbb", 20, false, false, u"aaa\r\n", u"bbb\r\n", false, 1},
    {"markup carried over", u"<b>aaa bbb ccc</b>", 20, true, false, u"<b>aaa bbb",
     u"<font color=\"#000000\"><b>ccc</b>\r\n", true, 1},
    {"colour carried over", u"<font color=red><u>aaa bbb ccc", 20, true, false,
     u"<font color=red><u>aaa bbb", u"<font color=\"#FF0000\"><u>ccc\r\n", true, 1},
    {"everything fits", u"aaa", 20, false, false, u"aaa\r\n", u"", false, 1},
};

class TextSplit : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(TextSplit, GetOutBoundsText)
{
    const SplitCase &c = GetParam();
    EngineSetup setup;
    setup.Rect = {0, 0, 60, c.Height};
    setup.Tags = c.Tags;
    setup.WordBreak = c.WordBreak;
    TkvxDrawText engine;
    // Paragraphs are separated by "\n" in the case text and passed as separate entries.
    Prepare(engine, setup, QString::fromUtf16(c.Text).split(QLatin1Char('\n')));
    // Starting from the opposite value shows that GetOutBoundsText really writes the flag.
    bool paraBreak = !c.ParaBreak;
    // GetOutBoundsText is called before GetInBoundsText, and afterwards Lines() holds only the
    // kept lines. Carried markup reopens the colour and styles, with black written out as
    // "#000000".
    EXPECT_EQ(engine.GetOutBoundsText(paraBreak), QString::fromUtf16(c.Rest));
    EXPECT_EQ(paraBreak, c.ParaBreak);
    EXPECT_EQ(engine.GetInBoundsText(), QString::fromUtf16(c.Kept));
    EXPECT_EQ(engine.Lines().size(), c.KeptLines);
}

INSTANTIATE_TEST_SUITE_P(Text, TextSplit, ::testing::ValuesIn(kSplitCases),
                         [](const ::testing::TestParamInfo<SplitCase> &info) { return kvxtext::TestName(info.param.Name); });

TEST(TextMeasure, WidthArraysGrowAndNeverShrink)
{
    EngineSetup setup;
    setup.WordWrap = false;
    TkvxDrawText engine;
    // A new engine starts at kvxInitialWidthArraySize.
    EXPECT_EQ(engine.TempArraySize(), kvxInitialWidthArraySize);
    const QString longLine(40000, QLatin1Char('x'));
    Prepare(engine, setup, {longLine});
    QImage image = kvxtext::BlankImage(50, 50);
    QPainter painter(&image);
    engine.DrawText(&painter, haLeft, vaTop, ulmNone);
    // Drawing a 40000-character line grows the arrays to at least its length.
    EXPECT_GE(engine.TempArraySize(), 40000);
    Prepare(engine, setup, {QStringLiteral("short")});
    engine.DrawText(&painter, haLeft, vaTop, ulmNone);
    // Preparing and drawing a short text afterwards leaves them at that size.
    EXPECT_GE(engine.TempArraySize(), 40000);
}

}
