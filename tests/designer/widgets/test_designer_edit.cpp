// Undo, Redo and the clipboard of the designer form, driven by the keys and
// the mouse of a user.

#include "designer_form_fixture.h"

#include "designer/core/clipboard/kvxClipboardCodec.h"
#include "model/objects/kvxBand.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// Fixture that opens a private copy of the receipt example in a temporary folder, so that a test
// which saves never writes over the example; its helpers drive the form through the viewport as a
// user would.
class DesignerEdit : public DesignerForm
{
protected:
    // The copy is given owner read and write rights because tests such as the save test call
    // SaveFile on it; focus goes to the workspace so that later key clicks on the viewport reach
    // the designer.
    void openReceipt()
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("receipt.kv3"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        open(file);
        form->Workspace()->setFocus();
    }
    // Returns what FindObject gives for the name; the tests compare it with nullptr after a cut or
    // undo, so a name that is gone yields null here.
    TkvxComponent *find(const char *name) { return report.FindObject(QString::fromLatin1(name)); }
    // The command is looked up by its name and used without a check, so the name must be one the
    // form has registered.
    bool enabled(const char *command) { return form->Command(QString::fromLatin1(command))->isEnabled(); }
    // Clear then Add leaves exactly this one object selected, and the selection is announced only
    // after the list is complete; this selects objects such as bands without a mouse click.
    void select(TkvxComponent *object)
    {
        form->SelectedObjects().Clear();
        form->SelectedObjects().Add(object);
        form->Document().AnnounceSelection();
    }
    // A click on an object's middle.
    void clickOn(TkvxComponent *object)
    {
        // For an object with AbsLeft 10 and Width 100 the click lands at x 60; at() turns report
        // coordinates into viewport coordinates.
        click(at(object->AbsLeft() + object->Width() / 2, object->AbsTop() + object->Height() / 2));
    }
    // Pasted objects follow the mouse until a click puts them down.
    void pasteAndDrop(double x, double y)
    {
        // Ctrl+V alone does not put the objects down: it starts a simulated move that only the
        // click ends. A failed ASSERT here leaves only this helper, not the calling test.
        QTest::keyClick(vp(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(ws().IsSimulatingMove());
        click(at(x, y));
        ASSERT_FALSE(ws().IsSimulatingMove());
    }
    void arrow(Qt::Key key, bool autoRepeat, QEvent::Type type = QEvent::KeyPress)
    {
        // A raw event is built because it must carry the autoRepeat flag and can be a release; the
        // Control modifier is always set.
        QKeyEvent event(type, key, Qt::ControlModifier, QString(), autoRepeat);
        QApplication::sendEvent(vp(), &event);
    }
    // Compares class info pointers, so only objects of exactly that class are counted, not its
    // subclasses.
    int count(const TkvxClassInfo *cls)
    {
        int n = 0;
        for (TkvxComponent *c : report.AllObjects())
            n += c->ClassInfo() == cls ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
    QString file;
};

TEST_F(DesignerEdit, UndoAndRedoFollowAChangeAndKeepThePageAndItsScrollPosition)
{
    openReceipt();
    EXPECT_FALSE(enabled("UndoCmd")) << "nothing to undo right after opening";
    EXPECT_FALSE(enabled("RedoCmd"));
    TkvxComponent *shopName = find("ShopName");
    clickOn(shopName);
    const double left = shopName->Left();
    // A held key repeats press and release: one step for the whole gesture.
    for (int i = 0; i < 5; ++i) {
        arrow(Qt::Key_Right, i > 0);
        arrow(Qt::Key_Right, true, QEvent::KeyRelease);
    }
    arrow(Qt::Key_Right, false, QEvent::KeyRelease);
    EXPECT_DOUBLE_EQ(shopName->Left(), left + 5);
    // The count includes the state taken at opening, which Undo cannot go past (Undo is disabled
    // when the count is 1), so 2 means a single undoable step for the whole held key.
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 2);
    EXPECT_TRUE(enabled("UndoCmd"));

    form->Workspace()->verticalScrollBar()->setValue(40);
    // The value is read back because setValue clamps to the bar's range; the check after Undo
    // compares against what was really set.
    const int scrolled = form->Workspace()->verticalScrollBar()->value();
    TkvxPage *page = form->Page();
    // Undo rebuilds objects from a snapshot, so the page is checked by its index and ShopName is
    // looked up again instead of reusing the old pointers.
    const int pageIndex = int(report.Objects().indexOf(page));
    QTest::keyClick(vp(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(find("ShopName")->Left(), left);
    // Undo back to the state taken at opening makes the report count as unmodified again.
    EXPECT_FALSE(form->Modified());
    EXPECT_FALSE(enabled("UndoCmd"));
    EXPECT_TRUE(enabled("RedoCmd"));
    EXPECT_EQ(form->Page(), report.Pages(pageIndex));
    EXPECT_EQ(form->Workspace()->verticalScrollBar()->value(), scrolled);

    form->Command(QStringLiteral("RedoCmd"))->trigger();
    EXPECT_DOUBLE_EQ(find("ShopName")->Left(), left + 5);
    EXPECT_TRUE(form->Modified());
    EXPECT_TRUE(enabled("UndoCmd"));
    EXPECT_FALSE(enabled("RedoCmd"));
    // The surface works on the new tree.
    clickOn(find("ShopName"));
    QTest::keyClick(vp(), Qt::Key_Right, Qt::ControlModifier);
    // One more Ctrl+Right moves the restored ShopName by one unit, left + 5 becoming left + 6.
    EXPECT_DOUBLE_EQ(find("ShopName")->Left(), left + 6);
}

TEST_F(DesignerEdit, UndoPastTheSaveMakesTheReportModifiedAgain)
{
    openReceipt();
    clickOn(find("ShopName"));
    QTest::keyClick(vp(), Qt::Key_Right, Qt::ControlModifier);
    // The step made before the save stays undoable: the save neither clears the history nor adds
    // to it.
    ASSERT_TRUE(form->SaveFile(false));
    EXPECT_FALSE(form->Modified());
    const int steps = form->UndoBuffer().UndoCount();
    QTest::keyClick(vp(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), steps - 1) << "the save added no step of its own";
    EXPECT_TRUE(form->Modified());
    EXPECT_TRUE(enabled("SaveCmd"));
    // Cancel to the question about unsaved changes keeps the form open, and that question must be
    // the only one asked.
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(form->close());
    EXPECT_EQ(questions.size(), 1) << "closing asks about the undone change";
}

TEST_F(DesignerEdit, CutAndPasteKeepTheNameAndEachIsOneStep)
{
    openReceipt();
    clickOn(find("ShopName"));
    // The cut is one step (count 2), and since ShopName is gone its name is free for the paste to
    // keep.
    QTest::keyClick(vp(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(find("ShopName"), nullptr);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 2);
    EXPECT_TRUE(enabled("PasteCmd"));
    pasteAndDrop(60, 300);
    TkvxComponent *pasted = find("ShopName");
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 3);
    EXPECT_EQ(form->SelectedObjects()[0], pasted);
    QTest::keyClick(vp(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(find("ShopName"), nullptr) << "undo takes the paste back";
}

// Ctrl+Insert copies and Shift+Insert pastes; Esc during the simulated move drops the pasted
// objects, leaving the report bytes, the step count of 1 and the unmodified flag as they were.
TEST_F(DesignerEdit, EscTakesBackAPasteAndTheInsertKeysCopyAndPaste)
{
    openReceipt();
    clickOn(find("ShopName"));
    QTest::keyClick(vp(), Qt::Key_Insert, Qt::ControlModifier);
    const QByteArray before = saved(report);
    QTest::keyClick(vp(), Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_TRUE(ws().IsSimulatingMove());
    QTest::keyClick(vp(), Qt::Key_Escape);
    EXPECT_FALSE(ws().IsSimulatingMove());
    EXPECT_EQ(saved(report), before);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 1);
    EXPECT_FALSE(form->Modified());
}

TEST_F(DesignerEdit, ACommandOnSeveralObjectsIsOneStep)
{
    openReceipt();
    QList<TkvxComponent *> heads;
    form->SelectedObjects().Clear();
    for (const char *name : {"HeadName", "HeadQty", "HeadPrice", "HeadAmount"}) {
        heads.append(find(name));
        form->SelectedObjects().Add(heads.last());
    }
    form->Document().AnnounceSelection();
    const QByteArray before = saved(report);
    // Each align button adds one step over all four selected objects: 1 + 2 = 3, so two undos
    // bring back the bytes from before.
    form->AlignButtonClick(QStringLiteral("AlignLeftsB"));
    form->AlignButtonClick(QStringLiteral("SameWidthB"));
    ASSERT_NE(saved(report), before);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 3);
    form->Command(QStringLiteral("UndoCmd"))->trigger();
    form->Command(QStringLiteral("UndoCmd"))->trigger();
    EXPECT_EQ(saved(report), before);
}

TEST_F(DesignerEdit, ABandPastesWithItsObjectsUnderNewNames)
{
    openReceipt();
    auto *band = find("MasterData1");
    select(band);
    QTest::keyClick(vp(), Qt::Key_C, Qt::ControlModifier);
    const int memosBefore = int(memos().size());
    // The band is dropped 200 units below the original; the copy gets the next free band name and
    // each child a new name but the same text.
    pasteAndDrop(20, band->AbsTop() + 200);
    TkvxComponent *copy = find("MasterData2");
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Objects().size(), band->Objects().size());
    // This check counts each child of the band as one more memo.
    EXPECT_EQ(int(memos().size()), memosBefore + int(band->Objects().size()));
    for (int i = 0; i < band->Objects().size(); ++i) {
        EXPECT_NE(copy->Objects().at(i)->Name(), band->Objects().at(i)->Name());
        EXPECT_EQ(copy->Objects().at(i)->Text(), band->Objects().at(i)->Text());
    }
}

TEST_F(DesignerEdit, APastedTitleWhereOneExistsIsDroppedButItsObjectsArrive)
{
    openReceipt();
    TkvxComponent *title = find("ReportTitle1");
    select(title);
    QTest::keyClick(vp(), Qt::Key_C, Qt::ControlModifier);
    const int objects = int(report.AllObjects().size());
    pasteAndDrop(30, 500);
    // Exactly one report title remains, yet the object count rises by the title's own child count,
    // so the objects arrive while the second title is not added.
    EXPECT_EQ(count(TkvxReportTitle::StaticClassInfo()), 1);
    EXPECT_EQ(int(report.AllObjects().size()), objects + int(find("ReportTitle1")->Objects().size()));

    // A paste that pastes nothing stores nothing; untrusted text neither.
    const int steps = form->UndoBuffer().UndoCount();
    for (const char *element : {R"(<TkvxReportTitle Name="T"/>)", R"(<TkvxReportPage Name="P"/>)"}) {
        // Clipboard text is built by hand as the marker, a line end and one bare element, the form
        // the paste reads; neither element may start a move, add a step or add objects.
        QGuiApplication::clipboard()->setText(kvxClipboardMarker() + kvxClipboardLineEnd() + QString::fromLatin1(element));
        QTest::keyClick(vp(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_FALSE(ws().IsSimulatingMove());
        EXPECT_EQ(form->UndoBuffer().UndoCount(), steps);
        EXPECT_EQ(int(report.AllObjects().size()), objects + int(find("ReportTitle1")->Objects().size()));
    }
}

TEST_F(DesignerEdit, AnUndoThatCannotReadItsSnapshotLeavesTheDesignerWorking)
{
    openReceipt();
    clickOn(find("ShopName"));
    QTest::keyClick(vp(), Qt::Key_Right, Qt::ControlModifier);
    const QByteArray before = saved(report);
    // Damages the stored snapshot at index 0 so that Undo must fail while reading it.
    form->UndoBuffer().DamageEntryForTest(0);
    QTest::keyClick(vp(), Qt::Key_Z, Qt::ControlModifier);
    // The failure is reported as exactly one message, with the report left byte for byte as it
    // was.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), QStringLiteral("无法撤销：保存的状态无法读取"));
    EXPECT_EQ(saved(report), before);
    // Updates must not be left disabled and a page must still be shown; the move of one unit after
    // it proves the surface still edits.
    EXPECT_FALSE(ws().IsUpdateDisabled());
    ASSERT_NE(form->Page(), nullptr);
    const double left = find("ShopName")->Left();
    clickOn(find("ShopName"));
    QTest::keyClick(vp(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(find("ShopName")->Left(), left + 1);
}

// Run under the sanitizers: the objects of a paste following the mouse are
// freed by Undo and Redo; nothing may touch them afterwards.
TEST_F(DesignerEdit, UndoAndRedoWhileAPasteFollowsTheMouse)
{
    openReceipt();
    clickOn(find("ShopName"));
    QTest::keyClick(vp(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(vp(), Qt::Key_C, Qt::ControlModifier);
    // Count taken after the move and the copy; neither pass may leave pasted objects behind in the
    // report.
    const int objects = int(report.AllObjects().size());
    for (const char *command : {"UndoCmd", "RedoCmd"}) {
        SCOPED_TRACE(command);
        // Undo takes the paste back; Redo takes it back and then redoes.
        const bool redo = std::string(command) == "RedoCmd";
        const QByteArray expected = saved(report);
        // Redo needs something to redo, so the move is undone first; expected is taken before that
        // undo, and Redo must bring it back.
        if (redo) {
            QTest::keyClick(vp(), Qt::Key_Z, Qt::ControlModifier);
            ASSERT_TRUE(enabled("RedoCmd"));
        }
        QTest::keyClick(vp(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(ws().IsSimulatingMove());
        // A mouse move makes the pasted objects follow the mouse before the command frees them.
        QMouseEvent move(QEvent::MouseMove, at(200, 200), vp()->mapToGlobal(at(200, 200)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp(), &move);
        form->Command(QString::fromLatin1(command))->trigger();
        EXPECT_FALSE(ws().IsSimulatingMove());
        // Undo only cancels the paste, leaving the move, so the bytes match those taken before
        // Ctrl+V.
        EXPECT_EQ(saved(report), expected);
        click(at(120, 120));
        QTest::keyClick(vp(), Qt::Key_Right, Qt::ControlModifier);
        // The click, the key and the queued events run after the free; this is where a touch of
        // freed objects would show.
        QApplication::processEvents();
    }
    EXPECT_LE(int(report.AllObjects().size()), objects);
}

} // namespace
