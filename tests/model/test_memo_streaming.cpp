/*
 * Checks how memo views write and read their format and highlight lists through the report stream.
 * With two or more entries, the lists go out as nested <Formats> and <Highlights> elements. A
 * single entry goes out as dotted DisplayFormat and Highlight sub-properties. Loading rebuilds
 * lists either way. Most tests build a report in TReportWithBox, save and reload it with CopyTo,
 * and look up the memo by name; one test reads a hand-written document instead. Registering the
 * classes in SetUp comes first in every test.
 */
#include "test_memo_support.h"

#include <gtest/gtest.h>

namespace {

// The text object's element with its nested lists, as written.
std::string memoElement(const QByteArray &xml)
{
    // Slices from the first opening tag up to, but not including, the first closing tag after it,
    // so the nested lists are kept. If either tag is missing, the result is an empty string.
    const qsizetype start = xml.indexOf("<TkvxMemoView");
    const qsizetype end = xml.indexOf("</TkvxMemoView>", start);
    return start < 0 || end < 0 ? std::string() : xml.mid(start, end - start).toStdString();
}

// Registers the test classes and the memo, system memo, line and shape classes before every test.
struct MemoStreaming : ::testing::Test {
    void SetUp() override { registerPrintItems(); }
};

// Two formats and two highlights, so both lists are written in their nested form.
TEST_F(MemoStreaming, ListsOfTwoOrMoreTravelAsNestedElements)
{
    TReportWithBox r;
    auto *memo = r.Add<TkvxMemoView>("Memo1");
    memo->SetText(QStringLiteral("[a] 与 [b]\r\n第二行"));
    TkvxFormat *f1 = memo->Formats()->Add();
    f1->SetKind(fkNumeric);
    f1->SetFormatStr(QStringLiteral("%2.2f"));
    f1->SetDecimalSeparator(QStringLiteral(","));
    memo->Formats()->Add()->SetKind(fkDateTime);
    memo->Highlights()->Add()->SetCondition(QStringLiteral("<a> > 1"));
    TkvxHighlight *h2 = memo->Highlights()->Add();
    h2->SetCondition(QStringLiteral("<b> = 0"));
    h2->SetVisible(false);

    const QByteArray xml = saveReport(r.Report);
    // The list elements are searched from the memo's own start, so lists in earlier elements
    // cannot satisfy the order checks.
    const qsizetype memoAt = xml.indexOf("<TkvxMemoView Name=\"Memo1\"");
    const qsizetype formatsAt = xml.indexOf("<Formats>", memoAt);
    const qsizetype highlightsAt = xml.indexOf("<Highlights>", memoAt);
    // The check needs greater than zero, not just found, because the report and box elements come
    // before the memo.
    ASSERT_GT(memoAt, 0);
    EXPECT_GT(formatsAt, memoAt);
    EXPECT_GT(highlightsAt, formatsAt);
    // The item's attributes appear in alphabetical order, not the order they were set: Kind, set
    // first, is written last.
    EXPECT_TRUE(xml.contains("<item DecimalSeparator=\",\" FormatStr=\"%2.2f\" Kind=\"fkNumeric\"/>")) << xml.constData();
    // The second highlight is written with uin="2", which is read back below as its UniqueIndex.
    EXPECT_TRUE(xml.contains(" uin=\"2\"/>"));
    // With two or more entries, neither dotted form appears, so no list is written twice.
    EXPECT_FALSE(xml.contains("DisplayFormat."));
    EXPECT_FALSE(xml.contains("Highlight."));

    TkvxReport copy;
    // An empty error list means the whole saved document loaded without complaint.
    EXPECT_TRUE(r.CopyTo(copy).isEmpty());
    auto *read = findIn<TkvxMemoView>(copy, "Memo1");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Text(), memo->Text());
    ASSERT_EQ(read->Formats()->Count(), 2);
    EXPECT_EQ(read->Formats()->Items(0)->FormatStr(), QStringLiteral("%2.2f"));
    EXPECT_EQ(read->Formats()->Items(0)->DecimalSeparator(), QStringLiteral(","));
    EXPECT_EQ(read->Formats()->Items(1)->Kind(), fkDateTime);
    ASSERT_EQ(read->Highlights()->Count(), 2);
    EXPECT_EQ(read->Highlights()->Items(1)->Condition(), QStringLiteral("<b> = 0"));
    EXPECT_FALSE(read->Highlights()->Items(1)->Visible());
    EXPECT_EQ(read->Highlights()->Items(1)->UniqueIndex(), 2);
    // Only the memo element is compared, so differences elsewhere in the two documents do not
    // matter here.
    EXPECT_EQ(memoElement(saveReport(copy)), memoElement(xml));   // written again the same way
}

TEST_F(MemoStreaming, SingleFormatAndHighlightTravelAsSubProperties)
{
    TReportWithBox r;
    auto *memo = r.Add<TkvxMemoView>("Memo1");
    memo->DisplayFormat()->SetKind(fkBoolean);
    memo->DisplayFormat()->SetFormatStr(QStringLiteral("No,Yes"));
    memo->Highlight()->SetCondition(QStringLiteral("<v> < 0"));
    memo->Highlight()->Font()->SetColor(clBlue);

    const QByteArray xml = saveReport(r.Report);
    // With one entry in each list, neither nested element is written.
    EXPECT_FALSE(xml.contains("<Formats>"));
    EXPECT_FALSE(xml.contains("<Highlights>"));
    EXPECT_TRUE(xml.contains(" DisplayFormat.FormatStr=\"No,Yes\" DisplayFormat.Kind=\"fkBoolean\""));

    TkvxReport copy;
    EXPECT_TRUE(r.CopyTo(copy).isEmpty());
    auto *read = findIn<TkvxMemoView>(copy, "Memo1");
    ASSERT_NE(read, nullptr);
    // Reading turns each dotted sub-property back into a one-entry list, so Formats() and
    // Highlights() look the same for both forms.
    ASSERT_EQ(read->Formats()->Count(), 1);
    EXPECT_EQ(read->Formats()->Items(0)->Kind(), fkBoolean);
    ASSERT_EQ(read->Highlights()->Count(), 1);
    EXPECT_EQ(read->Highlights()->Items(0)->Condition(), QStringLiteral("<v> < 0"));
    EXPECT_EQ(read->Highlights()->Items(0)->Font()->Color(), clBlue);
}

// Lower-case formats, upper-case HIGHLIGHTS and ITEM are all accepted on a system memo.
TEST_F(MemoStreaming, ListElementNamesAreReadIgnoringCase)
{
    TkvxReport report;
    const QStringList errors = loadReport(report, QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
        "<TkvxReport>\r\n"
        "  <TTestBox Name=\"Box1\">\r\n"
        "    <TkvxSysMemoView Name=\"SysMemo1\" Text=\"[Date]\">\r\n"
        "      <formats><item Kind=\"fkDateTime\" FormatStr=\"yyyy\"/><ITEM Kind=\"fkNumeric\"/></formats>\r\n"
        "      <HIGHLIGHTS><item Condition=\"1\" uin=\"7\"/><item Condition=\"2\"/></HIGHLIGHTS>\r\n"
        "    </TkvxSysMemoView>\r\n"
        "  </TTestBox>\r\n"
        "</TkvxReport>\r\n"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    auto *sys = findIn<TkvxSysMemoView>(report, "SysMemo1");
    ASSERT_NE(sys, nullptr);
    // The nested list elements fill the lists and add no child objects.
    EXPECT_TRUE(sys->Objects().isEmpty());
    ASSERT_EQ(sys->Formats()->Count(), 2);
    EXPECT_EQ(sys->Formats()->Items(0)->FormatStr(), QStringLiteral("yyyy"));
    ASSERT_EQ(sys->Highlights()->Count(), 2);
    // An explicit uin of 7 is kept as given; the second item has no uin.
    EXPECT_EQ(sys->Highlights()->Items(0)->UniqueIndex(), 7);
    EXPECT_EQ(sys->Highlights()->Items(1)->Condition(), QStringLiteral("2"));
}

TEST_F(MemoStreaming, TextAndReferencesRoundTrip)
{
    TReportWithBox r;
    auto *memo = r.Add<TkvxMemoView>("Memo1");
    // FlowTo is written as the target's name, so reading resolves a name whose object is read
    // after the memo.
    auto *next = r.Add<TkvxMemoView>("Memo2");   // written after the object that names it
    memo->SetFlowTo(next);
    memo->SetText(QStringLiteral("A\r\nB"));
    memo->SetGapX(3);
    memo->SetRotation(-90);
    memo->SetUnderlinesTextMode(ulmUnderlinesText);
    memo->SetUnderlines(true);

    const QByteArray xml = saveReport(r.Report);
    EXPECT_TRUE(xml.contains(" FlowTo=\"Memo2\""));
    // The CR LF pair is written as character references inside the attribute value.
    EXPECT_TRUE(xml.contains(" Text=\"A&#13;&#10;B\"/>"));

    TkvxReport copy;
    EXPECT_TRUE(r.CopyTo(copy).isEmpty());
    auto *read = findIn<TkvxMemoView>(copy, "Memo1");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->FlowTo(), copy.FindObject(QStringLiteral("Memo2")));
    // Text read back splits into one line at each CR LF.
    EXPECT_EQ(read->Lines()->Lines(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_DOUBLE_EQ(read->GapX(), 3);
    EXPECT_EQ(read->Rotation(), -90);
    EXPECT_EQ(read->UnderlinesTextMode(), ulmUnderlinesText);
}

// Covers empty, single and multiple source lists, to show that Assign replaces lists rather than
// merging them.
TEST_F(MemoStreaming, AssignReplacesTheLists)
{
    struct Case { int sourceFormats, sourceHighlights; };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 3}}) {
        TkvxMemoView source;
        for (int i = 0; i < c.sourceFormats; ++i)
            source.Formats()->Add()->SetFormatStr(QStringLiteral("s%1").arg(i));
        for (int i = 0; i < c.sourceHighlights; ++i)
            source.Highlights()->Add()->SetCondition(QStringLiteral("c%1").arg(i));
        TkvxMemoView target;
        // The target starts with three entries in each list, at least as many as any source, so
        // leftover entries would show in the counts.
        for (int i = 0; i < 3; ++i) {
            target.Formats()->Add()->SetFormatStr(QStringLiteral("old"));
            target.Highlights()->Add()->SetCondition(QStringLiteral("old"));
        }
        target.Assign(&source);
        ASSERT_EQ(target.Formats()->Count(), c.sourceFormats) << c.sourceFormats;
        ASSERT_EQ(target.Highlights()->Count(), c.sourceHighlights) << c.sourceHighlights;
        if (c.sourceFormats > 0) {
            EXPECT_EQ(target.Formats()->Items(0)->FormatStr(), QStringLiteral("s0"));
        }
        if (c.sourceHighlights > 0) {
            // Checking the last highlight confirms the source order is kept to the end.
            EXPECT_EQ(target.Highlights()->Items(c.sourceHighlights - 1)->Condition(),
                      QStringLiteral("c%1").arg(c.sourceHighlights - 1));
        }
    }
}

} // namespace
