/*
 * Tests how a memo takes its look from report styles and highlights, and how it behaves around
 * printing. Styles are looked up by name in the report that holds the memo and are applied only
 * for the parts their flags allow. TkvxStyles::Apply later re-applies each named style and clears
 * names that match none. Highlights are applied directly, and the printing tests check the total
 * page count in the text and that AfterPrint brings back what BeforePrint kept.
 */
#include "test_memo_support.h"

#include "model/report/kvxDataSet.h"
#include "model/look/kvxStyles.h"

#include <gtest/gtest.h>

namespace {

// Answers clNone when the view's fill is not a brush fill, so a test can read the background of
// any view.
TColor backColor(const TkvxView *view)
{
    auto *brush = kvxCast<TkvxBrushFill>(view->Fill());
    return brush ? brush->BackColor() : clNone;
}

// A report holding one style "Big": 20-point font, red brush, all four sides.
struct MemoStyles : ::testing::Test {
    TReportWithBox r;
    // Kept so each test can change the style's flags or delete it.
    TkvxStyleItem *big = nullptr;

    void SetUp() override
    {
        registerPrintItems();
        big = r.Report.Styles()->Add();
        big->SetName(QStringLiteral("Big"));
        big->Font()->SetSize(20);
        big->SetColor(clRed);
        big->Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
    }
};

TEST_F(MemoStyles, SettingAStyleAppliesWhatItsFlagsAllow)
{
    struct Case { bool font, fill, frame; };
    // Each case switches the style's font, fill and frame flags; ParentFont stays set exactly when
    // the font is not taken over.
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, true},
                         Case{false, false, false}}) {
        big->SetApplyFont(c.font);
        big->SetApplyFill(c.fill);
        big->SetApplyFrame(c.frame);
        // Made under the report's box so the style can be found, and deleted at the end so the
        // next case starts fresh.
        auto *memo = new TkvxMemoView(r.Box);
        memo->SetStyle(QStringLiteral("big"));   // names compare ignoring case
        EXPECT_EQ(memo->Style(), QStringLiteral("big"));
        EXPECT_EQ(memo->Font()->Size() == 20, c.font) << c.font << c.fill << c.frame;
        EXPECT_EQ(memo->ParentFont(), !c.font);
        EXPECT_EQ(backColor(memo) == clRed, c.fill);
        EXPECT_EQ(memo->Frame()->Typ().Bits() == 15, c.frame);
        delete memo;
    }
}

TEST_F(MemoStyles, UnknownNamesAreKeptUntilTheStylesAreApplied)
{
    auto *memo = r.Add<TkvxMemoView>("Memo1");
    memo->SetStyle(QStringLiteral("Missing"));
    EXPECT_EQ(memo->Style(), QStringLiteral("Missing"));
    EXPECT_TRUE(memo->ParentFont());
    EXPECT_EQ(backColor(memo), clNone);
    // Apply clears a name that no style in the report carries.
    r.Report.Styles()->Apply();
    EXPECT_TRUE(memo->Style().isEmpty());
}

TEST_F(MemoStyles, ApplyAfterDeletingAStyleClearsItsNameEverywhere)
{
    TkvxStyleItem *small = r.Report.Styles()->Add();
    small->SetName(QStringLiteral("Small"));
    small->Font()->SetSize(6);
    auto *a = r.Add<TkvxMemoView>("Memo1");
    auto *b = r.Add<TkvxSysMemoView>("SysMemo1");
    auto *other = r.Add<TkvxMemoView>("Memo2");
    a->SetStyle(QStringLiteral("Big"));
    b->SetStyle(QStringLiteral("Big"));
    other->SetStyle(QStringLiteral("Small"));
    other->Font()->SetSize(30);   // a local change the style takes back

    // After Big is deleted, Apply drops its name from the memo and the system memo but leaves
    // their look, and re-applies Small over the local font size.
    r.Report.Styles()->Delete(big->Index());
    r.Report.Styles()->Apply();
    EXPECT_TRUE(a->Style().isEmpty());
    EXPECT_TRUE(b->Style().isEmpty());
    EXPECT_EQ(a->Font()->Size(), 20);   // the look stays, only the name goes
    EXPECT_EQ(other->Style(), QStringLiteral("Small"));
    EXPECT_EQ(other->Font()->Size(), 6);
}

TEST_F(MemoStyles, AnEmptyNameNeverPicksAnUnnamedStyle)
{
    r.Report.Styles()->Add()->Font()->SetSize(40);   // no name
    auto *memo = r.Add<TkvxMemoView>("Memo1");
    // An empty name must not match the unnamed style added above.
    memo->SetStyle(QString());
    EXPECT_TRUE(memo->ParentFont());
    EXPECT_NE(memo->Font()->Size(), 40);
}

TEST_F(MemoStyles, AnObjectOutsideAReportOnlyKeepsTheName)
{
    TkvxMemoView memo;
    memo.SetStyle(QStringLiteral("Big"));
    EXPECT_EQ(memo.Style(), QStringLiteral("Big"));
    EXPECT_TRUE(memo.ParentFont());
}

TEST_F(MemoStyles, StyledObjectsKeepTheirLookThroughAFile)
{
    auto *memo = r.Add<TkvxMemoView>("Memo1");
    memo->SetStyle(QStringLiteral("Big"));
    TkvxReport copy;
    EXPECT_TRUE(r.CopyTo(copy).isEmpty());
    auto *read = findIn<TkvxMemoView>(copy, "Memo1");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Style(), QStringLiteral("Big"));
    EXPECT_EQ(read->Font()->Size(), 20);
    EXPECT_EQ(backColor(read), clRed);
}

TEST(MemoHighlights, ApplyHighlightTakesTheFlaggedPartsAndVisibility)
{
    struct Case { bool font, fill, frame; };
    for (const Case c : {Case{true, true, false}, Case{false, false, true}, Case{true, true, true}}) {
        TkvxHighlight h;
        h.SetApplyFont(c.font);
        h.SetApplyFill(c.fill);
        h.SetApplyFrame(c.frame);
        h.SetColor(clYellow);
        h.Frame()->SetTyp({ftBottom});
        h.SetVisible(false);
        TkvxMemoView memo;
        // The font check expects red although the test sets no font colour, so it relies on the
        // highlight's own font; visibility is taken in every case, whatever the flags.
        memo.ApplyHighlight(&h);
        EXPECT_EQ(memo.Font()->Color() == clRed, c.font) << c.font << c.fill << c.frame;
        EXPECT_EQ(backColor(&memo) == clYellow, c.fill);
        EXPECT_EQ(memo.Frame()->Typ() == TkvxFrameTypes{ftBottom}, c.frame);
        EXPECT_FALSE(memo.Visible());
    }
    TkvxMemoView memo;
    // A null highlight leaves the memo visible.
    memo.ApplyHighlight(nullptr);
    EXPECT_TRUE(memo.Visible());
}

TEST(MemoHighlights, PreviewAppliesTheFirstHighlightOnlyWhenActive)
{
    TkvxMemoView memo;
    memo.Highlight()->SetColor(clAqua);
    // The first highlight counts only once it is active.
    memo.ApplyPreviewHighlight();
    EXPECT_EQ(backColor(&memo), clNone);
    memo.Highlight()->SetActive(true);
    memo.ApplyPreviewHighlight();
    EXPECT_EQ(backColor(&memo), clAqua);
}

TEST(MemoPrinting, ComponentTextFillsInTheTotalPageCount)
{
    struct Case { const char *text; bool allow; const char *expected; };
    // Per the cases, the match ignores case and only the first [TotalPages] is filled in; the ß
    // before it checks the place found in the text, and with expressions off nothing changes.
    for (const Case &c : {Case{"Page [Page#] of [TotalPages]", true, "Page [Page#] of 12"},
                          Case{"[totalpages]/[TOTALPAGES]", true, "12/[TOTALPAGES]"},
                          Case{"Straße [TotalPages]", true, "Straße 12"},
                          Case{"[TotalPages]", false, "[TotalPages]"},
                          Case{"no count", true, "no count"}}) {
        TkvxMemoView memo;
        memo.SetText(QString::fromUtf8(c.text));
        memo.SetAllowExpressions(c.allow);
        memo.SetTotalPages(12);
        EXPECT_EQ(memo.GetComponentText(), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(MemoPrinting, TextAndBoundsComeBackAfterPrinting)
{
    TkvxReport report;
    auto *ds = new TkvxDataSet(&report);
    ds->SetName(QStringLiteral("Goods"));
    for (const bool bound : {false, true}) {
        auto *memo = new TkvxMemoView(&report);
        memo->SetBounds(1, 2, 30, 40);
        memo->SetText(QStringLiteral("[Sum]"));
        if (bound) {
            memo->SetDataSet(ds);
            memo->SetDataField(QStringLiteral("Price"));
        }
        // BeforePrint keeps the text and bounds; AfterPrint restores the height in both passes but
        // restores the text only when the memo is not bound to a data field.
        memo->BeforePrint();
        memo->SetText(QStringLiteral("12.50"));
        memo->SetHeight(80);
        memo->AfterPrint();
        EXPECT_EQ(memo->Text(), bound ? QStringLiteral("12.50") : QStringLiteral("[Sum]")) << bound;
        EXPECT_DOUBLE_EQ(memo->Height(), 40);
        delete memo;
    }
}

} // namespace
