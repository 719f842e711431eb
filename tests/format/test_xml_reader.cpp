/*
 * Checks that the XML reader turns bytes into the item tree of TkvxXMLDocument, and that it
 * refuses broken input with TkvxInvalidXMLException at an exact line and column. Table rows feed
 * byte strings through kvxtest::loadBytes and compare a compact dumpItem picture of the tree and
 * the OldVersion flag, while hostile rows compare the error position. Custom devices check that an
 * endless stream stops at the tag size limit and that the tree does not depend on how many bytes
 * each read returns. Lower-level tests drive TkvxXMLReader directly to see where it leaves the
 * stream and how the header sets OldFormat.
 */
#include "format/kvxXML.h"
#include "format/kvxXMLLimits.h"
#include "tests/format/test_xml_support.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using kvxtest::dumpItem;
using kvxtest::kXmlHeader;

// A header naming the gb2312 encoding; rows starting with it expect OldVersion to be set and names
// and attribute text to be read in the code page instead of UTF-8.
const QByteArray kOldHeader = QByteArrayLiteral(R"(<?xml version="1.0" encoding="gb2312"?>)");

// One row of the load table: the input bytes, the dumpItem picture of the tree they must give, and
// the OldVersion value expected afterwards.
struct LoadCase
{
    const char *label;
    QByteArray bytes;
    QString tree;
    bool oldVersion = false;
};

// Lets gtest name a failing row by its label instead of printing its raw bytes.
void PrintTo(const LoadCase &c, std::ostream *os) { *os << c.label; }

class XMLLoadTest : public testing::TestWithParam<LoadCase> {};

// Each row loads into a fresh document, so nothing carries over between rows.
TEST_P(XMLLoadTest, ReadsTree)
{
    TkvxXMLDocument doc;
    kvxtest::loadBytes(doc, GetParam().bytes);
    EXPECT_EQ(dumpItem(doc.Root()), GetParam().tree);
    EXPECT_EQ(doc.OldVersion, GetParam().oldVersion);
}

// Builds the header followed by depth nested a elements, all closed; nested(2) gives the header
// then <a><a></a></a>, so each level adds three bytes before the middle and four after.
QByteArray nested(int depth)
{
    QByteArray bytes = kXmlHeader;
    for (int i = 0; i < depth; ++i)
        bytes += "<a>";
    for (int i = 0; i < depth; ++i)
        bytes += "</a>";
    return bytes;
}

// The pictures record exactly what text the reader keeps: a space before /> stays in the text
// (B[x="1" ]), spaces before a plain > are dropped but a line break there stays, and a name runs
// to the first space, so A/ and B// are names. End tags match case-insensitively, a stream ending
// with elements still open keeps what was read, and anything after the root is ignored. A ld="0"
// marker is removed only when a space or the tag end follows it, and of several only the last;
// three dashes before > do not close a comment, five do.
INSTANTIATE_TEST_SUITE_P(Table, XMLLoadTest, testing::Values(
    LoadCase{ "written layout", kXmlHeader + "\r\n<R a=\"1\">\r\n  <P/>\r\n  <Q b=\"2\"/>\r\n</R>\r\n", uR"(R[a="1"](P,Q[b="2"]))"_qs },
    LoadCase{ "one line", kXmlHeader + R"(<R><P x="1"><C/></P></R>)", uR"(R(P[x="1"](C)))"_qs },
    LoadCase{ "byte order mark and comment before header",
              "\xEF\xBB\xBF<!-- saved by hand -->\r\n" + kXmlHeader + "<R/>", u"R"_qs },
    LoadCase{ "comment not ended by three dashes",
              kXmlHeader + "<R><!-- a ---><X/> --><Y/></R>", u"R(Y)"_qs },
    LoadCase{ "comment with angle brackets", kXmlHeader + "<R><!-- <X/> a > b --><Y/></R>", u"R(Y)"_qs },
    LoadCase{ "empty comment", kXmlHeader + "<R><!----><Y/></R>", u"R(Y)"_qs },
    LoadCase{ "comment ended after five dashes", kXmlHeader + "<R><!-- x -----><Y/></R>", u"R(Y)"_qs },
    LoadCase{ "text between tags ignored", kXmlHeader + "<R>hello<A/>world</R>", u"R(A)"_qs },
    LoadCase{ "end tag in other case", kXmlHeader + "<Report><Page></PAGE></report>", u"Report(Page)"_qs },
    LoadCase{ "space before slash", kXmlHeader + R"(<R><A /><B x="1" /></R>)", uR"(R(A,B[x="1" ]))"_qs },
    LoadCase{ "slash after a name that attributes follow", kXmlHeader + R"(<R><A/ x="1"/><B// y="2"></B//></R>)",
              uR"(R(A/[x="1"],B//[y="2"]))"_qs },
    LoadCase{ "trailing space in tag", kXmlHeader + R"(<R x="1" ></R>)", uR"(R[x="1"])"_qs },
    LoadCase{ "several spaces after the name", kXmlHeader + R"(<R   x="1"><A    /></R>)", uR"(R[x="1"](A))"_qs },
    LoadCase{ "several trailing spaces in tag", kXmlHeader + "<R x=\"1\"\r\n   ><A y=\"2\"  /></R>",
              u"R[x=\"1\"\r\n](A[y=\"2\"  ])"_qs },
    LoadCase{ "truncated after empty child", kXmlHeader + "<A><B/>", u"A(B)"_qs },
    LoadCase{ "truncated between tags", kXmlHeader + "<A><B><C/>\r\n", u"A(B(C))"_qs },
    LoadCase{ "only header", kXmlHeader, QString() },
    LoadCase{ "content after root ignored", kXmlHeader + "<A/><B/>", u"A"_qs },
    LoadCase{ "utf-8 attribute text", kXmlHeader + "<R Text=\"\xE4\xB8\xAD\"/>", u"R[Text=\"中\"]"_qs },
    LoadCase{ "old format text in code page",
              kOldHeader + "<R Text=\"\xD6\xD0\xCE\xC4\"/>", u"R[Text=\"中文\"]"_qs, true },
    LoadCase{ "old format name in code page", kOldHeader + "<\xB1\xA8\xB1\xED/>", u"报表"_qs, true },
    LoadCase{ "version 1.0 with standalone is utf-8",
              QByteArray(R"(<?xml version="1.0" standalone="yes"?>)") + "<R T=\"\xE4\xB8\xAD\"/>", u"R[T=\"中\"]"_qs },
    LoadCase{ "other version is utf-8",
              QByteArray(R"(<?xml version="1.1"?>)") + "<R T=\"\xE4\xB8\xAD\"/>", u"R[T=\"中\"]"_qs },
    LoadCase{ "lazy marker removed", kXmlHeader + R"(<R><P a="1" ld="0"><C/></P><Q ld="0"/></R>)", uR"(R(P[a="1"](C),Q))"_qs },
    LoadCase{ "lazy marker first, then several spaces", kXmlHeader + R"(<R><P ld="0"   a="1"/></R>)", uR"(R(P[a="1"]))"_qs },
    LoadCase{ "lazy marker run into more text is no marker",
              kXmlHeader + R"(<R><P a="1" ld="0"4"g/></R>)", uR"(R(P[a="1" ld="0"4"g]))"_qs },
    LoadCase{ "of two lazy markers the last is the one",
              kXmlHeader + R"(<R><P a="1" ld="0" b="2" ld="0"/></R>)", uR"(R(P[a="1" ld="0" b="2"]))"_qs },
    LoadCase{ "lazy marker after one run into text",
              kXmlHeader + R"(<R><P ld="0"4 b="2" ld="0"/></R>)", uR"(R(P[ld="0"4 b="2"]))"_qs }),
    kvxtest::caseName<testing::TestParamInfo<LoadCase>>);

// nested(kvxMaxXMLDepth + 1) holds kvxMaxXMLDepth + 1 elements; walking first children from the
// root counts the steps between them, so a complete load gives kvxMaxXMLDepth, while the hostile
// table shows one more level raises.
TEST(XMLLoad, DeepestAllowedNestingLoadsCompletely)
{
    TkvxXMLDocument doc;
    kvxtest::loadBytes(doc, nested(kvxMaxXMLDepth + 1));
    int depth = 0;
    for (TkvxXMLItem *item = doc.Root(); item->Count() > 0; item = item->Items(0))
        ++depth;
    EXPECT_EQ(depth, kvxMaxXMLDepth);
}

TEST(XMLLoad, LargeAttributeText)
{
    // Every seventh byte becomes the digit '0' + i % 10, so a lost, repeated or shifted chunk
    // anywhere in the 3 MiB value changes the compared text.
    QByteArray value(3 * 1024 * 1024, 'A');
    for (qsizetype i = 0; i < value.size(); i += 7)
        value[i] = char('0' + i % 10);
    TkvxXMLDocument doc;
    kvxtest::loadBytes(doc, kXmlHeader + "<R><Picture PropData=\"" + value + "\"/></R>");
    ASSERT_EQ(doc.Root()->Count(), 1);
    EXPECT_EQ(doc.Root()->Items(0)->Prop(u"PropData"_qs), QString::fromLatin1(value));
}

// One row of the hostile table: bytes that must make loading throw TkvxInvalidXMLException, and
// for most rows the position it must report.
struct HostileCase
{
    const char *label;
    QByteArray bytes;
    TkvxXMLPosition at = {};   // where reading stops; not stated for random junk
};

void PrintTo(const HostileCase &c, std::ostream *os) { *os << c.label; }

// Fills size bytes from a linear congruential sequence, taking the top byte of each step, so a
// given seed always yields the same junk on every run.
QByteArray junk(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    return bytes;
}

class XMLHostileInputTest : public testing::TestWithParam<HostileCase> {};

TEST_P(XMLHostileInputTest, RaisesFormatError)
{
    TkvxXMLDocument doc;
    try {
        kvxtest::loadBytes(doc, GetParam().bytes);
        // Reaching this line means loading returned normally, which counts as a failure of the
        // row.
        FAIL() << "no error raised";
    } catch (const TkvxInvalidXMLException &e) {
        // A buffer can be read again, so the place is always known.
        const TkvxXMLPosition at = e.Position();
        EXPECT_TRUE(at.Known());
        // The message is the fixed prefix followed by kvxXMLPositionText, so the place shown to
        // users matches Position().
        EXPECT_EQ(e.Message(), u"Invalid file format "_qs + kvxXMLPositionText(at));
        if (GetParam().at.Known()) {
            EXPECT_EQ(at.Line, GetParam().at.Line);
            EXPECT_EQ(at.Column, GetParam().at.Column);
        }
    }
}

// A position points at the first byte that cannot be accepted, or one past the last byte when
// input ends early: in "truncated in tag" <R> fills columns 55 to 57 and <P a="1 columns 58 to 64,
// so the end is 65. "one level too deep" fails at the start of the (kvxMaxXMLDepth + 2)th <a>,
// three columns each, and the sibling row puts <> after <R> and 200000 four-column <b/> tags.
INSTANTIATE_TEST_SUITE_P(Table, XMLHostileInputTest, testing::Values(
    // The header is 54 characters, so a tag right after it starts in column 55.
    HostileCase{ "empty stream", QByteArray(), {1, 1} },
    HostileCase{ "no header", "<R/>", {1, 1} },
    HostileCase{ "header of another kind", "<?xm version=\"1.0\"?><R/>", {1, 1} },
    HostileCase{ "binary junk", junk(100000, 1) },
    HostileCase{ "junk with tags", QByteArrayLiteral("\x01\x02<\x80\xFF>\x00<<>") + junk(5000, 7), {1, 3} },
    HostileCase{ "junk after header", kXmlHeader + "<R>" + junk(100000, 3) },
    HostileCase{ "truncated in header", "<?xml vers", {1, 11} },
    HostileCase{ "truncated in tag", kXmlHeader + "<R><P a=\"1", {1, 65} },
    HostileCase{ "truncated in end tag", kXmlHeader + "<R><P/></R", {1, 65} },
    HostileCase{ "unterminated comment", kXmlHeader + "<R><!-- never ends --->", {1, 78} },
    HostileCase{ "unterminated comment before header", "<!-- " + kXmlHeader + "<R/>", {1, 64} },
    HostileCase{ "less-than in tag", kXmlHeader + "<R <P/>", {1, 58} },
    HostileCase{ "less-than in attribute", kXmlHeader + "<R a=\"<\"/>", {1, 61} },
    HostileCase{ "child not closed", kXmlHeader + "<A><B></A>", {1, 61} },
    HostileCase{ "wrong end tag", kXmlHeader + "<A></B>", {1, 58} },
    HostileCase{ "end tag of a longer name", kXmlHeader + "<A></AB>", {1, 58} },
    HostileCase{ "bare slash end tag", kXmlHeader + "<A></>", {1, 58} },
    HostileCase{ "empty tag", kXmlHeader + "<R><></R>", {1, 58} },
    HostileCase{ "tag without name", kXmlHeader + "<R>< a=\"1\"/></R>", {1, 58} },
    HostileCase{ "one level too deep", nested(kvxMaxXMLDepth + 2), {1, 55 + 3 * (kvxMaxXMLDepth + 1)} },
    HostileCase{ "very deep nesting", kXmlHeader + QByteArray("<a>").repeated(1000000), {1, 55 + 3 * (kvxMaxXMLDepth + 1)} },
    HostileCase{ "empty tag after many siblings", kXmlHeader + QByteArray("<R>") + QByteArray("<b/>").repeated(200000) + "<>",
                 {1, 58 + 4 * 200000} }),
    kvxtest::caseName<testing::TestParamInfo<HostileCase>>);

// An endless stream: the beginning of a tag whose attribute never closes.
class EndlessTag : public QIODevice
{
public:
    // Opens itself on construction so the reader can pull bytes at once.
    EndlessTag() { open(QIODevice::ReadOnly); }
    // Reports a stream that cannot be rewound, so the reader must keep reading until its own limit
    // stops it.
    bool isSequential() const override { return true; }
    // Bytes handed out so far; the test compares it with kvxMaxXMLTagSize to see how far the
    // reader went before giving up.
    qint64 produced = 0;

protected:
    // Fills every request completely: the first bytes come from start, indexed by produced, and
    // every later byte is 'x', so the attribute quote never closes and the data never ends.
    qint64 readData(char *data, qint64 size) override
    {
        static const QByteArray start = kXmlHeader + "<R a=\"";
        qint64 n = 0;
        for (; n < size; ++n, ++produced)
            data[n] = produced < start.size() ? start[produced] : 'x';
        return n;
    }
    // Writing is refused, the device being opened read-only.
    qint64 writeData(const char *, qint64) override { return -1; }
};

TEST(XMLHostileInput, EndlessTagStopsAtTheSizeLimit)
{
    EndlessTag device;
    TkvxXMLDocument doc;
    EXPECT_THROW(doc.LoadFromStream(&device), TkvxInvalidXMLException);
    // The reader must read at least one full tag's worth before refusing, and the upper bound
    // below shows it stops near the limit instead of reading on.
    EXPECT_GE(device.produced, kvxMaxXMLTagSize);
    // Allows for the read-ahead of the device and of the reader.
    EXPECT_LE(device.produced, kvxMaxXMLTagSize + 64 * 1024);
}

// One row: value is put inside v="..." and expected is what Prop must return for it.
struct ReferenceCase
{
    const char *label;
    QByteArray value;
    QString expected;
};

void PrintTo(const ReferenceCase &c, std::ostream *os) { *os << c.label; }

class XMLReferenceAtEndTest : public testing::TestWithParam<ReferenceCase> {};

// References cut off at the very end of a value read from a file.
TEST_P(XMLReferenceAtEndTest, ReadsInOrder)
{
    TkvxXMLDocument doc;
    // w follows v, so a reference cut at the end of v that swallowed the closing quote would also
    // spoil w.
    kvxtest::loadBytes(doc, kXmlHeader + "<R v=\"" + GetParam().value + "\" w=\"ok\"/>");
    EXPECT_EQ(doc.Root()->Prop(u"v"_qs), GetParam().expected);
    EXPECT_EQ(doc.Root()->Prop(u"w"_qs), u"ok"_qs);
}

// An unfinished or non-decimal reference stays as literal text; the last two rows check that a
// 5000-digit run and 20000 unclosed references are kept in full.
INSTANTIATE_TEST_SUITE_P(Table, XMLReferenceAtEndTest, testing::Values(
    ReferenceCase{ "number without semicolon", "&#65", u"&#65"_qs },
    ReferenceCase{ "number sign only", "ab&#", u"ab&#"_qs },
    ReferenceCase{ "letters", "&#abc;", u"&#abc;"_qs },
    ReferenceCase{ "many digits", "&#" + QByteArray(5000, '9'), u"&#"_qs + QString(5000, u'9') },
    ReferenceCase{ "many unclosed references", QByteArray("&#1").repeated(20000), QString(u"&#1"_qs).repeated(20000) }),
    kvxtest::caseName<testing::TestParamInfo<ReferenceCase>>);

// Hands out at most a few bytes a read, so that every tag, comment and
// attribute text is cut at buffer ends somewhere.
class TrickleBuffer : public QBuffer
{
public:
    // step caps how many bytes one read may return.
    explicit TrickleBuffer(qint64 step) : m_step(step) {}

protected:
    // Passes at most m_step bytes to QBuffer's own read, so the reader must keep asking and sees
    // tags, comments and characters split at every possible point.
    qint64 readData(char *data, qint64 size) override { return QBuffer::readData(data, qMin(size, m_step)); }

private:
    qint64 m_step;
};

TEST(XMLReader, SameTreeWhateverTheReadSizes)
{
    // Before the header comes a byte order mark and a comment whose inner -- and ---> do not end
    // it; it ends at the --> on the next line.
    QByteArray bytes = "\xEF\xBB\xBF<!-- lead -- in --->\r\n-->" + kXmlHeader + "\r\n<R a=\"1\">";
    for (int i = 0; i < 400; ++i) {
        // Each comment holds a <x> tag after --->, so ending the comment too early would add an
        // element.
        bytes += "<!-- c" + QByteArray::number(i) + " ---> <x> -->\r\n";
        // The text mixes UTF-8 bytes, a &#34; reference and i % 50 x's, so attribute lengths vary
        // from item to item.
        bytes += "  <Item N=\"" + QByteArray::number(i) + "\" Text=\"\xE4\xB8\xAD&#34;" + QByteArray(i % 50, 'x') + "\"";
        // Two items in three are empty; every third gets a child and an end tag written in lower
        // case.
        bytes += i % 3 ? "/>\r\n" : "><Sub /></item>\r\n";
    }
    bytes += "</R>\r\n";

    TkvxXMLDocument whole;
    // Loading from one whole buffer gives the tree every trickled load must match.
    kvxtest::loadBytes(whole, bytes);
    ASSERT_EQ(whole.Root()->Count(), 400);
    // Item 399 checks the decoding: the UTF-8 bytes, &#34; as a quote, and 399 % 50 = 49 x's.
    EXPECT_EQ(whole.Root()->Items(399)->Prop(u"Text"_qs), u"中\""_qs + QString(399 % 50, u'x'));
    // Read sizes run from one byte to just past 4096, so multi-byte characters, references and
    // comment ends are split in many places.
    for (const qint64 step : { 1, 2, 3, 7, 4095, 4097 }) {
        TrickleBuffer trickle(step);
        trickle.setData(bytes);
        trickle.open(QIODevice::ReadOnly);
        TkvxXMLDocument doc;
        doc.LoadFromStream(&trickle);
        EXPECT_EQ(dumpItem(doc.Root()), dumpItem(whole.Root())) << "step " << step;
    }
}

TEST(XMLReader, ReadsTagsAndLeavesTheStreamWhereItStopped)
{
    QBuffer buffer;
    buffer.setData("junk<A x=\"1\"><B/></A>tail");
    buffer.open(QIODevice::ReadOnly);
    {
        TkvxXMLReader reader(&buffer);
        QString name;
        QString text;
        // ReadItem skips the junk before the first tag and returns name and attribute text
        // separately; junk<A x="1"> is 13 bytes, the position checked below.
        reader.ReadItem(name, text);
        EXPECT_EQ(name, u"A"_qs);
        EXPECT_EQ(text, uR"(x="1")"_qs);
        EXPECT_EQ(reader.Position(), 13);
    }
    // After the reader is destroyed the device stands right after the tag it returned, despite any
    // read-ahead, so a second reader can go on from there.
    EXPECT_EQ(buffer.pos(), 13);
    {
        TkvxXMLReader reader(&buffer);
        TkvxXMLItem item;
        // ReadRootItem reads one whole element, here the empty B, and reports success.
        EXPECT_TRUE(reader.ReadRootItem(&item));
        EXPECT_EQ(dumpItem(&item), u"B"_qs);
        TkvxXMLItem next;
        EXPECT_FALSE(reader.ReadRootItem(&next));   // the end tag of A
        QString name;
        QString text;
        // Only tail remains; with no tag left ReadItem returns an empty name instead of throwing,
        // and the stream is read to its end.
        reader.ReadItem(name, text);
        EXPECT_TRUE(name.isEmpty());
    }
    EXPECT_EQ(buffer.pos(), buffer.size());
}

TEST(XMLReader, OldFormatHeaderSetsTheFlag)
{
    struct HeaderCase
    {
        QByteArray header;
        bool oldFormat;
    };
    // Only the gb2312 header and a bare version 1.0 header set OldFormat; the standard header,
    // another version and a header without a version leave it false.
    const HeaderCase cases[] = {
        { kOldHeader, true },
        { R"(<?xml version="1.0"?>)", true },
        { kXmlHeader, false },
        { R"(<?xml version="2.0"?>)", false },
        { "<?xml?>", false },
    };
    for (const HeaderCase &c : cases) {
        QBuffer buffer;
        buffer.setData(c.header);
        buffer.open(QIODevice::ReadOnly);
        TkvxXMLReader reader(&buffer);
        // ReadHeader alone sets OldFormat; no element follows in these buffers.
        reader.ReadHeader();
        EXPECT_EQ(reader.OldFormat, c.oldFormat) << c.header.constData();
    }
}

TEST(XMLLoad, LoadingAgainReplacesEverything)
{
    TkvxXMLDocument doc;
    kvxtest::loadBytes(doc, kOldHeader + R"(<Old a="1"><X/></Old>)");
    // The second load must clear both the tree and the OldVersion flag the first load left.
    kvxtest::loadBytes(doc, kXmlHeader + R"(<New b="2"/>)");
    EXPECT_EQ(dumpItem(doc.Root()), uR"(New[b="2"])"_qs);
    EXPECT_FALSE(doc.OldVersion);
}

} // namespace
