/*
 * Tests TkvxMemoView::FormatData, which turns a value into display text under a TkvxFormat. The
 * parameterised suite sets the kind, the format string and both separators on the memo's display
 * format. It then compares the result for text, boolean, numeric printf, numeric picture, and date
 * and time formats. The remaining tests cover a memo without any format, an explicit format passed
 * in, and how plain text is read in the font's character set.
 */
#include "test_memo_support.h"

#include "format/kvxXML.h"

#include <QDateTime>
#include <gtest/gtest.h>

// The tests run with the C locale: "." decimal point, "," thousands
// separator, English month names.

namespace {

// An empty decimal or thousand string leaves the locale's separator in place; what names the case
// both in failure output and in the generated test name.
struct FormatCase {
    const char *what;
    QVariant value;
    TkvxFormatKind kind;
    const char *formatStr;
    const char *decimal;
    const char *thousand;
    const char *expected;
};

void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.what; }

class FormatData : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatData, ShowsTheValueAsTheFormatSays)
{
    const FormatCase &c = GetParam();
    TkvxMemoView memo;
    // DisplayFormat gives the memo's first format and adds it if the list is empty.
    TkvxFormat *f = memo.DisplayFormat();
    f->SetKind(c.kind);
    f->SetFormatStr(QString::fromUtf8(c.formatStr));
    f->SetDecimalSeparator(QString::fromUtf8(c.decimal));
    f->SetThousandSeparator(QString::fromUtf8(c.thousand));
    EXPECT_EQ(memo.FormatData(c.value), QString::fromUtf8(c.expected));
}

// The 45 milliseconds appear as 045 in the milliseconds case.
const QDateTime kMoment(QDate(2024, 3, 5), QTime(14, 7, 9, 45));

// Some traced cases: a boolean format splits at its comma, so true or the text TRUE takes the left
// part, false or 0 takes the right, and a word that is neither passes through. %d rounds 42.5 to
// the even 42 but 42.6 to 43. A picture uses its second section for negatives and its third for
// values that round to zero, so 0.001 shows nil. The day count 45356.5 carries half a day, which
// gives the time 12:00.
INSTANTIATE_TEST_SUITE_P(Kinds, FormatData, ::testing::Values(
    FormatCase{"null", QVariant(), fkNumeric, "%2.2f", "", "", ""},
    FormatCase{"text kind", QVariant(1.5), fkText, "%2.2f", "", "", "1.5"},
    FormatCase{"boolean true", QVariant(true), fkBoolean, "Yes,No", "", "", "Yes"},
    FormatCase{"boolean false", QVariant(false), fkBoolean, "Yes,No", "", "", "No"},
    FormatCase{"boolean from number", QVariant(0), fkBoolean, "0,1", "", "", "1"},
    FormatCase{"boolean from text", QVariant(QStringLiteral("TRUE")), fkBoolean, "_,x", "", "", "_"},
    FormatCase{"boolean without comma", QVariant(false), fkBoolean, "x", "", "", ""},
    FormatCase{"boolean of a word", QVariant(QStringLiteral("maybe")), fkBoolean, "Yes,No", "", "", "maybe"},
    FormatCase{"printf with comma", QVariant(1234.5), fkNumeric, "%2.2f", ",", "", "1234,50"},
    FormatCase{"printf grouped", QVariant(1234.5), fkNumeric, "%2.2n", "", "", "1,234.50"},
    FormatCase{"separators swapped", QVariant(1234.5), fkNumeric, "%2.2n", ",", ".", "1.234,50"},
    FormatCase{"picture swapped", QVariant(1234567.891), fkNumeric, "#,##0.00", ",", ".", "1.234.567,89"},
    FormatCase{"separator as user's", QVariant(1234.5), fkNumeric, "%2.2f", ".", "", "1234.50"},
    FormatCase{"longer separator ignored", QVariant(1234.5), fkNumeric, "%2.2f", "::", "", "1234.50"},
    FormatCase{"general", QVariant(1234.5), fkNumeric, "%g", "", "", "1234.5"},
    FormatCase{"scientific", QVariant(1234.5), fkNumeric, "%e", "", "", "1.23450000000000E+003"},
    FormatCase{"literal text around", QVariant(2.5), fkNumeric, "Sum: %.1f EUR", "", "", "Sum: 2.5 EUR"},
    FormatCase{"letters d and u in the text", QVariant(2.5), fkNumeric, "%.2f due", "", "", "2.50 due"},
    FormatCase{"percent sign", QVariant(7), fkNumeric, "%d%%", "", "", "7%"},
    FormatCase{"width", QVariant(2.5), fkNumeric, "[%6.2f]", "", "", "[  2.50]"},
    FormatCase{"left aligned", QVariant(2.5), fkNumeric, "[%-6.2f]", "", "", "[2.50  ]"},
    FormatCase{"integer rounds half to even", QVariant(42.5), fkNumeric, "%d", "", "", "42"},
    FormatCase{"integer rounds up", QVariant(42.6), fkNumeric, "%d", "", "", "43"},
    FormatCase{"integer precision", QVariant(-7), fkNumeric, "%.3d", "", "", "-007"},
    FormatCase{"unsigned", QVariant(7), fkNumeric, "%u", "", "", "7"},
    FormatCase{"integer with float spec", QVariant(1234.5), fkNumeric, "%d %f", "", "", "1234.5"},
    FormatCase{"hex is a float format", QVariant(255), fkNumeric, "%x", "", "", "255"},
    FormatCase{"string spec", QVariant(1.5), fkNumeric, "%s", "", "", "1.5"},
    FormatCase{"dangling percent", QVariant(1.5), fkNumeric, "%", "", "", "1.5"},
    FormatCase{"empty format", QVariant(1234.5), fkNumeric, "", "", "", "1234.5"},
    FormatCase{"not a number", QVariant(QStringLiteral("abc")), fkNumeric, "%2.2f", "", "", "abc"},
    FormatCase{"number in text", QVariant(QStringLiteral("12,5")), fkNumeric, "%2.2f", "", "", "12.50"},
    FormatCase{"picture rounds as written", QVariant(2.675), fkNumeric, "0.00", "", "", "2.68"},
    FormatCase{"optional digits", QVariant(0.5), fkNumeric, "#.##", "", "", ".5"},
    FormatCase{"leading zero", QVariant(0.5), fkNumeric, "0.##", "", "", "0.5"},
    FormatCase{"no decimals left", QVariant(5), fkNumeric, "0.##", "", "", "5"},
    FormatCase{"grouping", QVariant(1234567), fkNumeric, "#,##0", "", "", "1,234,567"},
    FormatCase{"negative", QVariant(-1234.5), fkNumeric, "#,##0.00", "", "", "-1,234.50"},
    FormatCase{"negative section", QVariant(-5), fkNumeric, "0.00;(0.00)", "", "", "(5.00)"},
    FormatCase{"zero section", QVariant(0.001), fkNumeric, "0.00;-0.00;'nil'", "", "", "nil"},
    FormatCase{"rounded to zero has no sign", QVariant(-0.001), fkNumeric, "0.00", "", "", "0.00"},
    FormatCase{"more digits than places", QVariant(12345), fkNumeric, "#0", "", "", "12345"},
    FormatCase{"padded", QVariant(7), fkNumeric, "000", "", "", "007"},
    FormatCase{"quoted literal", QVariant(3), fkNumeric, "0 'pcs.'", "", "", "3 pcs."},
    FormatCase{"exponent", QVariant(12345), fkNumeric, "0.00E+00", "", "", "1.23E+04"},
    FormatCase{"small exponent", QVariant(0.000123), fkNumeric, "0.0E-0", "", "", "1.2E-4"},
    FormatCase{"date and time", QVariant(kMoment), fkDateTime, "yyyy-mm-dd hh:nn:ss", "", "", "2024-03-05 14:07:09"},
    FormatCase{"minutes after hours", QVariant(kMoment), fkDateTime, "hh:mm am/pm", "", "", "02:07 pm"},
    FormatCase{"short year", QVariant(kMoment), fkDateTime, "dd.mm.yy", "", "", "05.03.24"},
    FormatCase{"month name", QVariant(kMoment), fkDateTime, "mmmm d, yyyy", "", "", "March 5, 2024"},
    FormatCase{"short names", QVariant(kMoment), fkDateTime, "ddd dd mmm", "", "", "Tue 05 Mar"},
    FormatCase{"milliseconds", QVariant(kMoment), fkDateTime, "h:n:s.zzz", "", "", "14:7:9.045"},
    FormatCase{"quoted", QVariant(kMoment), fkDateTime, "'day' d", "", "", "day 5"},
    FormatCase{"day count", QVariant(45356.5), fkDateTime, "yyyy/mm/dd hh:nn", "", "", "2024/03/05 12:00"},
    FormatCase{"date text", QVariant(QStringLiteral("2024-03-05")), fkDateTime, "dd-mm-yyyy", "", "", "05-03-2024"},
    FormatCase{"not a date", QVariant(QStringLiteral("soon")), fkDateTime, "yyyy", "", "", "soon"}),
    [](const auto &info) {
        // gtest accepts only letters, digits and underscores in test names, so every other
        // character of the description is dropped.
        std::string name;
        for (const char *p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

TEST(FormatDataUse, TheFirstFormatServesWhenNoneIsGiven)
{
    TkvxMemoView memo;
    // With no format the value comes out as plain text.
    EXPECT_EQ(memo.FormatData(QVariant(0.25)), QStringLiteral("0.25"));
    EXPECT_EQ(memo.Formats()->Count(), 0);   // reading the value adds no format

    memo.DisplayFormat()->SetKind(fkNumeric);
    memo.DisplayFormat()->SetFormatStr(QStringLiteral("%.1f"));
    EXPECT_EQ(memo.FormatData(QVariant(0.25)), QStringLiteral("0.3"));   // halves round away from zero
    TkvxFormat other;
    other.SetKind(fkBoolean);
    other.SetFormatStr(QStringLiteral("on,off"));
    // A format passed in is used instead of the memo's own, here a boolean one that gives its left
    // part for true.
    EXPECT_EQ(memo.FormatData(QVariant(true), &other), QStringLiteral("on"));
}

TEST(FormatDataUse, PlainTextIsReadInTheFontCharacterSet)
{
    // Bytes of a Cyrillic data source that came in through the system's code page.
    const QString received = kvxFromAnsi(QByteArray("\xCF\xF0"));
    TkvxMemoView memo;
    EXPECT_EQ(memo.FormatData(QVariant(received)), received);
    // Only once the font names a character set is the received text read again in that set;
    // UseDefaultCharset turns that reading off again.
    memo.Font()->SetCharset(204);
    EXPECT_EQ(memo.FormatData(QVariant(received)), QStringLiteral("Пр"));
    memo.SetUseDefaultCharset(true);
    EXPECT_EQ(memo.FormatData(QVariant(received)), received);
}

} // namespace
