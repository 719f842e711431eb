/*
 * Checks the markup parser and the engine's handling of tags. ExpandHTMLTags removes the
 * recognised tags from a string in place and, for that string, adds one item to the list holding
 * one TkvxHTMLTag record per visible character. describe turns a record into a short letter code,
 * so a table of cases can compare visible text and attributes character by character. Other tests
 * check record positions in the engine's plain text, the Default mark, sub/superscript sizes and
 * DeleteTags.
 */
#include "test_text_support.h"

#include "drawing/text/kvxHTMLTags.h"
#include "model/values/kvxColors.h"

namespace {

// One record as letters: styles b i u s, "_" subscript, "^" superscript,
// "n" no-wrap, and the colour as #RRGGBB when it is not black.
QString describe(const TkvxHTMLTag &tag)
{
    QString d;
    if (tag.Style.Contains(fsBold)) d += QLatin1Char('b');
    if (tag.Style.Contains(fsItalic)) d += QLatin1Char('i');
    if (tag.Style.Contains(fsUnderline)) d += QLatin1Char('u');
    if (tag.Style.Contains(fsStrikeOut)) d += QLatin1Char('s');
    if (tag.SubType == ssSubscript) d += QLatin1Char('_');
    if (tag.SubType == ssSuperscript) d += QLatin1Char('^');
    if (tag.DontWRAP) d += QLatin1Char('n');
    // Black is the default set by SetDefaults, so it is left out. Red underlined bold reads
    // "bu#FF0000", with the hex forced to upper case.
    if (tag.Color != clBlack)
        d += QStringLiteral("#%1%2%3")
                 .arg(kvxRed(tag.Color), 2, 16, QLatin1Char('0'))
                 .arg(kvxGreen(tag.Color), 2, 16, QLatin1Char('0'))
                 .arg(kvxBlue(tag.Color), 2, 16, QLatin1Char('0'))
                 .toUpper();
    return d;
}

struct MarkupCase
{
    const char *Name;
    const char16_t *Source;
    bool AllowTags;
    const char16_t *Visible;
    QStringList Attributes;   // per visible character
};

// When a tag is rejected, its whole text stays visible and each character gets an empty record.
// For example, "<font color=reddish>t" yields 21 records.
const MarkupCase kMarkupCases[] = {
    {"bold span", u"a<b>b</b>c", true, u"abc", {"", "b", ""}},
    {"unclosed bold runs to the end", u"<b>ab cd", true, u"ab cd", {"b", "b", "b", "b", "b"}},
    {"tags in any case", u"<I>x</i><U>y</u>", true, u"xy", {"i", "u"}},
    {"strike-out", u"<strike>s</STRIKE>t", true, u"st", {"s", ""}},
    {"sup closes sub", u"x<sub>2</sup>y", true, u"x2y", {"", "_", ""}},
    {"superscript", u"m<sup>2</sup>", true, u"m2", {"", "^"}},
    {"no-wrap span", u"a<nowrap>b c</nowrap>d", true, u"ab cd", {"", "n", "n", "n", ""}},
    {"colour by name", u"<font color=red>r</font>k", true, u"rk", {"#FF0000", ""}},
    {"colour name after spaces", u"<font color=  blue>b", true, u"b", {"#0000FF"}},
    {"colour as RGB", u"<font color=\"#102030\">c", true, u"c", {"#102030"}},
    {"unknown colour stays visible", u"<font color=reddish>t", true, u"<font color=reddish>t",
     {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
    {"malformed RGB stays visible", u"<font color=\"#GG0000\">t", true, u"<font color=\"#GG0000\">t",
     {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
    {"a lone < is text", u"a < b", true, u"a < b", {"", "", "", "", ""}},
    {"unknown one-letter tag is text", u"<x>", true, u"<x>", {"", "", ""}},
    {"only markup becomes one space", u"<b></b>", true, u" ", {""}},
    {"markup off shows every tag", u"<b>x</b>", false, u"<b>x</b>", {"", "", "", "", "", "", "", ""}},
};

class MarkupExpansion : public ::testing::TestWithParam<MarkupCase>
{
};

TEST_P(MarkupExpansion, RemovesTagsAndRecordsAttributes)
{
    const MarkupCase &c = GetParam();
    TkvxHTMLTagsList list;
    list.SetAllowTags(c.AllowTags);
    // Defaults must be set before expansion. Records start from black at size 10 with no style.
    list.SetDefaults(clBlack, 10, {});
    QString s = QString::fromUtf16(c.Source);
    list.ExpandHTMLTags(s);
    EXPECT_EQ(s, QString::fromUtf16(c.Visible));
    // One expanded string adds exactly one item to the list.
    ASSERT_EQ(list.Count(), 1);
    QStringList attributes;
    for (int i = 0; i < list.Items(0).Count(); ++i)
        attributes << describe(list.Items(0).Items(i));
    EXPECT_EQ(attributes, c.Attributes);
}

INSTANTIATE_TEST_SUITE_P(Text, MarkupExpansion, ::testing::ValuesIn(kMarkupCases),
                         [](const ::testing::TestParamInfo<MarkupCase> &info) { return kvxtext::TestName(info.param.Name); });

TEST(TextMarkup, PositionsCountMarkupAndLineBreaks)
{
    loadTestFonts();
    TkvxDrawText engine;
    kvxtext::EngineSetup setup;
    setup.Tags = true;
    kvxtext::Prepare(engine, setup, {QStringLiteral("a<b>b"), QStringLiteral("<i>c")});
    ASSERT_EQ(engine.HTMLTags().Count(), 2);
    // "a<b>b\r\n<i>c\r\n": a at 1, b at 5, c at 11.
    EXPECT_EQ(engine.HTMLTags().Items(0).Items(0).Position, 1);
    EXPECT_EQ(engine.HTMLTags().Items(0).Items(1).Position, 5);
    EXPECT_EQ(engine.HTMLTags().Items(1).Items(0).Position, 11);
    EXPECT_EQ(engine.PlainText(), QStringLiteral("a<b>b\r\n<i>c\r\n"));
}

TEST(TextMarkup, DefaultMarksOnlyWhereAttributesChange)
{
    TkvxHTMLTagsList list;
    list.SetDefaults(clBlack, 10, {});
    QString s = QStringLiteral("ab<b>cd</b>e<font color=red>f");
    list.ExpandHTMLTags(s);
    ASSERT_EQ(s, QStringLiteral("abcdef"));
    QList<bool> defaults;
    for (int i = 0; i < list.Items(0).Count(); ++i)
        defaults << list.Items(0).Items(i).Default;
    // Default is false on each character where the attributes change. "c" starts bold, "e" ends it
    // and "f" turns red, while "d" repeats c's attributes and stays true.
    EXPECT_EQ(defaults, (QList<bool>{true, true, false, true, false, false}));
}

TEST(TextMarkup, SubAndSuperscriptAreSmaller)
{
    TkvxHTMLTagsList list;
    list.SetDefaults(clBlack, 10, {});
    QString s = QStringLiteral("<sub>a</sub><sup>b</sup>c");
    list.ExpandHTMLTags(s);
    const TkvxHTMLTags &tags = list.Items(0);
    // Sub and superscript drop size 10 to 7 and set Small. Only the subscript is shifted, with
    // AddY 1.
    EXPECT_EQ(tags.Items(0).Size, 7);
    EXPECT_EQ(tags.Items(0).AddY, 1);
    EXPECT_TRUE(tags.Items(0).Small);
    EXPECT_EQ(tags.Items(1).Size, 7);
    EXPECT_EQ(tags.Items(1).AddY, 0);
    // After </sup> the size returns to the default 10.
    EXPECT_EQ(tags.Items(2).Size, 10);
    EXPECT_FALSE(tags.Items(2).Small);
}

TEST(TextMarkup, DeleteTagsFollowsTheMarkupSwitch)
{
    TkvxDrawText engine;
    kvxtext::EngineSetup setup;
    setup.Tags = true;
    kvxtext::Prepare(engine, setup, {QStringLiteral("x")});
    const QString text = QStringLiteral("<b>Total</b> <font color=red>5</font> <q>\r\n<sub>2");
    // With markup on, recognised tags are removed while the unknown "<q>" and the CRLF stay.
    EXPECT_EQ(engine.DeleteTags(text), QStringLiteral("Total 5 <q>\r\n2"));
    setup.Tags = false;
    kvxtext::Prepare(engine, setup, {QStringLiteral("x")});
    // DeleteTags follows the Tags setting of the last Prepare. With markup off it returns the text
    // unchanged.
    EXPECT_EQ(engine.DeleteTags(text), text);
}

}
