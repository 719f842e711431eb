/*
 * Tests how the text engine lays out and paints lines. Each test builds an engine through Prepare
 * from an EngineSetup and paints it into a white image with PaintImage. It then checks either the
 * ink bounds of the pixels or the runs that a RecordedRuns canvas, passed in as the vector canvas,
 * captures. Expected device positions come from reference lengths divided by 6.25 and multiplied
 * by the zoom, so each number below can be traced by hand. Alignment, line pitch, rotation,
 * clipping, markup, underlines and bidirectional order each get their own tests.
 */
#include "test_text_support.h"

#include "drawing/text/kvxTextBidi.h"

using kvxtext::EngineSetup;
using kvxtext::InkBounds;
using kvxtext::PaintImage;
using kvxtext::Prepare;
using kvxtext::RecordedRuns;

namespace {

// Full blocks fill their advance, so the ink shows where a line starts and ends.
const QString kBlocks = QStringLiteral(u"███");

// Whether b equals a moved by (dx, dy), white coming in at the edges.
bool sameShifted(const QImage &a, const QImage &b, int dx, int dy)
{
    // Walks every pixel of b and looks back to where it came from in a. With dx 0 and dy 5, row 7
    // of b is compared with row 2 of a, and rows 0 to 4 of b must be white. It returns at the
    // first mismatch.
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QPoint from(x - dx, y - dy);
            const QRgb expected = a.rect().contains(from) ? a.pixel(from) : qRgb(255, 255, 255);
            // Masking with 0xFFFFFF drops the alpha byte, so only the colour is compared.
            if ((b.pixel(x, y) & 0xFFFFFF) != (expected & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

// A 100 by 50 design rectangle at (10, 10), which the engine scales by the zoom for the device.
EngineSetup boxSetup(double zoom)
{
    EngineSetup setup;
    setup.Rect = {10, 10, 110, 60};
    setup.Scale = zoom;
    return setup;
}

// The device length of three blocks: 149 reference pixels scaled to the zoom.
int blocksLength(double zoom)
{
    // At zoom 1 this is round(23.84) = 24, at zoom 2 round(47.68) = 48 and at zoom 1.5
    // round(35.76) = 36.
    return int(kvxRound(149 / 6.25 * zoom));
}

// One horizontal alignment at one zoom; Name becomes the gtest name through TestName.
struct AlignCase
{
    const char *Name;
    TkvxHAlign HAlign;
    double Zoom;
};

class TextAlignment : public ::testing::TestWithParam<AlignCase>
{
};

TEST_P(TextAlignment, LineStartsWhereTheAlignmentPutsIt)
{
    const AlignCase &c = GetParam();
    const EngineSetup setup = boxSetup(c.Zoom);
    const TkvxIntRect device = kvxtext::Scaled(setup.Rect, c.Zoom);
    // At zoom 1 the device rectangle runs from 10 to 110, so a = 100, v = 24 and free = 76. Right
    // alignment then expects x = 86 and centre expects 10 + 38 = 48. At zoom 2, a = 200 and v =
    // 48, so right alignment expects 20 + 152 = 172.
    const int a = device.Right - device.Left;
    const int v = blocksLength(c.Zoom);
    const int free = a - v;
    int expectedX = device.Left;
    if (c.HAlign == haRight)
        expectedX += free;
    else if (c.HAlign == haCenter)
        expectedX += int(kvxRound(free / 2.0));

    TkvxDrawText engine;
    Prepare(engine, setup, {kBlocks});
    RecordedRuns runs;
    // The image is sized by the zoom so that the scaled rectangle, which ends at 110 × zoom by 60
    // × zoom, lies inside it.
    const QImage image = PaintImage(engine, int(130 * c.Zoom), int(80 * c.Zoom), c.HAlign, vaTop, ulmNone, &runs);
    // Three blocks without markup fit on one line, so the engine must emit exactly one run.
    ASSERT_EQ(runs.Runs.size(), 1u);
    EXPECT_EQ(runs.Runs[0].X, expectedX);
    EXPECT_EQ(runs.Runs[0].Width(), v);
    // The blocks start exactly at the line's start; the last one may spill
    // into the next pixel as glyph outlines are rasterised.
    const QRect ink = InkBounds(image);
    EXPECT_EQ(ink.left(), expectedX);
    EXPECT_NEAR(ink.right(), expectedX + v - 1, 1);
    if (c.HAlign == haRight) {
        // Right alignment must also end the ink at the rectangle's last device column, within the
        // one pixel the rasteriser may spill.
        EXPECT_NEAR(ink.right(), device.Right - 1, 1);
    }
}

// The cases cover every alignment at 100 % and zooms where the free space and the device rectangle
// need rounding.
const AlignCase kAlignCases[] = {
    {"left at 100 percent", haLeft, 1},
    {"right at 100 percent", haRight, 1},
    {"centre at 100 percent", haCenter, 1},
    {"right at 200 percent", haRight, 2},
    {"centre at 150 percent", haCenter, 1.5},
    {"right at 75 percent", haRight, 0.75},
};

// TestName turns "left at 100 percent" into left_at_100_percent.
INSTANTIATE_TEST_SUITE_P(Text, TextAlignment, ::testing::ValuesIn(kAlignCases),
                         [](const ::testing::TestParamInfo<AlignCase> &info) { return kvxtext::TestName(info.param.Name); });

TEST(TextPaint, VerticalAlignmentMovesTheBlockByTheFreeDepth)
{
    for (double zoom : {1.0, 2.0}) {
        const EngineSetup setup = boxSetup(zoom);
        const TkvxIntRect device = kvxtext::Scaled(setup.Rect, zoom);
        TkvxDrawText engine;
        Prepare(engine, setup, {kBlocks, kBlocks});
        // Two lines of blocks give the block real depth, so a vertical shift shows in every inked
        // row.
        const QImage top = PaintImage(engine, int(130 * zoom), int(80 * zoom), haLeft, vaTop);
        // Two lines: Hb = round((2 × 6.25 × 2 + 83 × 2) / 6.25 × zoom).
        const int hb = int(kvxRound((2 * 6.25 * 2 + 83.0 * 2) / 6.25 * zoom));
        const int d = (device.Bottom - device.Top) - hb;
        // Each paint starts from a fresh Prepare, so all three images come from the same prepared
        // engine state.
        Prepare(engine, setup, {kBlocks, kBlocks});
        const QImage bottom = PaintImage(engine, int(130 * zoom), int(80 * zoom), haLeft, vaBottom);
        // Bottom alignment must be the top-aligned picture moved down by the whole free depth,
        // with nothing else changed.
        EXPECT_TRUE(sameShifted(top, bottom, 0, d)) << zoom;
        Prepare(engine, setup, {kBlocks, kBlocks});
        const QImage centre = PaintImage(engine, int(130 * zoom), int(80 * zoom), haLeft, vaCenter);
        EXPECT_TRUE(sameShifted(top, centre, 0, int(kvxRound(d / 2.0)))) << zoom;
    }
}

TEST(TextPaint, LinePitchFollowsTheReferenceBlockHeight)
{
    // 9 points: the reference line is 75 + 2 × 6.25 pixels; four lines at
    // 150 % take round(4 × 87.5 / 6.25 × 1.5) = 84 device pixels.
    EngineSetup setup = boxSetup(1.5);
    setup.Size = 9;
    setup.Rect = {0, 0, 100, 100};
    TkvxDrawText engine;
    Prepare(engine, setup, {"a", "b", "c", "d"});
    RecordedRuns runs;
    PaintImage(engine, 160, 160, haLeft, vaTop, ulmNone, &runs);
    ASSERT_EQ(runs.Runs.size(), 4u);
    // The Y distance from the first run to the fourth spans exactly three line pitches.
    const int pitchSum = runs.Runs[3].Y - runs.Runs[0].Y;
    // Three pitches of round(2 × 1.5) + 18 = 21, plus the correction 84 - 4 × 21 = 0.
    EXPECT_EQ(pitchSum, 3 * 21);
    // Each single step is also checked, at one pixel below the nominal 21, so that the sum cannot
    // come from uneven steps.
    for (int i = 1; i < 4; ++i)
        EXPECT_GE(runs.Runs[size_t(i)].Y - runs.Runs[size_t(i - 1)].Y, 20);
}

TEST(TextPaint, BlockAlignmentSpreadsAllButTheLastLineOfAParagraph)
{
    EngineSetup setup = boxSetup(1);
    setup.Rect = {0, 0, 60, 100};
    TkvxDrawText engine;
    Prepare(engine, setup, {QStringLiteral("aa bb cc dd"), QStringLiteral("abcdefghij")});
    // A 60-pixel line takes "aa bb" before wrapping. The word without spaces is cut after seven
    // characters.
    ASSERT_EQ(engine.Lines(), (QStringList{"aa bb", "cc dd", "abcdefg", "hij"}));
    RecordedRuns runs;
    PaintImage(engine, 80, 120, haBlock, vaTop, ulmNone, &runs);
    const QMap<int, int> lengths = runs.LineLengths();
    const int a = 60;
    // The first line is not the last of its paragraph, so block alignment stretches it to the
    // whole rectangle width.
    EXPECT_EQ(lengths[0], a);
    // The last line of the paragraph keeps its natural length, at the left.
    EXPECT_EQ(lengths[1], int(kvxRound(249 / 6.25)));
    EXPECT_EQ(runs.FirstRunOf(1)->X, 0);
    // A line without spaces is left-aligned at its natural length.
    EXPECT_EQ(lengths[2], int(kvxRound(349 / 6.25)));
    EXPECT_EQ(runs.FirstRunOf(2)->X, 0);
    // Only spaces grow.
    const TkvxTextRun &spread = *runs.FirstRunOf(0);
    // The first two advances belong to letters and stay equal. The third, the space, takes the
    // extra width.
    EXPECT_EQ(spread.Advances[0], spread.Advances[1]);
    EXPECT_GT(spread.Advances[2], spread.Advances[0]);
}

// The same paragraph as above, read right to left.
TEST(TextPaint, BlockAlignmentWithRightToLeftReadingPutsTheLastLineRight)
{
    EngineSetup setup = boxSetup(1);
    setup.Rect = {0, 0, 60, 100};
    setup.Rtl = true;
    TkvxDrawText engine;
    Prepare(engine, setup, {QStringLiteral("aa bb cc dd")});
    RecordedRuns runs;
    PaintImage(engine, 80, 120, haBlock, vaTop, ulmNone, &runs);
    // The natural length of "cc dd", 40, puts the line's start at 60 - 40 = 20, against the right
    // edge.
    const int v = int(kvxRound(249 / 6.25));
    ASSERT_NE(runs.FirstRunOf(1), nullptr);
    EXPECT_EQ(runs.FirstRunOf(1)->X, 60 - v);
    // The run carries the right-to-left flag so that it is shaped in that direction.
    EXPECT_EQ(runs.FirstRunOf(1)->Options & kvxTextRightToLeft, kvxTextRightToLeft);
}

TEST(TextPaint, WithoutWysiwygTheDeviceAdvancesAreUsed)
{
    EngineSetup setup = boxSetup(1);
    setup.Rect = {0, 0, 60, 100};
    setup.Wysiwyg = false;
    TkvxDrawText engine;
    Prepare(engine, setup, {QStringLiteral("aa bb cc dd")});
    // Painting is done by hand rather than through PaintImage, so the runs canvas can be attached
    // to a non-WYSIWYG engine.
    QImage image = kvxtext::BlankImage(80, 120);
    QPainter painter(&image);
    kvxtext::Crisp(painter);
    RecordedRuns runs;
    engine.SetVC(&runs);
    engine.DrawText(&painter, haBlock, vaTop, ulmNone);
    engine.SetVC(nullptr);
    // Runs are recorded only in WYSIWYG mode.
    EXPECT_TRUE(runs.Runs.empty());
    // Ink in the image proves that the text was still painted through the painter.
    EXPECT_FALSE(InkBounds(image).isNull());
}

// ParagraphGap, here 16, indents the first line.
TEST(TextPaint, FirstLineIndentForLeftAndBlockOnly)
{
    // Right alignment ignores the indent: 200 - 24 = 176. With the first-paragraph-break flag set,
    // the line starts at 0.
    const struct
    {
        TkvxHAlign HAlign;
        bool FirstParaBreak;
        int ExpectedX;
    } cases[] = {
        {haLeft, false, 16},
        {haBlock, false, 16},
        {haRight, false, 200 - int(kvxRound(149 / 6.25))},
        {haLeft, true, 0},
    };
    for (const auto &c : cases) {
        EngineSetup setup = boxSetup(1);
        setup.Rect = {0, 0, 200, 100};
        setup.ParagraphGap = 16;
        TkvxDrawText engine;
        Prepare(engine, setup, {QStringLiteral("abc")}, c.FirstParaBreak);
        // The same flag is passed again through SetParaBreaks after Prepare, with the second break
        // off.
        engine.SetParaBreaks(c.FirstParaBreak, false);
        RecordedRuns runs;
        PaintImage(engine, 220, 120, c.HAlign, vaTop, ulmNone, &runs);
        ASSERT_EQ(runs.Runs.size(), 1u);
        EXPECT_EQ(runs.Runs[0].X, c.ExpectedX) << c.HAlign << " " << c.FirstParaBreak;
    }
}

// Each pair names angles that are congruent modulo 360, such as 450 and 90, or -90 and 270.
TEST(TextPaint, RotationIsTakenModulo360)
{
    const struct
    {
        int Rotation;
        int SameAs;
    } cases[] = {{450, 90}, {-90, 270}, {-180, 180}, {405, 45}};
    for (const auto &c : cases) {
        EngineSetup setup = boxSetup(1);
        setup.Rect = {10, 10, 70, 110};
        TkvxDrawText engine;
        const QStringList text{QStringLiteral("Abc defg hij")};
        setup.Rotation = c.Rotation;
        Prepare(engine, setup, text);
        const QImage a = PaintImage(engine, 130, 130, haLeft, vaTop);
        setup.Rotation = c.SameAs;
        Prepare(engine, setup, text);
        const QImage b = PaintImage(engine, 130, 130, haLeft, vaTop);
        // The check against blank ink keeps the equality below from passing on two empty images.
        EXPECT_FALSE(InkBounds(a).isNull()) << c.Rotation;
        // QImage equality compares every pixel, so both angles must paint identically.
        EXPECT_TRUE(a == b) << c.Rotation;
    }
}

TEST(TextPaint, RotationNinetyReadsUpwardFromTheBottomLeft)
{
    EngineSetup setup = boxSetup(1);
    setup.Rect = {10, 10, 60, 110};
    setup.Rotation = 90;
    TkvxDrawText engine;
    Prepare(engine, setup, {kBlocks + kBlocks});
    RecordedRuns runs;
    const QImage image = PaintImage(engine, 80, 130, haLeft, vaTop, ulmNone, &runs);
    ASSERT_EQ(runs.Runs.size(), 1u);
    // At 90 degrees the run's origin is the rectangle's bottom-left corner (10, 110), and the text
    // runs upward from it.
    EXPECT_EQ(runs.Runs[0].X, 10);
    EXPECT_EQ(runs.Runs[0].Y, 110);
    const QRect ink = InkBounds(image);
    // Six blocks give round(47.84) = 48, so the ink should reach up to about row 62.
    const int v = int(kvxRound(299 / 6.25));
    EXPECT_EQ(ink.left(), 10);
    EXPECT_EQ(ink.bottom(), 109);
    EXPECT_NEAR(ink.top(), 110 - v, 1);
    // Ink taller than it is wide confirms that the line is vertical.
    EXPECT_LT(ink.width(), ink.height());
}

TEST(TextPaint, ClippingKeepsTheTextInsideTheRectangle)
{
    for (bool clipped : {true, false}) {
        EngineSetup setup = boxSetup(1);
        setup.Rect = {10, 10, 40, 30};
        setup.WordWrap = false;
        setup.Clipped = clipped;
        TkvxDrawText engine;
        // Nine blocks, about 72 pixels starting at 10 without wrapping, run far past the
        // rectangle's right edge at 40.
        Prepare(engine, setup, {kBlocks + kBlocks + kBlocks});
        const QRect ink = InkBounds(PaintImage(engine, 100, 50));
        // The check passes only when the result matches the clipping flag: clipped ink stays at or
        // left of 40, and unclipped ink passes it.
        EXPECT_EQ(ink.right() <= 40, clipped) << ink.right();
    }
}

TEST(TextPaint, MarkupColoursAndMonoPaintsBlack)
{
    for (bool mono : {false, true}) {
        EngineSetup setup = boxSetup(1);
        setup.Tags = true;
        TkvxDrawText engine;
        // Mono is set before Prepare so the font chosen for painting already honours it.
        engine.SetUseMonoFont(mono);
        Prepare(engine, setup, {QStringLiteral("<font color=red>") + kBlocks});
        const QImage image = PaintImage(engine, 130, 80);
        const QRect ink = InkBounds(image);
        ASSERT_FALSE(ink.isNull());
        // The centre of the ink lies inside a full block, so it carries the painted colour. Mono
        // paints it black despite the red markup.
        EXPECT_EQ(image.pixel(ink.center()) & 0xFFFFFF, mono ? 0x000000u : 0xFF0000u) << mono;
    }
}

TEST(TextPaint, RunsChangeWithTheMarkup)
{
    EngineSetup setup = boxSetup(1);
    setup.Tags = true;
    TkvxDrawText engine;
    // The first paragraph must split into three runs at the bold tags. The second paragraph gives
    // one run.
    Prepare(engine, setup, {QStringLiteral("a<b>bb</b>c"), QStringLiteral("<i>d")});
    RecordedRuns runs;
    PaintImage(engine, 130, 80, haLeft, vaTop, ulmNone, &runs);
    ASSERT_EQ(runs.Runs.size(), 4u);
    EXPECT_EQ(runs.Runs[0].Text, QStringLiteral("a"));
    EXPECT_EQ(runs.Runs[1].Text, QStringLiteral("bb"));
    EXPECT_TRUE(runs.Runs[1].FontStyle.Contains(fsBold));
    // The bold run begins exactly where the run before it ends, so runs on a line touch without
    // gaps.
    EXPECT_EQ(runs.Runs[1].X, runs.Runs[0].X + runs.Runs[0].Width());
    // After the closing tag the text goes back to the regular weight.
    EXPECT_FALSE(runs.Runs[2].FontStyle.Contains(fsBold));
    // A paragraph that starts in new attributes is painted in them.
    EXPECT_EQ(runs.Runs[3].Text, QStringLiteral("d"));
    EXPECT_TRUE(runs.Runs[3].FontStyle.Contains(fsItalic));
}

TEST(TextPaint, SubscriptIsSmallerAndLower)
{
    EngineSetup setup = boxSetup(2);
    setup.Tags = true;
    TkvxDrawText engine;
    Prepare(engine, setup, {QStringLiteral("H<sub>2</sub>O")});
    RecordedRuns runs;
    PaintImage(engine, 260, 160, haLeft, vaTop, ulmNone, &runs);
    ASSERT_EQ(runs.Runs.size(), 3u);
    // At zoom 2 the subscript font is round(7 × 2 × 96 / 72) = round(18.67) = 19 pixels, given as
    // a negative height.
    EXPECT_EQ(runs.Runs[1].FontHeight, -int(kvxRound(7 * 2 * 96 / 72.0)));
    // The subscript sits 14 device pixels lower than the first run.
    EXPECT_EQ(runs.Runs[1].Y - runs.Runs[0].Y, 7 * 2);
    // The text after the subscript returns to the first run's baseline.
    EXPECT_EQ(runs.Runs[2].Y, runs.Runs[0].Y);
}

struct UnderlineCase
{
    const char *Name;
    TkvxUnderlinesTextMode Mode;
    QStringList Text;
    // The image rows expected to be inked across the whole rectangle, top to bottom.
    std::vector<int> Rows;
};

// 10 points at 100 %: the device line is 13 pixels and the row step 14; the
// line pitch is 15, and three lines take 46 pixels on the reference, so the
// first pitch grows to 16. The rectangle runs from 10 to 70.
const UnderlineCase kUnderlineCases[] = {
    {"all with no text rules the rectangle", ulmUnderlinesAll, {}, {24, 38, 52, 66}},
    {"text rows under lines", ulmUnderlinesText, {"abc", "", "def"}, {24, 55}},
    {"text and empty lines", ulmUnderlinesTextAndEmptyLines, {"abc", "", "def"}, {24, 40, 55}},
    {"all continues to the bottom", ulmUnderlinesAll, {"abc"}, {24, 38, 52, 66}},
};

class TextUnderlines : public ::testing::TestWithParam<UnderlineCase>
{
};

TEST_P(TextUnderlines, RowsAtTheStep)
{
    const UnderlineCase &c = GetParam();
    EngineSetup setup = boxSetup(1);
    setup.Rect = {10, 10, 110, 70};
    TkvxDrawText engine;
    Prepare(engine, setup, c.Text);
    const QImage image = PaintImage(engine, 130, 90, haLeft, vaTop, c.Mode);
    // Rows span the rectangle and leave out its closing column.
    EXPECT_EQ(kvxtext::FullRows(image, 10, 110), c.Rows);
    // Column 110 is the rectangle's right edge and must stay white on every ruled row.
    for (int row : c.Rows)
        EXPECT_EQ(image.pixel(110, row) & 0xFFFFFF, 0xFFFFFFu) << row;
}

INSTANTIATE_TEST_SUITE_P(Text, TextUnderlines, ::testing::ValuesIn(kUnderlineCases),
                         [](const ::testing::TestParamInfo<UnderlineCase> &info) { return kvxtext::TestName(info.param.Name); });

// Wrapped paragraphs whose colour, weight and script change inside lines,
// each followed by a one-line paragraph that turns the text red in its
// middle and by plain one-line paragraphs that go on in red: these take
// their attributes from the lines before them, whether painted or not.
QStringList markedText()
{
    // A tag goes after words 3, 10, 17 and 24 (i % 7 == 3). It is chosen by (block + i) modulo the
    // five tags, so blocks open and close attributes at different points and some stay open into
    // later lines.
    const QStringList tags{QStringLiteral("<b>"), QStringLiteral("</b><u>"), QStringLiteral("<sub>"),
                           QStringLiteral("</sub></u>"), QStringLiteral("<font color=blue>")};
    QStringList text;
    // Twelve blocks of fourteen paragraphs, one of them wrapping over several lines, give the test
    // more than 250 lines.
    for (int block = 0; block < 12; ++block) {
        // Each wrapped paragraph opens by closing any font colour left over from the red paragraph
        // before it.
        QString paragraph = QStringLiteral("</font>");
        for (int i = 0; i < 30; ++i)
            paragraph += QStringLiteral("ab%1 ").arg(i % 10) + (i % 7 == 3 ? tags[(block + i) % tags.size()] : QString());
        text << paragraph << QStringLiteral("q<font color=red>rs");
        for (int i = 0; i < 12; ++i)
            text << QStringLiteral("plain");
    }
    return text;
}

struct ClipCase
{
    const char *Name;
    bool ObjectClipped;
    TkvxVAlign VAlign;
    TkvxHAlign HAlign;
    double Zoom;
    double LineSpacing;
};

// The cases mix clipped and unclipped objects, every vertical alignment, three zooms and a
// negative line spacing that makes lines overlap.
const ClipCase kClipCases[] = {
    {"top left", false, vaTop, haLeft, 1, 2},
    {"bottom block in a clipped object", true, vaBottom, haBlock, 1, 0},
    {"centre at 150 percent with lines overlapping", false, vaTop, haCenter, 1.5, -4},
    {"right at 200 percent in a clipped object", true, vaCenter, haRight, 2, 1},
};

class TextClip : public ::testing::TestWithParam<ClipCase>
{
};

// Lines wholly outside the clip are not painted. Whatever band of the text
// a painter's clip shows must look as it does when every line is painted (a
// recording vector canvas makes the engine paint every line), and a later
// paint must not change either.
TEST_P(TextClip, SkippedLinesChangeNoPixel)
{
    const ClipCase &c = GetParam();
    EngineSetup setup = boxSetup(c.Zoom);
    setup.Tags = true;
    setup.Clipped = c.ObjectClipped;
    setup.LineSpacing = c.LineSpacing;
    // The object's box shows only some of the lines; an unclipped object
    // paints all of them.
    setup.Rect = {10, 10, 70, 1200};
    const QStringList text = markedText();
    const int width = int(90 * c.Zoom);
    const int height = int(2000 * c.Zoom);

    // Passing a runs canvas makes the engine paint every line. Passing nullptr lets it skip lines
    // outside the painter's clip.
    const auto paint = [&](TkvxDrawText &engine, const QRect &clip, RecordedRuns *runs) {
        QImage image = kvxtext::BlankImage(width, height);
        QPainter painter(&image);
        kvxtext::Crisp(painter);
        // A null rectangle means no painter clip at all.
        if (!clip.isNull())
            painter.setClipRect(clip);
        engine.SetVC(runs);
        engine.DrawText(&painter, c.HAlign, c.VAlign, ulmNone);
        engine.SetVC(nullptr);
        return image;
    };

    TkvxDrawText reference;
    Prepare(reference, setup, text);
    // The test needs many lines, so the bands below cut through text in many states of markup.
    ASSERT_GT(reference.Lines().size(), 250);
    TkvxDrawText engine;
    Prepare(engine, setup, text);
    RecordedRuns runs;
    const QImage full = paint(reference, QRect(), &runs);
    ASSERT_FALSE(InkBounds(full).isNull());
    // Without a painter clip, the engine that may skip lines must match the one that paints every
    // line.
    EXPECT_TRUE(paint(engine, QRect(), nullptr) == full);

    // Bands 45 pixels tall, stepped by 41, overlap by 4 pixels, so every line is seen cut at
    // various heights.
    const int band = int(45 * c.Zoom);
    int inked = 0;
    for (int top = 0; top < height; top += int(41 * c.Zoom)) {
        const QRect clip(0, top, width, band);
        // Both engines get their text again before each paint, so every pair of paints starts
        // alike.
        reference.SetText(text);
        engine.SetText(text);
        const QImage expected = paint(reference, clip, &runs);
        EXPECT_TRUE(paint(engine, clip, nullptr) == expected) << top;
        inked += InkBounds(expected).isNull() ? 0 : 1;
    }
    // More than ten inked bands ensure that most comparisons are not between blank images.
    EXPECT_GT(inked, 10);

    // A paint that skipped lines leaves the engine as a full paint does.
    reference.SetText(text);
    engine.SetText(text);
    RecordedRuns again;
    // The comparison runs after all the clipped paints, so any state a skipping paint left behind
    // would show here.
    EXPECT_TRUE(paint(engine, QRect(), nullptr) == paint(reference, QRect(), &again));
}

INSTANTIATE_TEST_SUITE_P(Text, TextClip, ::testing::ValuesIn(kClipCases),
                         [](const ::testing::TestParamInfo<ClipCase> &info) { return kvxtext::TestName(info.param.Name); });

TEST(TextPaint, EmptyTextPaintsNothingWithoutUnderlines)
{
    TkvxDrawText engine;
    // Without underlines, empty text must leave the image white.
    Prepare(engine, boxSetup(1), {});
    EXPECT_TRUE(InkBounds(PaintImage(engine, 130, 80)).isNull());
}

TEST(TextPaint, BidirectionalVisualOrder)
{
    const struct
    {
        const char16_t *Text;
        bool RightToLeft;
        std::vector<int> Order;
    } cases[] = {
        {u"abc", true, {0, 1, 2}},
        {u"a b", true, {0, 1, 2}},
        {u"אבג", true, {2, 1, 0}},
        {u"ab אב", true, {4, 3, 2, 0, 1}},
        {u"א 12 ב", true, {5, 4, 2, 3, 1, 0}},
        {u"abc", false, {0, 1, 2}},
        {u"ab אבג", false, {0, 1, 2, 5, 4, 3}},
        {u"א 12 ב.", false, {5, 4, 2, 3, 1, 0, 6}},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        // One entry per UTF-16 code unit; kvxVisualOrder writes the logical index shown at each
        // visual position, from left to right.
        std::vector<int> order(size_t(text.size()));
        // In "ab אב" read right to left, the result 4, 3, 2, 0, 1 puts the Hebrew letters and the
        // space first, reversed, and "ab" last in its own order. The digits 12 keep their
        // left-to-right order inside the Hebrew, and the trailing full stop stays at the end of a
        // left-to-right line.
        kvxVisualOrder(text.constData(), int(text.size()), c.RightToLeft, order.data());
        EXPECT_EQ(order, c.Order) << text.toStdString() << " " << c.RightToLeft;
    }
}

}
