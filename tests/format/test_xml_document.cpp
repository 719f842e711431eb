/*
 * Tests how TkvxXMLDocument loads and saves, and how it handles lazy elements. An element marked
 * Unloadable can be unloaded into a swap file in TempDir, or in the system temporary folder when
 * TempDir is missing, and loaded back later. Elements read with LoadFromFile can stay on disk in
 * the source file until they are loaded. Saving writes unloaded elements out whole, and SaveToFile
 * replaces the target and then reads from the new file. The tests also check that a failed save
 * leaves both the old file and the tree unchanged, and that the swap file is deleted when the
 * document is cleared, reloaded or destroyed.
 */
#include "format/kvxXML.h"
#include "tests/common/test_files.h"
#include "tests/format/test_xml_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace {

using kvxtest::dumpItem;
using kvxtest::kXmlHeader;



// Lists regular files, hidden ones included, sorted by name. Tests use it to show that no
// temporary file is left in a folder.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

const QString kDataDir = QStringLiteral(KVX_TEST_DATA_DIR "/xml");

// Every file in the fixture folder loads and writes back byte for byte, both
// read whole and read with lazy elements left on disk.
TEST(XMLRoundTrip, FixturesWriteBackUnchanged)
{
    const QStringList names = filesIn(kDataDir + u"/roundtrip"_qs);
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        const QString path = kDataDir + u"/roundtrip/"_qs + name;
        const QByteArray original = kvxtest::readFile(path);
        // Each fixture is read twice: once whole from bytes, and once from the file with lazy
        // elements left on disk, which must then be copied back from the source while saving.
        for (const bool partial : { false, true }) {
            TkvxXMLDocument doc;
            // Indenting is on only for fixtures with CR LF line ends, which the indenting writer
            // produces, so one-line fixtures come back without added breaks.
            doc.AutoIndent = original.contains("\r\n");
            if (partial)
                doc.LoadFromFile(path);
            else
                kvxtest::loadBytes(doc, original);
            const QByteArray written = kvxtest::saveBytes(doc);
            if (written != original) {
                // Keep the output for a look at the difference.
                const QString kept = QDir::temp().filePath(u"kvx-roundtrip-"_qs + (partial ? u"partial-"_qs : u"whole-"_qs) + name);
                kvxtest::writeFile(kept, written);
                ADD_FAILURE() << name.toStdString() << (partial ? " (partial)" : " (whole)")
                              << " differs; output kept in " << kept.toStdString();
            }
        }
    }
}

TEST(XMLDocument, OldFormatFileReadsAsCodePageAndSavesAsUtf8)
{
    TkvxXMLDocument doc;
    doc.LoadFromFile(kDataDir + u"/old-format.xml"_qs);
    EXPECT_TRUE(doc.OldVersion);
    TkvxXMLItem *root = doc.Root();
    EXPECT_EQ(root->Name, u"Resources"_qs);
    ASSERT_EQ(root->Count(), 3);
    EXPECT_EQ(root->Items(0)->Prop(u"Text"_qs), u"打开..."_qs);
    EXPECT_EQ(root->Items(1)->Prop(u"text"_qs), u"错误"_qs);
    EXPECT_EQ(root->Items(2)->Name, u"页"_qs);
    EXPECT_EQ(root->Items(2)->Prop(u"Name"_qs), u"第一页"_qs);

    const QByteArray saved = kvxtest::saveBytes(doc);
    EXPECT_TRUE(saved.startsWith(kXmlHeader));
    // The first item's Text is written as UTF-8 bytes in the saved output, not in its code-page
    // form.
    EXPECT_TRUE(saved.contains("Text=\"\xE6\x89\x93\xE5\xBC\x80...\""));
    TkvxXMLDocument again;
    kvxtest::loadBytes(again, saved);
    EXPECT_FALSE(again.OldVersion);
    // Reading the saved bytes back gives the same tree, and the document is no longer flagged as
    // old format.
    EXPECT_EQ(dumpItem(again.Root()), dumpItem(root));
}

TEST(XMLDocument, MissingFileRaisesFileError)
{
    TkvxXMLDocument doc;
    // The format exception is caught first, so a missing file reported as a format error fails the
    // test instead of passing as a general error.
    try {
        doc.LoadFromFile(kDataDir + u"/no-such-file.kv3"_qs);
        FAIL() << "no error raised";
    } catch (const TkvxInvalidXMLException &) {
        FAIL() << "a missing file is not a format error";
    } catch (const EKvxException &e) {
        EXPECT_TRUE(e.Message().contains(u"no-such-file.kv3"_qs));
    }
}

// The fixture builds a document whose first page is Unloadable. That page holds a memo with
// quotes, a line break and non-ASCII text, plus a band with one child. A plain element that is not
// lazy comes after it. loadedTree records the full tree for comparing after each round trip.
class XMLLazyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // Swap files go into this temporary folder so the tests can find them and check them.
        doc.TempDir = temp.path();
        TkvxXMLItem *root = doc.Root();
        root->Name = u"Pages"_qs;
        page = root->Add(u"Page"_qs);
        page->SetProp(u"N"_qs, u"1"_qs);
        page->Unloadable = true;
        page->Add(u"Memo"_qs)->SetProp(u"Text"_qs, u"中文 \"x\"\r\n"_qs);
        page->Add(u"Band"_qs)->Add(u"Line"_qs);
        root->Add(u"Plain"_qs)->Add(u"Kept"_qs);
        loadedTree = dumpItem(root);
    }

    QTemporaryDir temp;
    TkvxXMLDocument doc;
    TkvxXMLItem *page = nullptr;
    QString loadedTree;
};

TEST_F(XMLLazyTest, UnloadAndLoadRoundTrip)
{
    doc.UnloadItem(page);
    EXPECT_FALSE(page->Loaded);
    EXPECT_EQ(page->Count(), 0);
    ASSERT_TRUE(doc.TempFileCreated());
    const QString swap = doc.TempFile();
    // The swap file lives in TempDir and its name starts with kv.
    EXPECT_EQ(QFileInfo(swap).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(swap).fileName().startsWith(u"kv"_qs));
    EXPECT_TRUE(QFile::exists(swap));

    doc.LoadItem(page);
    EXPECT_TRUE(page->Loaded);
    EXPECT_EQ(dumpItem(doc.Root()), loadedTree);

    doc.UnloadItem(page);
    doc.UnloadItem(page);   // already out: nothing happens
    doc.UnloadItem(doc.Root()->Items(1));   // not lazy: stays
    EXPECT_EQ(doc.Root()->Items(1)->Count(), 1);
    doc.LoadItem(page);
    EXPECT_EQ(dumpItem(doc.Root()), loadedTree);
    // Unloading again reuses the same swap file instead of creating a new one.
    EXPECT_EQ(doc.TempFile(), swap);

    doc.Clear();
    // Clear deletes the swap file from disk and forgets it.
    EXPECT_FALSE(QFile::exists(swap));
    EXPECT_FALSE(doc.TempFileCreated());
}

TEST_F(XMLLazyTest, SwapFileGoesWithTheDocument)
{
    QString swap;
    {
        TkvxXMLDocument other;
        // TempDir names a folder that does not exist, so the swap file falls back to the system
        // temporary folder.
        other.TempDir = temp.path() + u"/missing"_qs;
        TkvxXMLItem *item = other.Root()->Add(u"P"_qs);
        item->Unloadable = true;
        other.UnloadItem(item);
        swap = other.TempFile();
        EXPECT_EQ(QFileInfo(swap).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_TRUE(QFile::exists(swap));
    }
    // Destroying the document deletes its swap file.
    EXPECT_FALSE(QFile::exists(swap));

    doc.UnloadItem(page);
    swap = doc.TempFile();
    // Loading new content into the document also deletes the swap file it had.
    kvxtest::loadBytes(doc, kXmlHeader + "<R/>");
    EXPECT_FALSE(QFile::exists(swap));
}

TEST_F(XMLLazyTest, SavingWritesUnloadedElementsWhole)
{
    const QByteArray expected = kvxtest::saveBytes(doc);
    // ld="0" is the attribute written on a lazy element. Saving after unloading gives the same
    // bytes, because the unloaded page is read back from the swap file.
    EXPECT_TRUE(expected.contains(R"(<Page N="1" ld="0">)"));
    doc.UnloadItem(page);
    EXPECT_EQ(kvxtest::saveBytes(doc), expected);
    // Saving does not load the element back into the tree.
    EXPECT_FALSE(page->Loaded);
    EXPECT_EQ(page->Count(), 0);
}

TEST_F(XMLLazyTest, NestedLazyElementsComeBackFromTheSwapFile)
{
    TkvxXMLItem *inner = page->Items(1);
    // The inner band is unloaded first, so the page's own swap copy must include the band's
    // content taken from the swap file.
    inner->Unloadable = true;
    doc.UnloadItem(inner);
    doc.UnloadItem(page);   // reads the inner element back while writing
    doc.LoadItem(page);
    EXPECT_EQ(dumpItem(doc.Root()), loadedTree);
}

TEST(XMLDocument, LazyElementThatCannotBeReadStaysOut)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(u"pages.xml"_qs);
    // kept stops inside the lazy page's content. Shrinking the file to that length after loading
    // makes reading the page fail.
    const QByteArray kept = kXmlHeader + R"(<R><P ld="0"><C/><D)";
    kvxtest::writeFile(path, kept + R"(/></P></R>)");
    TkvxXMLDocument doc;
    doc.LoadFromFile(path);
    TkvxXMLItem *page = doc.Root()->Items(0);
    QFile(path).resize(kept.size());

    EXPECT_THROW(doc.LoadItem(page), TkvxInvalidXMLException);
    EXPECT_FALSE(page->Loaded);
    // A failed load leaves the page unloaded (shown as ~) and the tree unchanged. Once the file is
    // written back in full, the same page loads.
    EXPECT_EQ(dumpItem(doc.Root()), u"R(P~)"_qs);

    kvxtest::writeFile(path, kept + R"(/></P></R>)");
    doc.LoadItem(page);
    EXPECT_EQ(dumpItem(doc.Root()), u"R(P(C,D))"_qs);
}

TEST(XMLDocument, LoadsAgainFromTheStreamItKeeps)
{
    TkvxXMLDocument doc;
    doc.LoadFromFile(kDataDir + u"/roundtrip/pages-oneline.xml"_qs);
    const QString tree = dumpItem(doc.Root());
    // The document keeps the stream it loaded from. After a reload with true the stream can still
    // be rewound; after false the document holds no stream, and all three pages are in the tree.
    ASSERT_TRUE(doc.TempStream()->seek(0));
    doc.LoadFromStream(doc.TempStream(), true);
    EXPECT_EQ(dumpItem(doc.Root()), tree);
    ASSERT_TRUE(doc.TempStream()->seek(0));
    doc.LoadFromStream(doc.TempStream(), false);
    EXPECT_EQ(doc.TempStream(), nullptr);
    EXPECT_EQ(doc.Root()->Count(), 3);
}

// A file header and an encoder for element text, so that one test runs on both UTF-8 files and old
// code-page files.
struct PartialCase
{
    const char *label;
    QByteArray header;
    QByteArray (*encode)(const QString &);
};

// Names each case in the test output by its label.
void PrintTo(const PartialCase &c, std::ostream *os) { *os << c.label; }

class XMLPartialLoadTest : public testing::TestWithParam<PartialCase> {};

// Elements left in the loaded file stay readable after another element has
// been moved to the swap file.
TEST_P(XMLPartialLoadTest, LazyElementsFromFileAndSwapFile)
{
    QTemporaryDir temp;
    const QString path = temp.filePath(u"pages.xml"_qs);
    const auto enc = GetParam().encode;
    kvxtest::writeFile(path, GetParam().header + "\r\n<Pages>" + enc(u"<Page N=\"一\" ld=\"0\"><Memo Text=\"甲\"/></Page>"_qs)
                        + enc(u"<Page N=\"二\" ld=\"0\"><Memo Text=\"乙\"/></Page>"_qs) + "</Pages>");
    TkvxXMLDocument doc;
    doc.TempDir = temp.path();
    doc.LoadFromFile(path);
    // Both pages load as lazy and are still on disk in the source file.
    EXPECT_EQ(dumpItem(doc.Root()), uR"(Pages(Page[N="一"]~,Page[N="二"]~))"_qs);

    TkvxXMLItem *first = doc.Root()->Items(0);
    TkvxXMLItem *second = doc.Root()->Items(1);
    // After this sequence the first page is in the swap file and the second is still only in the
    // source file, so each must be read from its own place.
    doc.LoadItem(first);
    doc.UnloadItem(first);
    EXPECT_TRUE(doc.TempFileCreated());
    doc.LoadItem(second);
    doc.LoadItem(first);
    EXPECT_EQ(dumpItem(doc.Root()), uR"(Pages(Page[N="一"](Memo[Text="甲"]),Page[N="二"](Memo[Text="乙"])))"_qs);
}

INSTANTIATE_TEST_SUITE_P(Table, XMLPartialLoadTest, testing::Values(
    PartialCase{ "utf8", kXmlHeader, [](const QString &s) { return s.toUtf8(); } },
    PartialCase{ "old format", R"(<?xml version="1.0"?>)", [](const QString &s) { return kvxToAnsi(s); } }),
    kvxtest::caseName<testing::TestParamInfo<PartialCase>>);

// The fixture holds 500 memos, so the saved file is far larger than the 4096-byte limit used in
// the full-disk case. Indenting is on, and swap files go to the temporary folder.
class XMLSaveToFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        doc.AutoIndent = true;
        doc.TempDir = temp.path();
        doc.Root()->Name = u"TkvxReport"_qs;
        for (int i = 0; i < 500; ++i)
            doc.Root()->Add(u"TkvxMemoView"_qs)->SetProp(u"Text"_qs, u"第%1行"_qs.arg(i));
    }

    QTemporaryDir temp;
    TkvxXMLDocument doc;
};

TEST_F(XMLSaveToFileTest, ReplacesTheFileAndReloads)
{
    const QString target = temp.filePath(u"A4.kv3"_qs);
    kvxtest::writeFile(target, "old contents");
    const QString tree = dumpItem(doc.Root());
    const QByteArray expected = kvxtest::saveBytes(doc);

    // The old contents are replaced by exactly the bytes saveBytes gives. No temporary file is
    // left beside the target, and the document now holds a stream on the new file.
    doc.SaveToFile(target);
    EXPECT_EQ(kvxtest::readFile(target), expected);
    EXPECT_EQ(filesIn(temp.path()), QStringList{ u"A4.kv3"_qs });
    EXPECT_NE(doc.TempStream(), nullptr);
    EXPECT_EQ(dumpItem(doc.Root()), tree);
}

TEST_F(XMLSaveToFileTest, SavesOverTheFileItWasLoadedFrom)
{
    const QString target = temp.filePath(u"pages.xml"_qs);
    // Both pages are lazy in the source. The second is loaded and unloaded again, so it now lives
    // in the swap file, while the first exists only in the file about to be overwritten.
    kvxtest::writeFile(target, kXmlHeader + R"(<R><P ld="0"><C a="1"/></P><P ld="0"><C a="2"/></P></R>)");
    doc.LoadFromFile(target);
    doc.Root()->SetProp(u"Changed"_qs, u"1"_qs);
    doc.LoadItem(doc.Root()->Items(1));
    doc.UnloadItem(doc.Root()->Items(1));

    doc.SaveToFile(target);
    // The output indents two spaces per level with CR LF line ends, and both pages are written
    // whole.
    EXPECT_EQ(kvxtest::readFile(target), kXmlHeader + "\r\n<R Changed=\"1\">\r\n  <P ld=\"0\">\r\n    <C a=\"1\"/>\r\n  </P>\r\n"
                                              "  <P ld=\"0\">\r\n    <C a=\"2\"/>\r\n  </P>\r\n</R>\r\n");
    // After saving, the document reads from the new file. No swap file remains, and the second
    // page loads from that file with its content.
    EXPECT_FALSE(doc.TempFileCreated());
    doc.LoadItem(doc.Root()->Items(1));
    EXPECT_EQ(dumpItem(doc.Root()), uR"(R[Changed="1"](P~,P(C[a="2"])))"_qs);
    EXPECT_EQ(filesIn(temp.path()), QStringList{ u"pages.xml"_qs });
}

// Lowers the largest file this process may write, so that writing fails as on
// a full disk, also for a user that may write anywhere.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The current limits are kept for the destructor. Ignoring SIGXFSZ makes a write past the
        // limit fail with an error instead of ending the process.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit is lowered, so it can be raised back later without privilege.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // Copying is deleted so the saved limits are restored exactly once.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

struct SaveFailureCase
{
    const char *label;
    // Prepares the failure; returns the name to save to.
    std::function<QString(const QString &folder, TkvxXMLDocument &doc)> arrange;
    // When set, the save runs under a 4096-byte file size limit.
    bool limitFileSize = false;
};

void PrintTo(const SaveFailureCase &c, std::ostream *os) { *os << c.label; }

class XMLSaveFailureTest : public XMLSaveToFileTest, public testing::WithParamInterface<SaveFailureCase> {};

TEST_P(XMLSaveFailureTest, KeepsTheOldFile)
{
    // A file with the target name already exists, so the test can check that it survives the
    // failed save.
    const QByteArray oldContents = "<?xml?><Old/>";
    kvxtest::writeFile(temp.filePath(u"A4.kv3"_qs), oldContents);
    const QString target = GetParam().arrange(temp.path(), doc);
    const QString tree = dumpItem(doc.Root());
    // The file list before the save; a failed save must add no file and remove none.
    const QStringList filesBefore = filesIn(temp.path());
    {
        // The limit lasts only for this block, so the reads after it are not limited.
        std::optional<FileSizeLimit> limit;
        if (GetParam().limitFileSize)
            limit.emplace(4096);
        EXPECT_THROW(doc.SaveToFile(target), EKvxException);
    }
    EXPECT_EQ(kvxtest::readFile(temp.filePath(u"A4.kv3"_qs)), oldContents);
    EXPECT_EQ(filesIn(temp.path()), filesBefore);
    EXPECT_EQ(dumpItem(doc.Root()), tree);
}

INSTANTIATE_TEST_SUITE_P(Table, XMLSaveFailureTest, testing::Values(
    SaveFailureCase{ "folder does not exist",
                     [](const QString &folder, TkvxXMLDocument &) { return folder + u"/missing/A4.kv3"_qs; } },
    SaveFailureCase{ "name is a folder",
                     [](const QString &folder, TkvxXMLDocument &) {
                         // A folder has the target name, so no file can take its place.
                         QDir(folder).mkdir(u"sub"_qs);
                         return folder + u"/sub"_qs;
                     } },
    SaveFailureCase{ "disk full while writing",
                     [](const QString &folder, TkvxXMLDocument &) { return folder + u"/A4.kv3"_qs; }, true },
    SaveFailureCase{ "lazy element cannot be read back",
                     [](const QString &folder, TkvxXMLDocument &doc) {
                         const QString source = folder + u"/source.xml"_qs;
                         // The same cut file as in the lazy read test. The lazy page cannot be
                         // read back while saving, so the save must fail.
                         const QByteArray kept = kXmlHeader + R"(<R><P ld="0"><C/><D)";
                         kvxtest::writeFile(source, kept + R"(/></P></R>)");
                         doc.LoadFromFile(source);
                         QFile(source).resize(kept.size());
                         return folder + u"/A4.kv3"_qs;
                     } }),
    kvxtest::caseName<testing::TestParamInfo<SaveFailureCase>>);

} // namespace
