/*
 * Checks the text helpers the XML format relies on: EncodeXMLText and DecodeXMLText for attribute
 * values, VariantToXMLText for typed values, conversion between QString and the ANSI code page,
 * the growing TkvxTextBuffer, and kvxMessage with its optional translator. Most checks are gtest
 * tables pairing an input with its exact expected output, and round trips check that encoding then
 * decoding gives the input back. The message test installs a translator and removes it again at
 * its end, so later messages see none.
 */
#include "format/kvxMessages.h"
#include "format/kvxTextBuffer.h"
#include "format/kvxXML.h"
#include "tests/format/test_xml_support.h"

#include <QDate>
#include <QLocale>
#include <QPointF>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

struct TextCase
{
    const char *label;
    QString input;
    QString expected;
};

void PrintTo(const TextCase &c, std::ostream *os) { *os << c.label; }

// Returns before, a NUL character, then after; the length is before + 1 + after, which the encode
// rows use to sit just below and at 32 characters.
QString withZero(const QString &before, const QString &after)
{
    return before + QChar(0) + after;
}

class EncodeXMLTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(EncodeXMLTextTest, Encodes)
{
    EXPECT_EQ(EncodeXMLText(GetParam().input), GetParam().expected);
}

// A &quot; already in the input becomes &#34;, while every other entity is escaped as text, so
// &amp; turns into &#38;amp;. A NUL is written as &#0; only while the whole value is shorter than
// 32 characters: 15 + 1 + 15 = 31 keeps &#0;, 15 + 1 + 16 = 32 turns it into a space. Characters
// above 127, tabs and apostrophes are written as they are.
INSTANTIATE_TEST_SUITE_P(Table, EncodeXMLTextTest, testing::Values(
    TextCase{ "plain", u"Page1"_qs, u"Page1"_qs },
    TextCase{ "empty", QString(), QString() },
    TextCase{ "line break", u"a\r\nb"_qs, u"a&#13;&#10;b"_qs },
    TextCase{ "quote", u"say \"hi\""_qs, u"say &#34;hi&#34;"_qs },
    TextCase{ "encoded quote", u"&quot;"_qs, u"&#34;"_qs },
    TextCase{ "encoded quote twice", u"&quot;&quot;"_qs, u"&#34;&#34;"_qs },
    TextCase{ "ampersand before encoded quote", u"&&quot;"_qs, u"&#38;&#34;"_qs },
    TextCase{ "quote entity without semicolon", u"&quot"_qs, u"&#38;quot"_qs },
    TextCase{ "ampersand entity", u"&amp;"_qs, u"&#38;amp;"_qs },
    TextCase{ "angle brackets", u"<b>x</b>"_qs, u"&#60;b&#62;x&#60;/b&#62;"_qs },
    TextCase{ "zero in short value", withZero(u"a"_qs, u"b"_qs), u"a&#0;b"_qs },
    TextCase{ "zero in 31 characters", withZero(QString(15, u'x'), QString(15, u'y')),
              QString(15, u'x') + u"&#0;"_qs + QString(15, u'y') },
    TextCase{ "zero in 32 characters", withZero(QString(15, u'x'), QString(16, u'y')),
              QString(15, u'x') + u' ' + QString(16, u'y') },
    TextCase{ "long value", QString(40, u'a') + u"&\""_qs + QString(40, u'b'),
              QString(40, u'a') + u"&#38;&#34;"_qs + QString(40, u'b') },
    TextCase{ "characters above 127 kept", u"é€中文😀"_qs, u"é€中文😀"_qs },
    TextCase{ "tab and apostrophe kept", u"a\tb'c"_qs, u"a\tb'c"_qs }),
    kvxtest::caseName<testing::TestParamInfo<TextCase>>);

class DecodeXMLTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DecodeXMLTextTest, Decodes)
{
    EXPECT_EQ(DecodeXMLText(GetParam().input), GetParam().expected);
}

// Only quot, amp, lt, gt and decimal references ending in a semicolon are decoded, each once;
// hexadecimal forms, signs, empty or out-of-range numbers, unknown names and references with no
// semicolon stay as written. Leading zeros are allowed, a one-digit reference still decodes, and
// codes above 65535 become a surrogate pair.
INSTANTIATE_TEST_SUITE_P(Table, DecodeXMLTextTest, testing::Values(
    TextCase{ "plain", u"Page1"_qs, u"Page1"_qs },
    TextCase{ "line break", u"a&#13;&#10;b"_qs, u"a\r\nb"_qs },
    TextCase{ "named entities", u"&quot;&amp;&lt;&gt;"_qs, u"\"&<>"_qs },
    TextCase{ "entity decoded once", u"&amp;lt;"_qs, u"&lt;"_qs },
    TextCase{ "numeric then entity text", u"&#38;amp;"_qs, u"&amp;"_qs },
    TextCase{ "code 0", u"a&#0;b"_qs, withZero(u"a"_qs, u"b"_qs) },
    TextCase{ "code above 255", u"&#20013;&#25991;"_qs, u"中文"_qs },
    TextCase{ "code above 65535", u"&#128512;"_qs, u"😀"_qs },
    TextCase{ "leading zeros", u"&#00065;"_qs, u"A"_qs },
    TextCase{ "no semicolon", u"&#65"_qs, u"&#65"_qs },
    TextCase{ "no semicolon, more text", u"&#65 and &#66;"_qs, u"&#65 and B"_qs },
    TextCase{ "letters in number", u"&#6a;"_qs, u"&#6a;"_qs },
    TextCase{ "hexadecimal form", u"&#x41;"_qs, u"&#x41;"_qs },
    TextCase{ "empty number", u"&#;ab"_qs, u"&#;ab"_qs },
    TextCase{ "sign in number", u"&#-65;"_qs, u"&#-65;"_qs },
    TextCase{ "number out of range", u"&#99999999999999999999;"_qs, u"&#99999999999999999999;"_qs },
    TextCase{ "reference too short", u"&#1;"_qs, u"\x01"_qs },
    TextCase{ "two after ampersand", u"x&#1"_qs, u"x&#1"_qs },
    TextCase{ "ampersand last", u"a&"_qs, u"a&"_qs },
    TextCase{ "ampersand alone", u"&"_qs, u"&"_qs },
    TextCase{ "unknown entity", u"&nbsp;&apos;"_qs, u"&nbsp;&apos;"_qs },
    TextCase{ "entity at end", u"x&gt;"_qs, u"x>"_qs },
    TextCase{ "broken entity", u"&am"_qs, u"&am"_qs }),
    kvxtest::caseName<testing::TestParamInfo<TextCase>>);

TEST(XMLTextRoundTrip, EveryCharacterComesBack)
{
    QString all;
    // Every code unit from 1 up to 0x2FFF except surrogates, which only appear below as the proper
    // pair of the emoji.
    for (char16_t c = 1; c < 0x3000; ++c) {
        if (!QChar::isSurrogate(c))
            all += QChar(c);
    }
    // &quot with no semicolon is encoded as &#38;quot and so returns unchanged; the whole value is
    // far above 32 characters.
    all += u"😀&quot"_qs;
    EXPECT_EQ(DecodeXMLText(EncodeXMLText(all)), all);
    // Six characters, under 32, so the NUL is kept as &#0; and survives the round trip.
    const QString shortWithZero = withZero(u"<a"_qs, u"&b>"_qs);
    EXPECT_EQ(DecodeXMLText(EncodeXMLText(shortWithZero)), shortWithZero);
}

TEST(XMLTextRoundTrip, EncodedQuoteReadsBackAsOneQuote)
{
    // Not a true round trip: encoding turns the entity &quot; into a quote reference, so one quote
    // comes back instead of six characters.
    EXPECT_EQ(DecodeXMLText(EncodeXMLText(u"a&quot;b"_qs)), u"a\"b"_qs);
}

struct VariantCase
{
    const char *label;
    QVariant value;
    QString expected;
};

void PrintTo(const VariantCase &c, std::ostream *os) { *os << c.label; }

class VariantToXMLTextTest : public testing::TestWithParam<VariantCase> {};

TEST_P(VariantToXMLTextTest, Converts)
{
    EXPECT_EQ(VariantToXMLText(GetParam().value), GetParam().expected);
}

// Integers of every width are written in plain decimal and booleans as 1 or 0; doubles and dates
// follow the system locale, so those rows build their expectation the same way. 0.1 + 0.2 is
// written as the locale's 0.3, 1234567.0 with no group separators or decimals, strings are
// encoded, and an invalid or unsupported value gives an empty string.
INSTANTIATE_TEST_SUITE_P(Table, VariantToXMLTextTest, testing::Values(
    VariantCase{ "int", QVariant(-42), u"-42"_qs },
    VariantCase{ "short", QVariant::fromValue<short>(-7), u"-7"_qs },
    VariantCase{ "byte", QVariant::fromValue<uchar>(200), u"200"_qs },
    VariantCase{ "64-bit", QVariant::fromValue<qint64>(1LL << 40), u"1099511627776"_qs },
    VariantCase{ "double", QVariant(1.5), QLocale::system().toString(1.5) },
    VariantCase{ "double, many digits", QVariant(0.1 + 0.2), QLocale::system().toString(0.3) },
    VariantCase{ "large double", QVariant(1234567.0), u"1234567"_qs },
    VariantCase{ "date", QVariant(QDate(2024, 3, 5)), QLocale::system().toString(QDate(2024, 3, 5), QLocale::ShortFormat) },
    VariantCase{ "string encoded", QVariant(u"a\"<b>"_qs), u"a&#34;&#60;b&#62;"_qs },
    VariantCase{ "true", QVariant(true), u"1"_qs },
    VariantCase{ "false", QVariant(false), u"0"_qs },
    VariantCase{ "invalid", QVariant(), QString() },
    VariantCase{ "other kind", QVariant(QPointF(1, 2)), QString() }),
    kvxtest::caseName<testing::TestParamInfo<VariantCase>>);

struct AnsiCase
{
    const char *label;
    QString text;
    QByteArray bytes;
};

void PrintTo(const AnsiCase &c, std::ostream *os) { *os << c.label; }

class AnsiCodePageTest : public testing::TestWithParam<AnsiCase> {};

// Checks both directions per row, so each text maps to exactly the listed bytes and back.
TEST_P(AnsiCodePageTest, ConvertsBothWays)
{
    EXPECT_EQ(kvxToAnsi(GetParam().text), GetParam().bytes);
    EXPECT_EQ(kvxFromAnsi(GetParam().bytes), GetParam().text);
}

// ASCII passes through unchanged; each Chinese character here takes two bytes and the euro sign
// one.
INSTANTIATE_TEST_SUITE_P(Table, AnsiCodePageTest, testing::Values(
    AnsiCase{ "ascii", u"TkvxMemoView"_qs, QByteArrayLiteral("TkvxMemoView") },
    AnsiCase{ "empty", QString(), QByteArray() },
    AnsiCase{ "chinese", u"中文报表"_qs, QByteArrayLiteral("\xD6\xD0\xCE\xC4\xB1\xA8\xB1\xED") },
    AnsiCase{ "mixed", u"Memo备注1"_qs, QByteArrayLiteral("Memo\xB1\xB8\xD7\xA2" "1") },
    AnsiCase{ "euro sign", u"€"_qs, QByteArrayLiteral("\x80") }),
    kvxtest::caseName<testing::TestParamInfo<AnsiCase>>);

TEST(AnsiCodePage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // Each character missing from the code page becomes one question mark, the emoji counting once
    // although it is two UTF-16 units.
    EXPECT_EQ(kvxToAnsi(u"a😀b\u0E01"_qs), QByteArrayLiteral("a?b?"));
    // An invalid trail byte and a lead byte cut off at the end.
    EXPECT_EQ(kvxFromAnsi(QByteArrayLiteral("a\xFF" "b\xD6")), u"a?b?"_qs);
}

} // namespace

// The text buffer keeps what the string held, grows across many small and
// large pieces, and leaves exactly the appended text behind, also when the
// writing stops with an exception.
TEST(TextBuffer, AppendsAcrossGrowthAndLeavesExactlyTheText)
{
    QString target = QStringLiteral("Name=\"Memo1\"");
    QString expected = target;
    {
        // The buffer writes after target's existing text, which is why expected starts as a copy
        // of it.
        TkvxTextBuffer out(target, 4);
        for (int i = 0; i < 500; ++i) {
            out.append(u' ');
            out.append("l=\"");
            const QString number = QString::number(i * 7);
            out.append(number);
            out.append(QLatin1StringView("\xe9", 1));
            out.append(QString(40, QChar(u'中')));
            expected += QLatin1String(" l=\"") + number + QChar(0xE9) + QString(40, QChar(u'中'));
        }
        // tail(3) hands out room for three characters written directly; commit(2) keeps only the
        // two filled, so the third never shows.
        char16_t *tail = out.tail(3);
        tail[0] = u'x';
        tail[1] = u'y';
        out.commit(2);
        expected += QStringLiteral("xy");
        // view() already shows the appended text while the buffer is still alive.
        EXPECT_EQ(out.view(), QStringView(expected));
    }
    // After the buffer is gone target holds exactly the text, with no spare characters left at its
    // end.
    EXPECT_EQ(target, expected);
    EXPECT_EQ(target.size(), expected.size());

    QString cut = QStringLiteral("a");
    try {
        TkvxTextBuffer out(cut);
        out.append("bc");
        throw std::runtime_error("stop");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(cut, QStringLiteral("abc"));
}

// Messages below the string tables: English with the values put in until a
// translator is installed; a translator that does not know a key leaves it so.
TEST(Messages, EnglishUntilTranslatedAndForUnknownKeys)
{
    EXPECT_EQ(kvxMessage("xrCantOpenFile", "Cannot open file \"%1\". %2", {QStringLiteral("a.kv3"), QStringLiteral("gone")}),
              QStringLiteral("Cannot open file \"a.kv3\". gone"));
    // A value containing %2 is put in as it is and not replaced again by the second value, so
    // substitution happens in one pass.
    EXPECT_EQ(kvxMessage("xrCantOpenFile", "Cannot open file \"%1\". %2", {QStringLiteral("50%2.kv3"), QStringLiteral("x")}),
              QStringLiteral("Cannot open file \"50%2.kv3\". x"));
    // The translator receives the key and the values, not the English text, and returns an empty
    // string for keys it does not know.
    kvxSetMessageTranslator([](const char *key, const QStringList &values) {
        return qstrcmp(key, "known") == 0 ? QStringLiteral("已知 ") + values.join(u',') : QString();
    });
    EXPECT_EQ(kvxMessage("known", "Known %1", {QStringLiteral("1"), QStringLiteral("2")}), QStringLiteral("已知 1,2"));
    // An empty answer from the translator falls back to the English text with the values filled
    // in.
    EXPECT_EQ(kvxMessage("unknown", "Unknown %1", {QStringLiteral("3")}), QStringLiteral("Unknown 3"));
    // Removing the translator restores plain English for whatever runs next.
    kvxSetMessageTranslator(nullptr);
}
