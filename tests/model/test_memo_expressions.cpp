/*
 * Covers the memo expression helpers: splitting the delimiter setting, finding expressions in
 * text, splitting off an inline format and naming page-count placeholders. It then tests
 * ExpandExpressions on a TkvxMemoView, which evaluates each expression through the caller's
 * function and formats the result with the memo's format list. fakeEvaluate makes every result
 * predictable, so each expected text can be traced by hand.
 */
#include "test_memo_support.h"

#include "model/objects/kvxMemoExpressions.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoExpressions, DelimitersSplitAtTheFirstComma)
{
    struct Case { const char *text, *open, *close; };
    // The setting splits at its first comma only: "{,,}" opens with "{" and closes with ",}", and
    // "[]" with no comma is all opening and no closing.
    for (const Case c : {Case{"[,]", "[", "]"}, Case{"<%,%>", "<%", "%>"}, Case{"{,,}", "{", ",}"},
                         Case{"[]", "[]", ""}}) {
        const TkvxDelimiters d = kvxSplitDelimiters(QString::fromLatin1(c.text));
        EXPECT_EQ(d.Open, QLatin1String(c.open)) << c.text;
        EXPECT_EQ(d.Close, QLatin1String(c.close)) << c.text;
    }
}

TEST(MemoExpressions, ExpressionsAreFoundUpToTheirMatchingDelimiter)
{
    struct Case { const char *text; const char *delimiters; QStringList expected; };
    for (const Case &c : {
             // The cases show that nested openers are counted up to the matching closer and
             // closers inside single or double quotes are skipped. An opener that never closes
             // yields nothing for the rest of the text, and only the configured delimiters count.
             // Equal open and close strings pair in turn, and an empty closer finds nothing.
             Case{"Sum: [Total] of [Count]", "[,]", {QStringLiteral("Total"), QStringLiteral("Count")}},
             Case{"[IIF([a] > 0, 1, 2)]", "[,]", {QStringLiteral("IIF([a] > 0, 1, 2)")}},
             Case{"[Pos(']', s)] and [t]", "[,]", {QStringLiteral("Pos(']', s)"), QStringLiteral("t")}},
             Case{"[Copy(\"a]b\", 1)]", "[,]", {QStringLiteral("Copy(\"a]b\", 1)")}},
             Case{"open [a and [b]", "[,]", {}},
             Case{"no expressions", "[,]", {}},
             Case{"<%x%> [y]", "<%,%>", {QStringLiteral("x")}},
             Case{"|a| |b|", "|,|", {QStringLiteral("a"), QStringLiteral("b")}},
             Case{"[a]", "[]", {}}}) {
        const TkvxDelimiters d = kvxSplitDelimiters(QString::fromLatin1(c.delimiters));
        EXPECT_EQ(kvxExpressions(QString::fromLatin1(c.text), d), c.expected) << c.text;
    }
}

TEST(MemoExpressions, InlineFormatsAfterSpaceHash)
{
    struct Case {
        const char *expression;
        bool hasFormat;
        const char *rest;
        TkvxFormatKind kind;
        const char *formatStr;
        const char *decimal;
    };
    // An inline format starts at the last " #" outside quotes; per the cases n and N are numeric,
    // d and T date and time, b boolean and x text. A comma or dash inside a printf format becomes
    // the decimal separator and is replaced by a dot, so "%2,2f" gives "%2.2f" with ",".
    for (const Case c : {Case{"Sum #n%2,2f", true, "Sum", fkNumeric, "%2.2f", ","},
                         Case{"Sum #N#,##0.00", true, "Sum", fkNumeric, "#,##0.00", "."},
                         Case{"Sum #n%2-2f", true, "Sum", fkNumeric, "%2.2f", "-"},
                         Case{"Sum #n%d", true, "Sum", fkNumeric, "%d", ""},
                         Case{"Date #dyyyy-mm-dd", true, "Date", fkDateTime, "yyyy-mm-dd", ""},
                         Case{"Now #Thh:nn", true, "Now", fkDateTime, "hh:nn", ""},
                         Case{"Paid #bYes,No", true, "Paid", fkBoolean, "Yes,No", ""},
                         Case{"Name #xabc", true, "Name", fkText, "abc", ""},
                         Case{"Format(' #n0', x)", false, "Format(' #n0', x)", fkText, "", ""},
                         Case{"a #n0 #n0.0", true, "a #n0", fkNumeric, "0.0", "."},
                         Case{"Plain", false, "Plain", fkText, "", ""}}) {
        const TkvxInlineFormat f = kvxSplitInlineFormat(QString::fromLatin1(c.expression));
        EXPECT_EQ(f.HasFormat, c.hasFormat) << c.expression;
        EXPECT_EQ(f.Expression, QLatin1String(c.rest)) << c.expression;
        if (!c.hasFormat)
            continue;
        EXPECT_EQ(f.Kind, c.kind) << c.expression;
        EXPECT_EQ(f.FormatStr, QLatin1String(c.formatStr)) << c.expression;
        EXPECT_EQ(f.DecimalSeparator, QLatin1String(c.decimal)) << c.expression;
    }
}

TEST(MemoExpressions, PageCountAndCopyNameBecomePlaceholders)
{
    // Names are trimmed, matched ignoring case and given back in one spelling; without the
    // trailing # nothing matches.
    EXPECT_EQ(kvxExpressionPlaceholder(QStringLiteral("TotalPages#")), QStringLiteral("[TotalPages#]"));
    EXPECT_EQ(kvxExpressionPlaceholder(QStringLiteral(" totalpages# ")), QStringLiteral("[TotalPages#]"));
    EXPECT_EQ(kvxExpressionPlaceholder(QStringLiteral("COPYNAME#")), QStringLiteral("[CopyName#]"));
    EXPECT_TRUE(kvxExpressionPlaceholder(QStringLiteral("TotalPages")).isEmpty());
}

// Answers the expression's own text as a number when it is one, else as text.
QVariant fakeEvaluate(const QString &expression)
{
    bool ok = false;
    const double v = expression.toDouble(&ok);
    return ok ? QVariant(v) : QVariant(expression.toUpper());
}

TEST(MemoExpressions, ExpandingUsesTheFormatOfEachExpression)
{
    TkvxMemoView memo;
    TkvxFormat *first = memo.Formats()->Add();
    first->SetKind(fkNumeric);
    first->SetFormatStr(QStringLiteral("%.2f"));
    TkvxFormat *second = memo.Formats()->Add();
    second->SetKind(fkNumeric);
    second->SetFormatStr(QStringLiteral("%.0f"));
    // Traced: 1.5 takes the first format and gives "1.50"; 2.25 and 3.75 take the second and give
    // "2" and "4"; the inline format overrides the list for 4 and gives "4,000"; name becomes
    // NAME; the placeholder is kept as [TotalPages#].
    const QString text = QStringLiteral("[1.5] [2.25] [3.75] [4 #n%2,3f] [name] of [TOTALPAGES#]");
    // The last format serves every further expression; the placeholder counts too.
    EXPECT_EQ(memo.ExpandExpressions(text, fakeEvaluate), QStringLiteral("1.50 2 4 4,000 NAME of [TotalPages#]"));

    memo.SetHideZeros(true);
    // With HideZeros the 0 leaves nothing, while 0.5 under the second format's %.0f becomes 1.
    EXPECT_EQ(memo.ExpandExpressions(QStringLiteral("a[0]b[0.5]"), fakeEvaluate), QStringLiteral("ab1"));

    memo.SetAllowExpressions(false);
    EXPECT_EQ(memo.ExpandExpressions(text, fakeEvaluate), text);
}

TEST(MemoExpressions, OtherDelimitersAndUnclosedExpressions)
{
    TkvxMemoView memo;
    memo.SetExpressionDelimiters(QStringLiteral("<%,%>"));
    // Only <% and %> count, so [b] stays and the unclosed <%c is kept as written.
    EXPECT_EQ(memo.ExpandExpressions(QStringLiteral("x<%a%>y [b] <%c"), fakeEvaluate), QStringLiteral("xAy [b] <%c"));
}

TEST(MemoExpressions, EveryExpressionHasAFormat)
{
    TkvxMemoView memo;
    // With no formats, asking for any index adds one text format; once there are two, indexes past
    // the end get the last one.
    TkvxFormat *only = memo.FormatOfExpression(3);
    EXPECT_EQ(memo.Formats()->Count(), 1);
    EXPECT_EQ(only->Kind(), fkText);
    TkvxFormat *second = memo.Formats()->Add();
    EXPECT_EQ(memo.FormatOfExpression(0), only);
    EXPECT_EQ(memo.FormatOfExpression(1), second);
    EXPECT_EQ(memo.FormatOfExpression(9), second);
}

} // namespace
