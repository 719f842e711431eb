// Where the reader stops in a broken file, and what a file that ends with
// elements still open leaves behind, in lines and columns as an editor shows them.

#include "format/kvxXML.h"
#include "tests/format/test_xml_support.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using kvxtest::kXmlHeader;

// A header naming gb2312, read as the old code-page format.
const QByteArray kOldHeader = QByteArrayLiteral(R"(<?xml version="1.0" encoding="gb2312"?>)");

// The bytes of a broken file, and the line and column, both counted from 1, where the reader must
// report the error.
struct PlaceCase
{
    const char *label;
    QByteArray bytes;
    int line;
    int column;
};

void PrintTo(const PlaceCase &c, std::ostream *os) { *os << c.label; }

class XMLErrorPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(XMLErrorPlaceTest, NamesLineAndColumn)
{
    TkvxXMLDocument doc;
    try {
        kvxtest::loadBytes(doc, GetParam().bytes);
        FAIL() << "no error raised";
    } catch (const TkvxInvalidXMLException &e) {
        EXPECT_EQ(e.Position().Line, GetParam().line);
        EXPECT_EQ(e.Position().Column, GetParam().column);
        // The message starts with the fixed text and ends with the place written as line:column.
        EXPECT_TRUE(e.Message().startsWith(u"Invalid file format ("_qs)) << e.Message().toStdString();
        // Without the string tables the place is the two numbers.
        EXPECT_TRUE(e.Message().endsWith(u"(%1:%2)"_qs.arg(GetParam().line).arg(GetParam().column)));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, XMLErrorPlaceTest, testing::Values(
    PlaceCase{ "end tag of another element, lines ended by CR LF",
               kXmlHeader + "\r\n<R>\r\n  <P a=\"1\">\r\n  </Q>\r\n</R>\r\n", 4, 3 },
    PlaceCase{ "lines ended by LF alone", kXmlHeader + "\n<R>\n<A></B>", 3, 4 },
    PlaceCase{ "a tab counts as one character", kXmlHeader + "\n\t<R <", 2, 5 },
    PlaceCase{ "Chinese text counts by characters, not bytes", kXmlHeader + "\r\n<R T=\"中文\" <", 2, 11 },
    PlaceCase{ "a character beyond 16 bits counts once", kXmlHeader + "\n<R T=\"\xF0\x9F\x98\x80\" <", 2, 10 },
    PlaceCase{ "old format text counts double-byte characters once",
               kOldHeader + "\r\n<R T=\"\xD6\xD0\xCE\xC4\" <", 2, 11 },
    PlaceCase{ "a byte-order mark does not count", "\xEF\xBB\xBF" + kXmlHeader + "<R <", 1, 58 },
    PlaceCase{ "cut inside a tag: the place after the last character",
               kXmlHeader + "\r\n<R>\r\n  <P a=\"", 3, 9 },
    PlaceCase{ "cut after a line break inside a tag", kXmlHeader + "\r\n<R\r\n", 3, 1 },
    PlaceCase{ "a tag spread over lines: where its end tag begins",
               kXmlHeader + "\r\n<R\r\n  a=\"1\">\r\n  <P\r\n  /></S>", 5, 5 }),
    kvxtest::caseName<testing::TestParamInfo<PlaceCase>>);

// A device that cannot be read again, as a pipe.
class OneWayBuffer : public QBuffer
{
public:
    explicit OneWayBuffer(const QByteArray &bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
    // Reporting the buffer as sequential stops the reader from seeking back to count lines, so the
    // error has no known place.
    bool isSequential() const override { return true; }
};

TEST(XMLErrorPlace, StreamThatCannotBeReadAgainGivesTheBareMessage)
{
    OneWayBuffer stream(kXmlHeader + "\r\n<R>\r\n</Q>");
    TkvxXMLDocument doc;
    try {
        doc.LoadFromStream(&stream);
        FAIL() << "no error raised";
    } catch (const TkvxInvalidXMLException &e) {
        EXPECT_FALSE(e.Position().Known());
        EXPECT_EQ(e.Message(), u"Invalid file format"_qs);
    }
}

TEST(XMLErrorPlace, LinesCountFromWhereTheDocumentStartsInTheStream)
{
    QBuffer stream;
    stream.setData("something before\r\n" + kXmlHeader + "\r\n<R></Q>");
    stream.open(QIODevice::ReadOnly);
    stream.seek(18);
    TkvxXMLDocument doc;
    try {
        doc.LoadFromStream(&stream);
        FAIL() << "no error raised";
    } catch (const TkvxInvalidXMLException &e) {
        EXPECT_EQ(e.Position().Line, 2);
        EXPECT_EQ(e.Position().Column, 4);
    }
}

// A file that ends with elements still open. It gives the tree loaded so far, the innermost open
// element and its Name attribute, and the place where the file ends; zeros mean there was no cut.
struct CutCase
{
    const char *label;
    QByteArray bytes;
    QString tree;
    const char *element;   // empty: the file is complete
    const char *name;
    int line;
    int column;
};

void PrintTo(const CutCase &c, std::ostream *os) { *os << c.label; }

class XMLCutOffTest : public testing::TestWithParam<CutCase> {};

TEST_P(XMLCutOffTest, LoadsAsFarAsItGoesAndNotesTheOpenElement)
{
    const CutCase &c = GetParam();
    // Whole and partial loading must note the same cut.
    for (const bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "partial" : "whole");
        TkvxXMLDocument doc;
        kvxtest::loadBytes(doc, c.bytes, partial);
        EXPECT_EQ(kvxtest::dumpItem(doc.Root()), c.tree);
        EXPECT_EQ(doc.CutOff.Element, QString::fromUtf8(c.element));
        EXPECT_EQ(doc.CutOff.ElementName, QString::fromUtf8(c.name));
        // A cut is reported exactly when an open element is named.
        EXPECT_EQ(doc.CutOff.Happened(), *c.element != 0);
        EXPECT_EQ(doc.CutOff.At.Line, c.line);
        EXPECT_EQ(doc.CutOff.At.Column, c.column);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, XMLCutOffTest, testing::Values(
    CutCase{ "complete", kXmlHeader + "\r\n<A>\r\n  <B/>\r\n</A>\r\n", u"A(B)"_qs, "", "", 0, 0 },
    CutCase{ "only the header", kXmlHeader + "\r\n", QString(), "", "", 0, 0 },
    CutCase{ "content after the root is no cut", kXmlHeader + "<A/><B>", u"A"_qs, "", "", 0, 0 },
    CutCase{ "ends right after an empty child", kXmlHeader + "<A><B/>", u"A(B)"_qs, "A", "", 1, 62 },
    CutCase{ "the innermost open element is named",
             kXmlHeader + "\r\n<A Name=\"a1\">\r\n  <B Name=\"b1\">\r\n    <C/>\r\n",
             u"A[Name=\"a1\"](B[Name=\"b1\"](C))"_qs, "B", "b1", 5, 1 },
    CutCase{ "a closed child and an open parent",
             kXmlHeader + "\r\n<A>\r\n  <B Name=\"b1\">\r\n  </B>\r\n  中文",
             u"A(B[Name=\"b1\"])"_qs, "A", "", 5, 5 }),
    kvxtest::caseName<testing::TestParamInfo<CutCase>>);

TEST(XMLCutOff, ALaterCompleteLoadForgetsTheCut)
{
    TkvxXMLDocument doc;
    kvxtest::loadBytes(doc, kXmlHeader + "<A><B/>");
    ASSERT_TRUE(doc.CutOff.Happened());
    // A complete load clears the cut noted by the earlier one.
    kvxtest::loadBytes(doc, kXmlHeader + "<A><B/></A>");
    EXPECT_FALSE(doc.CutOff.Happened());
}

} // namespace
