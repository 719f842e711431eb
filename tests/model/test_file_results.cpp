// One result for every way a load or save can go: whether the file was read
// or written, and the one message a designer shows, whichever way the report
// met the trouble.

#include "testObjects.h"
#include "tests/common/test_files.h"

#include "resources/kvxRes.h"
#include "format/kvxException.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/report/kvxReport.h"
#include "model/files/kvxReportIO.h"
#include "model/report/kvxReportOptions.h"
#include "model/report/kvxReportPage.h"
#include "model/files/kvxTransports.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A file dialog the user cancels.
class CancelledDialog : public TkvxIOTransportFile
{
public:
    // OpenFilter returning false stands for a dialog the user cancels; the case that uses it
    // expects Cancelled true and Done false.
    CancelledDialog() : TkvxIOTransportFile(NoRegister{}) {}
    bool OpenFilter() override { return false; }
};

// SetUp writes the fixture's files: a good report, the same report locked with a password, a
// report naming the unregistered class TNope, a text file that is not XML, and a plain file whose
// path cannot serve as a folder. The error shower collects shown messages, and the password asker
// always answers "guess", which never matches the lock.
struct FileResults : ::testing::Test {
    QTemporaryDir dir;
    QStringList shown;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    void SetUp() override
    {
        registerTestClasses();
        kvxRegisterClass(TkvxReportPage::StaticClassInfo());
        kvxSetErrorShower([this](const QString &, const QString &message) { shown << message; });
        kvxSetPasswordAsker([](QString *password) {
            *password = QStringLiteral("guess");
            return true;
        });
        TkvxReport good;
        auto *page = new TkvxReportPage(&good);
        page->SetName(QStringLiteral("Page1"));
        good.SaveToFile(path("good.kv3"));
        // The second save writes the same page with the password set.
        good.ReportOptions()->Password = QStringLiteral("secret");
        good.SaveToFile(path("locked.kv3"));
        kvxtest::writeFile(path("unknown.kv3"), "<?xml version=\"1.0\" standalone=\"no\"?><TkvxReport><TNope/></TkvxReport>");
        kvxtest::writeFile(path("junk.kv3"), "just some text\r\n");
        kvxtest::writeFile(path("keep.kv3"), "old contents");
    }
    void TearDown() override
    {
        // The shower's lambda captures this fixture, so both hooks are cleared before the fixture
        // is destroyed.
        kvxSetErrorShower({});
        kvxSetPasswordAsker({});
    }
};

struct ResultCase {
    const char *what;
    TkvxSilentMode mode;
    std::function<void(TkvxReport &, FileResults &)> run;
    // Done, Cancelled and Shown are compared with the result's fields; inMessage only has to occur
    // within the message.
    bool done;
    bool cancelled;
    const char *inMessage;   // empty: there is nothing to tell
    bool shown;
};

TEST_F(FileResults, EveryWayALoadOrSaveGoesEndsInOneResult)
{
    const ResultCase cases[] = {
        {"a clean load", simMessageBoxes, [](TkvxReport &r, FileResults &t) { r.LoadFromFile(t.path("good.kv3")); },
         true, false, "", false},
        {"a load with messages, kept silent", simSilent,
         [](TkvxReport &r, FileResults &t) { r.LoadFromFile(t.path("unknown.kv3")); }, true, false, "TNope", false},
        {"a load with messages, shown in a box", simMessageBoxes,
         [](TkvxReport &r, FileResults &t) { r.LoadFromFile(t.path("unknown.kv3")); }, true, false, "TNope", true},
        {"a load with messages, raised", simReThrow,
         [](TkvxReport &r, FileResults &t) { r.LoadFromFile(t.path("unknown.kv3")); }, true, false, "TNope", false},
        {"a file that is not XML", simSilent, [](TkvxReport &r, FileResults &t) { r.LoadFromFile(t.path("junk.kv3")); },
         false, false, "Invalid file format", false},
        {"a missing file that is asked for", simMessageBoxes,
         [](TkvxReport &r, FileResults &t) { r.LoadFromFile(t.path("none.kv3"), true); }, false, false, "none.kv3", false},
        {"a missing file that is not", simMessageBoxes,
         [](TkvxReport &r, FileResults &t) { r.LoadFromFile(t.path("none.kv3")); }, false, false, "", false},
        {"a wrong password", simMessageBoxes,
         [](TkvxReport &r, FileResults &t) { r.LoadFromFile(t.path("locked.kv3")); }, false, false, "Invalid password", true},
        {"a wrong password, raised", simReThrow,
         [](TkvxReport &r, FileResults &t) { r.LoadFromFile(t.path("locked.kv3")); }, false, false, "Invalid password", false},
        {"a save after no load", simMessageBoxes,
         [](TkvxReport &r, FileResults &t) {
             // The loaded flag, which is what the call returns, says nothing of the file.
             EXPECT_FALSE(r.SaveToFile(t.path("new.kv3")));
             // The file is still written even though the call returns false.
             EXPECT_FALSE(kvxtest::readFile(t.path("new.kv3")).isEmpty());
         },
         true, false, "", false},
        {"a save where no folder can be made", simMessageBoxes,
         [](TkvxReport &r, FileResults &t) { r.SaveToFile(t.path("keep.kv3/sub/x.kv3")); }, false, false, "x.kv3", false},
        {"a save after a failed load", simSilent,
         [](TkvxReport &r, FileResults &t) {
             // The silent failed load leaves nothing to report once the save succeeds, so the case
             // ends Done with an empty message.
             r.LoadFromFile(t.path("junk.kv3"));
             r.SaveToFile(t.path("fixed.kv3"));
         },
         true, false, "", false},
        {"a cancelled dialog", simMessageBoxes,
         [](TkvxReport &r, FileResults &) {
             CancelledDialog dialog;
             r.SaveToFilter(&dialog);
         },
         false, true, "", false},
        {"an error from outside the report", simMessageBoxes,
         [](TkvxReport &, FileResults &) { throw EKvxException(QStringLiteral("disk gone")); }, false, false, "disk gone",
         false},
    };
    for (const ResultCase &c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        // Each case starts from a fresh report with its own silent mode, so messages and flags
        // never carry over between cases.
        TkvxReport report;
        report.EngineOptions()->NewSilentMode = c.mode;
        const TkvxFileResult result = report.RunFileOperation([&] { c.run(report, *this); });
        EXPECT_EQ(result.Done, c.done);
        EXPECT_EQ(result.Cancelled, c.cancelled);
        EXPECT_EQ(result.Shown, c.shown);
        if (*c.inMessage)
            EXPECT_TRUE(result.Message.contains(QString::fromLatin1(c.inMessage))) << result.Message.toStdString();
        else
            EXPECT_TRUE(result.Message.isEmpty()) << result.Message.toStdString();
        // NeedsShowing is true exactly when there is a message the report did not show itself.
        EXPECT_EQ(result.NeedsShowing(), *c.inMessage && !c.shown);
        // One message, shown once: by the report, or left to the caller.
        EXPECT_EQ(shown, c.shown ? QStringList{result.Message} : QStringList());
        // The report keeps the same result for LastFileResult.
        EXPECT_EQ(report.LastFileResult().Message, result.Message);
    }
}

TEST_F(FileResults, TheCollectedMessagesComeUnderTheHeadingOfTheErrorBox)
{
    TkvxReport report;
    report.EngineOptions()->NewSilentMode = simSilent;
    const TkvxFileResult result = report.RunFileOperation([&] { report.LoadFromFile(path("unknown.kv3")); });
    // The message is the "clErrors" heading, a newline, then the report's collected errors joined
    // by newlines; the one unknown class gives one error.
    EXPECT_EQ(result.Message, kvxResources().Get(QStringLiteral("clErrors")) + QLatin1Char('\n')
                                  + report.Errors().List().join(QLatin1Char('\n')));
    EXPECT_EQ(report.Errors().Count(), 1);
}

} // namespace
