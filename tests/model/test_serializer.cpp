/*
 * Checks the XML serializer in both directions. It writes one object's properties as attribute
 * text and reads attribute text back, converting each value by its kind and collecting errors.
 * Whole reports are saved and reloaded with their nesting and cross-references intact. The file
 * also covers how floats are turned into text and back, and the hex encoding of named binary data.
 * The fixture registers the test classes before every test, so loading can build TTestBox,
 * TTestObject and TTestMemo from element names.
 */
#include "testObjects.h"
#include "format/kvxMessages.h"

#include "resources/kvxRes.h"
#include "model/values/kvxFloatText.h"
#include "model/tree/kvxPropData.h"
#include "format/kvxXML.h"
#include "model/files/kvxXMLSerializer.h"
#include "model/objects/kvxPicture.h"
#include "model/report/kvxReport.h"
#include "model/files/kvxStreamBytes.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

struct Serializer : ::testing::Test {
    void SetUp() override { registerTestClasses(); }

    // Returns the attribute text that a fresh serializer produces for one object; as the expected
    // strings show, each attribute begins with a space.
    static QString attrs(TkvxPersistent *obj)
    {
        TkvxXMLSerializer s;
        return s.ObjToXML(obj);
    }

    // Reads a whole document into a fresh report; returns the serializer's errors.
    static QStringList load(TkvxReport &report, const QByteArray &xml)
    {
        // Errors from an earlier load are cleared first, so the list holds only this load's
        // messages; kvxLoadFromBytes reports through report.Errors() rather than by its result.
        report.Errors().Clear();
        kvxLoadFromBytes(&report, xml);
        return report.Errors().List();
    }
};

// The expected string pins both the set and the order of attributes. Float properties (Left, Top,
// Width, Height, Amount) appear even at zero, and Extra, Lines.Text, Border.Typ and Text appear
// even when empty. Text comes last.
TEST_F(Serializer, FreshObjectWritesOnlyWhatDiffersAndEveryFloat)
{
    TTestObject obj;
    EXPECT_EQ(attrs(&obj), QStringLiteral(" AllowVectorExport=\"True\" Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\""
                                          " NoDefault=\"0\" Amount=\"0\" Extra=\"\" Lines.Text=\"\" Border.Typ=\"0\""
                                          " Text=\"\""));
}

TEST_F(Serializer, ValuesOfEveryKind)
{
    TTestObject obj;
    // The arguments are left, top, width and height in that order, as the later Left="1.5" and
    // Width="94.5" checks show.
    obj.SetBounds(1.5, 2, 94.5, 10);
    obj.FlagOn = false;
    obj.Flag = true;
    obj.Count = -7;
    obj.Caption = QStringLiteral("a \"quoted\" <b> & c");
    obj.Kind = tkThird;
    // A set of all four sides is written as its bit mask, 15.
    obj.Sides = {ftLeft, ftRight, ftTop, ftBottom};
    obj.Shade = clWindowText;
    obj.SetVisible(false);
    obj.Lines()->SetLines({QStringLiteral("x"), QStringLiteral("y")});
    // CR and LF are written as the character references &#13;&#10;, so the line break stays inside
    // one attribute value; Lines' joined text is treated the same way.
    obj.SetText(QStringLiteral("A\r\nB"));
    const QString a = attrs(&obj);
    // Quotes, angle brackets and the ampersand become numeric character references, not named
    // entities.
    for (const char *expected : {" Left=\"1.5\"", " Width=\"94.5\"", " Visible=\"False\"", " Flag=\"True\"",
                                 " FlagOn=\"False\"", " Count=\"-7\"",
                                 " Caption=\"a &#34;quoted&#34; &#60;b&#62; &#38; c\"", " Kind=\"tkThird\"",
                                 " Sides=\"15\"", " Shade=\"-16777208\"", " Lines.Text=\"x&#13;&#10;y\"",
                                 " Text=\"A&#13;&#10;B\""})
        EXPECT_TRUE(a.contains(QString::fromUtf8(expected))) << expected << "\n in " << a.toStdString();
    // Text stays the last attribute even when every other kind of property is set.
    EXPECT_TRUE(a.endsWith(QStringLiteral(" Text=\"A&#13;&#10;B\"")));
}

TEST_F(Serializer, FontIsWrittenWholeWhenNotTakenFromTheParent)
{
    TTestObject obj;
    TkvxFont f;
    f.SetName(QStringLiteral("宋体"));
    f.SetHeight(-12);
    f.SetStyle({fsBold});
    // Once a font is set on the object, all five Font.* values are written, including Charset and
    // Color, which were not changed here. ParentFont="False" follows them, and fsBold alone is
    // written as Style 1.
    obj.SetFont(&f);
    EXPECT_TRUE(attrs(&obj).contains(QStringLiteral(
        " Font.Charset=\"1\" Font.Color=\"-16777208\" Font.Height=\"-12\" Font.Name=\"宋体\" Font.Style=\"1\" ParentFont=\"False\"")))
        << attrs(&obj).toStdString();
}

TEST_F(Serializer, FrameLinesAreWrittenOnlyWhereTheyDiffer)
{
    TTestObject obj;
    obj.Border()->SetWidth(2);
    // Changing the frame width adds Border.Width right after Border.Typ="0". The match ending at "
    // Text" proves nothing else comes between them.
    EXPECT_TRUE(attrs(&obj).contains(QStringLiteral(" Border.Typ=\"0\" Border.Width=\"2\" Text")));
    // Only the top line, whose width of 3 now differs from the frame's 2, gets its own attribute;
    // lines that match the frame are not written.
    obj.Border()->TopLine()->SetWidth(3);
    EXPECT_TRUE(attrs(&obj).contains(QStringLiteral(" Border.Width=\"2\" Border.TopLine.Width=\"3\" Text")))
        << attrs(&obj).toStdString();
}

TEST_F(Serializer, ReadingConvertsByKind)
{
    TTestObject obj;
    TkvxXMLSerializer s;
    // Several conversions happen in one read. Style 3 sets bold and italic; Kind 2 gives tkThird,
    // so ordinals count from 0; Amount takes a comma; Width tolerates spaces; Sides 255 keeps only
    // the four side bits, giving 15. Unknown and Bogus.Width are skipped without any error.
    s.XMLToObj(QStringLiteral("Font.Style=\"3\" Kind=\"2\" Count=\"12\" Amount=\"1,25\" Width=\" 4 . 5 \""
                              " Caption=\"&#60;x&#62;\" Flag=\"True\" Lines.Text=\"a&#13;&#10;b\" Sides=\"255\""
                              " Border.TopLine.Width=\"5\" Text=\"p&#13;&#10;q\" Unknown=\"1\" Bogus.Width=\"9\""),
              &obj);
    EXPECT_TRUE(s.Errors.IsEmpty()) << s.Errors.Text().toStdString();
    EXPECT_EQ(obj.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(obj.Kind, tkThird);
    EXPECT_EQ(obj.Count, 12);
    EXPECT_DOUBLE_EQ(obj.Amount, 1.25);
    EXPECT_DOUBLE_EQ(obj.Width(), 4.5);
    EXPECT_EQ(obj.Caption, QStringLiteral("<x>"));
    EXPECT_TRUE(obj.Flag);
    EXPECT_EQ(obj.Lines()->Lines(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(obj.Sides.Bits(), 15u);
    EXPECT_DOUBLE_EQ(obj.Border()->TopLine()->Width(), 5);
    EXPECT_EQ(obj.Text(), QStringLiteral("p\r\nq"));
    // Reading a Font.* attribute clears ParentFont, just as SetFont does.
    EXPECT_FALSE(obj.ParentFont());

    TTestObject byName;
    // Enumerations are also read by their name.
    s.XMLToObj(QStringLiteral("Kind=\"tkThird\""), &byName);
    EXPECT_EQ(byName.Kind, tkThird);
}

TEST_F(Serializer, BadValuesAreReportedOnceAndChangeNothing)
{
    TTestObject obj;
    obj.Count = 5;
    obj.Kind = tkSecond;
    TkvxXMLSerializer s;
    // There are six bad attributes but only five errors are expected. The repeated Count="1x" is
    // reported once; Kind 7, Amount, tkBogus and Flag="yes" each add one. Bad values leave the
    // fields unchanged.
    s.XMLToObj(QStringLiteral("Count=\"1x\" Kind=\"7\" Amount=\"abc\" Count=\"1x\" Kind=\"tkBogus\" Flag=\"yes\""
                              " Left=\"3\""),
              &obj);
    EXPECT_EQ(obj.Count, 5);
    EXPECT_EQ(obj.Kind, tkSecond);
    // "yes" is not accepted as a boolean, so Flag keeps its default false.
    EXPECT_FALSE(obj.Flag);
    EXPECT_DOUBLE_EQ(obj.Left(), 3);   // reading goes on after an error
    EXPECT_EQ(s.Errors.Count(), 5) << s.Errors.Text().toStdString();
}

TEST_F(Serializer, ShortFormsOfThePreparedReportStore)
{
    TTestObject obj;
    TkvxXMLSerializer s;
    // The single letters l, t, w, h and x are read as Left, Top, Width, Height and Text.
    s.XMLToObj(QStringLiteral("l=\"1\" t=\"2\" w=\"3\" h=\"4\" x=\"text\""), &obj);
    EXPECT_DOUBLE_EQ(obj.Left(), 1);
    EXPECT_DOUBLE_EQ(obj.Top(), 2);
    EXPECT_DOUBLE_EQ(obj.Width(), 3);
    EXPECT_DOUBLE_EQ(obj.Height(), 4);
    EXPECT_EQ(obj.Text(), QStringLiteral("text"));
}

TEST_F(Serializer, MalformedAttributeTextEndsQuietly)
{
    TTestObject obj;
    TkvxXMLSerializer s;
    // Each broken fragment is read in turn without throwing. The last fragment's complete
    // Count="4" is applied before the dangling Amount ends the read.
    for (const char *text : {"Count", "Count=", "Count=\"3", "=\"1\"", "  ", "Count=\"4\" Amount"}) {
        s.XMLToObj(QString::fromLatin1(text), &obj);
    }
    EXPECT_EQ(obj.Count, 4);
}

TEST_F(Serializer, DocumentRoundTripKeepsTreeAndReferences)
{
    TkvxReport report;
    // Loading a report adds a data page, so the original gets one too; without it the
    // byte-for-byte comparison at the end would fail.
    report.CheckDataPage();   // loading adds one
    auto *box = new TTestBox(&report);
    box->SetName(QStringLiteral("Box1"));
    auto *a = new TTestObject(box);
    a->SetName(QStringLiteral("Obj1"));
    auto *later = new TTestMemo(box);
    later->SetName(QStringLiteral("Memo1"));
    // The link points forward, so reading can only resolve it after Memo1 has been created.
    a->SetLink(later);   // refers to an object written after it
    a->Caption = QStringLiteral("中文 & more");

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    report.SaveToStream(&buffer);
    const QByteArray xml = buffer.data();
    // The expected output starts with the XML declaration and CR LF, and each nesting level adds
    // two spaces of indentation.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n<TkvxReport "));
    EXPECT_TRUE(xml.contains("\r\n  <TTestBox Name=\"Box1\""));
    EXPECT_TRUE(xml.contains("\r\n    <TTestObject Name=\"Obj1\""));
    EXPECT_TRUE(xml.contains(" Link=\"Memo1\""));

    TkvxReport copy;
    EXPECT_TRUE(load(copy, xml).isEmpty());
    auto *obj = kvxCast<TTestObject>(copy.FindObject(QStringLiteral("Obj1")));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->Link(), copy.FindObject(QStringLiteral("Memo1")));
    EXPECT_EQ(obj->Caption, QStringLiteral("中文 & more"));
    EXPECT_EQ(obj->Parent()->Name(), QStringLiteral("Box1"));

    QBuffer again;
    again.open(QIODevice::ReadWrite);
    copy.SaveToStream(&again);
    // Saving the reloaded copy must reproduce the same bytes, so neither order nor values changed
    // on the way.
    EXPECT_EQ(again.data(), xml);
}

TEST_F(Serializer, UnknownClassesAreSkippedWithTheirChildren)
{
    TkvxReport report;
    // TNoSuchThing appears twice but gives one error, made of the xrCantFindClass text plus the
    // class name. Its child Memo1 is skipped with it, while the later sibling Memo2 is still read.
    const QStringList errors = load(report, QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
        "<TkvxReport>\r\n"
        "  <TTestBox Name=\"Box1\">\r\n"
        "    <TNoSuchThing Name=\"X1\"><TTestMemo Name=\"Memo1\"/></TNoSuchThing>\r\n"
        "    <TTestMemo Name=\"Memo2\" Left=\"7\"/>\r\n"
        "    <TNoSuchThing Name=\"X2\"/>\r\n"
        "  </TTestBox>\r\n"
        "</TkvxReport>\r\n"));
    EXPECT_EQ(errors, QStringList{kvxResources().Get(QStringLiteral("xrCantFindClass")) + QStringLiteral(" TNoSuchThing")});
    EXPECT_EQ(report.FindObject(QStringLiteral("Memo1")), nullptr);
    ASSERT_NE(report.FindObject(QStringLiteral("Memo2")), nullptr);
    EXPECT_DOUBLE_EQ(report.FindObject(QStringLiteral("Memo2"))->Left(), 7);
}

TEST_F(Serializer, UnresolvedReferencesStayEmptyWithoutAMessage)
{
    TkvxReport report;
    // A link to a name that is never found stays null and adds no message.
    const QStringList errors = load(report, QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>"
        "<TkvxReport><TTestObject Name=\"Obj1\" Link=\"Nowhere\"/></TkvxReport>"));
    EXPECT_TRUE(errors.isEmpty());
    auto *obj = kvxCast<TTestObject>(report.FindObject(QStringLiteral("Obj1")));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->Link(), nullptr);
}

// Bad input is handled in two ways. LoadFromStream on a component throws TkvxInvalidXMLException,
// while a load through a report records the format message with the line and column where parsing
// stopped.
TEST_F(Serializer, MalformedDocumentRaisesTheFormatError)
{
    TTestBox box;
    QBuffer buffer;
    buffer.setData("this is not xml");
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(box.LoadFromStream(&buffer), TkvxInvalidXMLException);
    TkvxReport report;
    // The end tag </b> begins in column 37.
    EXPECT_EQ(load(report, QByteArrayLiteral("<?xml version=\"1.0\"?><TkvxReport><a></b></TkvxReport>")),
              QStringList{(kvxMessage("xrInvalidFormat", "Invalid file format") + u' ') + kvxXMLPositionText({1, 37})});
}

// One row of the float table: a value and the exact text expected for it.
struct FloatCase {
    double value;
    const char *text;
};

class FloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, ShortestFormWithFifteenDigits)
{
    EXPECT_EQ(kvxFloatToStr(GetParam().value), QString::fromLatin1(GetParam().text));
    double back = 0;
    ASSERT_TRUE(kvxStrToFloat(QString::fromLatin1(GetParam().text), &back));
    // The tolerance is relative, so for 0 it is zero and "0" must read back exactly.
    EXPECT_NEAR(back, GetParam().value, std::abs(GetParam().value) * 1e-14);
}

// Text keeps at most 15 significant digits and drops trailing zeros. Values below 0.00001 and from
// 1E15 up use E notation. For example, 1/3 gives 0.333333333333333, 999999999999999.9 rounds up to
// 1E15, and 0.1 + 0.2 and -0.0 print as 0.3 and 0.
INSTANTIATE_TEST_SUITE_P(Table, FloatText, ::testing::Values(
    FloatCase{0, "0"}, FloatCase{10, "10"}, FloatCase{94.5, "94.5"}, FloatCase{-2.5, "-2.5"},
    FloatCase{0.1, "0.1"}, FloatCase{37.7953, "37.7953"}, FloatCase{1.0 / 3, "0.333333333333333"},
    FloatCase{302.36, "302.36"}, FloatCase{0.00001, "0.00001"}, FloatCase{0.0000099, "9.9E-6"},
    FloatCase{123456789012345.0, "123456789012345"}, FloatCase{1e15, "1E15"}, FloatCase{2.5e20, "2.5E20"},
    FloatCase{39069.93838649306, "39069.9383864931"}, FloatCase{-0.0, "0"}, FloatCase{0.1 + 0.2, "0.3"},
    FloatCase{12.000000000000002, "12"}, FloatCase{999999999999999.9, "1E15"}, FloatCase{-1.5e-7, "-1.5E-7"},
    FloatCase{-0.000123456, "-0.000123456"}, FloatCase{0.00001234, "0.00001234"},
    FloatCase{4503599627370495.5, "4.5035996273705E15"}, FloatCase{1.2345678901234568e-300, "1.23456789012346E-300"},
    FloatCase{1.2345678901234567e200, "1.23456789012346E200"}, FloatCase{5e-324, "4.94065645841247E-324"}));

// Decimals m / 10^k as positions and sizes hold them: the text is m's digits
// with the separator put in, whatever way the value is reached.
TEST(FloatTextDecimals, DigitsOfTheDecimalWithTheSeparatorPutIn)
{
    // A fixed seed makes the sampled values the same on every run.
    QRandomGenerator random(20261213);
    for (int k = 1; k <= 7; ++k) {
        for (int i = 0; i < 400; ++i) {
            // m stays under about 7.6e9, at most ten digits, well within the 15 significant digits
            // kept.
            qint64 m = qint64(random.bounded(1, 1 << 30)) * (k > 3 ? 1 : 7);
            // A trailing zero would be dropped from the output; for m = 120 and k = 2 the text
            // would be "1,2", not "1,20". Adding one keeps exactly k decimals.
            if (m % 10 == 0)
                ++m;
            QString digits = QString::number(m);
            // Padding ensures at least one digit before the separator: m = 5 with k = 3 becomes
            // "0005", giving "0,005".
            while (digits.size() <= k)
                digits.prepend(QLatin1Char('0'));
            const QString text = digits.left(digits.size() - k) + QLatin1Char(',') + digits.right(k);
            const double value = double(m) / std::pow(10.0, k);
            // Values outside the plain-notation range would be printed in E notation, so they are
            // skipped.
            if (value < 0.00001 || value >= 1e15)
                continue;
            // ASSERT stops at the first mismatch and reports the m and k that produced it.
            ASSERT_EQ(kvxFloatToStr(value, QLatin1Char(',')), text) << m << " / 10^" << k;
            ASSERT_EQ(kvxFloatToStr(-value, QLatin1Char(',')), QLatin1Char('-') + text);
        }
    }
    // Reached by arithmetic rather than by reading the decimal.
    EXPECT_EQ(kvxFloatToStr(0.7 * 3), QStringLiteral("2.1"));
    EXPECT_EQ(kvxFloatToStr(1.1 + 2.2), QStringLiteral("3.3"));
    // 100.0 / 3 * 3 lands next to 100 rather than on it, and rounding to 15 digits hides that.
    EXPECT_EQ(kvxFloatToStr(100.0 / 3 * 3 + 0.25), QStringLiteral("100.25"));
}

TEST(FloatTextReading, SeparatorsAndSpaces)
{
    double v = 0;
    // Reading accepts a comma as the separator and ignores spaces, even inside the number; empty
    // text fails.
    EXPECT_TRUE(kvxStrToFloat(QStringLiteral("1,5"), &v));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_TRUE(kvxStrToFloat(QStringLiteral(" -2 .25 "), &v));
    EXPECT_DOUBLE_EQ(v, -2.25);
    EXPECT_FALSE(kvxStrToFloat(QStringLiteral("abc"), &v));
    EXPECT_FALSE(kvxStrToFloat(QString(), &v));
    EXPECT_EQ(kvxFloatToStr(1.5, QLatin1Char(',')), QStringLiteral("1,5"));
}

TEST(PropData, RoundTripAndTruncation)
{
    const QList<TkvxBinaryDatum> data{{QStringLiteral("Data"), QByteArray("\x00\x01\xFF", 3)},
                                      {QStringLiteral("More"), QByteArray()}};
    // The expected hex pins the exact encoding of both data, including the empty second one.
    const QString hex = kvxEncodePropData(data);
    EXPECT_EQ(hex, QStringLiteral("04446174610A0300000000" "01FF" "044D6F72650A00000000"));
    const QList<TkvxBinaryDatum> back = kvxDecodePropData(hex);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back.at(0).Bytes, data.at(0).Bytes);
    // A datum whose length runs past the end is dropped; the ones before it stay.
    EXPECT_EQ(kvxDecodePropData(hex.left(hex.size() - 4)).size(), 1);
    // A datum whose length overruns the text gives an empty list, as nothing complete precedes it.
    EXPECT_TRUE(kvxDecodePropData(QStringLiteral("04446174610AFFFFFFFF00")).isEmpty());
}

TEST(PropData, EmptyPictureWritesAnEmptyClassName)
{
    TkvxPicture picture;
    // Even an empty picture yields one Data datum with a fixed encoding.
    EXPECT_EQ(kvxEncodePropData(picture.DefineBinaryData()), QStringLiteral("04446174610A0100000000"));
    QByteArray png;
    {
        // The inner block closes the buffer before png is used.
        QImage img(3, 2, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
    }
    picture.SetGraphic(gkPNG, png);
    TkvxPicture back;
    // Each decoded datum is fed back through ReadBinaryDatum, which rebuilds kind, bytes and the 3
    // by 2 size.
    for (const TkvxBinaryDatum &d : kvxDecodePropData(kvxEncodePropData(picture.DefineBinaryData())))
        back.ReadBinaryDatum(d.Name, d.Bytes);
    EXPECT_EQ(back.Kind(), gkPNG);
    EXPECT_EQ(back.Bytes(), png);
    EXPECT_EQ(back.Size(), QSize(3, 2));
}

TEST(PropData, UnknownImageClassesAreKeptAsRead)
{
    QByteArray datum;
    // The datum is built by hand: a length byte of 9, the nine-letter class name, then image
    // bytes. An unknown class gives no graphic, but the same bytes are written back out.
    datum.append(char(9));
    datum.append("TGifImage");
    datum.append("GIF89a....");
    TkvxPicture picture;
    picture.ReadBinaryDatum(QStringLiteral("Data"), datum);
    EXPECT_FALSE(picture.HasGraphic());
    EXPECT_EQ(picture.DefineBinaryData().at(0).Bytes, datum);
}

} // namespace
