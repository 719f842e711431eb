/*
 * Tests the properties of the text views, mostly TkvxMemoView. It covers construction values,
 * which attributes attrs() writes and in what order, legacy properties that map onto newer ones,
 * and the subset that TkvxSysMemoView publishes. It also covers single setters such as rotation,
 * underlines, text lines, character sets, the first format and highlight, flow links and generated
 * names. Published properties are checked through class info.
 */
#include "test_memo_support.h"

#include "resources/kvxRes.h"
#include "model/values/kvxStrings.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Relies on a class's property list starting with all of its base's properties, so the names from
// the base's count onward are the class's own, in declared order.
QStringList ownNames(const TkvxClassInfo *cls, const TkvxClassInfo *base)
{
    QStringList names;
    for (qsizetype i = base->Props().size(); i < cls->Props().size(); ++i)
        names.append(cls->Props().at(i)->Name);
    return names;
}

TEST(MemoProperties, ConstructionValues)
{
    TkvxMemoView memo;
    EXPECT_TRUE(memo.AllowExpressions());
    EXPECT_TRUE(memo.Clipped());
    EXPECT_EQ(memo.ExpressionDelimiters(), QStringLiteral("[,]"));
    EXPECT_DOUBLE_EQ(memo.GapX(), 2);
    EXPECT_DOUBLE_EQ(memo.GapY(), 1);
    EXPECT_DOUBLE_EQ(memo.LineSpacing(), 2);
    EXPECT_EQ(memo.HAlign(), haLeft);
    EXPECT_EQ(memo.VAlign(), vaTop);
    EXPECT_TRUE(memo.ParentFont());
    EXPECT_TRUE(memo.WordWrap());
    EXPECT_TRUE(memo.Wysiwyg());
    EXPECT_EQ(memo.StretchMode(), smDontStretch);
    EXPECT_EQ(memo.Formats()->Count(), 0);
    EXPECT_EQ(memo.Highlights()->Count(), 0);
    EXPECT_TRUE(memo.Text().isEmpty());
    EXPECT_TRUE(memo.kvComponentStyle().Contains(csHandlesNestedProperties));
    EXPECT_FALSE(memo.kvComponentStyle().Contains(csDefaultDiff));
    EXPECT_TRUE(memo.kvComponentStyle().Contains(csPreviewVisible));
}

// Text is written even when empty, while every other memo property still at its construction value
// is left out.
TEST(MemoProperties, FreshObjectWritesOnlyViewBasicsFrameAndText)
{
    TkvxMemoView memo;
    EXPECT_EQ(attrs(&memo), QStringLiteral(" AllowVectorExport=\"True\" Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\""
                                           " Frame.Typ=\"0\" Text=\"\""));
}

// Each case changes one property and names a substring that the written attributes must then
// contain.
struct StoredCase {
    const char *what;
    std::function<void(TkvxMemoView &)> change;
    const char *written;   // an attribute the change makes appear
};

class MemoStoredRules : public ::testing::TestWithParam<StoredCase> {};

TEST_P(MemoStoredRules, ChangeFromTheDefaultIsWritten)
{
    TkvxMemoView memo;
    GetParam().change(memo);
    const QString a = attrs(&memo);
    EXPECT_TRUE(a.contains(QString::fromUtf8(GetParam().written))) << a.toStdString();
}

// Traced: the < and > of the delimiters are written as &#60; and &#62;, and turning Underlines on
// writes the mode ulmUnderlinesAll with it. Setting font size 12 clears ParentFont, so the font is
// written, its size as Font.Height="-16". A list with one format or highlight is written as
// DisplayFormat. or Highlight. attributes.
INSTANTIATE_TEST_SUITE_P(Memo, MemoStoredRules, ::testing::Values(
    StoredCase{"GapX", [](TkvxMemoView &m) { m.SetGapX(3); }, " GapX=\"3\""},
    StoredCase{"GapY", [](TkvxMemoView &m) { m.SetGapY(0); }, " GapY=\"0\""},
    StoredCase{"LineSpacing", [](TkvxMemoView &m) { m.SetLineSpacing(1.5); }, " LineSpacing=\"1.5\""},
    StoredCase{"ParagraphGap", [](TkvxMemoView &m) { m.SetParagraphGap(4); }, " ParagraphGap=\"4\""},
    StoredCase{"CharSpacing", [](TkvxMemoView &m) { m.SetCharSpacing(0.5); }, " CharSpacing=\"0.5\""},
    StoredCase{"ExpressionDelimiters", [](TkvxMemoView &m) { m.SetExpressionDelimiters(QStringLiteral("<%,%>")); },
               " ExpressionDelimiters=\"&#60;%,%&#62;\""},
    StoredCase{"AllowExpressions", [](TkvxMemoView &m) { m.SetAllowExpressions(false); }, " AllowExpressions=\"False\""},
    StoredCase{"Clipped", [](TkvxMemoView &m) { m.SetClipped(false); }, " Clipped=\"False\""},
    StoredCase{"WordWrap", [](TkvxMemoView &m) { m.SetWordWrap(false); }, " WordWrap=\"False\""},
    StoredCase{"Wysiwyg", [](TkvxMemoView &m) { m.SetWysiwyg(false); }, " Wysiwyg=\"False\""},
    StoredCase{"HAlign", [](TkvxMemoView &m) { m.SetHAlign(haBlock); }, " HAlign=\"haBlock\""},
    StoredCase{"Rotation", [](TkvxMemoView &m) { m.SetRotation(-90); }, " Rotation=\"-90\""},
    StoredCase{"Underlines", [](TkvxMemoView &m) { m.SetUnderlines(true); },
               " Underlines=\"True\" UnderlinesTextMode=\"ulmUnderlinesAll\""},
    StoredCase{"StretchMode", [](TkvxMemoView &m) { m.SetStretchMode(smMaxHeight); }, " StretchMode=\"smMaxHeight\""},
    StoredCase{"Style", [](TkvxMemoView &m) { m.SetStyle(QStringLiteral("Big")); }, " Style=\"Big\""},
    StoredCase{"ParentFont", [](TkvxMemoView &m) { m.Font()->SetSize(12); }, " Font.Height=\"-16\""},
    StoredCase{"single format", [](TkvxMemoView &m) { m.DisplayFormat()->SetKind(fkNumeric); },
               " DisplayFormat.Kind=\"fkNumeric\""},
    StoredCase{"single highlight", [](TkvxMemoView &m) { m.Highlight()->SetCondition(QStringLiteral("<Value> > 0")); },
               " Highlight.Condition=\"&#60;Value&#62; &#62; 0\""}),
    [](const auto &info) {
        // Spaces are removed because gtest test names may hold none.
        QString name = QString::fromLatin1(info.param.what);
        name.remove(QLatin1Char(' '));
        return name.toStdString();
    });

TEST(MemoProperties, LegacyAndFillViewsAreNeverWritten)
{
    TkvxMemoView memo;
    // "#top" becomes an anchor hyperlink to top, and the brush style and colour land in the fill,
    // which is what gets written.
    memo.SetURL(QStringLiteral("#top"));
    memo.SetBrushStyle(bsCross);
    memo.SetColor(0xFF);
    const QString a = attrs(&memo);
    EXPECT_FALSE(a.contains(QLatin1String(" URL=")));
    EXPECT_FALSE(a.contains(QLatin1String(" BrushStyle=")));
    EXPECT_FALSE(a.contains(QLatin1String(" Color=")));
    EXPECT_TRUE(a.contains(QLatin1String(" Hyperlink.Kind=\"hkAnchor\" Hyperlink.Value=\"top\""))) << a.toStdString();
    EXPECT_TRUE(a.contains(QLatin1String(" Fill.BackColor=\"255\" Fill.Style=\"bsCross\""))) << a.toStdString();
}

TEST(MemoProperties, ColourWritesOnlyIntoABrushFill)
{
    TkvxMemoView memo;
    memo.SetColor(0xFF);
    EXPECT_EQ(kvxCast<TkvxBrushFill>(memo.Fill())->BackColor(), 0xFF);
    // On a gradient fill SetColor leaves the white and black ends as they are; switching back to a
    // brush fill starts again from clNone.
    memo.SetFillType(ftGradient);
    memo.SetColor(0xFF);
    auto *gradient = kvxCast<TkvxGradientFill>(memo.Fill());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->StartColor(), clWhite);
    EXPECT_EQ(gradient->EndColor(), clBlack);
    EXPECT_EQ(memo.Color(), 0x808080);   // the halfway colour
    memo.SetFillType(ftBrush);
    EXPECT_EQ(memo.Color(), clNone);
}

TEST(MemoProperties, PrintableIsThePrintMemberOfVisibility)
{
    TkvxMemoView memo;
    // Printable false removes only vsPrint from Visibility, which is written as the number 3 and
    // never as Printable.
    memo.SetPrintable(false);
    EXPECT_EQ(memo.Visibility(), (TkvxVisibilityTypes{vsPreview, vsExport}));
    const QString a = attrs(&memo);
    EXPECT_TRUE(a.contains(QLatin1String(" Visibility=\"3\""))) << a.toStdString();
    EXPECT_FALSE(a.contains(QLatin1String("Printable")));
    memo.SetPrintable(true);
    EXPECT_TRUE(memo.Visibility().Contains(vsPrint));
}

TEST(MemoProperties, LegacyUrlSetsTheHyperlink)
{
    struct Case { const char *url; TkvxHyperlinkKind kind; const char *value; };
    // A leading # makes an anchor and a leading @ a page number, each without its sign; anything
    // else is a URL.
    for (const Case c : {Case{"#top", hkAnchor, "top"}, Case{"@5", hkPageNumber, "5"}, Case{"x", hkURL, "x"}}) {
        TkvxMemoView memo;
        memo.SetURL(QLatin1String(c.url));
        EXPECT_EQ(memo.Hyperlink()->Kind, c.kind) << c.url;
        EXPECT_EQ(memo.Hyperlink()->Value, QLatin1String(c.value)) << c.url;
    }
    TkvxMemoView memo;
    memo.SetURL(QStringLiteral("@1"));
    memo.SetURL(QString());   // empty changes nothing
    EXPECT_EQ(memo.Hyperlink()->Kind, hkPageNumber);
}

TEST(MemoProperties, AttributesFollowTheDeclaredOrderWithTextLast)
{
    TkvxMemoView memo;
    memo.SetVisible(false);
    memo.SetCanShrink(true);
    memo.SetFirstParaBreak(true);
    memo.SetGapX(4);
    memo.SetHAlign(haRight);
    memo.SetWordWrap(false);
    memo.SetVAlign(vaCenter);
    memo.SetText(QStringLiteral("x"));
    const QString a = attrs(&memo);
    // Each name must be found after the previous one; a missing name gives -1 and fails the
    // comparison.
    qsizetype last = -1;
    for (const char *name : {" Visible=", " CanShrink=", " FirstParaBreak=", " GapX=", " HAlign=", " WordWrap=",
                             " VAlign=", " Text="}) {
        const qsizetype at = a.indexOf(QLatin1String(name));
        EXPECT_GT(at, last) << name << " in " << a.toStdString();
        last = at;
    }
    EXPECT_TRUE(a.endsWith(QLatin1String(" Text=\"x\"")));
}

TEST(MemoProperties, SystemTextPublishesItsSubsetOnly)
{
    const QStringList expected = {
        QStringLiteral("AutoWidth"), QStringLiteral("CharSpacing"), QStringLiteral("Color"),
        QStringLiteral("DisplayFormat"), QStringLiteral("Font"), QStringLiteral("Frame"), QStringLiteral("FillType"),
        QStringLiteral("Fill"), QStringLiteral("GapX"), QStringLiteral("GapY"), QStringLiteral("HAlign"),
        QStringLiteral("HideZeros"), QStringLiteral("Highlight"), QStringLiteral("Memo"), QStringLiteral("ParentFont"),
        QStringLiteral("Rotation"), QStringLiteral("RTLReading"), QStringLiteral("Style"),
        QStringLiteral("SuppressRepeated"), QStringLiteral("Duplicates"), QStringLiteral("VAlign"),
        QStringLiteral("WordWrap")};
    // The expected list is the system memo's own properties in declared order; the names in absent
    // are not published at all.
    EXPECT_EQ(ownNames(TkvxSysMemoView::StaticClassInfo(), TkvxStretcheable::StaticClassInfo()), expected);
    for (const char *absent : {"AllowExpressions", "Clipped", "ExpressionDelimiters", "Wysiwyg", "URL", "FlowTo"})
        EXPECT_EQ(TkvxSysMemoView::StaticClassInfo()->FindProp(QLatin1String(absent)), nullptr) << absent;
    // The stretch properties come from the stretchable base.
    EXPECT_NE(TkvxSysMemoView::StaticClassInfo()->FindProp(QStringLiteral("StretchMode")), nullptr);

    TkvxSysMemoView sys;
    sys.SetGapX(5);
    // Wysiwyg can still be set, but as an unpublished property it is not written.
    sys.SetWysiwyg(false);
    const QString a = attrs(&sys);
    EXPECT_TRUE(a.contains(QLatin1String(" GapX=\"5\"")));
    EXPECT_FALSE(a.contains(QLatin1String("Wysiwyg")));
}

TEST(MemoProperties, RotationKeepsItsSignAndReducesIntoOneTurn)
{
    struct Case { int set, stored, reduced; };
    // Traced: 450 and 765 drop whole turns and become 90 and 45; -450 becomes -90, which keeps its
    // sign as stored and reduces to 270 as -90 + 360.
    for (const Case c : {Case{450, 90, 90}, Case{-90, -90, 270}, Case{360, 0, 0}, Case{-450, -90, 270},
                         Case{765, 45, 45}, Case{-360, 0, 0}}) {
        TkvxMemoView memo;
        memo.SetRotation(c.set);
        EXPECT_EQ(memo.Rotation(), c.stored) << c.set;
        EXPECT_EQ(memo.ReducedAngle(), c.reduced) << c.set;
    }
}

TEST(MemoProperties, UnderlinesMapsOntoTheMode)
{
    struct Case { TkvxUnderlinesTextMode before; bool set; TkvxUnderlinesTextMode after; };
    // Turning underlines on keeps a mode already set and picks ulmUnderlinesAll only from ulmNone;
    // turning them off gives ulmNone.
    for (const Case c : {Case{ulmNone, true, ulmUnderlinesAll}, Case{ulmUnderlinesText, true, ulmUnderlinesText},
                         Case{ulmUnderlinesTextAndEmptyLines, false, ulmNone}, Case{ulmNone, false, ulmNone}}) {
        TkvxMemoView memo;
        memo.SetUnderlinesTextMode(c.before);
        memo.SetUnderlines(c.set);
        EXPECT_EQ(memo.UnderlinesTextMode(), c.after) << int(c.before) << " " << c.set;
        EXPECT_EQ(memo.Underlines(), c.after != ulmNone);
    }
}

TEST(MemoProperties, TextIsTheLinesJoinedWithCrLf)
{
    struct Case { const char *text; QStringList lines; const char *joined; };
    // Text splits at CR LF, LF or a lone CR, a trailing break leaves an empty last line, and Text
    // joins the lines again with CR LF, so two CR LF pairs make three empty lines.
    for (const Case &c : {Case{"", {}, ""},
                          Case{"A", {QStringLiteral("A")}, "A"},
                          Case{"A\r\nB\nC\rD", {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                QStringLiteral("D")}, "A\r\nB\r\nC\r\nD"},
                          Case{"A\r\n", {QStringLiteral("A"), QString()}, "A\r\n"},
                          Case{"\r\n\r\n", {QString(), QString(), QString()}, "\r\n\r\n"}}) {
        TkvxMemoView memo;
        memo.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(memo.Lines()->Lines(), c.lines) << c.text;
        EXPECT_EQ(memo.Text(), QString::fromLatin1(c.joined)) << c.text;
        EXPECT_EQ(memo.Memo(), memo.Lines());
    }
    TkvxMemoView memo;
    TkvxWideStrings lines({QStringLiteral("x"), QStringLiteral("y")});
    // SetLines copies the given lines into the memo's own list, so Memo() is not the passed
    // object.
    memo.SetLines(&lines);
    EXPECT_EQ(memo.Text(), QStringLiteral("x\r\ny"));
    EXPECT_NE(memo.Memo(), &lines);
}

TEST(MemoProperties, AnsiTextUsesTheFontCharacterSet)
{
    TkvxMemoView memo;
    memo.Font()->SetCharset(GB2312_CHARSET);
    // AnsiText encodes the text in the font's character set, and SetAnsiText decodes bytes in that
    // set.
    memo.SetText(QStringLiteral("中文"));
    EXPECT_EQ(memo.AnsiText(), QByteArray("\xD6\xD0\xCE\xC4"));

    memo.Font()->SetCharset(204);   // Cyrillic
    memo.SetAnsiText(QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2"));
    EXPECT_EQ(memo.Text(), QStringLiteral("Привет"));
    memo.SetText(QStringLiteral("П中"));
    EXPECT_EQ(memo.AnsiText(), QByteArray("\xCF?"));   // a missing character becomes "?"
}

TEST(MemoProperties, FirstFormatAndHighlightAreCreatedOnFirstRead)
{
    TkvxMemoView memo;
    // DisplayFormat and Highlight each create the first list entry on first read and return the
    // same one afterwards.
    TkvxFormat *format = memo.DisplayFormat();
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(memo.Formats()->Count(), 1);
    EXPECT_EQ(memo.DisplayFormat(), format);

    TkvxHighlight *highlight = memo.Highlight();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(memo.Highlights()->Count(), 1);
    EXPECT_EQ(highlight->UniqueIndex(), 1);
    // Created, but a blank condition is not worth writing.
    highlight->SetCondition(QStringLiteral("   "));
    EXPECT_FALSE(attrs(&memo).contains(QLatin1String("Highlight")));

    TkvxFormat given;
    given.SetKind(fkBoolean);
    given.SetFormatStr(QStringLiteral("No,Yes"));
    // SetDisplayFormat copies into the existing first format instead of taking the given object.
    memo.SetDisplayFormat(&given);
    EXPECT_EQ(memo.DisplayFormat(), format);
    EXPECT_EQ(format->FormatStr(), QStringLiteral("No,Yes"));
}

TEST(MemoProperties, ListsOfTwoAreNotWrittenAsSingleProperties)
{
    // With two entries, neither list is written through the single-entry DisplayFormat or
    // Highlight attributes.
    TkvxMemoView memo;
    memo.Highlights()->Add()->SetCondition(QStringLiteral("a"));
    memo.Highlights()->Add()->SetCondition(QStringLiteral("b"));
    memo.Formats()->Add()->SetKind(fkNumeric);
    memo.Formats()->Add()->SetKind(fkBoolean);
    const QString a = attrs(&memo);
    EXPECT_FALSE(a.contains(QLatin1String("Highlight.")));
    EXPECT_FALSE(a.contains(QLatin1String("DisplayFormat.")));
}

TEST(MemoProperties, DescriptionsAndBaseNames)
{
    struct Case { std::function<TkvxComponent *()> make; const char *key; const char *base; };
    // Each class must take its description from the resource under its key and report its base
    // name.
    for (const Case &c : {Case{[] { return new TkvxMemoView; }, "obText", "Memo"},
                          Case{[] { return new TkvxSysMemoView; }, "obSysText", "SysMemo"},
                          Case{[] { return new TkvxLineView; }, "obLine", "Line"},
                          Case{[] { return new TkvxShapeView; }, "obShape", "Shape"}}) {
        std::unique_ptr<TkvxComponent> obj(c.make());
        EXPECT_EQ(obj->GetDescription(), kvxResources().Get(QLatin1String(c.key))) << c.key;
        EXPECT_EQ(obj->BaseName(), QLatin1String(c.base));
    }
}

TEST(MemoProperties, GeneratedNamesUseTheBaseName)
{
    registerPrintItems();
    TReportWithBox r;
    auto *memo = new TkvxMemoView(r.Box);
    // CreateUniqueName builds on BaseName, numbering from 1 within the report.
    memo->CreateUniqueName();
    auto *sys = new TkvxSysMemoView(r.Box);
    sys->CreateUniqueName();
    EXPECT_EQ(memo->Name(), QStringLiteral("Memo1"));
    EXPECT_EQ(sys->Name(), QStringLiteral("SysMemo1"));
}

TEST(MemoProperties, FlowToIsForgottenWhenItsTargetGoes)
{
    TReportWithBox r;
    auto *memo = r.Add<TkvxMemoView>("Memo1");
    auto *next = r.Add<TkvxMemoView>("Memo2");
    memo->SetFlowTo(next);
    EXPECT_EQ(memo->FlowTo(), next);
    // Deleting the target clears the link without any call on the memo.
    delete next;
    EXPECT_EQ(memo->FlowTo(), nullptr);

    memo->SetFlowTo(memo);   // would never end
    EXPECT_EQ(memo->FlowTo(), nullptr);
}

TEST(MemoProperties, StretchableBasePublishesItsTwoProperties)
{
    // TkvxStretcheable adds exactly these two over TkvxView, in this order.
    EXPECT_EQ(ownNames(TkvxStretcheable::StaticClassInfo(), TkvxView::StaticClassInfo()),
              (QStringList{QStringLiteral("CanShrink"), QStringLiteral("StretchMode")}));
}

} // namespace
