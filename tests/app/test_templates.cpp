// The shipped example templates load without errors and save back byte for
// byte, as the editor saves them; hostile files never take the report down.

#include "app/kvxEditorReport.h"
#include "format/kvxMessages.h"
#include "format/kvxXML.h"
#include "tests/common/test_files.h"
#include "resources/kvxRes.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataPage.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {


// Each instance gets one example file path as its parameter. SetUpTestSuite runs once, before any
// test of the suite, so the built-in strings are loaded and the report classes registered before
// any template is read.
struct Templates : ::testing::TestWithParam<QString> {
    static void SetUpTestSuite()
    {
        kvxLoadBuiltinStrings();
        kvxRegisterReportClasses();
    }
};

// Full paths of every *.kv3 file directly in KVX_EXAMPLES_DIR. The list is taken when the suite is
// instantiated, so a template added to the folder becomes a test case without any change here.
QStringList examples()
{
    QStringList files;
    for (const QString &name : QDir(QStringLiteral(KVX_EXAMPLES_DIR)).entryList({QStringLiteral("*.kv3")}, QDir::Files))
        files << QStringLiteral(KVX_EXAMPLES_DIR "/") + name;
    return files;
}

// Loads with the editor's report settings applied, then requires both a loaded stream and an empty
// error list. It then saves a copy and compares it byte for byte with the shipped file, so any
// change in attribute order, number format or line ends on save shows up as a failure.
TEST_P(Templates, LoadWithoutErrorsAndSaveBackUnchanged)
{
    const QString file = GetParam();
    TkvxReport report;
    kvxApplyEditorReportSettings(report);
    ASSERT_TRUE(report.LoadFromFile(file));
    EXPECT_TRUE(report.StreamLoaded());
    EXPECT_TRUE(report.Errors().IsEmpty()) << report.Errors().Text().toStdString();

    QTemporaryDir dir;
    dir.setAutoRemove(false);   // kept for a look when the bytes differ
    const QString copy = dir.filePath(QFileInfo(file).fileName());
    report.SaveToFile(copy);
    const bool same = kvxtest::readFile(copy) == kvxtest::readFile(file);
    EXPECT_TRUE(same) << "re-saved as " << copy.toStdString();
    // The folder is removed only on a match, so a differing copy stays at the path printed by the
    // failure message.
    if (same)
        dir.remove();
}

// Compares objects rather than bytes. The loaded template is saved, loaded into a second report
// with the same settings, and the two AllObjects lists are compared entry by entry, which needs
// both lists to come in the same order. LoadFromFile's result is not checked here, because the
// test above covers that.
TEST_P(Templates, ASavedTemplateLoadsBackToTheSameTree)
{
    TkvxReport report;
    kvxApplyEditorReportSettings(report);
    report.LoadFromFile(GetParam());
    QTemporaryDir dir;
    report.SaveToFile(dir.filePath(QStringLiteral("copy.kv3")));
    TkvxReport back;
    kvxApplyEditorReportSettings(back);
    back.LoadFromFile(dir.filePath(QStringLiteral("copy.kv3")));
    const QList<TkvxComponent *> a = report.AllObjects();
    const QList<TkvxComponent *> b = back.AllObjects();
    // Equal sizes come first, so the index loop below never reads past the end of either list.
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a.at(i)->ClassName(), b.at(i)->ClassName());
        EXPECT_EQ(a.at(i)->Name(), b.at(i)->Name());
        EXPECT_DOUBLE_EQ(a.at(i)->Left(), b.at(i)->Left());
        EXPECT_DOUBLE_EQ(a.at(i)->Width(), b.at(i)->Width());
        EXPECT_EQ(a.at(i)->Text(), b.at(i)->Text());
    }
}

// Each example file becomes one instance, named after its base name: receipt80.kv3 becomes the
// receipt80 instance. gtest accepts only letters, digits and underscores in such names, so a file
// named with other characters breaks the instantiation.
INSTANTIATE_TEST_SUITE_P(Examples, Templates, ::testing::ValuesIn(examples()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             return QFileInfo(info.param).baseName().toStdString();
                         });

// Checks what receipt80.kv3 itself holds: the page's paper fields, a 96 by 32 PNG logo, the shop
// name's font and text, and a master data band. This is not a fixture test, so it loads strings
// and registers classes itself, and it applies no editor settings.
TEST(ReceiptExample, HoldsWhatAReceiptNeeds)
{
    kvxLoadBuiltinStrings();
    kvxRegisterReportClasses();
    TkvxReport report;
    report.LoadFromFile(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    auto *page = kvxCast<TkvxReportPage>(report.FindObject(QStringLiteral("Page1")));
    // ASSERT_NE stops the test here, so the calls below never go through a null page.
    ASSERT_NE(page, nullptr);
    EXPECT_DOUBLE_EQ(page->PaperWidth(), 80);
    EXPECT_EQ(page->PaperSize(), 256);
    EXPECT_DOUBLE_EQ(page->Width(), 302);
    auto *logo = kvxCast<TkvxPictureView>(report.FindObject(QStringLiteral("Logo")));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Picture()->Kind(), gkPNG);
    EXPECT_EQ(logo->Picture()->Size(), QSize(96, 32));
    auto *shop = kvxCast<TkvxMemoView>(report.FindObject(QStringLiteral("ShopName")));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Font()->Name(), QStringLiteral("黑体"));
    EXPECT_EQ(shop->Text(), QStringLiteral("[店铺名称]"));
    EXPECT_NE(kvxCast<TkvxMasterData>(report.FindObject(QStringLiteral("MasterData1"))), nullptr);
}

// Each row: what the file holds. None may crash, hang, or leave the report
// unusable; the file itself is never written.
struct Hostile {
    const char *what;
    QByteArray bytes;
    // True when StreamLoaded must come out false and the error list must hold the format message.
    bool failsToLoad;
    TkvxXMLPosition at = {};   // where the format error stops reading, where stated
};

// The place after the last byte, where a file cut inside a tag stops.
TkvxXMLPosition endOf(const QByteArray &bytes)
{
    const qsizetype lineStart = bytes.lastIndexOf('\n') + 1;
    return {int(bytes.count('\n')) + 1, int(QString::fromUtf8(bytes.mid(lineStart)).size()) + 1};
}

QByteArray receipt()
{
    return kvxtest::readFile(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
}

std::vector<Hostile> hostileFiles()
{
    const QByteArray r = receipt();
    // Rows given no position keep the default one, so only the message prefix is checked for them.
    // The XML declaration is 37 characters long and <TkvxReport followed by a space takes 12 more,
    // so the stray < sits at column 50. In the same way the unterminated comment ends at column 54
    // and stops at 55, and </TkvxReport> in the mismatched row starts at 49 + 16 + 1 = 66.
    std::vector<Hostile> rows{
        {"empty file", QByteArray(), true, {1, 1}},
        {"binary junk", QByteArray::fromHex("00FF13A7C4B2000102035A5AFFFE3C3C3E"), true},
        {"text that is not xml", "店名 收银 80mm\r\n", true, {2, 1}},
        {"a less-than sign inside a tag", "<?xml version=\"1.0\" standalone=\"no\"?><TkvxReport <Page/></TkvxReport>", true, {1, 50}},
        {"an unterminated comment", "<?xml version=\"1.0\" standalone=\"no\"?><!-- never closed", true, {1, 55}},
        {"mismatched end tag", "<?xml version=\"1.0\" standalone=\"no\"?><TkvxReport><TkvxReportPage></TkvxReport>", true, {1, 66}},
        {"unknown classes and bad values",
         "<?xml version=\"1.0\" standalone=\"no\"?><TkvxReport><TkvxReportPage Name=\"P1\" PaperWidth=\"abc\" Orientation=\"poSideways\">"
         "<TEvil Name=\"E\"><TkvxMasterData Name=\"M\"/></TEvil><TkvxMasterData Name=\"M2\" Height=\"1e999\" Child=\"M2\"/>"
         "</TkvxReportPage></TkvxReport>", false},
        {"a name that is not an identifier", "<?xml version=\"1.0\" standalone=\"no\"?><TkvxReport><TkvxReportPage Name=\"1 bad\"/></TkvxReport>", false},
        {"a huge attribute", "<?xml version=\"1.0\" standalone=\"no\"?><TkvxReport><TkvxReportPage Name=\"P\" OutlineText=\"" + QByteArray(4 << 20, 'x') + "\"/></TkvxReport>", false},
        {"broken picture data", "<?xml version=\"1.0\" standalone=\"no\"?><TkvxReport><TkvxReportPage Name=\"P\"><TkvxMasterData Name=\"M\"><TkvxPictureView Name=\"X\" Picture.PropData=\"04446174610AFFFFFF7F09545067\"/></TkvxMasterData></TkvxReportPage></TkvxReport>", false},
    };
    QByteArray deep = "<?xml version=\"1.0\" standalone=\"no\"?><TkvxReport>";
    for (int i = 0; i < 5000; ++i)
        deep += "<TkvxMasterData>";
    // The declaration and <TkvxReport> put the first <TkvxMasterData> at column 50, and each
    // opening tag is 16 characters. So 50 + 16 * 1000 is the column where the 1001st nested tag
    // begins.
    rows.push_back({"very deep nesting", deep, true, {1, 50 + 16 * 1000}});
    // Cut inside a tag: the format error. Cut after a whole element: the
    // file loads as far as it goes.
    for (int cut : {60, 700, 3000, 6000, int(r.size()) - 40})
        rows.push_back({"a receipt cut inside a tag", r.left(cut), true, endOf(r.left(cut))});
    for (int from : {1200, 5000}) {
        // end lies just past the first "/>\r\n" at or after the offset, so the cut ends on a whole
        // element and the file loads as far as it goes.
        const int end = int(r.indexOf("/>\r\n", from)) + 4;
        rows.push_back({"a receipt cut after an element", r.left(end), false});
    }
    return rows;
}

// Each row is written to its own file (t0.kv3, t1.kv3, ...) and loaded in silent mode. The test
// then checks that StreamLoaded matches the row and a failed load reports the format error. It
// also checks that the report keeps a page with a data page first, that the input file is
// unchanged, and that a save of the report reloads without errors.
TEST(HostileTemplates, NeverCrashOrOverwriteAndLeaveAUsableReport)
{
    kvxLoadBuiltinStrings();
    kvxRegisterReportClasses();
    QTemporaryDir dir;
    int i = 0;
    for (const Hostile &row : hostileFiles()) {
        SCOPED_TRACE(row.what);
        const QString file = dir.filePath(QStringLiteral("t%1.kv3").arg(i++));
        kvxtest::writeFile(file, row.bytes);
        TkvxReport report;
        report.EngineOptions()->NewSilentMode = simSilent;
        report.LoadFromFile(file);
        EXPECT_EQ(report.StreamLoaded(), !row.failsToLoad);
        if (row.failsToLoad) {
            // The format error, with the place where reading stopped.
            const QString expected = (kvxMessage("xrInvalidFormat", "Invalid file format") + u' ') + kvxXMLPositionText(row.at);
            bool found = false;
            for (const QString &message : report.Errors().List())
                found = found || (row.at.Known() ? message == expected : message.startsWith(kvxMessage("xrInvalidFormat", "Invalid file format") + QStringLiteral(" (")));
            EXPECT_TRUE(found) << report.Errors().Text().toStdString();
        }
        // Even after a failed load the report must keep at least one page, and its first object
        // must be a data page.
        ASSERT_GE(report.PagesCount(), 1);
        EXPECT_NE(kvxCast<TkvxDataPage>(report.Objects().at(0)), nullptr);
        // The file must still hold exactly the row's bytes, so loading never writes back to its
        // input.
        EXPECT_EQ(kvxtest::readFile(file), row.bytes);
        // Still usable: it saves, and what it saved loads without errors.
        const QString again = file + QStringLiteral(".saved");
        report.SaveToFile(again);
        TkvxReport back;
        back.EngineOptions()->NewSilentMode = simSilent;
        back.LoadFromFile(again);
        EXPECT_TRUE(back.Errors().IsEmpty()) << back.Errors().Text().toStdString();
    }
}

// Drives the command-line tool, waiting up to 60 seconds for each run. check on two good examples
// exits 0, check on a file with an unknown class exits 1 and names that class on stderr, and an
// unknown command exits 2.
TEST(Kvxtool, ChecksAndResaves)
{
    QTemporaryDir dir;
    const QString tool = QStringLiteral(KVX_TOOL);
    QProcess p;
    p.start(tool, {QStringLiteral("check"), QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"), QStringLiteral(KVX_EXAMPLES_DIR "/a4.kv3")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    kvxtest::writeFile(dir.filePath(QStringLiteral("bad.kv3")), "<?xml version=\"1.0\" standalone=\"no\"?><TkvxReport><TNope/></TkvxReport>");
    p.start(tool, {QStringLiteral("check"), dir.filePath(QStringLiteral("bad.kv3"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("TNope")));

    // The out folder is never created here, so resave has to make it itself before the byte
    // comparison below can pass.
    const QString out = dir.filePath(QStringLiteral("out/receipt.kv3"));
    p.start(tool, {QStringLiteral("resave"), QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"), out});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(kvxtest::readFile(out), receipt());

    p.start(tool, {QStringLiteral("frobnicate")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
}

// exitCode stays -1 when the run does not finish in time, and errLines holds the non-empty lines
// of standard error.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QStringList errLines;
};

// Runs the tool as from a plain terminal or a script: no display, no
// platform chosen, no runtime folder.
ToolRun runBare(const QStringList &args)
{
    // Starts from the current environment and drops the four display and runtime variables, so the
    // tool runs as it would with none of them set.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(name));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KVX_TOOL), args);
    // On a timeout the default ToolRun comes back, with exit code -1 and no output, so every
    // expectation on it fails.
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts)};
}

TEST(Kvxtool, RunsWithoutADisplayAndPrintsOnlyItsOwnLines)
{
    // The strings are loaded in this process so the expected messages below can be built from
    // kvxResources.
    kvxLoadBuiltinStrings();
    QTemporaryDir dir;
    const QString receiptFile = QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3");
    const QString a4File = QStringLiteral(KVX_EXAMPLES_DIR "/a4.kv3");

    ToolRun run = runBare({QStringLiteral("check"), receiptFile, a4File});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errLines, QStringList());
    // check prints exactly one "<path>: ok" line per file, in argument order, on standard output.
    EXPECT_EQ(run.out, receiptFile + QStringLiteral(": ok\n") + a4File + QStringLiteral(": ok\n"));

    const QString png = dir.filePath(QStringLiteral("page.png"));
    run = runBare({QStringLiteral("render"), receiptFile, QStringLiteral("-o"), png});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errLines, QStringList());
    EXPECT_TRUE(QFileInfo(png).size() > 0);

    run = runBare({QStringLiteral("resave"), receiptFile, dir.filePath(QStringLiteral("copy.kv3"))});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errLines, QStringList());

    // A file that is not there, told in the user's language.
    const QString missing = dir.filePath(QStringLiteral("没有.kv3"));
    run = runBare({QStringLiteral("check"), missing});
    EXPECT_EQ(run.exitCode, 1);
    // The whole of standard error is a single line: the path, ": ", and the tlNoSuchFile text.
    EXPECT_EQ(run.errLines, QStringList{missing + QStringLiteral(": ") + kvxResources().Get(QStringLiteral("tlNoSuchFile"))});

    // Damaged templates: exit 1, and every line on the error output is the
    // tool's own, naming the file.
    const QByteArray r = receipt();
    const QString cut = dir.filePath(QStringLiteral("cut.kv3"));
    // This is the same cut as the "a receipt cut after an element" row at offset 1200.
    kvxtest::writeFile(cut, r.left(r.indexOf("/>\r\n", 1200) + 4));
    const QString twice = dir.filePath(QStringLiteral("twice.kv3"));
    QByteArray twiceBytes = r;
    // Renames ShopPhone to ShopAddress, so the file holds that name twice, as the expected
    // xrDupName message assumes.
    twiceBytes.replace("Name=\"ShopPhone\"", "Name=\"ShopAddress\"");
    kvxtest::writeFile(twice, twiceBytes);
    // Only the part of xrFileCutOff before its first %s is matched, because what is filled in
    // there is not known here.
    const QString cutOffStart = kvxResources().Get(QStringLiteral("xrFileCutOff")).section(QStringLiteral("%s"), 0, 0);
    const QString duplicate = kvxFormatText(kvxResources().Get(QStringLiteral("xrDupName")), {QStringLiteral("ShopAddress")});
    for (const auto &[file, message] : {std::pair{cut, cutOffStart}, std::pair{twice, duplicate}}) {
        SCOPED_TRACE(file.toStdString());
        run = runBare({QStringLiteral("check"), file});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        ASSERT_FALSE(run.errLines.isEmpty());
        for (const QString &line : run.errLines)
            EXPECT_TRUE(line.startsWith(file + QStringLiteral(": "))) << line.toStdString();
        // The expected message may be on any of the lines, so they are joined before the search.
        EXPECT_TRUE(run.errLines.join(u'\n').contains(message)) << run.errLines.join(u'\n').toStdString();
    }
}

} // namespace
