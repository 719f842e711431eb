/*
 * Drives the designer's object inspector through its real widgets and checks what reaches the
 * report objects, the undo buffer and the screen. The widgets include the edit field, keys, row
 * clicks, the drop-down and dialog buttons, and the wheel. The Inspector fixture opens the receipt
 * example with the inspector dock shown, and keeps the inspector and the ShopName text object. Its
 * helpers replace the selection and announce it, find a row by property name among the visible
 * rows, and type into a row. Most tests compare the undo count before and after, so one edit must
 * be one step. The last test uses the plain DesignerForm fixture, because it checks an inspector
 * that is only made when its window first shows.
 */
#include "designer_form_fixture.h"

#include "designer/core/properties/kvxPropDialogs.h"
#include "designer/core/properties/kvxPropEditor.h"
#include "designer/core/properties/kvxPropList.h"
#include "designer/core/properties/kvxPropRegistrations.h"
#include "designer/widgets/inspector/kvxInspector.h"
#include "designer/widgets/inspector/kvxInspectorPopup.h"

#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QScrollBar>
#include <QAbstractScrollArea>

#include <cmath>

namespace {

// The designer with its inspector shown, on the receipt template.
class Inspector : public DesignerForm
{
protected:
    // processEvents after showing the dock lets it become visible before the isVisible check. Both
    // ASSERTs stop the test in SetUp when the inspector or ShopName is missing, so every test can
    // use insp and shopName without null checks.
    void SetUp() override
    {
        DesignerForm::SetUp();
        kvxRegisterPropertyEditors();
        kvxRegisterHiddenProperties();
        open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
        form->InspectorDock()->show();
        QApplication::processEvents();
        insp = form->Inspector();
        ASSERT_TRUE(insp && insp->isVisible());
        shopName = kvxCast<TkvxMemoView>(report.FindObject(QStringLiteral("ShopName")));
        ASSERT_TRUE(shopName);
    }

    // Clears the whole selection before adding, so the result is exactly the given objects. The
    // announcement tells the inspector to rebuild its rows, and processEvents runs what that
    // queued before the caller reads rows.
    void select(const QList<TkvxComponent *> &objects)
    {
        form->SelectedObjects().Clear();
        for (TkvxComponent *c : objects)
            form->SelectedObjects().Add(c);
        form->Document().AnnounceSelection();
        QApplication::processEvents();
    }

    // Searches only the visible rows. A property inside a collapsed row, or one the selection
    // lacks, gives -1, and several tests use that -1 to check that a row is absent.
    int rowOf(const QString &name) const
    {
        for (int i = 0; i < insp->VisibleRowCount(); ++i)
            if (insp->Row(i)->Editor->GetName() == name)
                return i;
        return -1;
    }

    // Makes the row current and types into its field, replacing its text.
    void type(const QString &row, const QString &text)
    {
        const int at = rowOf(row);
        // An ASSERT in a void helper returns only from the helper. The row name is streamed so
        // that a failure says which row was missing.
        ASSERT_GE(at, 0) << row.toStdString();
        insp->SetItemIndex(at);
        QLineEdit *edit = insp->EditField();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Always sends to the edit field, whatever widget has focus. The cast to Qt::Key lets callers
    // pass Qt::Key_ values held as int.
    void press(int key) { QTest::keyClick(insp->EditField(), Qt::Key(key)); }

    // A press within 100 ms of a list closing only closes; tests wait that out.
    void openList()
    {
        // 110 leaves 10 ms over that window. For example, a list closed 30 ms ago makes the helper
        // wait 80 ms before clicking the button.
        const qint64 since = TkvxInspectorPopup::SinceLastClose();
        if (since < 110)
            QTest::qWait(int(110 - since));
        QTest::mouseClick(insp->DropDownButton(), Qt::LeftButton);
    }

    // Both pointers are set in SetUp and checked there.
    TkvxObjectInspector *insp = nullptr;
    TkvxMemoView *shopName = nullptr;
};

TEST_F(Inspector, ATypedValueIsOneUndoStepAndShowsInTheUnits)
{
    select({shopName});
    const int steps = form->UndoBuffer().UndoCount();
    form->SetUnits(duCM);
    type(QStringLiteral("Left"), QStringLiteral("2,5"));
    press(Qt::Key_Return);
    EXPECT_NEAR(shopName->Left(), 2.5 * 96 / 2.54, 1e-6);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), steps + 1);
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(insp->EditField()->text(), QStringLiteral("2.50"));
    EXPECT_EQ(insp->PropLabel()->text(), QStringLiteral("Left"));
    // The same text again changes nothing and records nothing.
    type(QStringLiteral("Left"), QStringLiteral("2.5"));
    // 2.5 equals the stored value, so Return records no second step and the count stays at steps +
    // 1.
    press(Qt::Key_Return);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), steps + 1);
}

// Escape puts the editor's value back into the field and clears its modified flag. Each of the
// four bad texts raises exactly one invalid-value question and leaves both Left and the field as
// the model has them.
TEST_F(Inspector, EscapeRestoresAndARefusedValueLeavesTheModelAlone)
{
    select({shopName});
    const int steps = form->UndoBuffer().UndoCount();
    const double left = shopName->Left();
    type(QStringLiteral("Left"), QStringLiteral("7"));
    press(Qt::Key_Escape);
    EXPECT_EQ(insp->EditField()->text(), insp->Row(rowOf(QStringLiteral("Left")))->Editor->GetValue());
    EXPECT_FALSE(insp->EditField()->isModified());

    for (const char *bad : {"abc", "nan", "inf", "1e308"}) {
        // Cleared on each pass so the check sees only the message raised for this text.
        questions.clear();
        type(QStringLiteral("Left"), QString::fromLatin1(bad));
        press(Qt::Key_Return);
        EXPECT_EQ(questions, QStringList{QStringLiteral("无效属性值")}) << bad;
        EXPECT_EQ(shopName->Left(), left) << bad;
        EXPECT_EQ(insp->EditField()->text(), insp->Row(rowOf(QStringLiteral("Left")))->Editor->GetValue());
    }
    // An empty name is refused too.
    questions.clear();
    // With an empty string, type only selects all the text. The Delete press then removes the
    // selection, which leaves the field empty before Return.
    type(QStringLiteral("Name"), QString());
    press(Qt::Key_Delete);
    press(Qt::Key_Return);
    EXPECT_EQ(questions, QStringList{QStringLiteral("无效属性值")});
    EXPECT_EQ(shopName->Name(), QStringLiteral("ShopName"));
    // Nothing was accepted anywhere in this test, so the undo count and the modified flag are
    // where they started.
    EXPECT_EQ(form->UndoBuffer().UndoCount(), steps);
    EXPECT_FALSE(form->Modified());
}

// The combo shows the name, a colon and the class. After the rename, both the combo and FindObject
// follow the new name, and the old name no longer resolves.
TEST_F(Inspector, RenamingUpdatesTheObjectComboAndTheNameIndex)
{
    select({shopName});
    EXPECT_EQ(insp->ObjectsCombo()->currentText(), QStringLiteral("ShopName: TkvxMemoView"));
    type(QStringLiteral("Name"), QStringLiteral("Shop"));
    press(Qt::Key_Return);
    EXPECT_EQ(shopName->Name(), QStringLiteral("Shop"));
    EXPECT_EQ(insp->ObjectsCombo()->currentText(), QStringLiteral("Shop: TkvxMemoView"));
    EXPECT_EQ(report.FindObject(QStringLiteral("Shop")), shopName);
    EXPECT_EQ(report.FindObject(QStringLiteral("ShopName")), nullptr);
}

TEST_F(Inspector, TheCurrentRowIsKeptByNameAndMovesByKeys)
{
    select({shopName});
    const int left = rowOf(QStringLiteral("Left"));
    insp->SetItemIndex(left);
    insp->EditField()->setFocus();
    // Down and Up move one row. Up at row 0 stays at 0, and PageDown from the second-last row
    // stops at the last row rather than running past it.
    press(Qt::Key_Down);
    EXPECT_EQ(insp->ItemIndex(), left + 1);
    press(Qt::Key_Up);
    EXPECT_EQ(insp->ItemIndex(), left);
    insp->SetItemIndex(0);
    press(Qt::Key_Up);
    EXPECT_EQ(insp->ItemIndex(), 0);
    const int last = insp->VisibleRowCount() - 1;
    insp->SetItemIndex(last - 1);
    press(Qt::Key_PageDown);
    EXPECT_EQ(insp->ItemIndex(), last);

    // Another object with the property keeps it current; one without it
    // leaves the name remembered for the next.
    insp->SetItemIndex(rowOf(QStringLiteral("HAlign")));
    // The parent of ShopName serves as the object without HAlign; the rowOf check below confirms
    // it has no such row.
    auto *line = report.FindObject(QStringLiteral("ShopName"))->Parent();
    select({line});
    EXPECT_EQ(rowOf(QStringLiteral("HAlign")), -1);
    EXPECT_EQ(insp->LastPosition(), QStringLiteral("HAlign"));
    select({shopName});
    EXPECT_EQ(insp->ItemIndex(), rowOf(QStringLiteral("HAlign")));
}

TEST_F(Inspector, SeveralObjectsShareRowsAndOneValueReachesAllInOneStep)
{
    QList<TkvxComponent *> two;
    // Takes any two text objects from memos(); the condition keeps only the first two.
    for (TkvxMemoView *m : memos())
        if (two.size() < 2)
            two.append(m);
    ASSERT_EQ(two.size(), 2);
    select(two);
    // Name is not among the rows when two objects are selected.
    EXPECT_EQ(rowOf(QStringLiteral("Name")), -1);
    const int steps = form->UndoBuffer().UndoCount();
    // Pixel units make the typed 50 land as 50 in the model, with no conversion.
    form->SetUnits(duPixels);
    type(QStringLiteral("Width"), QStringLiteral("50"));
    press(Qt::Key_Return);
    EXPECT_EQ(two[0]->Width(), 50);
    EXPECT_EQ(two[1]->Width(), 50);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), steps + 1);
    // The form's inspector lock is off again once the value has been applied to both objects.
    EXPECT_FALSE(form->InspectorLock());
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    // Incremented on each Paint event seen. The filter returns false, so it never consumes the
    // event and the widget still paints.
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// Every text object, more than ten of them, gets Height 19 in one undo step. The viewport filter
// must count exactly one paint between the Return and the last processEvents.
TEST_F(Inspector, OneValueForEveryTextObjectIsOneStepAndOneRepaint)
{
    QList<TkvxComponent *> all;
    for (TkvxMemoView *m : memos())
        all.append(m);
    ASSERT_GT(all.size(), 10);
    select(all);
    form->SetUnits(duPixels);
    // Flushes the paints from the selection change before the counter is installed, so they are
    // not counted.
    QApplication::processEvents();
    const int steps = form->UndoBuffer().UndoCount();
    PaintCounter counter;
    vp()->installEventFilter(&counter);
    type(QStringLiteral("Height"), QStringLiteral("19"));
    press(Qt::Key_Return);
    QApplication::processEvents();
    // Removing the filter here limits the count to the paints of this one change.
    vp()->removeEventFilter(&counter);
    for (TkvxComponent *c : all)
        EXPECT_EQ(c->Height(), 19) << c->Name().toStdString();
    EXPECT_EQ(form->UndoBuffer().UndoCount(), steps + 1);
    EXPECT_EQ(counter.Paints, 1) << "the surface is painted once for the whole change";
}

TEST_F(Inspector, TheToolWindowColourFillsTheRowsAndF11FromInsideHidesIt)
{
    select({shopName});
    // Sampling near the bottom-right corner of the rows viewport finds the set colour only if it
    // fills the area below the last row.
    insp->SetColor(QColor(0xE0, 0xF0, 0xFF));
    QApplication::processEvents();
    const QImage rows = insp->RowsViewport()->grab().toImage();
    // Below the last row only the background shows.
    EXPECT_EQ(rows.pixelColor(rows.width() - 2, rows.height() - 2), QColor(0xE0, 0xF0, 0xFF));
    EXPECT_EQ(insp->ObjectsCombo()->palette().color(QPalette::Base), QColor(0xE0, 0xF0, 0xFF));

    // The inspector's own shortcut, pressed while typing in it, closes it.
    form->activateWindow();
    // The form must be the active window before F11 is pressed into the edit field. The check
    // below shows that the key then hides the whole dock, not just the field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    insp->SetItemIndex(rowOf(QStringLiteral("Left")));
    insp->EditField()->setFocus();
    QTest::keyClick(insp->EditField(), Qt::Key_F11);
    EXPECT_FALSE(form->InspectorDock()->isVisible());
}

TEST_F(Inspector, ABooleanFlipsByClickWithoutMovingTheCurrentRow)
{
    select({shopName});
    const int visible = rowOf(QStringLiteral("Visible"));
    // Visible is made current and then the row above it. This puts the edit field over the row
    // above, so the Visible row is drawn rather than edited.
    insp->SetItemIndex(visible);
    insp->SetItemIndex(visible - 1);
    const int steps = form->UndoBuffer().UndoCount();
    ASSERT_TRUE(shopName->Visible());
    const int rh = insp->RowHeight();
    QWidget *vp = insp->RowsViewport();
    // The row's top in the viewport: the edit field of the row above ends there.
    const int top = insp->EditField()->geometry().top() - 1 + rh;
    // The click lands 6 pixels right of the splitter, in the value column, halfway down the
    // Visible row. It flips the flag in one step while the current row stays where it was.
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, QPoint(insp->SplitterPos() + 6, top + rh / 2));
    EXPECT_FALSE(shopName->Visible());
    EXPECT_EQ(insp->ItemIndex(), visible - 1);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), steps + 1);
}

TEST_F(Inspector, TheDropDownListOffersTheValuesAndAppliesAChoice)
{
    select({shopName});
    insp->SetItemIndex(rowOf(QStringLiteral("HAlign")));
    ASSERT_TRUE(insp->DropDownButton()->isVisible());
    openList();
    auto *list = qobject_cast<QListWidget *>(insp->PopupList());
    ASSERT_TRUE(list);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    // The entries are in alphabetical order, so haCenter is item 1. Clicking it writes the value,
    // shows it in the field, and the list is gone once events run.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("haBlock"), QStringLiteral("haCenter"), QStringLiteral("haLeft"),
                                    QStringLiteral("haRight")}));
    const QRect center = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, center.center());
    EXPECT_EQ(shopName->HAlign(), haCenter);
    EXPECT_EQ(insp->EditField()->text(), QStringLiteral("haCenter"));
    QApplication::processEvents();
    EXPECT_FALSE(insp->PopupList());
}

TEST_F(Inspector, ColourValuesArePaintedAsSwatches)
{
    select({shopName});
    shopName->SetColor(clRed);
    const int color = rowOf(QStringLiteral("Color"));
    insp->SetItemIndex(color);
    insp->SetItemIndex(color + 1);   // the colour row is drawn, not edited
    QApplication::processEvents();
    const QImage image = insp->RowsViewport()->grab().toImage();
    const int rh = insp->RowHeight();
    // The edit field sits on the row after Color, so Color's top is the field's top minus one,
    // minus one row height.
    const int top = insp->EditField()->geometry().top() - 1 - rh;
    // Sampled 5 pixels right of the splitter at mid-row, inside the swatch, which must show the
    // object's red.
    const QColor inside = image.pixelColor(insp->SplitterPos() + 2 + 3, top + rh / 2);
    EXPECT_EQ(inside, QColor(Qt::red));
}

TEST_F(Inspector, PendingTypingIsAppliedOnceBeforeTheReportIsReplaced)
{
    select({shopName});
    const double left = shopName->Left();
    const int snapshots = form->UndoBuffer().UndoCount();
    type(QStringLiteral("Left"), QStringLiteral("9"));
    ASSERT_TRUE(insp->EditField()->isModified());
    // Typing counts as the user's work: it is written while the tree is
    // still there, as one change, and the inspector lets go of its rows.
    form->Lock();
    // Lock writes the pending text once, as one step, and lets go of the row list, so List() is
    // null.
    EXPECT_EQ(insp->List(), nullptr);
    EXPECT_FALSE(insp->EditField()->isModified());
    EXPECT_NE(shopName->Left(), left);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots + 1);
    const double written = shopName->Left();
    // The field is no longer modified when the objects reload, so nothing is applied again and the
    // count holds at snapshots + 1.
    form->ReloadObjects(true);
    QApplication::processEvents();
    EXPECT_EQ(shopName->Left(), written) << "nothing is written a second time";
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots + 1);
}

} // namespace

namespace {

TEST_F(Inspector, DescriptionsComeFromTheStringTable)
{
    // The column boundary starts in the middle.
    EXPECT_NEAR(insp->SplitterPos(), insp->RowsViewport()->width() / 2, 1);
    select({shopName});
    insp->SetItemIndex(rowOf(QStringLiteral("Left")));
    // The description is looked up under prop followed by the property name. The second check
    // shows that the key was found rather than returned as it was.
    EXPECT_EQ(insp->DescrLabel()->text(), kvxResources().Get(QStringLiteral("propLeft")));
    EXPECT_NE(insp->DescrLabel()->text(), QStringLiteral("propLeft"));
}

TEST_F(Inspector, SplitterPositionsAreStoredAndOutOfReachOnesFallBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("designer.ini"));
    {
        QSettings ini(file, QSettings::IniFormat);
        insp->SetSplitterPos(70);
        insp->SaveState(ini);
    }
    {
        QSettings ini(file, QSettings::IniFormat);
        insp->SetSplitterPos(40);
        insp->RestoreState(ini);
        EXPECT_EQ(insp->SplitterPos(), 70);
        // A SplitPos equal to the whole width is out of reach and falls back to half the width. A
        // Split1Pos of 3 comes back as 65 once layout has run.
        ini.setValue(QStringLiteral("Form5.TkvxObjectInspector/SplitPos"), insp->width());
        ini.setValue(QStringLiteral("Form5.TkvxObjectInspector/Split1Pos"), 3);
        insp->RestoreState(ini);
        EXPECT_EQ(insp->SplitterPos(), insp->width() / 2);
        QApplication::processEvents();
        EXPECT_EQ(insp->Splitter1Pos(), 65);
    }
}

} // namespace

namespace {

// While the dock is hidden, a selection builds no row list. Showing the dock builds the rows and
// the combo for the selection that was made while it was hidden.
TEST_F(Inspector, AHiddenInspectorBuildsNothingUntilShown)
{
    form->InspectorDock()->hide();
    QApplication::processEvents();
    select({shopName});
    EXPECT_EQ(insp->List(), nullptr);
    form->InspectorDock()->show();
    QApplication::processEvents();
    ASSERT_TRUE(insp->List());
    EXPECT_GE(rowOf(QStringLiteral("Left")), 0);
    EXPECT_EQ(insp->ObjectsCombo()->currentText(), QStringLiteral("ShopName: TkvxMemoView"));
}

TEST_F(Inspector, TheDropDownButtonClosesAnOpenListWithoutOpeningItAgain)
{
    select({shopName});
    const TkvxHAlign align = shopName->HAlign();
    insp->SetItemIndex(rowOf(QStringLiteral("HAlign")));
    openList();
    ASSERT_TRUE(insp->PopupList());
    // A second click on the drop-down button while the list is open only closes the list, and
    // HAlign stays as it was.
    QTest::mouseClick(insp->DropDownButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(insp->PopupList());
    EXPECT_EQ(shopName->HAlign(), align);
}

} // namespace

namespace {

TEST_F(Inspector, TheBoxExpandsARowAndTheFollowingDoubleClickKeepsItOpen)
{
    select({shopName});
    const int font = rowOf(QStringLiteral("Font"));
    insp->SetItemIndex(font);
    const int rows = insp->VisibleRowCount();
    // The field's top minus one is the top of the Font row. x = 6 falls inside the expand box at
    // the row's left edge.
    const int top = insp->EditField()->geometry().top() - 1;
    // The double click's first click opens the row; the second click must not close it again.
    QTest::mouseDClick(insp->RowsViewport(), Qt::LeftButton, Qt::NoModifier, QPoint(6, top + insp->RowHeight() / 2));
    ASSERT_TRUE(insp->Row(font)->Expanded);
    EXPECT_GT(insp->VisibleRowCount(), rows);
    // The row right after Font must be its first sub-property.
    EXPECT_EQ(insp->Row(font + 1)->Editor->GetName(), insp->Row(font)->SubProperty->Items(0)->Editor->GetName());
}

TEST_F(Inspector, TheWheelScrollsOneRowPerNotch)
{
    select({shopName});
    auto *rows = insp->RowsViewport()->parentWidget();
    auto *bar = static_cast<QAbstractScrollArea *>(rows)->verticalScrollBar();
    // The range must exceed two rows, or the scroll would be clipped at the maximum and the check
    // would fail for that reason.
    ASSERT_GT(bar->maximum(), insp->RowHeight() * 2);
    bar->setValue(0);
    // A delta of -240 is two notches of 120 each, so the bar moves from 0 down by two row heights.
    QWheelEvent wheel(QPointF(20, 20), insp->RowsViewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(insp->RowsViewport(), &wheel);
    EXPECT_EQ(bar->value(), 2 * insp->RowHeight());
}

} // namespace

namespace {

// Renaming the page rebuilds the page tabs while the inspector reports the change.
TEST_F(Inspector, RenamingThePageShowsOnItsTab)
{
    TkvxPage *page = form->Page();
    ASSERT_TRUE(page);
    select({page});
    const int steps = form->UndoBuffer().UndoCount();
    type(QStringLiteral("Name"), QStringLiteral("Receipt"));
    press(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(page->Name(), QStringLiteral("Receipt"));
    EXPECT_EQ(form->UndoBuffer().UndoCount(), steps + 1);
    bool onTab = false;
    for (int i = 0; i < form->PageTabs()->count(); ++i)
        onTab = onTab || form->PageTabs()->tabText(i).contains(QStringLiteral("Receipt"));
    EXPECT_TRUE(onTab);
    EXPECT_EQ(insp->EditField()->text(), QStringLiteral("Receipt"));
}

} // namespace

namespace {

// Enter on a row with a dialog opens it; what it confirms is one change.
TEST_F(Inspector, EnterOpensTheDialogOfARowAndItsResultIsOneChange)
{
    TkvxPropDialogs &dialogs = kvxPropDialogs();
    // The dialog hook is replaced with lambdas that answer at once, so no modal dialog opens. The
    // original hook is kept to be put back at the end.
    const auto keep = dialogs.EditMemo;
    QString answer = QStringLiteral("欢迎光临");
    dialogs.EditMemo = [&answer](TkvxComponent *) -> std::optional<QString> { return answer; };
    select({shopName});
    const int steps = form->UndoBuffer().UndoCount();
    insp->SetItemIndex(rowOf(QStringLiteral("Memo")));
    ASSERT_TRUE(insp->DialogButton()->isVisible());
    insp->EditField()->setFocus();
    // On a row that has a dialog button, Return opens the dialog rather than applying the field.
    press(Qt::Key_Return);
    EXPECT_EQ(shopName->Text(), answer);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), steps + 1);
    // A cancelled dialog changes nothing.
    dialogs.EditMemo = [](TkvxComponent *) -> std::optional<QString> { return std::nullopt; };
    QTest::mouseClick(insp->DialogButton(), Qt::LeftButton);
    EXPECT_EQ(shopName->Text(), answer);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), steps + 1);
    dialogs.EditMemo = keep;
}

} // namespace

namespace {

// Long lists show 8 entries with a scroll bar; short narrow ones take the
// value column's width from 3 pixels left of the field.
TEST_F(Inspector, TheDropDownListIsSizedByItsEntries)
{
    select({shopName});
    const int rh = insp->RowHeight();
    insp->SetItemIndex(rowOf(QStringLiteral("Color")));
    openList();
    auto *list = qobject_cast<QListWidget *>(insp->PopupList());
    ASSERT_TRUE(list);
    ASSERT_GT(list->count(), 8);
    // The height is 8 × rh + 2, however many entries there are, and the scroll bar is always on.
    // The current entry matches the field's value.
    EXPECT_EQ(list->window()->height(), 8 * rh + 2);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(list->currentItem()->text(), insp->EditField()->text());
    // Closing the list and running events ends it before the next one is opened. openList then
    // waits out the 100 ms after this close.
    list->window()->close();
    QApplication::processEvents();

    insp->SetItemIndex(rowOf(QStringLiteral("HAlign")));
    openList();
    list = qobject_cast<QListWidget *>(insp->PopupList());
    ASSERT_TRUE(list);
    const QRect window = list->window()->geometry();
    const int column = insp->RowsViewport()->width() - insp->SplitterPos();
    // The four HAlign entries all fit, so the height is 4 × rh + 2 and no scroll bar is needed.
    EXPECT_EQ(window.height(), 4 * rh + 2);
    EXPECT_EQ(window.width(), column + 1);
    EXPECT_EQ(window.left(), insp->EditField()->mapToGlobal(QPoint()).x() - 3);
    EXPECT_EQ(window.top(), insp->EditField()->mapToGlobal(QPoint(0, insp->EditField()->height())).y());
}

} // namespace

namespace {

// The inspector is made when its window first shows; shown by its command
// the first and the second time, and across undos that replace the tree
// (before it was made, while it shows, while it is hidden), it shows and
// edits the selected object.
TEST_F(DesignerForm, TheInspectorMadeOnFirstShowWorksEachTimeItsCommandShowsIt)
{
    // The plain fixture leaves the dock hidden and the inspector not yet made, unlike the
    // Inspector fixture's SetUp.
    kvxRegisterPropertyEditors();
    kvxRegisterHiddenProperties();
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_FALSE(form->InspectorBuilt()) << "a hidden inspector is not made at the start";
    // A lambda, so each check finds ShopName in whatever tree exists at that moment, since undo
    // replaces the tree.
    auto shopName = [this] { return kvxCast<TkvxMemoView>(report.FindObject(QStringLiteral("ShopName"))); };
    ASSERT_TRUE(shopName());

    // A change and its undo while the inspector does not exist yet.
    const bool bold = shopName()->Font()->Style().Contains(fsBold);
    // Clicking 3 pixels inside ShopName's top-left corner selects it before the bold button is
    // pressed.
    click(at(shopName()->AbsLeft() + 3, shopName()->AbsTop() + 3));
    QTest::mouseClick(form->Toolbars()->Button(QStringLiteral("BoldB")), Qt::LeftButton);
    ASSERT_NE(shopName()->Font()->Style().Contains(fsBold), bold);
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(shopName()->Font()->Style().Contains(fsBold), bold);
    click(at(shopName()->AbsLeft() + 3, shopName()->AbsTop() + 3));

    TkvxObjectInspector *first = nullptr;
    // The first F11 makes the inspector; the second round must show that same object, first.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        QTest::keyClick(form.get(), Qt::Key_F11);
        QApplication::processEvents();
        ASSERT_TRUE(form->InspectorDock()->isVisible());
        EXPECT_TRUE(form->Command(QStringLiteral("InspectorTBCmd"))->isChecked());
        // The window shows the inspector itself, not an empty stand-in.
        auto *insp = qobject_cast<TkvxObjectInspector *>(form->InspectorDock()->widget());
        ASSERT_TRUE(insp && insp->isVisible());
        EXPECT_EQ(form->Inspector(), insp);
        if (round == 1)
            first = insp;
        EXPECT_EQ(insp, first) << "made once";
        EXPECT_EQ(insp->ObjectsCombo()->currentText(), QStringLiteral("ShopName: TkvxMemoView"));

        // A value typed into the inspector reaches the object the tree holds now.
        for (int pass = 0; pass < 2; ++pass) {
            int left = -1;
            // The row search is written inline, because the plain fixture has no rowOf.
            for (int i = 0; i < insp->VisibleRowCount() && left < 0; ++i)
                if (insp->Row(i)->Editor->GetName() == QStringLiteral("Left"))
                    left = i;
            ASSERT_GE(left, 0);
            insp->SetItemIndex(left);
            insp->EditField()->setFocus();
            insp->EditField()->selectAll();
            // A different value for each round and pass: 2 and 3 in round 1, then 3 and 4 in round
            // 2. Each is read as centimetres, for example 3 × 96 / 2.54 ≈ 113.39 pixels.
            const double value = round + pass + 1.0;
            QTest::keyClicks(insp->EditField(), QString::number(value));
            QTest::keyClick(insp->EditField(), Qt::Key_Return);
            EXPECT_NEAR(shopName()->Left(), value * 96 / 2.54, 1e-6);
            // The undo (its toolbar button) replaces the tree under the inspector's rows.
            QTest::mouseClick(form->StandardToolBar()->widgetForAction(form->Command(QStringLiteral("UndoCmd"))),
                              Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_NE(shopName()->Left(), value * 96 / 2.54);
            // After the undo, reselecting ShopName brings it back into the inspector for the next
            // pass.
            click(at(shopName()->AbsLeft() + 3, shopName()->AbsTop() + 3));
            ASSERT_EQ(insp->ObjectsCombo()->currentText(), QStringLiteral("ShopName: TkvxMemoView"));
        }
        // Gives the form focus again so that F11 reaches it and hides the dock.
        form->activateWindow();
        QTest::keyClick(form.get(), Qt::Key_F11);
        QApplication::processEvents();
        EXPECT_FALSE(form->InspectorDock()->isVisible());

        // A change and its undo while the made inspector is hidden.
        click(at(shopName()->AbsLeft() + 3, shopName()->AbsTop() + 3));
        QTest::mouseClick(form->Toolbars()->Button(QStringLiteral("BoldB")), Qt::LeftButton);
        ASSERT_NE(shopName()->Font()->Style().Contains(fsBold), bold);
        QTest::mouseClick(form->StandardToolBar()->widgetForAction(form->Command(QStringLiteral("UndoCmd"))),
                          Qt::LeftButton);
        ASSERT_EQ(shopName()->Font()->Style().Contains(fsBold), bold);
        click(at(shopName()->AbsLeft() + 3, shopName()->AbsTop() + 3));
    }
}

} // namespace
