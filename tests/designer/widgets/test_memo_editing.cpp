// Text objects edited as a user edits them: the memo editor dialog, the
// in-place box of the text tool, the popup switches, find and replace, and
// the z-order commands, driven by keys and mouse on the real widgets.

#include "designer_form_fixture.h"

#include "designer/core/inplace/kvxStartupInPlaceEditors.h"
#include "designer/widgets/dialogs/kvxFindReplaceDialog.h"
#include "designer/widgets/dialogs/kvxMemoEditorForm.h"
#include "drawing/objects/kvxDrawCanvas.h"
#include "model/objects/kvxDataBand.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Types text a keyboard layout would give, Chinese included.
void typeText(QWidget *widget, const QString &text)
{
    // Each character goes as a press and a release with key code 0 and the character as its text.
    // Characters with no Qt key, such as Chinese, still arrive as typed text, and sendEvent
    // delivers them at once, without the event loop.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class MemoEditing : public DesignerForm
{
protected:
    void SetUp() override
    {
        DesignerForm::SetUp();
        kvxRegisterInPlaceEditors();
        // The ini file is placed in the per-test temporary dir, so settings read back later, such
        // as WordWrap, come from a file that this test owns.
        report.SetIniFile(dir.filePath(QStringLiteral("designer.ini")));
    }

    void openReceipt()
    {
        open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
        activate();
    }
    // Focus and shortcuts need the window active.
    void activate()
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    TkvxMemoView *memo(const char *name) { return kvxCast<TkvxMemoView>(report.FindObject(QLatin1String(name))); }
    // The centre of the object, mapped to viewport coordinates through at().
    QPoint inside(const TkvxComponent *c) { return at(c->AbsLeft() + c->Width() / 2, c->AbsTop() + c->Height() / 2); }
    void select(const QList<TkvxComponent *> &objects)
    {
        // The select tool is set first so the clicks select rather than draw. The first click
        // replaces the selection, and each later click adds to it with Shift.
        ws().SetTool(dtSelect);
        bool first = true;
        for (TkvxComponent *c : objects) {
            click(inside(c), first ? Qt::NoModifier : Qt::ShiftModifier);
            first = false;
        }
        ASSERT_EQ(selectedCount(), objects.size());
    }
    // The in-place box on the surface, when one is shown.
    QPlainTextEdit *box()
    {
        // Only a visible edit counts, so a hidden box left among the viewport's children reads as
        // none.
        for (QPlainTextEdit *edit : vp()->findChildren<QPlainTextEdit *>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }
    // Runs `inside` on the memo editor once it is shown modally.
    void whenMemoEditorShows(std::function<void(TkvxMemoEditorForm *)> inside)
    {
        // The zero-delay timer fires inside the modal dialog's own event loop, so the caller still
        // reaches the code that opens the dialog. The `inside` callback must end the dialog,
        // because the caller is blocked until it does. Any other modal window is closed so the
        // test cannot hang.
        QTimer::singleShot(0, [this, inside] {
            auto *dialog = qobject_cast<TkvxMemoEditorForm *>(QApplication::activeModalWidget());
            dialogSeen = dialog != nullptr;
            if (dialog)
                inside(dialog);
            else if (QWidget *other = QApplication::activeModalWidget())
                other->close();
        });
    }
    int snapshots() const { return form->UndoBuffer().UndoCount(); }

    QTemporaryDir dir;
    // Set each time the timer in whenMemoEditorShows fires, so tests check it right after the call
    // that opens a dialog.
    bool dialogSeen = false;
};

// ---- the memo editor dialog ----

TEST_F(MemoEditing, TheMemoEditorEditsTheTextClearsTheFieldAndRemembersWordWrap)
{
    openReceipt();
    TkvxMemoView *shopName = memo("ShopName");
    ASSERT_TRUE(shopName);
    // Binding ShopName to a data field lets the test show that text saved from the dialog drops
    // the binding.
    shopName->SetDataField(QStringLiteral("Shop"));
    select({shopName});
    const int before = snapshots();

    // A double click opens it; typing at the end and Ctrl+Enter keep the text.
    whenMemoEditorShows([&](TkvxMemoEditorForm *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("备忘"));
        EXPECT_EQ(d->PageControl()->tabText(0), QStringLiteral("文本"));
        EXPECT_EQ(d->PageControl()->tabText(2), QStringLiteral("突显"));
        EXPECT_EQ(d->Memo()->toPlainText(), QStringLiteral("[店铺名称]"));
        EXPECT_EQ(d->Memo()->textCursor().position(), 0) << "the caret starts at the beginning";
        EXPECT_EQ(d->Memo()->font().pixelSize(), 19) << "the object's own font by default";
        EXPECT_TRUE(d->Memo()->font().bold());
        EXPECT_FALSE(d->WordWrapB()->isChecked());
        EXPECT_EQ(d->Memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QTest::mouseClick(d->WordWrapB(), Qt::LeftButton);
        EXPECT_EQ(d->Memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(d->Memo()->toPlainText(), QStringLiteral("[店铺名称]")) << "wrapping keeps the text";
        // Ctrl+End moves to the end and Return adds a line break. The saved text stores that break
        // as \r\n, as the check after the dialog shows.
        QTest::keyClick(d->Memo(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(d->Memo(), QStringLiteral("!"));
        QTest::keyClick(d->Memo(), Qt::Key_Return);
        typeText(d->Memo(), QStringLiteral("二"));
        // Ctrl+Enter accepts the dialog and writes the text as one step.
        QTest::keyClick(d->Memo(), Qt::Key_Return, Qt::ControlModifier);
    });
    QTest::mouseDClick(vp(), Qt::LeftButton, Qt::NoModifier, inside(shopName));
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(shopName->Text(), QStringLiteral("[店铺名称]!\r\n二"));
    EXPECT_EQ(shopName->DataField(), QString()) << "a text edited in the dialog is no longer bound to a field";
    EXPECT_EQ(snapshots(), before + 1);
    // The dialog stores WordWrap in the report's ini, under its own form section.
    QSettings ini(report.IniFile(), QSettings::IniFormat);
    EXPECT_TRUE(ini.value(QStringLiteral("Form5.TkvxMemoEditorForm/WordWrap")).toBool());

    // The Edit command opens it again with word wrap on; Esc drops the typing.
    whenMemoEditorShows([&](TkvxMemoEditorForm *d) {
        EXPECT_TRUE(d->WordWrapB()->isChecked()) << "word wrap is remembered";
        EXPECT_EQ(d->Memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QTest::keyClick(d->Memo(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->Memo(), QStringLiteral("gone"));
        QTest::keyClick(d->Memo(), Qt::Key_Escape);
    });
    // Triggering the command opens the modal dialog; the queued timer then runs the checks inside
    // it.
    form->Command(QStringLiteral("EditCmd"))->trigger();
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(shopName->Text(), QStringLiteral("[店铺名称]!\r\n二"));
    EXPECT_EQ(snapshots(), before + 1);

    // OK on an untouched text of an unbound object is no change.
    whenMemoEditorShows([](TkvxMemoEditorForm *d) { QTest::mouseClick(d->OkB(), Qt::LeftButton); });
    form->Command(QStringLiteral("EditCmd"))->trigger();
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(snapshots(), before + 1);
}

TEST_F(MemoEditing, TheDesignersMemoFontServesWhenTheObjectFontIsOff)
{
    openReceipt();
    TkvxMemoView *thanks = memo("Thanks");
    ASSERT_TRUE(thanks);
    // With UseObjectFont off, the editor uses MemoFontSize as a point size and black text instead
    // of the object's font.
    form->MemoFonts().UseObjectFont = false;
    form->MemoFonts().MemoFontSize = 17;
    select({thanks});
    whenMemoEditorShows([](TkvxMemoEditorForm *d) {
        EXPECT_EQ(d->Memo()->font().pointSize(), 17);
        EXPECT_EQ(d->Memo()->palette().color(QPalette::Text), QColor(Qt::black));
        QTest::mouseClick(d->CancelB(), Qt::LeftButton);
    });
    form->EditSelectedObject();
    EXPECT_TRUE(dialogSeen);
}

// answer is what the expression picker returns. delimiters is the object's pair, joined by a
// comma. inserted is the text that goes into the memo.
struct ExpressionCase {
    QString answer;
    QString delimiters;
    QString inserted;
};

class DelimitedExpression : public ::testing::TestWithParam<ExpressionCase>
{
};

TEST_P(DelimitedExpression, GoesBetweenTheObjectsDelimiters)
{
    EXPECT_EQ(kvxDelimitedExpression(GetParam().answer, GetParam().delimiters), GetParam().inserted);
}

// Angle brackets go only when the whole answer is one bracketed name. <a> + <b> and SUM(<x>) keep
// theirs inside the delimiters, <x> becomes <%x%>, <> gives [], and a bare Date is wrapped as it
// is.
INSTANTIATE_TEST_SUITE_P(
    Table, DelimitedExpression,
    ::testing::Values(ExpressionCase{"<商品.\"品名\">", "[,]", "[商品.\"品名\"]"},
                      ExpressionCase{"<a> + <b>", "[,]", "[<a> + <b>]"},
                      ExpressionCase{"SUM(<x>)", "[,]", "[SUM(<x>)]"},
                      ExpressionCase{"<x>", "<%,%>", "<%x%>"},
                      ExpressionCase{"<>", "[,]", "[]"},
                      ExpressionCase{"Date", "[,]", "[Date]"}));

TEST_F(MemoEditing, TheExpressionButtonReplacesTheSelection)
{
    prepare();
    // A report made here, outside the form, so the dialog can be shown on its own with a chosen
    // expression hook.
    TkvxReport own;
    own.SetIniFile(dir.filePath(QStringLiteral("own.ini")));
    auto *band = new TkvxMasterData(new TkvxReportPage(&own));
    auto *text = new TkvxMemoView(band);
    text->SetText(QStringLiteral("Total: X"));
    // takeFirst hands out one answer per click. The empty second answer is the cancelled picker.
    QStringList answers{QStringLiteral("<Sum>"), QString()};
    TkvxMemoEditorForm dialog(text, TkvxMemoEditorFonts());
    dialog.InsertExpression = [&](const QString &) { return answers.takeFirst(); };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(dialog.Memo(), Qt::Key_End);
    // End followed by Shift+Left selects the trailing X, and the first expression replaces that
    // selection with [Sum].
    QTest::keyClick(dialog.Memo(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::mouseClick(dialog.ExprB(), Qt::LeftButton);
    EXPECT_EQ(dialog.Memo()->toPlainText(), QStringLiteral("Total: [Sum]"));
    QTest::mouseClick(dialog.ExprB(), Qt::LeftButton);
    EXPECT_EQ(dialog.Memo()->toPlainText(), QStringLiteral("Total: [Sum]")) << "a cancelled expression adds nothing";
    EXPECT_FALSE(dialog.AggregateB()->isEnabled()) << "no aggregate editor yet";
    QTest::mouseClick(dialog.OkB(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text(), QStringLiteral("Total: [Sum]"));
    EXPECT_EQ(text->Text(), QStringLiteral("Total: X")) << "the caller writes the text";
    // The tabs sit above the buttons, the buttons in the bottom-right corner.
    EXPECT_EQ(dialog.CancelB()->geometry().right(), dialog.width() - 5);
    EXPECT_EQ(dialog.OkB()->geometry().bottom(), dialog.height() - 5);
    EXPECT_EQ(dialog.PageControl()->geometry().bottom(), dialog.height() - dialog.OkB()->height() - 9);
}

// ---- typing in place ----

TEST_F(MemoEditing, TheTextToolTypesInPlace)
{
    openReceipt();
    TkvxMemoView *notice = memo("ShopAddress");
    ASSERT_TRUE(notice);
    notice->SetText(QStringLiteral("one\r\ntwo\r\n"));
    // At scale 2 the box's position, width and font are the object's values doubled, so a 12-pixel
    // font shows at 24.
    form->SetScale(2);
    QApplication::processEvents();
    const int before = snapshots();
    const int memoCount = int(memos().size());
    ws().SetTool(dtText);

    // A click opens the box over the object, the text without its last line break.
    click(inside(notice));
    QPlainTextEdit *edit = box();
    ASSERT_TRUE(edit);
    // The box shows plain \n breaks and drops the trailing one. one\r\ntwo\r\n shows as one\ntwo,
    // seven characters, all selected.
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(edit->textCursor().selectedText().size(), 7) << "all of it selected";
    EXPECT_TRUE(edit->hasFocus());
    const double s = form->Workspace()->Scale();
    const QPoint origin = form->Workspace()->SurfaceOrigin();
    // The left and top are the surface origin plus the object's absolute position times the scale,
    // each rounded. The width runs to the rounded right edge plus one.
    EXPECT_EQ(edit->geometry().topLeft(),
              origin + QPoint(kvxRoundToInt(notice->AbsLeft() * s), kvxRoundToInt(notice->AbsTop() * s)));
    EXPECT_EQ(edit->geometry().width(),
              kvxRoundToInt((notice->AbsLeft() + notice->Width()) * s + 1) - kvxRoundToInt(notice->AbsLeft() * s));
    EXPECT_EQ(edit->font().pixelSize(), 24) << "12 pixels at 200%";
    EXPECT_EQ(edit->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(int(memos().size()), memoCount) << "a click on a text object draws no new one";

    // The wheel over the box does not scroll the surface.
    const int scroll = form->Workspace()->verticalScrollBar()->value();
    QWheelEvent wheel(QPointF(5, 5), edit->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit->viewport(), &wheel);
    EXPECT_EQ(form->Workspace()->verticalScrollBar()->value(), scroll);

    // Scrolling the surface takes the box along with its object.
    const QPoint placed = edit->pos();
    form->Workspace()->verticalScrollBar()->setValue(scroll + 40);
    ASSERT_EQ(form->Workspace()->verticalScrollBar()->value(), scroll + 40);
    EXPECT_EQ(edit->pos(), placed - QPoint(0, 40));
    EXPECT_TRUE(edit->isVisible());

    // Leaving it untouched changes nothing: the last line break stays.
    vp()->setFocus();
    EXPECT_FALSE(box());
    EXPECT_EQ(notice->Text(), QStringLiteral("one\r\ntwo\r\n"));
    EXPECT_EQ(snapshots(), before);

    // Esc drops what was typed.
    click(inside(notice));
    ASSERT_TRUE(box());
    QTest::keyClicks(box(), QStringLiteral("gone"));
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_FALSE(box());
    EXPECT_EQ(notice->Text(), QStringLiteral("one\r\ntwo\r\n"));
    EXPECT_EQ(snapshots(), before);

    // Ctrl+Enter keeps it: one change.
    click(inside(notice));
    ASSERT_TRUE(box());
    typeText(box(), QStringLiteral("新"));
    QTest::keyClick(box(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(box());
    EXPECT_EQ(notice->Text(), QStringLiteral("新"));
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_TRUE(form->Modified());

    // Clicking the next object ends the edit of the first one: each is one change.
    TkvxMemoView *thanks = memo("ShopPhone");
    // A click on another object while the box is open writes the first object. It then opens a box
    // on the second, which becomes selected and shows its text; the two writes make two steps.
    click(inside(notice));
    QTest::keyClicks(box(), QStringLiteral("a"));
    click(inside(thanks));
    EXPECT_EQ(notice->Text(), QStringLiteral("a"));
    EXPECT_EQ(snapshots(), before + 2);
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->toPlainText(), thanks->Text());
    EXPECT_EQ(form->SelectedObjects()[0], thanks);
    // Escape closes the second box so that nothing is left pending when the test ends.
    QTest::keyClick(box(), Qt::Key_Escape);
}

TEST_F(MemoEditing, ObjectsThatMayNotChangeGetNoBox)
{
    openReceipt();
    TkvxMemoView *thanks = memo("Thanks");
    TkvxMemoView *notice = memo("Notice");
    // rfDontModify and rfDontEdit each keep the text tool from opening a box. The click does not
    // draw a new object either.
    thanks->SetRestrictions({rfDontModify});
    notice->SetRestrictions({rfDontEdit});
    ws().SetTool(dtText);
    const int memoCount = int(memos().size());
    for (TkvxMemoView *m : {thanks, notice}) {
        click(inside(m));
        EXPECT_FALSE(box()) << m->Name().toStdString();
    }
    EXPECT_EQ(int(memos().size()), memoCount);
}

TEST_F(MemoEditing, APendingEditIsDroppedWhenTheTreeIsReplaced)
{
    openReceipt();
    TkvxMemoView *notice = memo("Notice");
    const QString text = notice->Text();
    ws().SetTool(dtText);
    click(inside(notice));
    ASSERT_TRUE(box());
    QTest::keyClicks(box(), QStringLiteral("typed"));
    // The same file again: the tree the box was typing into is freed.
    ASSERT_TRUE(form->LoadFile(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3")));
    QApplication::processEvents();
    EXPECT_FALSE(box());
    EXPECT_TRUE(questions.isEmpty()) << "nothing was written, so nothing asks to be saved";
    EXPECT_EQ(memo("Notice")->Text(), text);
    EXPECT_FALSE(form->Modified());
    // The surface works on with the new tree.
    ws().SetTool(dtText);
    click(inside(memo("Notice")));
    ASSERT_TRUE(box());
    QTest::keyClicks(box(), QStringLiteral("x"));
    QTest::keyClick(box(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(memo("Notice")->Text(), QStringLiteral("x"));
}

// ---- the popup switches ----

TEST_F(MemoEditing, WordWrapFromThePopupChangesTheObjectsThatMayChangeInOneStep)
{
    openReceipt();
    TkvxMemoView *a = memo("TotalLabel");
    TkvxMemoView *b = memo("Paid");
    TkvxMemoView *locked = memo("Payment");
    locked->SetRestrictions({rfDontModify});
    select({a, b, locked});
    const int before = snapshots();
    QMenu *popup = form->PagePopup();
    // Showing the popup sets the entry's check from the selection. Payment, with rfDontModify,
    // keeps WordWrap on while the other two turn it off, all in one step.
    popup->popup(QPoint(10, 10));
    QAction *wrap = popup->findChild<QAction *>(QStringLiteral("mvWWrap"));
    ASSERT_TRUE(wrap);
    EXPECT_TRUE(wrap->isChecked()) << "text objects wrap by default";
    EXPECT_EQ(wrap->text(), QStringLiteral("自动换行"));
    wrap->trigger();
    popup->hide();
    EXPECT_FALSE(a->WordWrap());
    EXPECT_FALSE(b->WordWrap());
    EXPECT_TRUE(locked->WordWrap());
    EXPECT_EQ(snapshots(), before + 1);
    // Shown again, the entry carries the check of the first selected object.
    popup->popup(QPoint(10, 10));
    EXPECT_FALSE(popup->findChild<QAction *>(QStringLiteral("mvWWrap"))->isChecked());
    popup->hide();
}

// ---- find and replace ----

TEST_F(MemoEditing, ReplaceWithYesToAllIsOneChangeAndFindNextEndsAtTheLast)
{
    openReceipt();
    // AskSearch is replaced so that no dialog opens. It fills in the search and replacement text
    // with case off, and confirms.
    form->AskSearch = [](bool replace, TkvxSearchState &state) {
        state.Text = QStringLiteral("[店铺");
        state.ReplaceText = QStringLiteral("[门店");
        state.CaseSensitive = false;
        EXPECT_TRUE(replace);
        return true;
    };
    EXPECT_FALSE(form->Command(QStringLiteral("FindNextCmd"))->isEnabled());
    const int before = snapshots();
    // The fixture's message box returns this answer. YesToAll makes the first confirmation cover
    // every later match, so only one question is asked.
    answer = QMessageBox::YesToAll;
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(questions.size(), 1) << "Yes to all asks once";
    EXPECT_EQ(questions[0], QStringLiteral("替换文本 '[店铺'?"));
    EXPECT_EQ(memo("ShopName")->Text(), QStringLiteral("[门店名称]"));
    EXPECT_EQ(memo("ShopAddress")->Text(), QStringLiteral("地址：[门店地址]"));
    EXPECT_EQ(memo("ShopPhone")->Text(), QStringLiteral("电话：[门店电话]"));
    EXPECT_EQ(snapshots(), before + 1) << "one undo step for all of them";
    EXPECT_EQ(form->SelectedObjects()[0], memo("ShopPhone")) << "the last one found is selected";
    EXPECT_TRUE(form->Command(QStringLiteral("FindNextCmd"))->isEnabled());

    // Nothing more after the last: F3 says so and does not start over.
    QTest::keyClick(form.get(), Qt::Key_F3);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[1], QStringLiteral("文本 '[店铺' 找不到"));
    EXPECT_EQ(snapshots(), before + 1);
}

TEST_F(MemoEditing, FindSelectsEachMatchInTurn)
{
    openReceipt();
    form->AskSearch = [](bool replace, TkvxSearchState &state) {
        state.Text = QStringLiteral("[商品.");
        EXPECT_FALSE(replace);
        return true;
    };
    // Ctrl+F selects the first match, GoodsName. F3 moves on to the next one, GoodsQty, without
    // asking anything or modifying the report.
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(form->SelectedObjects()[0], memo("GoodsName"));
    QTest::keyClick(form.get(), Qt::Key_F3);
    EXPECT_EQ(form->SelectedObjects()[0], memo("GoodsQty"));
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(form->Modified()) << "finding changes nothing";
}

TEST_F(MemoEditing, TheSearchDialogOffersReplaceOnlyForReplaceAndRemembersTheText)
{
    prepare();
    TkvxSearchState state;
    {
        // Built with false, true, the dialog is a find dialog: it has no replace field and its
        // from-top box is disabled.
        TkvxFindReplaceDialog find(false, true);
        EXPECT_EQ(find.windowTitle(), QStringLiteral("查找文本"));
        EXPECT_FALSE(find.ReplaceEdit());
        EXPECT_FALSE(find.FromTopBox()->isEnabled()) << "a page is always searched from the top";
        find.show();
        typeText(find.TextEdit(), QStringLiteral("合计"));
        find.CaseBox()->setChecked(true);
        // Return in the text field accepts the dialog. Store then copies the text, the case flag
        // and the replace flag into state.
        QTest::keyClick(find.TextEdit(), Qt::Key_Return);
        EXPECT_EQ(find.result(), QDialog::Accepted);
        find.Store(state);
    }
    EXPECT_EQ(state.Text, QStringLiteral("合计"));
    EXPECT_TRUE(state.CaseSensitive);
    EXPECT_FALSE(state.Replace);
    // A new replace dialog starts with the last text searched for, so that text outlives the find
    // dialog that stored it.
    TkvxFindReplaceDialog replace(true, true);
    ASSERT_TRUE(replace.ReplaceEdit());
    EXPECT_EQ(replace.TextEdit()->text(), QStringLiteral("合计")) << "the last text searched for";
}

// ---- z-order ----

TEST_F(MemoEditing, BringToFrontAndSendToBackRestackTheBand)
{
    // The file is loaded into the report before open(), so the two overlapping objects are already
    // in the tree when the form shows it.
    ASSERT_TRUE(report.LoadFromFile(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3")));
    TkvxComponent *band = report.FindObject(QStringLiteral("ReportTitle1"));
    band->SetHeight(220);
    auto *red = new TkvxMemoView(band);
    red->SetName(QStringLiteral("Red"));
    red->SetBounds(20, 170, 60, 20);
    red->SetColor(0x0000FF);
    auto *blue = new TkvxMemoView(band);
    blue->SetName(QStringLiteral("Blue"));
    blue->SetBounds(40, 175, 60, 20);
    blue->SetColor(0xFF0000);
    open();
    activate();
    // Samples a pixel where both objects lie. x = 60 is inside Red (20 to 80) and Blue (40 to
    // 100), and y = 182 is inside Red (170 to 190) and Blue (175 to 195).
    auto overlap = [&] { return vp()->grab().toImage().pixelColor(at(band->AbsLeft() + 60, band->AbsTop() + 182)); };
    ASSERT_EQ(overlap(), kvxQColor(0xFF0000)) << "the blue one lies on top";
    const int before = snapshots();

    // Clicks where each lies alone.
    auto pickRed = [&] {
        ws().SetTool(dtSelect);
        click(at(band->AbsLeft() + 25, band->AbsTop() + 172));
        ASSERT_EQ(selectedCount(), 1);
        ASSERT_EQ(form->SelectedObjects()[0], red);
    };
    pickRed();
    QAction *front = form->Command(QStringLiteral("BringToFrontCmd"));
    ASSERT_TRUE(front->isEnabled());
    front->trigger();
    // Bring to front moves Red to the end of the band's list, and the pixel check shows that it is
    // then drawn on top.
    EXPECT_EQ(band->Objects().last(), red);
    EXPECT_EQ(overlap(), kvxQColor(0x0000FF));
    EXPECT_EQ(snapshots(), before + 1);
    // Afterwards the page is selected, and the command is disabled for it.
    EXPECT_EQ(form->SelectedObjects()[0], form->Page()) << "the page is selected afterwards";
    EXPECT_FALSE(front->isEnabled());

    pickRed();
    form->Command(QStringLiteral("SendToBackCmd"))->trigger();
    EXPECT_EQ(band->Objects().first(), red);
    EXPECT_EQ(overlap(), kvxQColor(0xFF0000));
    EXPECT_EQ(snapshots(), before + 2);

    // An object that may not move stays where it is: no change.
    blue->SetRestrictions({rfDontMove});
    const qsizetype place = band->Objects().indexOf(blue);
    // The point 95, 192 lies inside Blue only: it is past Red's right edge at 80 and below its
    // bottom at 190.
    click(at(band->AbsLeft() + 95, band->AbsTop() + 192));
    ASSERT_EQ(form->SelectedObjects()[0], blue);
    form->Command(QStringLiteral("SendToBackCmd"))->trigger();
    EXPECT_EQ(band->Objects().indexOf(blue), place);
    EXPECT_EQ(snapshots(), before + 2);
}

} // namespace
