/*
 * Checks the comma-text conversion both ways. Any list written by kvxToCommaText must read back
 * unchanged through kvxFromCommaText, including items with commas, quotes, tabs, leading blanks
 * and non-ASCII paths. Text written by hand must split at commas and unquoted blanks, keep quoted
 * blanks, read doubled quotes as one quote, and give an empty item after a trailing comma.
 */
#include "designer/core/document/kvxCommaText.h"

#include <gtest/gtest.h>

TEST(CommaText, ListsComeBackUnchanged)
{
    // The first case is the empty list.
    const QStringList cases[] = {
        {},
        {QStringLiteral("/srv/a.kv3")},
        {QStringLiteral("/home/店长/小票 模板.kv3"), QStringLiteral("/tmp/a,b.kv3")},
        {QStringLiteral("say \"hi\".kv3"), QStringLiteral("plain")},
        {QStringLiteral("tab\tinside"), QStringLiteral(" leading blank")},
    };
    for (const QStringList &items : cases)
        EXPECT_EQ(kvxFromCommaText(kvxToCommaText(items)), items) << kvxToCommaText(items).toStdString();
}

TEST(CommaText, ReadsTextWrittenByHand)
{
    const struct {
        const char *Text;
        QStringList Items;
    } cases[] = {
        {"a,b", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a, b", {QStringLiteral("a"), QStringLiteral("b")}},
        // Unquoted blanks separate entries as commas do.
        {"a b", {QStringLiteral("a"), QStringLiteral("b")}},
        {"\"x y\",z", {QStringLiteral("x y"), QStringLiteral("z")}},
        {"\"a\"\"b\"", {QStringLiteral("a\"b")}},
        {"a,", {QStringLiteral("a"), QString()}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kvxFromCommaText(QString::fromUtf8(c.Text)), c.Items) << c.Text;
    // An item holding a blank is quoted, and an empty item is written as a pair of quotes.
    EXPECT_EQ(kvxToCommaText({QStringLiteral("x y"), QString()}), QStringLiteral("\"x y\",\"\""));
}
