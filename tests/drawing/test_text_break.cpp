/*
 * Checks how TkvxDrawText breaks paragraphs into lines. A table of break cases drives one
 * parameterized test, and separate tests cover paragraph flags, the paragraph gap, rotation, zoom,
 * a long marked-up paragraph, SpreadIncrements and Russian hyphen candidates. Each test fills a
 * kvxtext::EngineSetup, calls Prepare with a list of paragraphs, and then reads Lines(),
 * LineFlags(), HTMLTags() or measurements from the engine. One engine is often reused, and Prepare
 * is called again after each change to the setup, so every result reflects the latest setup.
 */
#include "test_text_support.h"

using kvxtext::Prepare;
using kvxtext::EngineSetup;

namespace {

// Courier New (Liberation Mono) at 10 points measures 49.8 reference pixels
// per character, so a rectangle 60 design pixels wide (375 reference pixels)
// takes 7 characters and not 8. 宋体 at 10 points is 83 per ideograph: 45
// design pixels take 3.
struct BreakCase
{
    const char *Name;
    const char16_t *Text;
    // Rectangle width in design pixels. At 60, Courier New fits 7 characters, so "aaa bbb" fits
    // exactly and the break falls at the following space.
    int Width;
    bool WordWrap;
    bool WordBreak;
    bool Tags;
    const char *Font;
    // Expected lines. An empty paragraph expects a single space, not an empty string.
    QStringList Lines;
};

// In the Russian cases the hyphen counts as one of the 7 characters: "перево-" is 6 letters plus
// the hyphen, and without WordBreak the cut is simply after 7 letters, giving "перевод".
const BreakCase kBreakCases[] = {
    {"at the last space that fits", u"aaa bbb ccc", 60, true, false, false, "Courier New", {"aaa bbb", "ccc"}},
    {"long word after the last fitting character", u"abcdefghij", 60, true, false, false, "Courier New",
     {"abcdefg", "hij"}},
    {"empty paragraph is one line", u"", 60, true, false, false, "Courier New", {" "}},
    {"one character never breaks", u"x", 1, true, false, false, "Courier New", {"x"}},
    {"no wrap never breaks", u"aaa bbb ccc ddd eee", 20, false, false, false, "Courier New",
     {"aaa bbb ccc ddd eee"}},
    {"every character alone when none fits", u"abc", 1, true, false, false, "Courier New", {"a", "b", "c"}},
    {"Chinese between any two characters", u"中文字符测试", 45, true, false, false, "宋体", {"中文字", "符测试"}},
    {"no-wrap span keeps its space", u"aaa <nowrap>bbb ccc</nowrap>", 60, true, false, true, "Courier New",
     {"aaa", "bbb ccc"}},
    {"Russian syllable hyphen", u"мама переводит", 60, true, true, false, "Courier New",
     {"мама", "перево-", "дит"}},
    {"Russian without hyphenation", u"мама переводит", 60, true, false, false, "Courier New",
     {"мама", "перевод", "ит"}},
    {"Latin never hyphenates", u"aa bbbbbbbbbb", 60, true, true, false, "Courier New", {"aa", "bbbbbbb", "bbb"}},
};

class TextBreaking : public ::testing::TestWithParam<BreakCase>
{
};

TEST_P(TextBreaking, WrapsOnTheReference)
{
    const BreakCase &c = GetParam();
    EngineSetup setup;
    setup.Font = QString::fromUtf8(c.Font);
    setup.WordWrap = c.WordWrap;
    setup.WordBreak = c.WordBreak;
    setup.Tags = c.Tags;
    // The height of 100 is not what is being tested here; only the width decides the breaks.
    setup.Rect = {0, 0, c.Width, 100};
    TkvxDrawText engine;
    // The break cases each pass one paragraph, so every difference in Lines() comes from wrapping.
    Prepare(engine, setup, {QString::fromUtf16(c.Text)});
    EXPECT_EQ(engine.Lines(), c.Lines);
    // Every line keeps its records, a hyphen included.
    ASSERT_EQ(engine.HTMLTags().Count(), engine.Lines().size());
    // GE rather than EQ checks only that no visible character of a line lacks a record. A wrapped
    // line may hold more records than characters.
    for (int i = 0; i < engine.Lines().size(); ++i)
        EXPECT_GE(engine.HTMLTags().Items(i).Count(), engine.Lines()[i].size()) << i;
}

// Test names are built from each case's Name through kvxtext::TestName.
INSTANTIATE_TEST_SUITE_P(Text, TextBreaking, ::testing::ValuesIn(kBreakCases),
                         [](const ::testing::TestParamInfo<BreakCase> &info) { return kvxtext::TestName(info.param.Name); });

TEST(TextBreak, ParagraphFlagsMarkFirstAndLastLines)
{
    EngineSetup setup;
    setup.Rect = {0, 0, 60, 100};
    TkvxDrawText engine;
    Prepare(engine, setup, {QStringLiteral("aaa bbb ccc"), QStringLiteral("x")});
    ASSERT_EQ(engine.Lines(), (QStringList{"aaa bbb", "ccc", "x"}));
    EXPECT_EQ(engine.LineFlags(0), kvxLineStartsParagraph);
    EXPECT_EQ(engine.LineFlags(1), kvxLineEndsParagraph);
    EXPECT_EQ(engine.LineFlags(2), kvxLineStartsParagraph | kvxLineEndsParagraph);
    engine.SetParaBreaks(true, true);
    EXPECT_EQ(engine.LineFlags(0), 0);
    EXPECT_EQ(engine.LineFlags(2), kvxLineStartsParagraph);
    // WrappedText joins the lines with CRLF and adds none after the last line.
    EXPECT_EQ(engine.WrappedText(), QStringLiteral("aaa bbb\r\nccc\r\nx"));
}

TEST(TextBreak, ParagraphGapNarrowsTheFirstLineUnlessFirstParaBreak)
{
    EngineSetup setup;
    setup.Rect = {0, 0, 60, 100};
    // Worked example: 16 design pixels are 100 reference pixels, and (375 − 100) / 49.8 ≈ 5.5, so
    // only "aaa" fits. Both paragraphs are narrowed.
    setup.ParagraphGap = 16;   // the first line takes 5 characters, not 7
    TkvxDrawText engine;
    Prepare(engine, setup, {QStringLiteral("aaa bbb ccc"), QStringLiteral("ddd eee fff")});
    EXPECT_EQ(engine.Lines(), (QStringList{"aaa", "bbb ccc", "ddd", "eee fff"}));
    // The extra true argument exempts only the first paragraph's first line. The second paragraph
    // still breaks as "ddd" / "eee fff".
    Prepare(engine, setup, {QStringLiteral("aaa bbb ccc"), QStringLiteral("ddd eee fff")}, true);
    EXPECT_EQ(engine.Lines(), (QStringList{"aaa bbb", "ccc", "ddd", "eee fff"}));
}

TEST(TextBreak, RotationWrapsAgainstTheRotatedSide)
{
    EngineSetup setup;
    setup.Rect = {0, 0, 200, 60};
    TkvxDrawText engine;
    const QStringList text{QStringLiteral("aaa bbb ccc")};
    // At 90 and 270 degrees (and at −90 and 450, which land on the same sides) the engine wraps
    // against the 60-pixel height, giving 7 characters a line.
    for (int rotation : {90, 270, -90, 450}) {
        setup.Rotation = rotation;
        Prepare(engine, setup, text);
        EXPECT_EQ(engine.Lines(), (QStringList{"aaa bbb", "ccc"})) << rotation;
    }
    // At 0, 180 and 45 degrees the 200-pixel width is used, so the whole paragraph stays on one
    // line.
    for (int rotation : {0, 180, 45}) {
        setup.Rotation = rotation;
        Prepare(engine, setup, text);
        EXPECT_EQ(engine.Lines(), text) << rotation;
    }
}

TEST(TextBreak, SameLinesAtEveryZoomAndLinesScaleWithIt)
{
    EngineSetup setup;
    setup.Font = QStringLiteral("Arial");
    setup.Size = 9;
    setup.Rect = {0, 0, 150, 200};
    const QStringList text{QStringLiteral("The quick brown fox jumps over the lazy dog, twice and again."),
                           QStringLiteral("Pack my box with five dozen liquor jugs.")};
    TkvxDrawText engine;
    Prepare(engine, setup, text);
    const QStringList reference = engine.Lines();
    // Two paragraphs producing more than two lines proves that at least one of them wrapped at
    // this width.
    ASSERT_GT(reference.size(), 2);

    // The natural length of each line on the reference, in design pixels.
    std::vector<double> widths;
    for (const QString &line : reference) {
        // Each reference line already fits 150 pixels, so preparing it alone gives one line, and
        // CalcWidth is that line's natural width.
        Prepare(engine, setup, {line});
        widths.push_back(engine.CalcWidth());
    }

    for (double zoom : {0.25, 2.0, 1.5}) {
        setup.Scale = zoom;
        Prepare(engine, setup, text);
        EXPECT_EQ(engine.Lines(), reference) << zoom;
        kvxtext::RecordedRuns runs;
        // The image is a little larger than the scaled rectangle. At zoom 0.25 it is 41 by 53
        // pixels, so no run is clipped by the image edge.
        kvxtext::PaintImage(engine, int(160 * zoom) + 1, int(210 * zoom) + 1, haLeft, vaTop, ulmNone, &runs);
        // LineLengths maps each line index to its painted length. Its size must match the
        // reference line count before the lengths are indexed.
        const QMap<int, int> lengths = runs.LineLengths();
        ASSERT_EQ(lengths.size(), reference.size()) << zoom;
        for (int i = 0; i < reference.size(); ++i) {
            // Painted lengths scale with the zoom. For example, a 100-pixel line at 1.5 must paint
            // 150 device pixels.
            EXPECT_EQ(lengths[i], int(kvxRound(widths[size_t(i)] * zoom))) << zoom << " line " << i;
        }
    }
}

// The attributes of a record that painting depends on, as text.
QString attributes(const TkvxHTMLTag &tag)
{
    // Bold, underline and strike-out are packed into bits 0, 1 and 2, so bold with strike-out
    // gives 5. Italic and sub/superscript type are not part of the key.
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(int(tag.Style.Contains(fsBold)) | int(tag.Style.Contains(fsUnderline)) << 1
             | int(tag.Style.Contains(fsStrikeOut)) << 2)
        .arg(tag.Color)
        .arg(tag.Size)
        .arg(tag.AddY)
        .arg(tag.DontWRAP)
        .arg(tag.Small);
}

TEST(TextBreak, LongParagraphWithMarkupBreaksAsTheSameTextGivenInLines)
{
    // Courier New at 10 points in 60 design pixels takes 7 characters, so
    // the paragraph breaks at every second space. The markup runs across
    // the breaks, some of it right before or after a breaking space.
    const QStringList tags{QStringLiteral("<b>"), QStringLiteral("</b>"), QStringLiteral("<u>"),
                           QStringLiteral("<font color=red>"), QStringLiteral("</u>"), QStringLiteral("<strike>"),
                           QStringLiteral("</font>"), QStringLiteral("</strike>")};
    QString paragraph;
    QStringList lines;
    QString line;
    // 900 words form 450 given lines of two words each. The paragraph holds the same words,
    // separated by single spaces.
    for (int k = 0; k < 900; ++k) {
        // Words are "w" plus k modulo 100 in two digits, for example k = 7 gives "w07". Each word
        // is 3 visible characters, so a pair with its space is exactly 7.
        QString word = QStringLiteral("w%1").arg(k % 100, 2, 10, QLatin1Char('0'));
        // When k % 5 == 2 a tag is inserted inside the word. For k = 2, "<b>" goes after the "w"
        // ("w<b>02"); for k = 7, "</b>" goes after "w0".
        if (k % 5 == 2)
            word.insert(1 + k % 2, tags[(k / 5) % tags.size()]);
        // When k % 3 == 0 a tag is added: odd k puts it before the word, even k after it. For
        // example, k = 3 gives "<font color=red>w03".
        if (k % 3 == 0)
            word = (k % 2 ? tags[k % tags.size()] + word : word + tags[k % tags.size()]);
        if (k % 2 == 0) {
            line = word;
            paragraph += word;
        } else {
            line += QLatin1Char(' ') + word;
            lines << line;
            // The space added after each odd word becomes the space between that line and the next
            // word. The chop below removes the one left after the last word.
            paragraph += QLatin1Char(' ') + word + QLatin1Char(' ');
        }
    }
    paragraph.chop(1);

    EngineSetup setup;
    setup.Tags = true;
    // 450 lines of 15.28 pixels need about 6876 pixels, so 7000 holds every line.
    setup.Rect = {0, 0, 60, 7000};
    TkvxDrawText wrapped;
    Prepare(wrapped, setup, {paragraph});
    TkvxDrawText given;
    Prepare(given, setup, lines);
    ASSERT_EQ(given.Lines().size(), 450);
    ASSERT_EQ(wrapped.Lines(), given.Lines());
    ASSERT_EQ(wrapped.HTMLTags().Count(), given.HTMLTags().Count());
    for (int i = 0; i < given.Lines().size(); ++i) {
        const auto &a = wrapped.HTMLTags().Items(i);
        const auto &b = given.HTMLTags().Items(i);
        // Wrapped lines may carry extra records, so only the first b.Count() records of each line
        // are compared below.
        ASSERT_GE(a.Count(), given.Lines()[i].size()) << i;
        ASSERT_EQ(b.Count(), given.Lines()[i].size()) << i;
        for (int j = 0; j < b.Count(); ++j)
            EXPECT_EQ(attributes(a.Items(j)), attributes(b.Items(j))) << "line " << i << " character " << j;
    }
    EXPECT_DOUBLE_EQ(wrapped.CalcHeight(), given.CalcHeight());
    const QImage expected = kvxtext::PaintImage(given, 80, 7010);
    // The expected image must contain ink, otherwise comparing two blank images would pass without
    // checking anything.
    EXPECT_FALSE(kvxtext::InkBounds(expected).isNull());
    EXPECT_TRUE(kvxtext::PaintImage(wrapped, 80, 7010) == expected);
}

struct SpreadCase
{
    int Count;
    int Step;
    int K;
    std::vector<int> Expected;
};

TEST(TextBreak, SpreadIncrementsSpreadsEvenly)
{
    const SpreadCase cases[] = {
        {5, 1, 0, {0, 0, 0, 0, 0}},
        {5, 1, 1, {0, 1, 0, 0, 0}},
        {4, 1, 2, {1, 0, 1, 0}},
        {6, 1, 3, {1, 0, 0, 1, 1, 0}},
        {8, -1, 4, {-1, 0, -1, 0, -1, 0, -1, 0}},
        {3, 1, 3, {1, 1, 1}},
        {1, 2, 1, {2}},
    };
    for (const SpreadCase &c : cases) {
        std::vector<int> values(size_t(c.Count), 0);
        // SpreadIncrements adds Step to K of the slots between the first and last index given. For
        // example, four slots with two increments give {1, 0, 1, 0}.
        TkvxDrawText::SpreadIncrements(values.data(), 0, c.Count - 1, c.Step, c.K);
        EXPECT_EQ(values, c.Expected) << c.Count << " " << c.K;
        int sum = 0;
        for (int v : values)
            sum += v;
        // Whatever the placement, the total added must be exactly Step × K.
        EXPECT_EQ(sum, c.Step * c.K);
    }
}

TEST(TextBreak, RussianHyphenCandidates)
{
    const struct
    {
        const char16_t *Word;
        QList<int> Candidates;
    } cases[] = {
        {u"ПЕРЕВОДИТ", {2, 4, 6}},
        {u"КОШКА", {2, 3}},
        {u"МАССА", {3}},
        {u"ДОМ", {}},
        {u"ПОДЪЕЗД", {2}},
        {u"ВОЙНА", {3}},
        {u"COMPUTER", {}},
    };
    // Candidates are character counts before a possible break. For ПЕРЕВОДИТ, 6 is the break that
    // gives "перево-" / "дит" in the break table. Latin words get none.
    for (const auto &c : cases)
        EXPECT_EQ(TkvxDrawText::HyphenCandidates(QString::fromUtf16(c.Word)), c.Candidates)
            << QString::fromUtf16(c.Word).toStdString();
}

}
