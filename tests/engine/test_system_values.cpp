/*
 * Tests how system values such as page numbers, date and time are put into text, and how dates are
 * written for the current language. kvxFillSystemValues takes the text, a delimiter pair written
 * as open,close and a TkvxSystemValues holding the time and page numbers. The table shows which
 * bracketed names are replaced and which stay as written.
 */
#include "engine/kvxSystemValues.h"

#include <gtest/gtest.h>

TEST(SystemValues, FillsPageNumbersDateAndTimeAndLeavesFieldsAsWritten)
{
    TkvxSystemValues v;
    v.Now = QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7));
    v.Page = 2;
    v.TotalPages = 3;
    // Each case gives the source text, the delimiter pair and the expected result. Names match in
    // any letter case, field references stay as written, an empty pair replaces nothing, and an
    // unclosed bracket is left alone.
    const struct {
        const char *Text;
        const char *Delimiters;
        QString Expected;
    } cases[] = {
        {"第 [Page#] 页 / 共 [TotalPages#] 页", "[,]", QStringLiteral("第 2 页 / 共 3 页")},
        {"[page#][LINE#]", "[,]", QStringLiteral("21")},
        {"[Date] [Time]", "[,]", kvxDateText(v.Now.date()) + QStringLiteral(" 09:05:07")},
        {"[Goods.\"Name\"] x [Goods.\"Qty\"]", "[,]", QStringLiteral("[Goods.\"Name\"] x [Goods.\"Qty\"]")},
        {"<Page#> [Page#]", "<,>", QStringLiteral("2 [Page#]")},
        {"[Page#]", "", QStringLiteral("[Page#]")},
        {"[Page# #N0.00]", "[,]", QStringLiteral("2")},
        {"open [Page#", "[,]", QStringLiteral("open [Page#")},
        {"", "[,]", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kvxFillSystemValues(QString::fromUtf8(c.Text), QString::fromLatin1(c.Delimiters), v), c.Expected)
            << c.Text;
}

TEST(SystemValues, DatesFollowTheLanguageAndAreNumericWithoutOne)
{
    const QDate date(2026, 12, 13);
    // The default locale is kept and set back at the end, so later tests in the same process see
    // the locale they started with.
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(kvxDateText(date), QStringLiteral("2026-12-13"));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    EXPECT_EQ(kvxDateText(date), QLocale(QLocale::Chinese, QLocale::China).toString(date, QLocale::ShortFormat));
    EXPECT_FALSE(kvxDateText(date).contains(QStringLiteral("Dec")));
    QLocale::setDefault(saved);
}
