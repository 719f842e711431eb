/*
 * Checks that TkvxXMLDocument and TkvxXMLWriter produce exact bytes: the fixed header, attribute
 * text, names, indentation and the lazy marker. Each table row builds a tree on the document root
 * and compares saveBytes output with the header plus the expected bytes. Other tests watch the
 * device itself: one records the size of each write to check that output is gathered into large
 * blocks, one fails after a hundred bytes to check that the error reaches the caller as
 * EKvxException.
 */
#include "format/kvxXML.h"
#include "tests/format/test_xml_support.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using kvxtest::kXmlHeader;

// Three levels: a report root with attribute text, a page with two props, and a memo whose text
// holds quotes and non-ASCII characters that must be encoded.
void fillTemplate(TkvxXMLItem *root)
{
    root->Name = u"TkvxReport"_qs;
    root->Text = uR"(Version="6.2")"_qs;
    TkvxXMLItem *page = root->Add(u"TkvxReportPage"_qs);
    page->SetProp(u"Name"_qs, u"Page1"_qs);
    page->SetProp(u"PaperWidth"_qs, u"80"_qs);
    page->Add(u"TkvxMemoView"_qs)->SetProp(u"Text"_qs, u"合计: \"5\""_qs);
}

// One writer row: build shapes the tree on the document root and autoIndent chooses indented
// output.
struct WriteCase
{
    const char *label;
    std::function<void(TkvxXMLItem *)> build;
    bool autoIndent;
    QByteArray expected;   // after the header line
};

void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.label; }

class XMLWriterTest : public testing::TestWithParam<WriteCase> {};

TEST_P(XMLWriterTest, WritesExactBytes)
{
    TkvxXMLDocument doc;
    doc.AutoIndent = GetParam().autoIndent;
    GetParam().build(doc.Root());
    // With AutoIndent the header line ends in CRLF; without it the root tag follows the header
    // directly.
    const QByteArray header = kXmlHeader + (GetParam().autoIndent ? "\r\n" : "");
    EXPECT_EQ(kvxtest::saveBytes(doc), header + GetParam().expected);
}

// Indentation is two spaces per level with CRLF after each tag; a leading space in Text is
// dropped, non-ASCII names come out as code page bytes while Text comes out as UTF-8, quotes
// become &#34;, and Unloadable adds ld="0" at the end of the tag text, where the reader removes it
// again.
INSTANTIATE_TEST_SUITE_P(Table, XMLWriterTest, testing::Values(
    WriteCase{ "empty element", [](TkvxXMLItem *r) { r->Name = u"A"_qs; }, false, "<A/>" },
    WriteCase{ "empty element indented", [](TkvxXMLItem *r) { r->Name = u"A"_qs; }, true, "<A/>\r\n" },
    WriteCase{ "attributes", [](TkvxXMLItem *r) { r->Name = u"A"_qs; r->Text = uR"(x="1" y="2")"_qs; }, false,
               R"(<A x="1" y="2"/>)" },
    WriteCase{ "text with leading space", [](TkvxXMLItem *r) { r->Name = u"A"_qs; r->Text = uR"( x="1")"_qs; }, false,
               R"(<A x="1"/>)" },
    WriteCase{ "template indented", fillTemplate, true,
               "<TkvxReport Version=\"6.2\">\r\n"
               "  <TkvxReportPage Name=\"Page1\" PaperWidth=\"80\">\r\n"
               "    <TkvxMemoView Text=\"\xE5\x90\x88\xE8\xAE\xA1: &#34;5&#34;\"/>\r\n"
               "  </TkvxReportPage>\r\n"
               "</TkvxReport>\r\n" },
    WriteCase{ "template on one line", fillTemplate, false,
               "<TkvxReport Version=\"6.2\">"
               "<TkvxReportPage Name=\"Page1\" PaperWidth=\"80\">"
               "<TkvxMemoView Text=\"\xE5\x90\x88\xE8\xAE\xA1: &#34;5&#34;\"/>"
               "</TkvxReportPage>"
               "</TkvxReport>" },
    WriteCase{ "name in single-byte code page",
               [](TkvxXMLItem *r) { r->Name = u"报表"_qs; r->Add(u"页"_qs); }, true,
               "<\xB1\xA8\xB1\xED>\r\n  <\xD2\xB3/>\r\n</\xB1\xA8\xB1\xED>\r\n" },
    WriteCase{ "lazy marker",
               [](TkvxXMLItem *r) {
                   r->Name = u"R"_qs;
                   TkvxXMLItem *p = r->Add(u"P"_qs);
                   p->Text = uR"(N="1")"_qs;
                   p->Unloadable = true;
                   p->Add(u"C"_qs);
                   r->Add(u"Q"_qs)->Unloadable = true;
               },
               true,
               "<R>\r\n  <P N=\"1\" ld=\"0\">\r\n    <C/>\r\n  </P>\r\n  <Q ld=\"0\"/>\r\n</R>\r\n" },
    WriteCase{ "text running past ASCII",
               [](TkvxXMLItem *r) { r->Name = u"A"_qs; r->Text = u"T=\"ab\u5408\u8ba1 \U0001D11Ex\""_qs; }, false,
               "<A T=\"ab\xE5\x90\x88\xE8\xAE\xA1 \xF0\x9D\x84\x9Ex\"/>" },
    WriteCase{ "three levels",
               [](TkvxXMLItem *r) { r->Name = u"A"_qs; r->Add(u"B"_qs)->Add(u"C"_qs)->Add(u"D"_qs); }, true,
               "<A>\r\n  <B>\r\n    <C>\r\n      <D/>\r\n    </C>\r\n  </B>\r\n</A>\r\n" }),
    kvxtest::caseName<testing::TestParamInfo<WriteCase>>);

TEST(XMLWriter, HeaderIsFixed)
{
    // Driven directly without AutoIndent, the writer must emit exactly these 54 bytes and then the
    // root with no line break between.
    EXPECT_EQ(kXmlHeader.size(), 54);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TkvxXMLWriter writer(&buffer);
        writer.WriteHeader();
        TkvxXMLItem item;
        item.Name = u"A"_qs;
        writer.WriteRootItem(&item);
    }
    EXPECT_EQ(buffer.data(), kXmlHeader + "<A/>");
}

TEST(XMLWriter, OneLineWithoutAutoIndent)
{
    TkvxXMLDocument doc;
    fillTemplate(doc.Root());
    for (int i = 0; i < 50; ++i)
        doc.Root()->Items(0)->Add(u"TkvxLineView"_qs)->SetProp(u"Text"_qs, u"line\r\nbreak"_qs);
    const QByteArray bytes = kvxtest::saveBytes(doc);
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_FALSE(bytes.contains('\r'));
}

// Records the size of every write the writer makes.
class WriteRecorder : public QBuffer
{
public:
    // Length of each writeData call, in call order.
    QList<qint64> writes;

protected:
    // Records the length, then writes through, so the data can still be compared with a normal
    // save.
    qint64 writeData(const char *data, qint64 length) override
    {
        writes.append(length);
        return QBuffer::writeData(data, length);
    }
};

TEST(XMLWriter, WritesInBlocksOfMoreThan4096Bytes)
{
    TkvxXMLDocument doc;
    doc.AutoIndent = true;
    doc.Root()->Name = u"R"_qs;
    for (int i = 0; i < 2000; ++i)
        doc.Root()->Add(u"Item"_qs)->SetProp(u"N"_qs, QString::number(i));

    WriteRecorder recorder;
    recorder.open(QIODevice::WriteOnly);
    doc.SaveToStream(&recorder);

    // 2000 items give output well beyond one block, so at least three writes are expected.
    ASSERT_GT(recorder.writes.size(), 2);
    // Every write but the last exceeds 4096 bytes, so the writer gathers output instead of writing
    // per tag; the last may be any remainder above zero.
    for (qsizetype i = 0; i + 1 < recorder.writes.size(); ++i)
        EXPECT_GT(recorder.writes[i], 4096) << "write " << i;
    EXPECT_GT(recorder.writes.last(), 0);
    EXPECT_EQ(recorder.data(), kvxtest::saveBytes(doc));
    EXPECT_TRUE(recorder.data().endsWith("  <Item N=\"1999\"/>\r\n</R>\r\n"));
}

// A device that accepts a few bytes and then fails, like a full disk.
class FailingDevice : public QIODevice
{
public:
    // Bytes still accepted; a write longer than this fails as a whole instead of partly.
    qint64 room = 100;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Returns -1 for a write longer than room, otherwise takes all of it and shrinks room.
    qint64 writeData(const char *, qint64 length) override
    {
        if (length > room)
            return -1;
        room -= length;
        return length;
    }
};

TEST(XMLWriter, WriteFailureIsRaised)
{
    TkvxXMLDocument doc;
    doc.Root()->Name = u"R"_qs;
    // A thousand tags need far more than the hundred bytes room allows, so some write must fail.
    for (int i = 0; i < 1000; ++i)
        doc.Root()->Add(u"Item"_qs);
    FailingDevice device;
    device.open(QIODevice::WriteOnly);
    // The failed device write must reach the caller as EKvxException instead of being ignored.
    EXPECT_THROW(doc.SaveToStream(&device), EKvxException);
}

} // namespace
