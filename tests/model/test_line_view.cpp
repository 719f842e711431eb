/*
 * Exercises TkvxLineView: its construction values and written attributes, how creation flags
 * choose a diagonal and arrows, how ApplyDirection turns a straight line into a vertical or
 * horizontal one, and its point and rectangle hit tests. Most tests build a line directly, set
 * bounds and the diagonal flag, and compare getters or the attrs() string. The last test writes a
 * line into a report and reads it back through CopyTo. The hit tests share one box at (100, 100)
 * of size 100 by 50, so the diagonal runs to (200, 150).
 */
#include "test_memo_support.h"

#include <gtest/gtest.h>

namespace {

// SetUp calls registerPrintItems before every test of this fixture, ahead of the tests that load
// XML or copy a report.
struct LineView : ::testing::Test {
    void SetUp() override { registerPrintItems(); }
};

TEST_F(LineView, FreshLineWritesItsColourZero)
{
    TkvxLineView line;
    EXPECT_EQ(line.ArrowWidth(), 5);
    EXPECT_EQ(line.ArrowLength(), 20);
    EXPECT_FALSE(line.kvComponentStyle().Contains(csDefaultDiff));
    // csDefaultDiff is absent, and the expected string has Color written even at 0; only clNone,
    // set next, makes it drop out.
    EXPECT_EQ(attrs(&line), QStringLiteral(" AllowVectorExport=\"True\" Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\""
                                           " Color=\"0\" Frame.Typ=\"0\""));
    line.SetColor(clNone);
    EXPECT_FALSE(attrs(&line).contains(QLatin1String(" Color=")));
}

TEST_F(LineView, ALineReadWithoutColourKeepsZero)
{
    TkvxReport report;
    // The XML gives Line1 a Width but no Color, so the colour read must stay at 0; an empty result
    // from loadReport is what these tests take as success.
    EXPECT_TRUE(loadReport(report, QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
        "<TkvxReport><TTestBox Name=\"Box1\"><TkvxLineView Name=\"Line1\" Width=\"90\"/></TTestBox></TkvxReport>"))
                    .isEmpty());
    auto *line = findIn<TkvxLineView>(report, "Line1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Color(), 0);
    EXPECT_DOUBLE_EQ(line->Width(), 90);
}

TEST_F(LineView, CreationFlagsSelectDiagonalAndArrows)
{
    // Per the cases, flag 0 makes a straight line and flags 1 to 4 all make a diagonal: 2 adds the
    // end arrow, 3 the start arrow and 4 both.
    struct Case { quint16 flags; bool diagonal, end, start; };
    for (const Case c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, true, true, false},
                         Case{3, true, false, true}, Case{4, true, true, true}}) {
        // The unique_ptr owns what CreateDesigning returns, so each loop pass frees its own
        // component.
        std::unique_ptr<TkvxComponent> obj(
            TkvxComponent::CreateDesigning(TkvxLineView::StaticClassInfo(), nullptr, c.flags));
        auto *line = kvxCast<TkvxLineView>(obj.get());
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->IsDesigning());
        EXPECT_EQ(line->Diagonal(), c.diagonal) << c.flags;
        EXPECT_EQ(line->ArrowEnd(), c.end) << c.flags;
        EXPECT_EQ(line->ArrowStart(), c.start) << c.flags;
    }
}

TEST_F(LineView, DirectionRuleMakesStraightLinesVerticalOrHorizontal)
{
    struct Case { double w, h; bool diagonal; double expectW, expectH; TkvxFrameTypes sides; };
    // Traced: 100 by 5 is wider than tall, so the height drops to 0 and the frame becomes the top
    // side; 5 by 100 becomes width 0 with the left side; a tie of 10 by 10 counts as vertical; a
    // negative width keeps its sign; a diagonal keeps both sizes and the bottom frame.
    for (const Case c : {Case{100, 5, false, 100, 0, {ftTop}}, Case{5, 100, false, 0, 100, {ftLeft}},
                         Case{10, 10, false, 0, 10, {ftLeft}}, Case{-100, 0, false, -100, 0, {ftTop}},
                         Case{100, 5, true, 100, 5, {ftBottom}}}) {
        TkvxLineView line;
        line.SetBounds(0, 0, c.w, c.h);
        line.SetDiagonal(c.diagonal);
        // The frame starts as the bottom side so the test can see ApplyDirection replace it for
        // straight lines.
        line.Frame()->SetTyp({ftBottom});
        line.ApplyDirection();
        EXPECT_DOUBLE_EQ(line.Width(), c.expectW) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(line.Height(), c.expectH) << c.w << "x" << c.h;
        EXPECT_EQ(line.Frame()->Typ(), c.sides) << c.w << "x" << c.h;
    }
}

struct HitCase {
    const char *what;
    double left, top, width, height;
    bool diagonal;
    double x, y;
    bool inside;
};

// Lets gtest print a failing case by its description.
void PrintTo(const HitCase &c, std::ostream *os) { *os << c.what; }

class LineHitTest : public ::testing::TestWithParam<HitCase> {};

// Worked case: at x = 203 the extended diagonal is at y = 151.5, so (203, 153.74) lies 2.24 below
// it, a perpendicular distance of 2.24 / sqrt(1.25) = 2.0. The vertical and horizontal cases put
// the tolerance between 4 and 5 units, and a negative width runs the line from (200, 100) back to
// (100, 150).
TEST_P(LineHitTest, IsContain)
{
    const HitCase &c = GetParam();
    TkvxLineView line;
    line.SetBounds(c.left, c.top, c.width, c.height);
    line.SetDiagonal(c.diagonal);
    EXPECT_EQ(line.IsContain(c.x, c.y), c.inside);
}

// The diagonal from (100, 100) to (200, 150) has slope 0.5.
INSTANTIATE_TEST_SUITE_P(Lines, LineHitTest, ::testing::Values(
    HitCase{"inside the bounds far from the line", 100, 100, 100, 50, true, 180, 110, true},
    HitCase{"3 outside the bounds, 2 from the extension", 100, 100, 100, 50, true, 203, 153.74, true},
    HitCase{"6 outside the bounds on the extension", 100, 100, 100, 50, true, 206, 153, false},
    HitCase{"near the bounds but far from the line", 100, 100, 100, 50, true, 95, 148, false},
    HitCase{"negative width, beyond its end", 200, 100, -100, 50, true, 97, 151.5, true},
    HitCase{"negative width, inside", 200, 100, -100, 50, true, 150, 110, true},
    HitCase{"vertical line, 4 beside", 100, 100, 0, 100, false, 104, 150, true},
    HitCase{"vertical line, 5 beside", 100, 100, 0, 100, false, 105, 150, false},
    HitCase{"vertical line drawn upwards", 100, 200, 0, -100, false, 102, 150, true},
    HitCase{"horizontal line, 4 below", 100, 100, 100, 0, false, 150, 104, true},
    HitCase{"diagonal of zero height", 100, 100, 100, 0, true, 150, 103, true},
    HitCase{"straight line, off its end", 100, 100, 100, 0, false, 201, 100, false}),
    [](const auto &info) { return std::to_string(info.index); });

TEST_F(LineView, RectangleTestOfADiagonalNeedsACrossing)
{
    struct Case { TkvxRect rect; bool diagonal; bool hit; };
    // With the shared diagonal, the line at x = 160 is at y = 130, the corner the third box
    // touches; the fifth box spans y = 120 to 200 at x = 250, where only the extension passes, at
    // y = 175.
    for (const Case &c : {Case{{150, 100, 200, 110}, true, false},    // boxes meet, line passes below
                          Case{{140, 110, 160, 130}, true, true},     // crosses the line
                          Case{{160, 100, 170, 130}, true, false},    // a corner on the line counts as above it
                          Case{{150, 130, 160, 140}, true, true},     // ... so from below it crosses
                          Case{{250, 120, 260, 200}, true, false},    // crosses only the extension
                          Case{{300, 300, 310, 310}, true, false},
                          Case{{150, 100, 200, 110}, false, true}}) { // the box decides for straight lines
        TkvxLineView line;
        line.SetBounds(100, 100, 100, 50);
        line.SetDiagonal(c.diagonal);
        EXPECT_EQ(line.IsInRect(c.rect), c.hit) << c.rect.Left << "," << c.rect.Top << " " << c.diagonal;
    }
}

TEST_F(LineView, RoundTripThroughAReport)
{
    TReportWithBox r;
    auto *line = r.Add<TkvxLineView>("Line1");
    // DesignCreate(4) turns on the diagonal and both arrows, as flag 4 does for CreateDesigning
    // above.
    line->DesignCreate(4);
    // The negative height has to come through the copy unchanged.
    line->SetBounds(10, 20, 30, -40);
    line->SetArrowSolid(true);
    line->SetArrowLength(12);
    line->SetColor(clRed);
    line->SetStretchMode(smMaxHeight);
    line->Frame()->SetWidth(2);
    line->SetTagStr(QStringLiteral("rule"));
    const QString a = attrs(line);
    EXPECT_TRUE(a.contains(QLatin1String(" StretchMode=\"smMaxHeight\" Color=\"255\" TagStr=\"rule\" ArrowEnd=\"True\""
                                         " ArrowLength=\"12\" ArrowSolid=\"True\" ArrowStart=\"True\""
                                         " Frame.Typ=\"0\" Frame.Width=\"2\" Diagonal=\"True\"")))
        << a.toStdString();

    TkvxReport copy;
    EXPECT_TRUE(r.CopyTo(copy).isEmpty());
    auto *read = findIn<TkvxLineView>(copy, "Line1");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Diagonal() && read->ArrowStart() && read->ArrowEnd() && read->ArrowSolid());
    EXPECT_EQ(read->ArrowLength(), 12);
    EXPECT_EQ(read->Color(), clRed);
    EXPECT_DOUBLE_EQ(read->Height(), -40);
    EXPECT_EQ(read->StretchMode(), smMaxHeight);
    EXPECT_DOUBLE_EQ(read->Frame()->Width(), 2);
}

} // namespace
