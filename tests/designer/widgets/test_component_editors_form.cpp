// The component editors on the real designer form: the object's own popup
// entries after a right click, and the double click on a subreport and on
// a picture.

#include "designer_form_fixture.h"

#include "designer/widgets/dialogs/kvxIOTransportFileDialog.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxPictureView.h"
#include "model/objects/kvxSubreport.h"

#include <QDialog>
#include <QTimer>

namespace {

// Builds the report before open(): Page1 holds a master-data band with a text, an 8 × 8 red
// unstretched picture and a subreport, plus a group header below. Page2 becomes the subreport's
// page, and a double click on the subreport should show it.
class ComponentEditorsForm : public DesignerForm
{
protected:
    void SetUp() override
    {
        DesignerForm::SetUp();
        page = new TkvxReportPage(&report);
        page->SetName(QStringLiteral("Page1"));
        auto *data = new TkvxMasterData(page);
        data->SetName(QStringLiteral("Data"));
        data->SetBounds(0, 40, 600, 200);
        auto *text = new TkvxMemoView(data);
        text->SetName(QStringLiteral("Text"));
        text->SetBounds(20, 60, 120, 30);
        auto *picture = new TkvxPictureView(data);
        picture->SetName(QStringLiteral("Logo"));
        picture->SetBounds(200, 60, 80, 60);
        picture->SetStretched(false);
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        picture->Picture()->SetImage(red);
        auto *sub = new TkvxSubreport(data);
        sub->SetName(QStringLiteral("Sub"));
        sub->SetBounds(320, 60, 100, 40);
        auto *group = new TkvxGroupHeader(page);
        group->SetName(QStringLiteral("Group"));
        group->SetBounds(0, 280, 600, 40);
        subPage = new TkvxReportPage(&report);
        subPage->SetName(QStringLiteral("Page2"));
        sub->SetPage(subPage);
    }
    void TearDown() override
    {
        // The file-dialog runner is cleared before the base TearDown destroys the form.
        kvxSetFileDialogRunner(nullptr);
        DesignerForm::TearDown();
    }
    template <class T>
    T *object(const char *name)
    {
        return kvxCast<T>(report.FindObject(QLatin1String(name)));
    }
    // The object's centre in absolute page units, mapped to the viewport through at().
    QPoint inside(const TkvxComponent *c) { return at(c->AbsLeft() + c->Width() / 2, c->AbsTop() + c->Height() / 2); }
    // A right click on the object: selected, and the popup shown.
    QMenu *rightClick(const TkvxComponent *c)
    {
        // The left click selects the object first, so the popup is built for it. processEvents
        // then lets the popup appear before it is returned.
        ws().SetTool(dtSelect);
        click(inside(c));
        QTest::mouseClick(vp(), Qt::RightButton, Qt::NoModifier, inside(c));
        QApplication::processEvents();
        return form->PagePopup();
    }
    QAction *entry(QMenu *popup, const char *name)
    {
        // Looks the entry up by object name. A missing entry comes back null, which the tests use
        // to check that entries of another kind of object are absent.
        return popup->findChild<QAction *>(QLatin1String(name));
    }
    // The undo count stands for steps: each edit that changes the report should add exactly one.
    int snapshots() const { return form->UndoBuffer().UndoCount(); }

    TkvxReportPage *page = nullptr;
    TkvxReportPage *subPage = nullptr;
};

TEST_F(ComponentEditorsForm, TextObjectEntriesCarryCheckMarksAndAreOneStepEach)
{
    open();
    auto *text = object<TkvxMemoView>("Text");
    QMenu *popup = rightClick(text);
    ASSERT_TRUE(popup->isVisible());
    QAction *stretch = entry(popup, "mvStretch");
    ASSERT_TRUE(stretch);
    EXPECT_FALSE(stretch->isChecked());
    ASSERT_TRUE(entry(popup, "mvWWrap"));
    EXPECT_TRUE(entry(popup, "mvWWrap")->isChecked());
    EXPECT_EQ(entry(popup, "mvWWrap")->text(), QStringLiteral("自动换行"));
    EXPECT_FALSE(entry(popup, "bvSplit")) << "no band entries for a text object";
    const int before = snapshots();
    // One trigger must both set the stretch mode and add one undo step.
    stretch->trigger();
    popup->hide();
    EXPECT_EQ(text->StretchMode(), smActualHeight);
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_TRUE(form->Modified());
}

TEST_F(ComponentEditorsForm, BandEntryIsAStepOnlyWhenItChangesSomething)
{
    open();
    auto *data = object<TkvxMasterData>("Data");
    QMenu *popup = rightClick(data);
    QAction *split = entry(popup, "bvSplit");
    ASSERT_TRUE(split);
    // A fresh band shows the split entry unchecked, so triggering it asks to allow splitting.
    EXPECT_FALSE(split->isChecked());
    ASSERT_TRUE(entry(popup, "bvFooterAfterEach")) << "a master-data band has the data band entries";
    EXPECT_FALSE(entry(popup, "mvWWrap")) << "the entries of the text object selected before are gone";
    const int before = snapshots();
    split->trigger();
    popup->hide();
    EXPECT_TRUE(data->AllowSplit());
    EXPECT_EQ(snapshots(), before + 1);

    popup = rightClick(data);
    ASSERT_TRUE(entry(popup, "bvSplit"));
    EXPECT_TRUE(entry(popup, "bvSplit")->isChecked());
    // Changed behind the popup's back: choosing the entry asks for the
    // value the band already has.
    data->SetAllowSplit(false);
    entry(popup, "bvSplit")->trigger();
    popup->hide();
    EXPECT_EQ(snapshots(), before + 1) << "nothing changed, so no step";
}

TEST_F(ComponentEditorsForm, DoubleClickOnASubreportShowsItsPageWithoutAChange)
{
    open();
    auto *sub = object<TkvxSubreport>("Sub");
    ws().SetTool(dtSelect);
    // The click selects the subreport before the double click reaches it.
    click(inside(sub));
    const int before = snapshots();
    QTest::mouseDClick(vp(), Qt::LeftButton, Qt::NoModifier, inside(sub));
    QApplication::processEvents();
    EXPECT_EQ(form->Page(), subPage);
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(snapshots(), before);
}

TEST_F(ComponentEditorsForm, DoubleClickOnAPictureLoadsAFileAndUndoBringsTheOldOneBack)
{
    QTemporaryDir dir;
    QImage blue(30, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString image = dir.filePath(QStringLiteral("logo.png"));
    const QString notImage = dir.filePath(QStringLiteral("notes.png"));
    // One real 30 × 20 PNG and one text file with a .png name. Both lie in a temporary folder that
    // is removed when dir goes out of scope.
    ASSERT_TRUE(blue.save(image, "PNG"));
    {
        QFile f(notImage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plain text");
    }
    QString chosen = notImage;
    // chosen is captured by reference, so changing it later changes what the next file dialog
    // returns.
    kvxSetFileDialogRunner([&chosen](const TkvxFileDialogRequest &) { return chosen; });
    open();
    auto *logo = object<TkvxPictureView>("Logo");
    ws().SetTool(dtSelect);
    click(inside(logo));
    const int before = snapshots();

    // Not a picture: a message and nothing changed.
    QTest::mouseDClick(vp(), Qt::LeftButton, Qt::NoModifier, inside(logo));
    QApplication::processEvents();
    // The failed load shows exactly one message. It is answered with Cancel, and the picture keeps
    // its 8 × 8 size.
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(logo->Picture()->Size(), QSize(8, 8));
    EXPECT_FALSE(form->Modified());

    chosen = image;
    QTest::mouseDClick(vp(), Qt::LeftButton, Qt::NoModifier, inside(logo));
    QApplication::processEvents();
    EXPECT_EQ(logo->Picture()->Size(), QSize(30, 20));
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_TRUE(form->Modified());

    form->Undo();
    QApplication::processEvents();
    // The picture is looked up again by name after the undo instead of reusing the pointer taken
    // before it.
    logo = object<TkvxPictureView>("Logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->Picture()->Size(), QSize(8, 8)) << "the old picture is back";
}

TEST_F(ComponentEditorsForm, DoubleClickOnAGroupHeaderEditsItsConditionAsOneStep)
{
    open();
    auto *group = object<TkvxGroupHeader>("Group");
    ws().SetTool(dtSelect);
    click(inside(group));
    const int before = snapshots();
    // singleShot(0) queues the answer, so it runs inside the modal dialog's event loop once the
    // double click opens it. The answer types into ConditionE, then accepts or rejects.
    // ASSERT_TRUE here returns from the lambda only.
    auto answerDialog = [](const QString &typed, bool confirm) {
        QTimer::singleShot(0, [typed, confirm] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("ConditionE"));
            ASSERT_TRUE(edit);
            edit->setText(typed);
            confirm ? dialog->accept() : dialog->reject();
        });
    };
    answerDialog(QStringLiteral("[商品.类别]"), false);
    QTest::mouseDClick(vp(), Qt::LeftButton, Qt::NoModifier, inside(group));
    QApplication::processEvents();
    // A rejected dialog keeps the typed text out of the condition and adds no undo step.
    EXPECT_TRUE(group->Condition().isEmpty()) << "cancelled";
    EXPECT_EQ(snapshots(), before);

    answerDialog(QStringLiteral("[商品.类别]"), true);
    QTest::mouseDClick(vp(), Qt::LeftButton, Qt::NoModifier, inside(group));
    QApplication::processEvents();
    EXPECT_EQ(group->Condition(), QStringLiteral("[商品.类别]"));
    EXPECT_EQ(snapshots(), before + 1);
}

} // namespace
