// The designer's file commands with the file dialog and the message boxes
// answered by the test: what is written, what is kept, what is asked.

#include "designer_form_fixture.h"

#include "designer/widgets/dialogs/kvxIOTransportFileDialog.h"
#include "designer/widgets/inspector/kvxInspector.h"
#include "designer/widgets/dialogs/kvxPreviewForm.h"
#include "engine/kvxPreparedReport.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxPicture.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReportOptions.h"
#include "model/values/kvxStrings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QToolButton>

namespace {

// Fixture that answers every file dialog itself: each request is recorded and the path in chosen
// is returned, an empty chosen standing for a cancelled dialog.
class DesignerFiles : public DesignerForm
{
protected:
    void SetUp() override
    {
        DesignerForm::SetUp();
        // The runner captures this and reads chosen when the dialog runs, so a test sets chosen
        // before the command that opens the dialog.
        kvxSetFileDialogRunner([this](const TkvxFileDialogRequest &r) {
            requests.append(r);
            return chosen;
        });
    }
    void TearDown() override
    {
        // The runner is removed before the base TearDown, so nothing calls a lambda whose fixture
        // is gone.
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
    // Touch marks the document as changed, which the Modified checks below rely on.
    form->Document().Touch(nullptr);
    chosen = path(QStringLiteral("小票.kv3"));
    form->Command(QStringLiteral("SaveCmd"))->trigger();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].Save);
    EXPECT_EQ(requests[0].FileName, QStringLiteral("Untitled"));
    EXPECT_EQ(requests[0].DefaultSuffix, QStringLiteral("kv3"));
    EXPECT_EQ(requests[0].Filters, QStringList{QStringLiteral("报表 (*.kv3)")});
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_FALSE(form->Modified());
    // The newest recent file is at the end of the list, stored as an absolute path.
    EXPECT_EQ(form->RecentFiles().last(), QFileInfo(chosen).absoluteFilePath());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kavrel - 小票.kv3"));
    // Saving strips trailing blanks and tabs from the script lines.
    EXPECT_EQ(report.ScriptText()->Lines(), (QStringList{QStringLiteral("begin"), QStringLiteral("end")}));
    EXPECT_GT(report.ReportOptions()->LastChange, 40000) << "a date of this century";

    // Now it has a name: Save writes at once.
    form->Page()->SetTag(form->Page()->Tag() + 1); // a change the report really has
    form->Document().Touch(nullptr);
    form->Command(QStringLiteral("SaveCmd"))->trigger();
    // Still one request: a report with a file name is written without a dialog.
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
    form->Document().Touch(nullptr);
    chosen.clear(); // the dialog is cancelled
    // With the dialog cancelled SaveFile returns false and the changes stay marked as unsaved.
    EXPECT_FALSE(form->SaveFile(false));
    EXPECT_TRUE(form->Modified());
    answer = QMessageBox::Yes;
    // The answer stays Yes for the second close too; there the dialog returns a path, so the save
    // works and the form closes.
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
    form->Document().Touch(nullptr);
    const int snapshots = form->UndoBuffer().UndoCount();
    const QByteArray before = saved(report);

    // Cancel at the save question: no dialog, nothing changed.
    answer = QMessageBox::Cancel;
    // Cancel at the save question stops the open before any dialog, with history and modified flag
    // untouched.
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
    // Paths are compared in canonical form so that relative parts or links in the examples folder
    // name do not matter.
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
    // An opened file starts a fresh history holding only the snapshot of its opened state.
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 1);
    EXPECT_EQ(form->RecentFiles().last(), report.FileName());
}

TEST_F(DesignerFiles, AFileThatCannotBeReadLeavesTheOpenTemplateAsItWasAndSaysSo)
{
    // A copy: the test saves at its end.
    const QString copy = path(QStringLiteral("receipt.kv3"));
    // A copy is opened because the test ends by saving the report to its own file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"), copy));
    open(copy);
    // A change, so that the modified flag and the undo history are there to keep.
    auto *shopName = report.FindObject(QStringLiteral("ShopName"));
    ASSERT_TRUE(shopName);
    form->Workspace()->setFocus();
    click(at(shopName->AbsLeft() + 30, shopName->AbsTop() + 5));
    QTest::keyClick(vp(), Qt::Key_Right, Qt::ControlModifier);
    ASSERT_TRUE(form->Modified());
    const QByteArray before = saved(report);
    const QString name = report.FileName();
    const int snapshots = form->UndoBuffer().UndoCount();
    TkvxPage *shown = form->Page();
    const QString shownName = shown->Name();

    // 4096 bytes filled by a formula of their index, used as the binary case.
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 131 + 7) & 0xFF);
    const struct {
        const char *What;
        // With Folder false and a null Content nothing is written, so the path does not exist;
        // Folder makes a directory under the .kv3 name.
        QByteArray Content; // null: no file at all
        bool Folder;
    } cases[] = {{"missing", QByteArray(), false},
                 {"broken", QByteArrayLiteral("<TkvxReport><TkvxReportPage Name="), false},
                 {"empty", QByteArrayLiteral(""), false},
                 {"binary", binary, false},
                 {"folder", QByteArray(), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // Cleared for each case so that each failed load is checked to give exactly one message.
        questions.clear();
        const QString file = path(QString::fromLatin1(c.What) + QStringLiteral(".kv3"));
        if (c.Folder) {
            ASSERT_TRUE(QDir().mkpath(file));
        } else if (!c.Content.isNull()) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.Content);
        }
        // Each failed load keeps the report bytes, the file name, the modified flag, the step
        // count and the page shown.
        EXPECT_FALSE(form->LoadFile(file));
        EXPECT_EQ(questions.size(), 1) << "one message";
        EXPECT_EQ(saved(report), before);
        EXPECT_EQ(report.FileName(), name) << "a later Save writes where it did before";
        EXPECT_TRUE(form->Modified());
        EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots);
        ASSERT_TRUE(form->Page());
        EXPECT_EQ(form->Page()->Name(), shownName);
    }
    // The template that came back keeps working with its history: a change
    // undone brings back its picture, not an empty one.
    auto *logo = kvxCast<TkvxPictureView>(report.FindObject(QStringLiteral("Logo")));
    ASSERT_TRUE(logo && logo->Picture()->HasGraphic());
    shopName = report.FindObject(QStringLiteral("ShopName"));
    click(at(shopName->AbsLeft() + 30, shopName->AbsTop() + 5));
    QTest::keyClick(vp(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(vp(), Qt::Key_Z, Qt::ControlModifier);
    // Looked up again because Undo rebuilds the objects from a snapshot.
    logo = kvxCast<TkvxPictureView>(report.FindObject(QStringLiteral("Logo")));
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->Picture()->HasGraphic());
    EXPECT_EQ(saved(report), before);

    // What could not be opened is never written over.
    const QString broken = path(QStringLiteral("broken.kv3"));
    // Save writes to the report's own file, the copy, so the broken file left by the loop keeps
    // its bytes.
    form->Command(QStringLiteral("SaveCmd"))->trigger();
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArrayLiteral("<TkvxReport><TkvxReportPage Name="));
}

TEST_F(DesignerFiles, APathWithChineseAndBlanksOpens)
{
    open();
    const QString file = path(QStringLiteral("小票 模板 80.kv3"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"), file));
    EXPECT_TRUE(form->LoadFile(file));
    EXPECT_TRUE(questions.isEmpty());
    // The stored file name is the absolute path of the file, blanks and non-Latin letters
    // included.
    EXPECT_EQ(report.FileName(), QFileInfo(file).absoluteFilePath());
    EXPECT_TRUE(report.FindObject(QStringLiteral("ShopName")));
}

TEST_F(DesignerFiles, TheRecentListKeepsTheLastEightWithoutRepeats)
{
    open();
    // Nine names into a list of eight drop /t/1, the oldest; remembering /t/5 again moves it to
    // the end instead of adding a second entry.
    for (int i = 1; i <= 9; ++i)
        form->RememberRecentFile(QStringLiteral("/t/%1.kv3").arg(i));
    form->RememberRecentFile(QStringLiteral("/t/5.kv3"));
    const QStringList expected = {QStringLiteral("/t/2.kv3"), QStringLiteral("/t/3.kv3"), QStringLiteral("/t/4.kv3"),
                                  QStringLiteral("/t/6.kv3"), QStringLiteral("/t/7.kv3"), QStringLiteral("/t/8.kv3"),
                                  QStringLiteral("/t/9.kv3"), QStringLiteral("/t/5.kv3")};
    EXPECT_EQ(form->RecentFiles(), expected);
}

TEST_F(DesignerFiles, TheRecentListAndTheInspectorColumnsOutliveTheDesigner)
{
    // Set before the designer opens, so that both designers read and write their settings in this
    // file.
    report.SetIniFile(path(QStringLiteral("designer.ini")));
    open();
    const QStringList names = {QStringLiteral("/t/小票 模板.kv3"), QStringLiteral("/t/a,b.kv3"),
                               QStringLiteral("/t/say \"x\".kv3")};
    for (const QString &name : names)
        form->RememberRecentFile(name);
    form->Inspector()->SetSplitterPos(70);
    ASSERT_TRUE(form->close());
    // Destroying the form makes the second open build a new designer that can only get the list
    // and the splitter position back from the ini file.
    form.reset();

    open();
    EXPECT_EQ(form->RecentFiles(), names);
    EXPECT_EQ(form->Inspector()->SplitterPos(), 70) << "the inspector's columns come back too";
}

} // namespace

namespace {

TEST_F(DesignerFiles, PreviewRunsACopyAndLeavesTheTemplateAndItsHistoryAlone)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    const QByteArray before = saved(report);
    const int snapshots = form->UndoBuffer().UndoCount();
    int pages = -1;
    QImage first;
    // The runner captures locals by reference, so the old runner is put back right after Ctrl+P,
    // before they go out of scope.
    const TkvxPreviewRunner previous = kvxSetPreviewRunner([&](const TkvxPreparedReport &prepared, QWidget *) {
        pages = prepared.PageCount();
        first = prepared.RenderPage(0, 1.0);
    });
    QTest::keyClick(vp(), Qt::Key_P, Qt::ControlModifier);
    kvxSetPreviewRunner(previous);
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(first.isNull());
    // Preview runs on a prepared copy: the template's bytes, history and modified flag stay as
    // they were.
    EXPECT_EQ(saved(report), before);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots);
    EXPECT_FALSE(form->Modified());
}

TEST_F(DesignerFiles, ThePreviewPagesWithKeysAndButtonsAndZoomsByWholeNotches)
{
    auto *page = new TkvxReportPage(&report);
    page->CreateUniqueName();
    page->SetDefaults();
    for (int i = 0; i < 30; ++i)
        (new TkvxMasterData(page))->SetBounds(0, i * 110, 700, 100);
    const TkvxPreparedReport prepared(report);
    ASSERT_EQ(prepared.PageCount(), 3);
    TkvxPreviewForm preview(prepared);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    EXPECT_EQ(preview.PageLabel()->text(), QStringLiteral("第 1 页，共 3 页"));
    EXPECT_FALSE(preview.PriorB()->isEnabled());
    QTest::keyClick(&preview, Qt::Key_PageDown);
    // PageDown goes from index 0 to 1 and the Next button to 2, the third and last page, where
    // Next is disabled.
    QTest::mouseClick(preview.NextB(), Qt::LeftButton);
    EXPECT_EQ(preview.CurrentPage(), 2);
    EXPECT_EQ(preview.PageLabel()->text(), QStringLiteral("第 3 页，共 3 页"));
    EXPECT_FALSE(preview.NextB()->isEnabled());
    QTest::keyClick(&preview, Qt::Key_Home);
    EXPECT_EQ(preview.CurrentPage(), 0);

    // Zoom starts at 1.0 so that the steps below have a known start.
    preview.SetZoom(1.0);
    QWidget *viewport = preview.Sheet()->parentWidget();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    // Sends a Control wheel event at the viewport's centre with a vertical angle delta.
    auto wheel = [&](int delta) {
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    // A touchpad's small steps add up to one notch before anything zooms.
    wheel(40);
    wheel(40);
    EXPECT_DOUBLE_EQ(preview.Zoom(), 1.0);
    wheel(40);
    EXPECT_DOUBLE_EQ(preview.Zoom(), 1.25);
    EXPECT_EQ(preview.ZoomBox()->currentText(), QStringLiteral("125%"));
    const QSize sheet = prepared.PageSize(0);
    // The sheet widget must be at least the page width scaled by the new zoom.
    EXPECT_GE(preview.Sheet()->width(), int(sheet.width() * 1.25));
}

} // namespace
