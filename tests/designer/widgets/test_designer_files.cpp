// The designer's file commands with the file dialog and the message boxes
// answered by the test: what is written, what is kept, what is asked.

#include "designer_form_fixture.h"

#include "designer/widgets/kvxIOTransportFileDialog.h"
#include "model/kvxReportOptions.h"
#include "model/kvxStrings.h"

#include <QFile>

namespace {

class DesignerFiles : public DesignerForm
{
protected:
    void SetUp() override
    {
        DesignerForm::SetUp();
        kvxSetFileDialogRunner([this](const TkvxFileDialogRequest &r) {
            requests.append(r);
            return chosen;
        });
    }
    void TearDown() override
    {
        kvxSetFileDialogRunner(nullptr);
        DesignerForm::TearDown();
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QList<TkvxFileDialogRequest> requests;
    QString chosen;
};

TEST_F(DesignerFiles, SavingANewReportAsksForANameThenWritesWithoutAsking)
{
    open();
    report.ScriptText()->SetLines({QStringLiteral("begin   "), QStringLiteral("end\t")});
    form->Page()->SetTag(form->Page()->Tag() + 1); // a change the report really has
    form->HandleModify(TkvxDesignerForm::TkvxSender::Form);
    chosen = path(QStringLiteral("小票.kv3"));
    form->Command(QStringLiteral("SaveCmd"))->trigger();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].Save);
    EXPECT_EQ(requests[0].FileName, QStringLiteral("Untitled"));
    EXPECT_EQ(requests[0].DefaultSuffix, QStringLiteral("kv3"));
    EXPECT_EQ(requests[0].Filters, QStringList{QStringLiteral("报表 (*.kv3)")});
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->RecentFiles().last(), QFileInfo(chosen).absoluteFilePath());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kavrel - 小票.kv3"));
    EXPECT_EQ(report.ScriptText()->Lines(), (QStringList{QStringLiteral("begin"), QStringLiteral("end")}));
    EXPECT_GT(report.ReportOptions()->LastChange, 40000) << "a date of this century";

    // Now it has a name: Save writes at once.
    form->Page()->SetTag(form->Page()->Tag() + 1); // a change the report really has
    form->HandleModify(TkvxDesignerForm::TkvxSender::Form);
    form->Command(QStringLiteral("SaveCmd"))->trigger();
    EXPECT_EQ(requests.size(), 1);
    EXPECT_FALSE(form->Modified());
    TkvxReport back;
    ASSERT_TRUE(back.LoadFromFile(chosen));
    EXPECT_EQ(back.PagesCount(), 2);
}

TEST_F(DesignerFiles, ACancelledSaveKeepsTheChangesAndTheDesignerOpen)
{
    open();
    form->Page()->SetTag(form->Page()->Tag() + 1); // a change the report really has
    form->HandleModify(TkvxDesignerForm::TkvxSender::Form);
    chosen.clear(); // the dialog is cancelled
    EXPECT_FALSE(form->SaveFile(false));
    EXPECT_TRUE(form->Modified());
    answer = QMessageBox::Yes;
    EXPECT_FALSE(form->close()) << "Yes, then the save is cancelled: nothing may be lost";
    EXPECT_TRUE(form->Modified());
    chosen = path(QStringLiteral("kept.kv3"));
    EXPECT_TRUE(form->close()) << "Yes and a save that works";
    EXPECT_TRUE(QFile::exists(chosen));
}

TEST_F(DesignerFiles, OpeningReplacesTheReportOnlyWhenTheUserGoesThrough)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    form->Page()->SetTag(form->Page()->Tag() + 1); // a change the report really has
    form->HandleModify(TkvxDesignerForm::TkvxSender::Form);
    const int snapshots = form->UndoBuffer().UndoCount();
    const QByteArray before = saved(report);

    // Cancel at the save question: no dialog, nothing changed.
    answer = QMessageBox::Cancel;
    form->Command(QStringLiteral("OpenCmd"))->trigger();
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots);

    // No, then the open dialog is cancelled: still nothing changed, and the
    // page is still there to work on.
    answer = QMessageBox::No;
    chosen.clear();
    form->Command(QStringLiteral("OpenCmd"))->trigger();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_FALSE(requests[0].Save);
    EXPECT_EQ(QFileInfo(requests[0].StartFolder).canonicalFilePath(),
              QFileInfo(QStringLiteral(KVX_EXAMPLES_DIR)).canonicalFilePath())
        << "the dialog starts where the template is";
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots);
    EXPECT_EQ(saved(report), before);
    EXPECT_TRUE(form->Page());
    EXPECT_GT(form->Objects().size(), 3);

    // A file chosen: it replaces the report, unmodified, one snapshot.
    chosen = QStringLiteral(KVX_EXAMPLES_DIR "/a4.kv3");
    form->Command(QStringLiteral("OpenCmd"))->trigger();
    EXPECT_EQ(QFileInfo(report.FileName()).fileName(), QStringLiteral("a4.kv3"));
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 1);
    EXPECT_EQ(form->RecentFiles().last(), report.FileName());
}

TEST_F(DesignerFiles, AFileThatCannotBeReadLeavesAnEmptyReportAndSaysSo)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    const struct {
        const char *What;
        QByteArray Content; // empty: no file at all
    } cases[] = {{"missing", QByteArray()}, {"broken", QByteArrayLiteral("<TkvxReport><TkvxReportPage Name=")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        questions.clear();
        const QString file = path(QString::fromLatin1(c.What) + QStringLiteral(".kv3"));
        if (!c.Content.isEmpty()) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.Content);
        }
        EXPECT_FALSE(form->LoadFile(file));
        EXPECT_EQ(questions.size(), 1) << "one message";
        ASSERT_EQ(report.PagesCount(), 2);
        EXPECT_EQ(report.Pages(0)->Name(), QStringLiteral("Data"));
        EXPECT_EQ(report.Pages(1)->Name(), QStringLiteral("Page1"));
        EXPECT_EQ(form->Page(), report.Pages(1));
        EXPECT_FALSE(form->Modified());
    }
}

TEST_F(DesignerFiles, TheRecentListKeepsTheLastEightWithoutRepeats)
{
    open();
    for (int i = 1; i <= 9; ++i)
        form->RememberRecentFile(QStringLiteral("/t/%1.kv3").arg(i));
    form->RememberRecentFile(QStringLiteral("/t/5.kv3"));
    const QStringList expected = {QStringLiteral("/t/2.kv3"), QStringLiteral("/t/3.kv3"), QStringLiteral("/t/4.kv3"),
                                  QStringLiteral("/t/6.kv3"), QStringLiteral("/t/7.kv3"), QStringLiteral("/t/8.kv3"),
                                  QStringLiteral("/t/9.kv3"), QStringLiteral("/t/5.kv3")};
    EXPECT_EQ(form->RecentFiles(), expected);
}

} // namespace
