/*
 * Tests loading and saving report files: round trips, settings that stay the host's, invalid or
 * missing files, silent and rethrowing error modes, scrambled passwords, parent-report
 * inheritance, self-inheritance, failed saves, and InheritFromTemplate. The ReportFiles fixture
 * provides a temporary folder and registers the classes that loading creates. It also replaces the
 * global error shower with one that records "caption|message" strings in shown, so tests can count
 * and compare what would have been displayed. TearDown resets the global error shower and password
 * asker, so no later test calls back into a destroyed fixture.
 */
#include "testObjects.h"
#include "format/kvxMessages.h"
#include "tests/common/test_files.h"

#include "resources/kvxRes.h"
#include "format/kvxXML.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxReport.h"
#include "model/files/kvxReportIO.h"
#include "model/report/kvxReportOptions.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {


struct ReportFiles : ::testing::Test {
    QTemporaryDir dir;
    QStringList shown;
    QString path(const QString &name) const { return dir.filePath(name); }

    void SetUp() override
    {
        // Registers the test classes and the report page class before any file is loaded.
        registerTestClasses();
        kvxRegisterClass(TkvxReportPage::StaticClassInfo());
        // The lambda captures this, which is why TearDown must clear the shower before the fixture
        // is destroyed.
        kvxSetErrorShower([this](const QString &caption, const QString &message) {
            shown << caption + QLatin1Char('|') + message;
        });
    }
    void TearDown() override
    {
        kvxSetErrorShower({});
        kvxSetPasswordAsker({});
    }

    // A small template: a page with a box holding a memo.
    void fill(TkvxReport &report)
    {
        auto *page = new TkvxReportPage(&report);
        page->SetName(QStringLiteral("Page1"));
        auto *box = new TTestBox(page);
        box->SetName(QStringLiteral("Box1"));
        auto *memo = new TTestMemo(box);
        memo->SetName(QStringLiteral("Memo1"));
        // Later tests expect Left 10 and Top 20 from this call.
        memo->SetBounds(10, 20, 30, 40);
    }
};

TEST_F(ReportFiles, SavedTemplateLoadsBackToTheSameTree)
{
    TkvxReport report;
    fill(report);
    ASSERT_TRUE(report.SaveToFile(path(QStringLiteral("a.kv3"))) == false);   // no load yet: false
    // The file name is recorded even though SaveToFile returned false.
    EXPECT_EQ(QFileInfo(report.FileName()).fileName(), QStringLiteral("a.kv3"));

    TkvxReport back;
    EXPECT_TRUE(back.LoadFromFile(path(QStringLiteral("a.kv3"))));
    EXPECT_TRUE(back.StreamLoaded());
    EXPECT_TRUE(back.Errors().IsEmpty()) << back.Errors().Text().toStdString();
    // Loading adds a data page named "Data" in front of the saved page, so there are two pages.
    ASSERT_EQ(back.PagesCount(), 2);
    EXPECT_EQ(back.Objects().at(0)->Name(), QStringLiteral("Data"));
    ASSERT_NE(back.FindObject(QStringLiteral("Memo1")), nullptr);
    EXPECT_DOUBLE_EQ(back.FindObject(QStringLiteral("Memo1"))->Top(), 20);

    // The first file came from a report that had never been loaded. Comparing the second and third
    // generations byte for byte checks that output is stable once a report has been through a
    // load.
    back.SaveToFile(path(QStringLiteral("b.kv3")));
    TkvxReport again;
    again.LoadFromFile(path(QStringLiteral("b.kv3")));
    again.SaveToFile(path(QStringLiteral("c.kv3")));
    EXPECT_EQ(kvxtest::readFile(path(QStringLiteral("b.kv3"))), kvxtest::readFile(path(QStringLiteral("c.kv3"))));
}

TEST_F(ReportFiles, ATemplateNeverChangesTheHostsSettings)
{
    TkvxReport source;
    source.SetIniFile(QStringLiteral("other.ini"));
    source.SetShowProgress(false);
    source.PreviewOptions()->Buttons = TkvxPreviewButtons{pbPrint};
    source.PreviewOptions()->OutlineVisible = true;
    source.EngineOptions()->DoublePass = true;
    source.EngineOptions()->MaxMemSize = 77;
    source.SaveToFile(path(QStringLiteral("t.kv3")));

    TkvxReport host;
    host.SetOldStyleProgress(true);
    host.LoadFromFile(path(QStringLiteral("t.kv3")));
    // The host keeps its own IniFile, ShowProgress, OldStyleProgress, preview buttons and
    // MaxMemSize (10) rather than the values saved in t.kv3, while OutlineVisible and DoublePass
    // do come from the file.
    EXPECT_EQ(host.IniFile(), QStringLiteral("\\Software\\Kavrel Soft"));
    EXPECT_TRUE(host.ShowProgress());
    EXPECT_TRUE(host.OldStyleProgress());
    EXPECT_EQ(host.PreviewOptions()->Buttons.Bits(), 0x28FFFu);
    EXPECT_EQ(host.EngineOptions()->MaxMemSize, 10);
    EXPECT_TRUE(host.PreviewOptions()->OutlineVisible);
    EXPECT_TRUE(host.EngineOptions()->DoublePass);
}

TEST_F(ReportFiles, NotXmlGivesTheFormatErrorAndOnlyADataPage)
{
    kvxtest::writeFile(path(QStringLiteral("junk.kv3")), "just some text\r\n");
    TkvxReport report;
    fill(report);
    // LoadFromFile returns true here even though StreamLoaded is false.
    EXPECT_TRUE(report.LoadFromFile(path(QStringLiteral("junk.kv3"))));
    EXPECT_FALSE(report.StreamLoaded());
    // Reading stopped at the end of the text, the start of line 2.
    const QString formatError = (kvxMessage("xrInvalidFormat", "Invalid file format") + u' ') + kvxXMLPositionText({2, 1});
    EXPECT_EQ(report.Errors().List(), QStringList{formatError});
    // The tree built by fill is gone, and only the data page remains.
    ASSERT_EQ(report.PagesCount(), 1);
    EXPECT_NE(kvxCast<TkvxDataPage>(report.Objects().at(0)), nullptr);
    ASSERT_EQ(shown.size(), 1);
    // The shower gets the error caption resource, and the message is the errors heading resource
    // followed by the error list on the next line.
    EXPECT_EQ(shown.at(0), kvxResources().Get(QStringLiteral("mbError")) + QLatin1Char('|')
                               + kvxResources().Get(QStringLiteral("clErrors")) + QLatin1Char('\n') + formatError);
}

TEST_F(ReportFiles, SilentModeShowsNothingAndReThrowRaises)
{
    kvxtest::writeFile(path(QStringLiteral("bad.kv3")), "<?xml version=\"1.0\" standalone=\"no\"?><TkvxReport><TNope/></TkvxReport>");
    TkvxReport report;
    report.EngineOptions()->NewSilentMode = simSilent;
    // In silent mode the unknown class is recorded in Errors, but nothing goes to the error
    // shower.
    report.LoadFromFile(path(QStringLiteral("bad.kv3")));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(report.Errors().Count(), 1);
    EXPECT_TRUE(report.StreamLoaded());   // unknown classes do not fail the load

    report.EngineOptions()->NewSilentMode = simReThrow;
    // With simReThrow, the same error is raised as EKvxException.
    EXPECT_THROW(report.LoadFromFile(path(QStringLiteral("bad.kv3"))), EKvxException);
}

TEST_F(ReportFiles, MissingFileIsAnErrorOnlyWhenAsked)
{
    TkvxReport report;
    // A missing file only returns false unless the second argument is true, in which case it
    // throws.
    EXPECT_FALSE(report.LoadFromFile(path(QStringLiteral("none.kv3"))));
    EXPECT_THROW(report.LoadFromFile(path(QStringLiteral("none.kv3")), true), EKvxException);
}

TEST_F(ReportFiles, PasswordIsScrambledInTheFileAndAskedForOnLoad)
{
    TkvxReport report;
    report.ReportOptions()->Password = QStringLiteral("secret");
    report.SaveToFile(path(QStringLiteral("p.kv3")));
    // Saving does not change the in-memory password; only the file holds the scrambled form.
    EXPECT_EQ(report.ReportOptions()->Password, QStringLiteral("secret"));
    const QByteArray bytes = kvxtest::readFile(path(QStringLiteral("p.kv3")));
    EXPECT_FALSE(bytes.contains("secret"));
    // The attribute holds the scrambled password, XML-escaped.
    EXPECT_TRUE(bytes.contains("ReportOptions.Password=\"" + EncodeXMLText(kvxScramblePassword(QStringLiteral("secret"))).toUtf8() + "\""));

    int asked = 0;
    // The asker is called once, fills in the right password and returns true, so the report loads.
    // The single page is the data page that loading adds.
    kvxSetPasswordAsker([&](QString *pw) { ++asked; *pw = QStringLiteral("secret"); return true; });
    TkvxReport right;
    right.LoadFromFile(path(QStringLiteral("p.kv3")));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(right.ReportOptions()->Password, QStringLiteral("secret"));
    EXPECT_EQ(right.PagesCount(), 1);
    EXPECT_TRUE(shown.isEmpty());

    kvxSetPasswordAsker([&](QString *pw) { ++asked; *pw = QStringLiteral("guess"); return true; });
    TkvxReport wrong;
    fill(wrong);
    // With a wrong password, the load records "Invalid password", shows it once and leaves no
    // pages, not even the ones from fill.
    wrong.LoadFromFile(path(QStringLiteral("p.kv3")));
    EXPECT_EQ(wrong.Errors().List(), QStringList{QStringLiteral("Invalid password")});
    EXPECT_EQ(wrong.PagesCount(), 0);
    EXPECT_EQ(shown.size(), 1);

    TkvxReport supplied;
    // HiddenPassword supplies the password, so the asker is not called.
    supplied.ReportOptions()->HiddenPassword = QStringLiteral("secret");
    const int before = asked;
    supplied.LoadFromFile(path(QStringLiteral("p.kv3")));
    EXPECT_EQ(asked, before);
    EXPECT_EQ(supplied.PagesCount(), 1);
}

TEST_F(ReportFiles, ParentReportIsWrittenRelativeToTheSavedFile)
{
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    TkvxReport base;
    fill(base);
    base.SaveToFile(path(QStringLiteral("base.kv3")));

    TkvxReport report;
    // Setting the parent loads it straight away, so its objects can be found before any save.
    report.SetParentReport(path(QStringLiteral("base.kv3")));
    ASSERT_NE(report.ParentReportObject(), nullptr);
    EXPECT_NE(report.FindObject(QStringLiteral("Memo1")), nullptr);
    report.SaveToFile(path(QStringLiteral("sub/child.kv3")));
    // After saving into sub/, the parent path is rewritten relative to the new file, with a
    // backslash separator.
    EXPECT_EQ(report.ParentReport(), QStringLiteral("..\\base.kv3"));
    const QByteArray bytes = kvxtest::readFile(path(QStringLiteral("sub/child.kv3")));
    EXPECT_TRUE(bytes.contains("ParentReport=\"..\\base.kv3\""));
    // Inherited objects are written as such, with only what differs.
    EXPECT_TRUE(bytes.contains("<inherited Name=\"Page1\""));
    // Memo1's Left is inherited unchanged, so it is not written in the child.
    EXPECT_FALSE(bytes.contains("Left=\"10\""));

    TkvxReport back;
    back.LoadFromFile(path(QStringLiteral("sub/child.kv3")));
    EXPECT_TRUE(back.Errors().IsEmpty()) << back.Errors().Text().toStdString();
    ASSERT_NE(back.FindObject(QStringLiteral("Memo1")), nullptr);
    // On reload, the relative parent path is resolved from the child's folder, and Memo1 gets Left
    // 10 from the parent.
    EXPECT_DOUBLE_EQ(back.FindObject(QStringLiteral("Memo1"))->Left(), 10);
}

TEST_F(ReportFiles, ATemplateThatInheritsFromItselfStops)
{
    kvxtest::writeFile(path(QStringLiteral("loop.kv3")),
              "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n<TkvxReport ParentReport=\"loop.kv3\"/>\r\n");
    TkvxReport report;
    // The template names itself as parent. The load must end with an error rather than keep
    // loading, and silent mode keeps the shower out of it.
    report.EngineOptions()->NewSilentMode = simSilent;
    report.LoadFromFile(path(QStringLiteral("loop.kv3")));
    EXPECT_FALSE(report.Errors().IsEmpty());
}

TEST_F(ReportFiles, AFailedSaveLeavesTheOldFileAlone)
{
    TkvxReport report;
    fill(report);
    kvxtest::writeFile(path(QStringLiteral("keep.kv3")), "old contents");
    // A folder that cannot be made: its parent is a file.
    EXPECT_THROW(report.SaveToFile(path(QStringLiteral("keep.kv3/sub/x.kv3"))), EKvxException);
    EXPECT_EQ(kvxtest::readFile(path(QStringLiteral("keep.kv3"))), QByteArray("old contents"));
    // A failed save leaves FileName unset.
    EXPECT_TRUE(report.FileName().isEmpty());

    // A write that fails part way (the file size limit stands in for a full disk).
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // 64 bytes is far less than the saved report, so the write fails part way.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(report.SaveToFile(path(QStringLiteral("keep.kv3"))), EKvxException);
    // The limit is restored before the checks, which read files.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(kvxtest::readFile(path(QStringLiteral("keep.kv3"))), QByteArray("old contents"));
    // Only keep.kv3 remains in the folder, so the failed saves left no extra files behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.kv3")});
}

TEST_F(ReportFiles, InheritFromTemplateMergesTheReportsOwnObjects)
{
    TkvxReport base;
    fill(base);
    base.Variables();
    base.SaveToFile(path(QStringLiteral("base.kv3")));

    TkvxReport report;
    fill(report);
    auto *extra = new TTestMemo(report.FindObject(QStringLiteral("Box1")));
    extra->SetName(QStringLiteral("Memo2"));
    report.SetScriptText({QStringLiteral("begin x := 1; end.")});
    report.SetFileName(path(QStringLiteral("own.kv3")));
    // The report's own file name, set just above, is in the same folder as base.kv3, so
    // ParentReport is stored as the bare file name.
    report.InheritFromTemplate(path(QStringLiteral("base.kv3")), 2);
    EXPECT_EQ(report.ParentReport(), QStringLiteral("base.kv3"));
    EXPECT_NE(report.FindObject(QStringLiteral("Memo2")), nullptr);
    EXPECT_EQ(report.FindObject(QStringLiteral("Memo2"))->Parent()->Name(), QStringLiteral("Box1"));
    // Memo1 now comes from the template and is marked as an ancestor, while the report's own Memo2
    // stays under the inherited Box1.
    EXPECT_TRUE(report.FindObject(QStringLiteral("Memo1"))->IsAncestor());
    EXPECT_NE(report.FindObject(QStringLiteral("Memo3")), nullptr);   // the renamed duplicate
    // The report's script is kept together with a marker line that the merge adds.
    EXPECT_TRUE(report.ScriptText()->Lines().contains(QStringLiteral("**********Script from parent report**********")));
    EXPECT_TRUE(report.ScriptText()->Lines().contains(QStringLiteral("begin x := 1; end.")));
}

} // namespace
