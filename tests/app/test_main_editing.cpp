// Editing in the program as it starts (the main window with the designer and
// every start-up registration), on a copy of the receipt: what a shop owner
// does with the keyboard and the mouse must end in the template, and nothing
// may leave the printout unseen.

#include "test_main_support.h"

#include "app/Main.h"
#include "designer/core/properties/kvxPropEditor.h"
#include "designer/core/properties/kvxPropList.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "designer/widgets/form/kvxDesignerCommands.h"
#include "designer/widgets/form/kvxDesignerForm.h"
#include "designer/widgets/form/kvxDesignerStatusBar.h"
#include "designer/widgets/form/kvxDesignerToolbars.h"
#include "designer/widgets/form/kvxObjectsToolbar.h"
#include "designer/widgets/inspector/kvxInspector.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/tree/kvxClassRegistry.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Closes every modal dialog that opens while it lives (Cancel), counting them.
class DialogCanceller : public QObject
{
public:
    // A modal dialog's exec runs its own event loop in which this timer still fires. Each tick
    // rejects the active modal dialog if it is visible and counts it, so a test can check how many
    // dialogs opened.
    DialogCanceller()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                dialog && dialog->isVisible()) {
                ++Cancelled;
                dialog->reject();
            }
        });
        // The timer fires every 20 ms, so a check that expects no dialog has to wait at least one
        // tick.
        m_timer.start(20);
    }
    int Cancelled = 0;

private:
    QTimer m_timer;
};

class MainEditing : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { kvxPrepareProgram(); }
    void SetUp() override
    {
        kvxSetMessageRunner([this](QMessageBox::Icon, const QString &, const QString &text,
                                   QMessageBox::StandardButtons) {
            questions.append(text);
            return answer;
        });
        ASSERT_TRUE(dir.isValid());
        // The receipt is copied under a non-ASCII name into the temporary directory, so tests
        // never change the example file itself.
        file = dir.filePath(QStringLiteral("小票.kv3"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"), file));
        // Makes the copy readable and writable by its owner, whatever permissions it came with.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        w = std::make_unique<TfrmMain>();
        w->showMaximized();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        ASSERT_TRUE(designer()->LoadFile(file));
        // Pixel units let a value typed into the inspector, such as Left 7, read back as the same
        // number.
        designer()->SetUnits(duPixels);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // No lets a modified document close without saving, so teardown never stops on a question.
        if (w && w->isVisible()) {
            answer = QMessageBox::No;
            w->close();
        }
        w.reset();
        kvxSetMessageRunner(nullptr);
    }

    TkvxDesignerForm *designer() const { return w->Designer(); }
    TkvxDesignerWorkspace &ws() const { return designer()->Workspace()->Workspace(); }
    QWidget *vp() const { return designer()->Workspace()->viewport(); }
    TkvxComponent *object(const QString &name) const { return w->kvxReport->FindObject(name); }
    int objectCount() const { return int(w->kvxReport->AllObjects().size()); }

    // A point of the page (absolute design pixels) on the viewport.
    QPoint at(double x, double y) const
    {
        const double s = designer()->Workspace()->Scale();
        return designer()->Workspace()->SurfaceOrigin() + QPoint(qRound(x * s), qRound(y * s));
    }
    // Uses absolute positions, so an object nested in a band maps to where it is drawn.
    QPoint centreOf(const TkvxComponent *c) const { return at(c->AbsLeft() + c->Width() / 2, c->AbsTop() + c->Height() / 2); }
    void move(const QPoint &p, Qt::MouseButtons buttons = Qt::NoButton)
    {
        // QTest::mouseMove takes no button state, so a hand-built event carries the buttons that
        // are held.
        QMouseEvent e(QEvent::MouseMove, p, vp()->mapToGlobal(p), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(vp(), &e);
    }
    void click(const QPoint &p)
    {
        // The pointer is moved there first so the surface sees it over the point before the press.
        move(p);
        QTest::mouseClick(vp(), Qt::LeftButton, Qt::NoModifier, p);
        QApplication::processEvents();
    }
    void drag(const QPoint &from, const QPoint &to)
    {
        move(from);
        QTest::mousePress(vp(), Qt::LeftButton, Qt::NoModifier, from);
        // Eight intermediate moves with the button held. For example, dragging from (0,0) to
        // (80,40) passes through (10,5) first.
        for (int i = 1; i <= 8; ++i)
            move(from + (to - from) * i / 8, Qt::LeftButton);
        QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, to);
        QApplication::processEvents();
    }

    TkvxObjectInspector *showInspector()
    {
        QTest::keyClick(w.get(), Qt::Key_F11);
        QApplication::processEvents();
        return designer()->Inspector();
    }
    // Types into the inspector's row without confirming it.
    void typeInInspector(TkvxObjectInspector *insp, const QString &row, const QString &text)
    {
        int found = -1;
        // Searches only the rows currently visible, matching each row's editor name; the assertion
        // fails if the property is not shown.
        for (int i = 0; i < insp->VisibleRowCount() && found < 0; ++i)
            if (insp->Row(i)->Editor->GetName() == row)
                found = i;
        ASSERT_GE(found, 0) << row.toStdString();
        insp->SetItemIndex(found);
        QLineEdit *edit = insp->EditField();
        edit->setFocus();
        edit->selectAll();
        // The text is left in the field without Return, so tests can check that closing or
        // previewing commits it.
        QTest::keyClicks(edit, text);
    }
    QAction *command(const char *name) const { return designer()->Command(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    QString file;
    std::unique_ptr<TfrmMain> w;
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
};

TEST_F(MainEditing, AValueStillTypedInTheInspectorCountsWhenTheWindowCloses)
{
    TkvxObjectInspector *insp = showInspector();
    ASSERT_TRUE(insp);
    TkvxComponent *shopName = object(QStringLiteral("ShopName"));
    click(centreOf(shopName));
    typeInInspector(insp, QStringLiteral("Left"), QStringLiteral("7"));
    // Typing alone has not reached the model yet.
    EXPECT_FALSE(designer()->Modified());

    answer = QMessageBox::Cancel;
    // Closing commits the pending value first, so the question is asked and Left becomes 7, while
    // Cancel keeps the window open.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(questions.size(), 1) << "the typed value is a change: closing asks";
    EXPECT_EQ(shopName->Left(), 7);
    EXPECT_TRUE(designer()->Modified());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MainEditing, PreviewShowsTheValueStillTypedInTheInspector)
{
    TkvxObjectInspector *insp = showInspector();
    ASSERT_TRUE(insp);
    TkvxComponent *total = object(QStringLiteral("Total"));
    click(centreOf(total));
    typeInInspector(insp, QStringLiteral("Top"), QStringLiteral("12"));
    DialogCanceller closer;
    // Ctrl+P opens the preview, which the canceller closes. Before that, the typed Top of 12 must
    // already be in the object and recorded in the undo history.
    QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(closer.Cancelled, 1) << "the preview opened";
    EXPECT_EQ(total->Top(), 12);
    EXPECT_EQ(designer()->UndoBuffer().UndoCount(), 2);
}

TEST_F(MainEditing, ObjectsNeverLeaveThePrintout)
{
    // A text dragged into the gap between two bands goes into the band above.
    TkvxComponent *thanks = object(QStringLiteral("Thanks"));
    TkvxComponent *summary = object(QStringLiteral("ReportSummary1"));
    TkvxComponent *title = object(QStringLiteral("ReportTitle1"));
    TkvxComponent *data = object(QStringLiteral("MasterData1"));
    ASSERT_TRUE(thanks && summary && title && data);
    // gapY is the middle of the gap between the title's bottom and the data band's top. For
    // example, a title at 0 with height 40 and data at 50 gives 45.
    const double gapY = title->AbsTop() + title->Height() + (data->AbsTop() - title->AbsTop() - title->Height()) / 2;
    ASSERT_GT(data->AbsTop() - title->AbsTop() - title->Height(), 4) << "the bands have a gap between them";
    click(centreOf(thanks));
    const QPoint grip = centreOf(thanks);
    // The drop puts the text's top at gapY. The text must end up inside the title, with its bottom
    // within the title's height plus a small rounding tolerance.
    drag(grip, at(thanks->AbsLeft() + thanks->Width() / 2, gapY + thanks->Height() / 2));
    EXPECT_EQ(thanks->Parent(), title);
    EXPECT_LE(thanks->Top() + thanks->Height(), title->Height() + 0.001);

    // A click with the text tool on the grey desk beside the page makes nothing.
    const int before = objectCount();
    const int steps = designer()->UndoBuffer().UndoCount();
    designer()->ObjectsToolBar()->ToolAction(dtText)->trigger();
    // The point is 5 px left of the sheet and 100 px down, on the desk; the assertion checks that
    // it is still inside the viewport.
    const QPoint desk = designer()->Workspace()->SheetOrigin() - QPoint(5, -100);
    ASSERT_GE(desk.x(), 0);
    click(desk);
    EXPECT_EQ(objectCount(), before);
    EXPECT_EQ(designer()->UndoBuffer().UndoCount(), steps);

    // A text inserted whose editor is cancelled is taken back.
    designer()->ObjectsToolBar()->ToolAction(dtSelect)->trigger();
    // Each insertion now opens the object's editor. The canceller rejects it, after which the new
    // memo (80×20 drawn in the data band) must vanish without leaving an undo step.
    designer()->SetEditAfterInsert(true);
    ws().SetInsertion(TkvxMemoView::StaticClassInfo(), 80, 20);
    DialogCanceller closer;
    drag(at(20, data->AbsTop() + 2), at(100, data->AbsTop() + 15));
    EXPECT_EQ(closer.Cancelled, 1) << "the text's editor opened";
    EXPECT_EQ(objectCount(), before);
    EXPECT_EQ(designer()->UndoBuffer().UndoCount(), steps) << "nothing to undo";
}

TEST_F(MainEditing, ATextDrawnWithTheTextToolIsTypedIntoAtOnce)
{
    TkvxComponent *summary = object(QStringLiteral("ReportSummary1"));
    designer()->ObjectsToolBar()->ToolAction(dtText)->trigger();
    const QList<TkvxComponent *> before = w->kvxReport->AllObjects();
    DialogCanceller closer;
    // The text is drawn inside the summary band, 128 to 150 px below its top. The new object is
    // found by comparing object lists, and Ctrl+Return commits the inline box into it.
    drag(at(10, summary->AbsTop() + 128), at(150, summary->AbsTop() + 150));
    EXPECT_EQ(closer.Cancelled, 0) << "no dialog: the text is typed on the surface";
    TkvxCustomMemoView *made = nullptr;
    for (TkvxComponent *c : w->kvxReport->AllObjects())
        if (!before.contains(c))
            made = kvxCast<TkvxCustomMemoView>(c);
    ASSERT_TRUE(made);
    auto *box = designer()->Workspace()->findChild<QPlainTextEdit *>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    QTest::keyClicks(box, QStringLiteral("Thanks 1"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Thanks 1"));
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(made->Text(), QStringLiteral("Thanks 1"));
    // Notice must not receive the typed text, so the text went to the new object and not to the
    // one under it.
    EXPECT_NE(object(QStringLiteral("Notice"))->Text(), QStringLiteral("Thanks 1")) << "not the text under it";
}

TEST_F(MainEditing, SelectAllWorksOnAPageWithOneBandAndOneText)
{
    // Builds a second page by hand, with a band at 0,0 sized 300×60 and a text inside it. Ctrl+A
    // then selects the band alone, not the text nested in it.
    auto *page = new TkvxReportPage(w->kvxReport.get());
    page->SetName(QStringLiteral("Page2"));
    page->SetDefaults();
    auto *band = kvxCast<TkvxBand>(TkvxComponent::CreateDesigning(kvxFindClass(QStringLiteral("TkvxReportTitle")), page, 0));
    ASSERT_TRUE(band);
    band->SetBounds(0, 0, 300, 60);
    auto *text = new TkvxMemoView(band);
    text->SetBounds(5, 5, 80, 20);
    text->CreateUniqueName(w->kvxReport.get());
    designer()->ReloadPages(int(w->kvxReport->Objects().indexOf(page)));
    ASSERT_EQ(designer()->Page(), page);
    EXPECT_TRUE(command("SelectAllCmd")->isEnabled());
    QTest::keyClick(vp(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(designer()->SelectedObjects().Count(), 1);
    EXPECT_EQ(designer()->SelectedObjects()[0], band);
}

TEST_F(MainEditing, RedoHasThePlatformsTwoKeys)
{
    TkvxComponent *shopName = object(QStringLiteral("ShopName"));
    click(centreOf(shopName));
    const double left = shopName->Left();
    // Ctrl+Right moves the selection. Each round undoes that same move with Ctrl+Z and redoes it
    // with one of the two keys.
    QTest::keyClick(vp(), Qt::Key_Right, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_NE(object(QStringLiteral("ShopName"))->Left(), left);
    for (const QKeyCombination redo : {QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
                                       QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)}) {
        QTest::keyClick(vp(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(object(QStringLiteral("ShopName"))->Left(), left);
        QTest::keyClick(vp(), redo.key(), redo.keyboardModifiers());
        EXPECT_NE(object(QStringLiteral("ShopName"))->Left(), left);
    }
}

TEST_F(MainEditing, TheStatusBarFollowsEveryChangeOfTheSelection)
{
    TkvxDesignerStatusBar *status = designer()->Status();
    TkvxObjectInspector *insp = showInspector();
    ASSERT_TRUE(insp);
    TkvxComponent *qty = object(QStringLiteral("HeadQty"));
    click(centreOf(qty));
    // Joins the two coordinate fields with "|" so a change in either one shows.
    auto coordinates = [status] { return status->Coordinate(0) + QLatin1Char('|') + status->Coordinate(1); };
    const QString shown = coordinates();
    // The inspector moves it: the status bar shows the new place.
    typeInInspector(insp, QStringLiteral("Left"), QStringLiteral("100"));
    // Return confirms the typed value, and the status bar must then show 100.
    QTest::keyClick(insp->EditField(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(qty->Left(), 100);
    EXPECT_NE(coordinates(), shown);
    EXPECT_TRUE(coordinates().contains(QStringLiteral("100")));
    // The keyboard picks the next object: its place shows.
    const QString before = coordinates();
    vp()->setFocus();
    // Tab selects another object, whose place must replace the one shown.
    QTest::keyClick(vp(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_NE(designer()->SelectedObjects()[0], qty);
    EXPECT_NE(coordinates(), before);
}

TEST_F(MainEditing, AnObjectBarredFromEditingOpensNothing)
{
    TkvxComponent *notice = object(QStringLiteral("Notice"));
    notice->SetRestrictions(TkvxRestrictions{rfDontEdit});
    click(centreOf(notice));
    EXPECT_FALSE(command("EditCmd")->isEnabled());
    DialogCanceller closer;
    QTest::mouseDClick(vp(), Qt::LeftButton, Qt::NoModifier, centreOf(notice));
    QApplication::processEvents();
    // Waits 60 ms, three ticks of the canceller, so a dialog that opens late would still be
    // counted.
    QTest::qWait(60);
    EXPECT_EQ(closer.Cancelled, 0);
}

TEST_F(MainEditing, EveryControlShownEnabledDoesSomething)
{
    // The designer's commands in the window's menus and the designer's toolbars.
    QList<QAction *> shown;
    // Collects the actions of every menu and of the visible toolbars. Of these, only visible,
    // enabled designer commands are checked, with ToolbarsCmd exempt.
    for (QMenu *menu : w->menuBar()->findChildren<QMenu *>())
        shown += menu->actions();
    for (QToolBar *bar : designer()->findChildren<QToolBar *>())
        if (bar->isVisible())
            shown += bar->actions();
    const QList<QAction *> commands = designer()->Commands()->Actions();
    int checked = 0;
    for (QAction *a : std::as_const(shown)) {
        if (!commands.contains(a) || !a->isVisible() || !a->isEnabled())
            continue;
        ++checked;
        EXPECT_TRUE(TkvxDesignerCommands::IsBound(a) || a->objectName() == QLatin1String("ToolbarsCmd"))
            << a->objectName().toStdString();
    }
    // Requires more than ten checked actions, so the loop above cannot pass by checking nothing.
    EXPECT_GT(checked, 10);
    EXPECT_FALSE(command("NewReportCmd")->isVisible());
    EXPECT_FALSE(command("NewDialogCmd")->isVisible());
    EXPECT_FALSE(w->MenuItem(QStringLiteral("OptionsMI"))->isEnabled());
    EXPECT_FALSE(w->MenuItem(QStringLiteral("RulersMI"))->isEnabled());
    // A band whose editor has no dialog has no Edit entry to press.
    designer()->Document().Select({object(QStringLiteral("MasterData1"))});
    EXPECT_FALSE(command("EditCmd")->isEnabled());
}

TEST_F(MainEditing, ATypedZoomApplies)
{
    QComboBox *box = designer()->ScaleBox();
    const struct {
        const char *Typed;
        double Scale;
        bool Enter;
    } rows[] = {{"120", 1.2, true}, {"66 %", 0.66, false}, {"2,000 %", 20, true}, {"1 %", 0.01, true}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.Typed);
        box->lineEdit()->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QString::fromUtf8(r.Typed));
        if (r.Enter)
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        else
            vp()->setFocus();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(designer()->Scale(), r.Scale);
    }
}

} // namespace
