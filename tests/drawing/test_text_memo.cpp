/*
 * Checks the text part of a memo object: kvxMemoTextRect, CalcHeight and CalcWidth with their
 * padding, WrapText, auto width, painting inside the text rectangle, the bound-field caption in
 * the designer and which engine an object uses. The MemoText fixture places one memo in Courier
 * New at 10 points before each test. Parameterized rectangle cases reuse that fixture through
 * MemoTextRects.
 */
#include "test_text_support.h"

#include "drawing/text/kvxMemoText.h"
#include "drawing/objects/kvxPaint.h"

#include "model/report/kvxDataSet.h"
#include "model/look/kvxFrame.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"

namespace {

// A text object at (10, 20), 100 by 50 design pixels, in Courier New at
// 10 points (7.97 design pixels a character).
class MemoText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loadTestFonts();
        memo.SetBounds(10, 20, 100, 50);
        memo.Font()->SetName(QStringLiteral("Courier New"));
        memo.Font()->SetSize(10);
    }

    TkvxMemoView memo;
};

struct RectCase
{
    const char *Name;
    TkvxFrameTypes Typ;
    double FrameWidth;
    bool Shadow;
    double Scale;
    double OffsetX;
    double OffsetY;
    TkvxIntRect Expected;
};

// With bounds (10, 20, 100, 50) and no frame, the right edge is 10 + 100 − 2 + 1 = 109. A thin
// frame leaves the rectangle unchanged, and a drop shadow moves right and bottom in by 4.
const RectCase kRectCases[] = {
    {"no frame", {}, 1, false, 1, 0, 0, {12, 21, 109, 70}},
    {"thin frame all round", {ftLeft, ftRight, ftTop, ftBottom}, 1, false, 1, 0, 0, {12, 21, 109, 70}},
    {"thick frame at 200 percent", {ftLeft, ftRight, ftTop, ftBottom}, 3, false, 2, 0, 0, {26, 44, 214, 136}},
    {"left line only", {ftLeft}, 4, false, 1, 0, 0, {14, 21, 109, 70}},
    {"drop shadow", {}, 1, true, 1, 0, 0, {12, 21, 105, 66}},
    {"offsets at 150 percent", {}, 1, false, 1.5, 5.4, -3.6, {23, 28, 168, 100}},
};

class MemoTextRects : public MemoText, public ::testing::WithParamInterface<RectCase>
{
};

TEST_P(MemoTextRects, TextRectangleAtTheZoom)
{
    const RectCase &c = GetParam();
    memo.Frame()->SetTyp(c.Typ);
    memo.Frame()->SetWidth(c.FrameWidth);
    memo.Frame()->SetDropShadow(c.Shadow);
    // A null painter is passed, since only the scales and offsets enter the rectangle.
    EXPECT_EQ(kvxMemoTextRect(memo, TkvxPaintPlace{nullptr, c.Scale, c.Scale, c.OffsetX, c.OffsetY}), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Text, MemoTextRects, ::testing::ValuesIn(kRectCases),
                         [](const ::testing::TestParamInfo<RectCase> &info) { return kvxtext::TestName(info.param.Name); });

TEST_F(MemoText, CalcHeightAddsTheVerticalPadding)
{
    const struct
    {
        const char *Text;
        double Width;
        int Rotation;
        bool AutoWidth;
        TkvxFrameTypes Typ;
        double Expected;
    } cases[] = {
        // Three lines of 15.28 design pixels and the gaps above and below;
        // frame lines of 2 add 0.5 above and 1 below.
        {"a\r\nb\r\nc", 100, 0, false, {}, 48},
        {"a\r\nb\r\nc", 100, 0, false, {ftTop, ftBottom}, 49},
        // 64 wide leaves 61 for the text: seven characters a line.
        {"aaa bbb ccc", 64, 0, false, {}, 33},
        {"aaa bbb ccc", 64, 0, true, {}, 17},
        // Sideways the height is the text's width.
        {"abc", 100, 90, false, {}, 26},
        {"abc", 100, -90, false, {}, 26},
    };
    for (const auto &c : cases) {
        memo.SetText(QString::fromLatin1(c.Text));
        memo.SetWidth(c.Width);
        memo.SetRotation(c.Rotation);
        memo.SetAutoWidth(c.AutoWidth);
        memo.Frame()->SetTyp(c.Typ);
        // A frame width of 2 is set every time, but it only changes the result in the case with
        // top and bottom lines.
        memo.Frame()->SetWidth(2);
        EXPECT_EQ(memo.CalcHeight(), c.Expected) << c.Text << " " << c.Width << " " << c.Rotation;
    }
}

TEST_F(MemoText, CalcWidthAddsTheHorizontalPadding)
{
    memo.SetText(QStringLiteral("ab\r\nabc"));
    EXPECT_EQ(memo.CalcWidth(), 28);   // 23.84 + 2 × 2
    memo.Frame()->SetTyp({ftLeft, ftRight});
    memo.Frame()->SetWidth(3);
    EXPECT_EQ(memo.CalcWidth(), 30);   // 23.84 + 4 + 1 + 1.5
    memo.Frame()->SetTyp({});
    memo.SetRotation(270);
    memo.SetText(QStringLiteral("a"));
    EXPECT_EQ(memo.CalcWidth(), 19);   // one line of 15.28 sideways
}

TEST_F(MemoText, WrapTextGivesLinesAndFlags)
{
    memo.SetWidth(64);
    memo.SetText(QStringLiteral("aaa bbb ccc\r\nx"));
    QStringList lines;
    QList<int> flags;
    EXPECT_EQ(memo.WrapText(true, &lines, &flags), QStringLiteral("aaa bbb\r\nccc\r\nx"));
    EXPECT_EQ(lines, (QStringList{"aaa bbb", "ccc", "x"}));
    EXPECT_EQ(flags, (QList<int>{1, 2, 3}));
    memo.SetAllowHTMLTags(true);
    memo.SetText(QStringLiteral("<b>aaa</b> bbb ccc"));
    // With false, the text is returned unwrapped despite the 64-pixel width. The markup is removed
    // from both the result and the lines.
    EXPECT_EQ(memo.WrapText(false, &lines), QStringLiteral("aaa bbb ccc"));
    EXPECT_EQ(lines, (QStringList{"aaa bbb ccc"}));
}

TEST_F(MemoText, AutoWidthOutsideTheDesignerKeepsTheAlignedEdge)
{
    const struct
    {
        TkvxHAlign HAlign;
        bool Designing;
        double Left;
        double Width;
    } cases[] = {
        {haLeft, false, 10, 28},
        {haRight, false, 82, 28},
        {haCenter, false, 46, 28},
        {haRight, true, 10, 100},
    };
    for (const auto &c : cases) {
        memo.SetBounds(10, 20, 100, 50);
        memo.SetText(QStringLiteral("abc"));
        memo.SetAutoWidth(true);
        memo.SetHAlign(c.HAlign);
        memo.SetIsDesigning(c.Designing);
        memo.ApplyAutoWidth();
        EXPECT_EQ(memo.Left(), c.Left) << c.HAlign << c.Designing;
        EXPECT_EQ(memo.Width(), c.Width) << c.HAlign << c.Designing;
        // The rectangle's right edge follows the new bounds by the same left + width − 2 + 1 rule
        // as the rectangle table.
        EXPECT_EQ(kvxMemoTextRect(memo, TkvxPaintPlace{}).Right, int(c.Left + c.Width) - 2 + 1);
    }
}

TEST_F(MemoText, PaintTextDrawsInsideTheTextRectangle)
{
    memo.SetText(QStringLiteral(u"███"));
    memo.SetUnderlinesTextMode(ulmUnderlinesText);
    memo.Frame()->SetColor(clRed);
    QImage image = kvxtext::BlankImage(240, 160);
    QPainter painter(&image);
    kvxtext::Crisp(painter);
    const TkvxPaintArgs args = kvxPaintArgs(memo, TkvxPaintPlace{&painter, 2, 2, 0, 0});
    kvxPaintMemoText(memo, args);
    painter.end();
    const TkvxIntRect r = kvxMemoTextRect(memo, args);
    // The blocks start at the text rectangle; the row under them is in the frame colour.
    const QRect ink = kvxtext::InkBounds(image);
    EXPECT_EQ(ink.left(), r.Left);
    EXPECT_GE(ink.top(), r.Top);
    const int row = r.Top + 2 + 26;   // round(zoom) + the device line height
    // Pixels are masked to RGB, so alpha does not affect the comparison.
    EXPECT_EQ(image.pixel(r.Left + 1, row) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(r.Right - 1, row) & 0xFFFFFF, 0xFF0000u);
    // The underline ends before the rectangle's right edge, so that pixel stays white.
    EXPECT_EQ(image.pixel(r.Right, row) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(MemoText, DesignerShowsTheBoundField)
{
    TkvxDataSet dataSet;
    dataSet.SetUserName(QStringLiteral("Goods"));
    TkvxMemoView bound;
    bound.SetBounds(0, 0, 200, 30);
    bound.SetDataSet(&dataSet);
    bound.SetDataField(QStringLiteral("Name"));
    bound.SetText(QStringLiteral("ignored"));
    QImage image = kvxtext::BlankImage(220, 40);
    QPainter painter(&image);
    for (bool designing : {true, false}) {
        bound.SetIsDesigning(designing);
        kvxPaintMemoText(bound, kvxPaintArgs(bound, TkvxPaintPlace{&painter, 1, 1, 0, 0}));
        // While designing, the engine shows the dataset's user name and the field as
        // "[Goods."Name"]". Otherwise it shows the memo's own text.
        EXPECT_EQ(kvxTextEngineOf(bound).Lines(),
                  QStringList{designing ? QStringLiteral("[Goods.\"Name\"]") : QStringLiteral("ignored")});
    }
    bound.SetDataSet(nullptr);
}

TEST(MemoTextEngine, ObjectsUseTheirReportsEngine)
{
    TkvxReport report;
    TkvxMemoView *inReport = new TkvxMemoView(&report);
    inReport->SetParent(&report);
    TkvxMemoView alone;
    ASSERT_NE(report.TextEngine(), nullptr);
    // A memo whose parent is a report uses that report's engine. A memo with no report uses the
    // shared kvxDrawText() engine, which is not the report's.
    EXPECT_EQ(inReport->GetDrawTextObject(), report.TextEngine());
    EXPECT_EQ(alone.GetDrawTextObject(), static_cast<TkvxTextEngine *>(&kvxDrawText()));
    EXPECT_NE(report.TextEngine(), static_cast<TkvxTextEngine *>(&kvxDrawText()));
}

}
