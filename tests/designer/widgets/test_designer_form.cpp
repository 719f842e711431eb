// The designer form driven as a user drives it: QTest keys and mouse on the
// real widgets, the report checked afterwards.

#include "designer_form_fixture.h"

#include "designer/core/commands/kvxToolTags.h"
#include "designer/widgets/form/kvxObjectsToolbar.h"
#include "model/look/kvxFrame.h"
#include "model/objects/kvxPictureView.h"
#include "model/objects/kvxSubreport.h"
#include "designer/widgets/dialogs/kvxPageEditorForm.h"

#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Opens a toolbar drop-down as a user does (a click on the arrow of a split
// button, anywhere on a menu-only one) and runs `inside` while it is open;
// the menu is closed afterwards when `inside` left it open.
void openDropDown(QToolButton *button, const std::function<void(QMenu *)> &inside)
{
    // `ran` is captured by reference. It becomes true only if the zero-delay timer fires while the
    // drop-down is open, which needs the event loop that runs while the menu is shown. If no menu
    // appears, the click returns and the expectation below fails.
    bool ran = false;
    // The button is the timer's context, so the callback is dropped if the button is destroyed
    // before it runs.
    QTimer::singleShot(0, button, [&] {
        QMenu *menu = button->menu();
        if (menu && menu->isVisible()) {
            ran = true;
            inside(menu);
            // `inside` may already have closed the menu; a chosen colour does this. It is closed
            // here only if still open, so that the click can return.
            if (menu->isVisible())
                menu->close();
        } else if (menu) {
            // There is a menu, but it was not shown by the time the timer fired. Closing it keeps
            // the test from hanging, and `ran` stays false.
            menu->close();
        }
    });
    // The point is 4 pixels in from the right edge and half-way down. For a 24×22 button that is
    // (20, 11). On a split button this lands on the arrow part. A button with only a menu opens
    // from anywhere.
    const QPoint arrow(button->width() - 4, button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, arrow);
    // The object name tells which button failed when several drop-downs are opened in one test.
    EXPECT_TRUE(ran) << button->objectName().toStdString() << ": no drop-down showed";
}

} // namespace

namespace {

TEST_F(DesignerForm, AReportWithoutPagesGetsADataPageAndAFirstPage)
{
    open();
    // open() without a file gives a report with no pages. It must come back with exactly two
    // pages, the data page first.
    ASSERT_EQ(report.PagesCount(), 2);
    EXPECT_TRUE(kvxCast<TkvxDataPage>(report.Pages(0)));
    EXPECT_EQ(report.Pages(0)->Name(), QStringLiteral("Data"));
    EXPECT_EQ(report.Pages(1)->Name(), QStringLiteral("Page1"));
    QTabBar *tabs = form->PageTabs();
    // The script tab comes before the page tabs. A page's tab index is therefore its page index
    // plus one, so Page1 (page 1) is tab 2.
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), kvxResources().Get(QStringLiteral("dsCode")));
    EXPECT_EQ(tabs->tabText(1), kvxResources().Get(QStringLiteral("dsData")));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Page1"));
    EXPECT_EQ(form->Page(), report.Pages(1));
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 1) << "loading stores the first snapshot";
    // The one snapshot is the loaded state itself, so there is nothing to undo yet. The form is
    // unmodified, so Save stays disabled too.
    EXPECT_FALSE(form->Command(QStringLiteral("UndoCmd"))->isEnabled());
    EXPECT_FALSE(form->Command(QStringLiteral("SaveCmd"))->isEnabled());
}

TEST_F(DesignerForm, ScriptTabIsBarredByTheRestriction)
{
    // The restriction is set on this settings object before open(). It must be in place before the
    // form is opened.
    TkvxDesigner settings;
    settings.SetRestrictions({drDontEditReportScript});
    open();
    // Asking for tab 0, the script, must leave the form on tab 1, the data page.
    form->PageTabs()->setCurrentIndex(0);
    EXPECT_EQ(form->PageTabs()->currentIndex(), 1) << "the data page's tab instead";
    EXPECT_TRUE(kvxCast<TkvxDataPage>(form->Page()));
    EXPECT_EQ(form->Units(), duPixels) << "the data page is laid out in pixels";
    // Ctrl+E obeys the same restriction.
    form->PageTabs()->setCurrentIndex(2);
    // Ctrl+E switches to the script. Under the restriction the current report page stays shown.
    QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(form->Page(), report.Pages(1));
    EXPECT_EQ(form->Units(), duCM) << "the user's units come back on a report page";
}

TEST_F(DesignerForm, EditingTheReceiptByKeysAndMouseRoundTrips)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    // The number of texts is recorded so that exactly one new text can be checked for after
    // drawing.
    const int before = int(memos().size());
    // Focus goes to the workspace so that the key clicks below reach the design area and not a
    // toolbar.
    form->Workspace()->setFocus();

    // A click on one object of the title, Ctrl+A takes all of its band,
    // Ctrl+Right nudges them by one pixel: one change, one snapshot.
    auto *shopName = kvxCast<TkvxMemoView>(report.FindObject(QStringLiteral("ShopName")));
    ASSERT_TRUE(shopName);
    // The offset of 30 by 5 puts the click inside the object, away from its edges.
    click(at(shopName->AbsLeft() + 30, shopName->AbsTop() + 5));
    ASSERT_EQ(selectedCount(), 1);
    EXPECT_EQ(form->SelectedObjects()[0], shopName);
    QTest::keyClick(vp(), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects every object of the band that holds the clicked one, not the whole page.
    EXPECT_EQ(selectedCount(), shopName->Parent()->Objects().size());
    const double left = shopName->Left();
    QTest::keyClick(vp(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(shopName->Left(), left + 1);
    EXPECT_TRUE(form->Modified());
    // The two snapshots are the one from loading and the one from the nudge.
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 2);
    EXPECT_TRUE(form->Command(QStringLiteral("SaveCmd"))->isEnabled());

    // A text object drawn with the text tool at a click in the summary band,
    // below its last text (a click on a text types into it instead).
    ws().SetTool(dtText);
    TkvxComponent *summary = report.FindObject(QStringLiteral("ReportSummary1"));
    ASSERT_TRUE(summary);
    // The click is 5 units above the bottom of the summary band, below its last text. It draws a
    // new text there instead of typing into an existing one.
    click(at(summary->AbsLeft() + 10, summary->AbsTop() + summary->Height() - 5));
    ASSERT_EQ(memos().size(), before + 1);
    EXPECT_EQ(ws().Tool(), dtText) << "the text tool stays pressed";

    // Delete one object by the command.
    ws().SetTool(dtSelect);
    click(at(shopName->AbsLeft() + 30, shopName->AbsTop() + 5));
    ASSERT_EQ(selectedCount(), 1);
    // The count is read just before the delete, so the check below sees only what the delete adds.
    const int snapshots = form->UndoBuffer().UndoCount();
    form->Command(QStringLiteral("DeleteCmd"))->trigger();
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots + 1);
    EXPECT_FALSE(report.FindObject(QStringLiteral("ShopName")));

    // What is saved loads back to the same report.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("edited.kv3"));
    ASSERT_TRUE(report.SaveToFile(file));
    TkvxReport back;
    ASSERT_TRUE(back.LoadFromFile(file));
    // saved() serializes each report, so equal output means the reload lost or changed nothing.
    EXPECT_EQ(saved(back), saved(report));
    EXPECT_FALSE(back.FindObject(QStringLiteral("ShopName")));
}

TEST_F(DesignerForm, ZoomFromTheScaleBoxAndTheWheel)
{
    open();
    struct Case {
        const char *Typed;
        double Scale;
    } cases[] = {{"150%", 1.5}, {" 7 5 %", 0.75}, {"37,5", 0.375}, {"-50", 0.375}, {"0", 0.375},
                 {"abc", 0.375}, {"5000", 20}};
    for (const Case &c : cases) {
        form->ApplyScaleText(-1, QString::fromUtf8(c.Typed));
        EXPECT_DOUBLE_EQ(form->Scale(), c.Scale) << c.Typed;
    }
    // A scale of zero falls back to 1, and the box shows it as "100%".
    form->SetScale(0);
    EXPECT_DOUBLE_EQ(form->Scale(), 1);
    EXPECT_EQ(form->ScaleBox()->currentText(), QStringLiteral("100%"));

    // Ctrl + wheel: one step per notch, however the notch arrives.
    auto wheel = [&](int delta) {
        const QPointF p(100, 100);
        QWheelEvent e(p, vp()->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp(), &e);
    };
    // A delta of 120 is one standard notch. One notch up takes 1.0 to 1.05.
    wheel(120);
    EXPECT_NEAR(form->Scale(), 1.05, 1e-9);
    // The four deltas of -30 add up to one notch down, -120. They must give exactly one step back
    // to 1.0, not four.
    for (int i = 0; i < 4; ++i)
        wheel(-30);   // a touchpad: four small deltas make one notch
    EXPECT_NEAR(form->Scale(), 1.0, 1e-9);
    form->SetScale(0.32);
    // A notch down from 0.32 gives 0.30, not 0.27. The step lands on the next multiple of 0.05
    // below.
    wheel(-120);
    EXPECT_NEAR(form->Scale(), 0.3, 1e-9);
}

TEST_F(DesignerForm, TheCloseQuestion)
{
    open();
    // Changing the tag gives the report a real difference from its loaded state, so the close
    // question has something to protect.
    form->Page()->SetTag(form->Page()->Tag() + 1); // a change the report really has
    form->Document().Touch(nullptr);
    const int snapshots = form->UndoBuffer().UndoCount();

    // The fixture answers the close question with `answer` and records each question's text in
    // `questions`.
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(form->close());
    EXPECT_EQ(questions.size(), 1);
    // An unsaved report is named Untitled.kv3 in the question.
    EXPECT_TRUE(questions.first().contains(QStringLiteral("Untitled.kv3?")));
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots) << "Cancel adds no snapshot";

    // "No" means closing without saving. The close goes through, the report counts as unmodified,
    // and it is no longer attached to a designer.
    answer = QMessageBox::No;
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(report.Modified());
    EXPECT_EQ(report.Designer(), nullptr);
}


TEST_F(DesignerForm, ToolbarCommandsFollowTheBarsAndTheGridButtonsTheSettings)
{
    open();
    TkvxDesignerToolbars *bars = form->Toolbars();
    // Each row pairs a show-toolbar command with the bar it controls.
    const struct {
        const char *Command;
        QToolBar *Bar;
    } rows[] = {{"StandardTBCmd", form->StandardToolBar()},
                {"TextTBCmd", bars->TextBar()},
                {"FrameTBCmd", bars->FrameBar()},
                {"AlignTBCmd", bars->AlignBar()}};
    for (const auto &r : rows) {
        QAction *command = form->Command(QString::fromLatin1(r.Command));
        SCOPED_TRACE(r.Command);
        EXPECT_TRUE(r.Bar->isVisible());
        EXPECT_TRUE(command->isChecked());
        // Triggering the checked command hides its bar.
        command->trigger();
        EXPECT_FALSE(r.Bar->isVisible());
        r.Bar->show(); // shown again from elsewhere: the check mark follows
        EXPECT_TRUE(command->isChecked());
        // Toolbars dock above or below the page, never beside it.
        EXPECT_FALSE(r.Bar->isAreaAllowed(Qt::LeftToolBarArea));
    }
    // The extra bar starts hidden, and its command matches that.
    EXPECT_FALSE(bars->ExtraBar()->isVisible());
    EXPECT_FALSE(form->Command(QStringLiteral("ExtraTBCmd"))->isChecked());

    QToolButton *grid = bars->Button(QStringLiteral("ShowGridB"));
    ASSERT_TRUE(grid->isChecked());
    // The grid button switches both the form's setting and the workspace's drawing.
    QTest::mouseClick(grid, Qt::LeftButton);
    EXPECT_FALSE(form->ShowGrid());
    EXPECT_FALSE(ws().ShowGrid());
    // The setting drives the button in the other direction: turning grid alignment off releases
    // the AlignToGridB toggle.
    form->SetGridAlign(false);
    EXPECT_FALSE(bars->Button(QStringLiteral("AlignToGridB"))->isChecked());

    // Hints come from the string tables.
    EXPECT_EQ(bars->Button(QStringLiteral("BoldB"))->toolTip(), kvxResources().Get(2324));
    // The font size box is expected to start with 19 preset sizes.
    EXPECT_EQ(bars->Box(QStringLiteral("FontSizeCB"))->count(), 19);
    EXPECT_EQ(bars->Box(QStringLiteral("StyleCB"))->itemText(0), kvxResources().Get(QStringLiteral("dsNoStyle")));
}

TEST(ColorButton, TheColourStripSitsOnATransparentPicture)
{
    // This test has no fixture, so it prepares the environment itself before painting.
    prepare();
    const QImage red = kvxPaintColorButton(kviFontColor, kvxRGB(255, 0, 0)).toImage();
    ASSERT_EQ(red.size(), QSize(16, 16));
    // The strip fills the bottom rows of the 16×16 picture, from column 1 to column 14. Both ends
    // are checked, and column 15 must differ.
    EXPECT_EQ(red.pixelColor(1, 13), QColor(255, 0, 0));
    EXPECT_EQ(red.pixelColor(14, 15), QColor(255, 0, 0));
    EXPECT_NE(red.pixelColor(15, 15), QColor(255, 0, 0)) << "the strip ends at column 14";
    EXPECT_EQ(red.pixelColor(0, 15).alpha(), 0) << "the corner is see-through, not olive";
    const QImage none = kvxPaintColorButton(kviFontColor, clNone).toImage();
    // Without a colour (clNone) the strip is painted white.
    EXPECT_EQ(none.pixelColor(5, 14), QColor(Qt::white));
}

TEST_F(DesignerForm, ThePagePopupSelectsObjectsOfTheSameKind)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    auto *shopName = kvxCast<TkvxMemoView>(report.FindObject(QStringLiteral("ShopName")));
    ASSERT_TRUE(shopName);
    const QPoint p = at(shopName->AbsLeft() + 30, shopName->AbsTop() + 5);
    click(p);
    // Press and release are sent separately at the object's point. The popup opens on the right
    // button while the selection stays as it is.
    QTest::mousePress(vp(), Qt::RightButton, Qt::NoModifier, p);
    QTest::mouseRelease(vp(), Qt::RightButton, Qt::NoModifier, p);
    QMenu *popup = form->PagePopup();
    ASSERT_TRUE(popup->isVisible());
    ASSERT_EQ(selectedCount(), 1) << "the right click keeps the object selected";
    QAction *onPage = popup->findChild<QAction *>(QStringLiteral("SelectSameTypeOnPageMI"));
    ASSERT_TRUE(onPage);
    ASSERT_TRUE(onPage->isEnabled());
    // The popup is hidden before the action is triggered, so no open menu is left behind.
    popup->hide();

    int textsOnPage = 0;
    // Every object on the page with the same class name is counted, the clicked one included. That
    // is the size the selection must reach.
    for (TkvxComponent *c : shopName->Page()->AllObjects())
        textsOnPage += c->ClassName() == shopName->ClassName();
    onPage->trigger();
    EXPECT_EQ(selectedCount(), textsOnPage);
    EXPECT_FALSE(form->Modified()) << "selecting changes nothing";

    // With the whole page chosen there is nothing of its kind to look for.
    TkvxComponent *summary = report.FindObject(QStringLiteral("ReportSummary1"));
    ASSERT_TRUE(summary);
    // This click is 30 units below the summary band at x = 20, where no object lies, so the page
    // itself becomes the selection.
    click(at(20, summary->AbsTop() + summary->Height() + 30));
    ASSERT_EQ(selectedCount(), 1);
    ASSERT_EQ(form->SelectedObjects()[0], shopName->Page());
    EXPECT_FALSE(onPage->isEnabled());
    EXPECT_FALSE(form->Command(QStringLiteral("SelectAllOfTypeCmd"))->isEnabled());
}

TEST_F(DesignerForm, GroupingIsAChangeThatClosingAsksAbout)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    auto *shopName = kvxCast<TkvxMemoView>(report.FindObject(QStringLiteral("ShopName")));
    ASSERT_TRUE(shopName);
    TkvxComponent *band = shopName->Parent();
    TkvxComponent *neighbour = nullptr;
    // The last text in the band other than ShopName becomes the neighbour.
    for (TkvxComponent *c : band->Objects())
        if (c != shopName && kvxCast<TkvxMemoView>(c))
            neighbour = c;
    ASSERT_TRUE(neighbour);
    click(at(shopName->AbsLeft() + 30, shopName->AbsTop() + 5));
    // Shift adds the neighbour to the selection instead of replacing it.
    click(at(neighbour->AbsLeft() + 3, neighbour->AbsTop() + 3), Qt::ShiftModifier);
    ASSERT_EQ(selectedCount(), 2);
    QAction *group = form->Command(QStringLiteral("GroupCmd"));
    ASSERT_TRUE(group->isEnabled());
    group->trigger();
    // A group index above zero marks a grouped object, and members of one group share it. Zero
    // means ungrouped.
    EXPECT_GT(shopName->GroupIndex(), 0);
    EXPECT_EQ(neighbour->GroupIndex(), shopName->GroupIndex());
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 2);
    group->trigger();
    // The selected objects already form one group, so triggering again records no snapshot.
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 2) << "grouping the group again changes nothing";

    // One click on a member now takes the whole group.
    click(at(20, report.FindObject(QStringLiteral("ReportSummary1"))->AbsTop() - 5));
    click(at(shopName->AbsLeft() + 30, shopName->AbsTop() + 5));
    EXPECT_EQ(selectedCount(), 2);
    form->Command(QStringLiteral("UngroupCmd"))->trigger();
    EXPECT_EQ(shopName->GroupIndex(), 0);
    EXPECT_EQ(neighbour->GroupIndex(), 0);
    // The three snapshots are loading, grouping and ungrouping.
    EXPECT_EQ(form->UndoBuffer().UndoCount(), 3);
}

TEST_F(DesignerForm, ALanguageChangeReachesCommandsToolbarsPopupsAndTabs)
{
    open();
    const struct {
        QString Key;
        QString Text;
    } changed[] = {{QStringLiteral("2414"), QStringLiteral("全部选中")},
                   {QStringLiteral("2324"), QStringLiteral("加粗显示")},
                   {QStringLiteral("6301"), QStringLiteral("页面同类")},
                   {QStringLiteral("dsData"), QStringLiteral("数据页")},
                   {QStringLiteral("zmWholePage"), QStringLiteral("整页显示")}};
    // The old texts are kept so that the shared resource table gets them back at the end. Later
    // tests then see the original strings.
    QStringList before;
    for (const auto &c : changed) {
        before.append(kvxResources().Get(c.Key));
        kvxResources().Add(c.Key, c.Text);
    }
    // Nothing is rebuilt until this call, which pushes the new texts into commands, toolbars,
    // popups, tabs and the scale box.
    form->ApplyLocalizedTexts();
    EXPECT_EQ(form->Command(QStringLiteral("SelectAllCmd"))->text(), QStringLiteral("全部选中"));
    EXPECT_EQ(form->Toolbars()->Button(QStringLiteral("BoldB"))->toolTip(), QStringLiteral("加粗显示"));
    EXPECT_EQ(form->PagePopup()->findChild<QAction *>(QStringLiteral("SelectSameTypeOnPageMI"))->text(),
              QStringLiteral("页面同类"));
    EXPECT_EQ(form->PageTabs()->tabText(1), QStringLiteral("数据页"));
    // Entry 7 of the scale box is the whole-page zoom.
    EXPECT_EQ(form->ScaleBox()->itemText(7), QStringLiteral("整页显示"));
    for (int i = 0; i < int(std::size(changed)); ++i)
        kvxResources().Add(changed[i].Key, before.at(i));
}

TEST_F(DesignerForm, TheTextAndFrameToolbarsFormatTheSelectionOneChangeAtATime)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    TkvxDesignerToolbars *bars = form->Toolbars();
    auto *shopName = kvxCast<TkvxMemoView>(report.FindObject(QStringLiteral("ShopName")));
    ASSERT_TRUE(shopName);
    TkvxMemoView *neighbour = nullptr;
    for (TkvxComponent *c : shopName->Parent()->Objects())
        if (c != shopName && kvxCast<TkvxMemoView>(c))
            neighbour = kvxCast<TkvxMemoView>(c);
    ASSERT_TRUE(neighbour);
    click(at(shopName->AbsLeft() + 30, shopName->AbsTop() + 5));
    // The font name box lists the families only once it is used; filling
    // it keeps the name shown and applies nothing.
    QComboBox *fontName = bars->Box(QStringLiteral("FontNameCB"));
    // Before the box is used it holds only the selected text's font name.
    EXPECT_EQ(fontName->currentText(), shopName->Font()->Name());
    const int before = form->UndoBuffer().UndoCount();
    // The focus event is sent directly, as if tabbing into the box, which fills the list of
    // families.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(fontName, &focusIn);
    ASSERT_GT(fontName->count(), 1);
    EXPECT_EQ(fontName->currentText(), shopName->Font()->Name());
    EXPECT_EQ(form->UndoBuffer().UndoCount(), before);
    // The first family is chosen, or the second if the first is already the current font, so that
    // typing it is a real change.
    QString family = fontName->itemText(0);
    if (family == shopName->Font()->Name())
        family = fontName->itemText(1);
    fontName->lineEdit()->selectAll();
    QTest::keyClicks(fontName->lineEdit(), family);
    QTest::keyClick(fontName->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(shopName->Font()->Name(), family);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), before + 1);

    click(at(neighbour->AbsLeft() + 3, neighbour->AbsTop() + 3), Qt::ShiftModifier);
    ASSERT_EQ(selectedCount(), 2);
    ASSERT_FALSE(shopName->Font()->Style().Contains(fsItalic));
    // With two objects selected, the toggles show no shared state.
    EXPECT_FALSE(bars->Button(QStringLiteral("ItalicB"))->isChecked()) << "two objects: the toggles are released";

    int snapshots = form->UndoBuffer().UndoCount();
    // One click formats both selected objects and records one snapshot. Every following format
    // step must add exactly one more.
    QTest::mouseClick(bars->Button(QStringLiteral("ItalicB")), Qt::LeftButton);
    EXPECT_TRUE(shopName->Font()->Style().Contains(fsItalic));
    EXPECT_TRUE(neighbour->Font()->Style().Contains(fsItalic));
    EXPECT_TRUE(bars->Button(QStringLiteral("ItalicB"))->isChecked());
    EXPECT_EQ(form->UndoBuffer().UndoCount(), ++snapshots);

    QTest::mouseClick(bars->Button(QStringLiteral("TextAlignRightB")), Qt::LeftButton);
    EXPECT_EQ(shopName->HAlign(), haRight);
    EXPECT_EQ(neighbour->HAlign(), haRight);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), ++snapshots);

    // A size typed into the box and confirmed with Enter.
    QComboBox *size = bars->Box(QStringLiteral("FontSizeCB"));
    size->lineEdit()->selectAll();
    QTest::keyClicks(size->lineEdit(), QStringLiteral("14"));
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(shopName->Font()->Size(), 14);
    EXPECT_EQ(neighbour->Font()->Size(), 14);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), ++snapshots);

    // A colour picked in the fill drop-down, then the button alone applies
    // it again to another object.
    QToolButton *fillArrow = bars->Button(QStringLiteral("FillColorB"));
    openDropDown(fillArrow, [](QMenu *menu) {
        auto *palette = menu->findChild<TkvxColorPalette *>(QStringLiteral("FillColorBPalette"));
        ASSERT_TRUE(palette && palette->isVisible());
        // Cell (1, 3) of the palette is clicked. The assertion after the drop-down pins the colour
        // that cell holds.
        QTest::mouseClick(palette, Qt::LeftButton, Qt::NoModifier, palette->CellRect(1, 3).center());
    });
    ASSERT_EQ(TkvxColorPalette::CellColor(1, 3), TColor(0x0000FF));
    // Choosing a fill colour also switches the fill type to a brush.
    EXPECT_EQ(shopName->FillType(), ftBrush);
    EXPECT_EQ(shopName->Color(), 0x0000FF);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), ++snapshots);
    TkvxComponent *summary = report.FindObject(QStringLiteral("ReportSummary1"));
    TkvxMemoView *other = nullptr;
    // The first text in the summary band becomes the other object.
    for (TkvxComponent *c : summary->Objects())
        if (kvxCast<TkvxMemoView>(c) && !other)
            other = kvxCast<TkvxMemoView>(c);
    ASSERT_TRUE(other);
    click(at(other->AbsLeft() + 3, other->AbsTop() + 3));
    ASSERT_EQ(form->SelectedObjects()[0], other);
    QToolButton *fill = bars->Button(QStringLiteral("FillColorB"));
    // A click at x = 5 hits the main part of the split button, not its arrow. It applies the last
    // chosen colour without opening the palette.
    QTest::mouseClick(fill, Qt::LeftButton, Qt::NoModifier, QPoint(5, fill->height() / 2));
    EXPECT_EQ(other->Color(), 0x0000FF);

    // The alignment palette: the first selected object is the reference.
    click(at(shopName->AbsLeft() + 30, shopName->AbsTop() + 5));
    click(at(neighbour->AbsLeft() + 3, neighbour->AbsTop() + 3), Qt::ShiftModifier);
    QTest::mouseClick(bars->Button(QStringLiteral("AlignLeftsB")), Qt::LeftButton);
    EXPECT_EQ(neighbour->Left(), shopName->Left());

    // A text drawn now (below the band's last text) takes the look of the
    // text formatted last.
    ws().SetTool(dtText);
    // The click point is the same as in the earlier drawing test, below the summary's last text.
    click(at(summary->AbsLeft() + 10, summary->AbsTop() + summary->Height() - 5));
    ws().SetTool(dtSelect);
    auto *drawn = kvxCast<TkvxMemoView>(form->SelectedObjects()[0]);
    ASSERT_TRUE(drawn);
    // The new text matches the last formatted object in font and alignment, and in the fill colour
    // set by the split button.
    EXPECT_TRUE(drawn->Font()->SameAs(*other->Font()));
    EXPECT_EQ(drawn->HAlign(), other->HAlign());
    EXPECT_EQ(drawn->Color(), 0x0000FF);
}

TEST_F(DesignerForm, ALineOffersFrameLookButNoSides)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    auto *line = kvxCast<TkvxLineView>(report.FindObject(QStringLiteral("Line1")));
    ASSERT_TRUE(line);
    // The selection is set by code, not by a click. AnnounceSelection is needed so the toolbars
    // learn about it and enable or disable their controls.
    form->SelectedObjects().Clear();
    form->SelectedObjects().Add(line);
    form->Document().AnnounceSelection();
    TkvxDesignerToolbars *bars = form->Toolbars();
    for (const char *name : {"FrameColorB", "FrameStyleB", "FrameWidthCB"})
        EXPECT_TRUE(bars->Control(QString::fromLatin1(name))->isEnabled()) << name;
    // A line has no sides to pick. The side buttons are disabled and none may show as pressed.
    for (const char *name : {"FrameTopB", "FrameBottomB", "FrameLeftB", "FrameRightB", "FrameAllB", "FrameNoB"}) {
        EXPECT_FALSE(bars->Control(QString::fromLatin1(name))->isEnabled()) << name;
        if (auto *b = bars->Button(QString::fromLatin1(name)))
            EXPECT_FALSE(b->isChecked()) << name;
    }
    QComboBox *width = bars->Box(QStringLiteral("FrameWidthCB"));
    width->lineEdit()->selectAll();
    // "2,5" uses the comma as the decimal sign and must give a frame width of 2.5.
    QTest::keyClicks(width->lineEdit(), QStringLiteral("2,5"));
    QTest::keyClick(width->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(line->Frame()->Width(), 2.5);
}

// The colour and frame-style drop-downs get their entries on the first
// opening; opened again they offer the same entries once, and a choice
// reaches the selected object each time.
TEST_F(DesignerForm, TheColourAndFrameStyleDropDownsWorkTheFirstAndTheSecondTime)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    auto *shopName = kvxCast<TkvxMemoView>(report.FindObject(QStringLiteral("ShopName")));
    ASSERT_TRUE(shopName);
    click(at(shopName->AbsLeft() + 3, shopName->AbsTop() + 3));
    ASSERT_EQ(form->SelectedObjects()[0], shopName);
    TkvxDesignerToolbars *bars = form->Toolbars();

    const struct {
        int Row, Column;
    } cells[] = {{1, 3}, {2, 5}};
    QToolButton *fontColor = bars->Button(QStringLiteral("FontColorB"));
    for (const auto &cell : cells) {
        SCOPED_TRACE(cell.Row);
        const int snapshots = form->UndoBuffer().UndoCount();
        openDropDown(fontColor, [&](QMenu *menu) {
            // The drop-down's entries are built on the first opening and must not pile up on later
            // ones.
            EXPECT_EQ(menu->actions().size(), 1) << "one palette, however often opened";
            auto *palette = menu->findChild<TkvxColorPalette *>(QStringLiteral("FontColorBPalette"));
            ASSERT_TRUE(palette && palette->isVisible());
            QTest::mouseClick(palette, Qt::LeftButton, Qt::NoModifier, palette->CellRect(cell.Row, cell.Column).center());
            EXPECT_FALSE(menu->isVisible()) << "a chosen colour closes the drop-down";
        });
        // CellColor returns an empty optional when the cell holds no colour, so the value is
        // asserted before use.
        const std::optional<TColor> color = TkvxColorPalette::CellColor(cell.Row, cell.Column);
        ASSERT_TRUE(color);
        EXPECT_EQ(shopName->Font()->Color(), *color);
        // The button's own strip shows the colour just chosen, ready for a click on the button
        // alone.
        EXPECT_EQ(bars->ButtonColor(ttFontColor), *color);
        EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots + 1);
    }
    // The palette lies below its button, as a drop-down does.
    openDropDown(fontColor, [&](QMenu *menu) {
        // The menu's top must not be above the button's bottom edge, with one pixel of tolerance.
        EXPECT_GE(menu->geometry().top(), fontColor->mapToGlobal(QPoint(0, fontColor->height())).y() - 1);
    });

    const TkvxFrameStyle styles[] = {fsDash, fsDot};
    QToolButton *frameStyle = bars->Button(QStringLiteral("FrameStyleB"));
    ASSERT_TRUE(frameStyle->isEnabled());
    for (TkvxFrameStyle style : styles) {
        SCOPED_TRACE(int(style));
        openDropDown(frameStyle, [&](QMenu *menu) {
            ASSERT_EQ(menu->actions().size(), 6) << "the six line styles, once";
            // The rows run solid, dash, dot, dash-dot, dash-dot-dot, double.
            const QRect entry = menu->actionGeometry(menu->actions().at(style == fsDash ? 1 : 2));
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry.center());
        });
        EXPECT_EQ(shopName->Frame()->Style(), style);
    }
}

TEST_F(DesignerForm, TheObjectsToolbarInsertsObjectsAndBands)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    TkvxObjectsToolbar *tools = form->ObjectsToolBar();
    ASSERT_TRUE(tools->isVisible());
    int picture = -1;
    // The first entry in the objects list whose class is the picture view is found.
    for (int i = 0; i < kvxObjects().Count(); ++i)
        if (kvxObjects().GetObjectItem(i).ClassRef == TkvxPictureView::StaticClassInfo() && picture < 0)
            picture = i;
    ASSERT_GE(picture, 0);

    // A picture drawn by a click in the summary: the select tool comes back.
    TkvxComponent *summary = report.FindObject(QStringLiteral("ReportSummary1"));
    ASSERT_TRUE(summary);
    const int snapshots = form->UndoBuffer().UndoCount();
    // Triggering the entry's action arms the picture tool, and the next click in the design area
    // draws the object.
    tools->EntryAction(picture)->trigger();
    click(at(summary->AbsLeft() + 20, summary->AbsTop() + 30));
    ASSERT_EQ(selectedCount(), 1);
    auto *drawn = kvxCast<TkvxPictureView>(form->SelectedObjects()[0]);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->Parent(), summary);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots + 1);
    // Unlike the text tool, a one-shot object tool returns to select after drawing.
    EXPECT_EQ(tools->CurrentTool(), dtSelect);
    EXPECT_EQ(ws().Tool(), dtSelect);

    // A page header from the band popup, stacked and selected.
    Q_EMIT tools->BandChosen(2);
    ASSERT_EQ(selectedCount(), 1);
    auto *header = kvxCast<TkvxPageHeader>(form->SelectedObjects()[0]);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->Page(), form->Page());
    // A top below 10000 shows the header was stacked among the existing bands and not placed far
    // away.
    EXPECT_LT(header->Top(), 10000) << "stacked among the others";
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots + 2);

    // Its child band, from the page popup.
    QAction *child = form->PagePopup()->findChild<QAction *>(QStringLiteral("AddChildBandMI"));
    ASSERT_TRUE(child && child->isEnabled());
    child->trigger();
    ASSERT_TRUE(kvxCast<TkvxChild>(form->SelectedObjects()[0]));
    EXPECT_EQ(header->Child(), form->SelectedObjects()[0]);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots + 3);

    // On the data page the report tools are not offered.
    form->SetPage(report.Pages(0));
    // The button's visibility changes only once the toolbar's layout has run. Pending events are
    // processed so the check sees that.
    QApplication::processEvents(); // the toolbar's layout hides the buttons
    EXPECT_FALSE(tools->ButtonOf(tools->ToolAction(dtText))->isVisible());
}

TEST_F(DesignerForm, ASubreportGetsAPageLaidOutLikeItsOwn)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    auto *own = kvxCast<TkvxReportPage>(form->Page());
    ASSERT_TRUE(own);
    // The page's columns and endless height are changed first, so that the copy onto the new page
    // can be checked.
    own->SetColumns(2);
    own->SetEndlessHeight(true);
    const int pages = report.PagesCount();
    const int snapshots = form->UndoBuffer().UndoCount();
    int subreportEntry = -1;
    // The last entry whose class is the subreport is used.
    for (int i = 0; i < kvxObjects().Count(); ++i)
        if (kvxObjects().GetObjectItem(i).ClassRef == TkvxSubreport::StaticClassInfo())
            subreportEntry = i;
    ASSERT_GE(subreportEntry, 0);
    TkvxComponent *summary = report.FindObject(QStringLiteral("ReportSummary1"));
    form->ObjectsToolBar()->EntryAction(subreportEntry)->trigger();
    click(at(summary->AbsLeft() + 20, summary->AbsTop() + 30));

    ASSERT_EQ(report.PagesCount(), pages + 1);
    auto *added = kvxCast<TkvxReportPage>(report.Pages(pages));
    ASSERT_TRUE(added);
    EXPECT_EQ(form->Page(), added) << "the new page is shown";
    TkvxSubreport *subreport = nullptr;
    for (TkvxComponent *c : summary->Objects())
        if (auto *s = kvxCast<TkvxSubreport>(c))
            subreport = s;
    ASSERT_TRUE(subreport);
    EXPECT_EQ(subreport->Page(), added);
    EXPECT_EQ(added->PaperWidth(), own->PaperWidth());
    EXPECT_EQ(added->LeftMargin(), own->LeftMargin());
    EXPECT_EQ(added->Columns(), 2);
    EXPECT_TRUE(added->EndlessHeight());
    // The subreport, its new page and the switch to that page together record one snapshot.
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots + 1) << "one change for the whole insertion";

    form->Command(QStringLiteral("NewPageCmd"))->trigger();
    ASSERT_EQ(report.PagesCount(), pages + 2);
    EXPECT_EQ(form->Page(), report.Pages(pages + 1));
    // The script tab is one more than the pages, so there are pages + 1 tabs.
    EXPECT_EQ(form->PageTabs()->count(), report.PagesCount() + 1);
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots + 2);
}

TEST_F(DesignerForm, PageSettingsTurnTheReceiptIntoAnEightyMillimetreRoll)
{
    open(QStringLiteral(KVX_EXAMPLES_DIR "/a4.kv3"));
    auto *page = kvxCast<TkvxReportPage>(form->Page());
    ASSERT_TRUE(page);
    const int snapshots = form->UndoBuffer().UndoCount();
    bool answered = false;
    // The page settings dialog is modal, and the trigger below blocks until it closes. The
    // zero-delay timer runs inside the dialog's event loop and acts on it.
    QTimer::singleShot(0, form.get(), [&] {
        auto *dialog = qobject_cast<TkvxPageEditorForm *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        const int roll = dialog->SizeCB()->findText(kvxResources().Get(QStringLiteral("pgRoll80")));
        ASSERT_GE(roll, 0);
        dialog->SizeCB()->setCurrentIndex(roll);
        // setCurrentIndex does not emit `activated`, which is the signal for a user's choice. It
        // is emitted by hand so the dialog reacts as if the roll were picked.
        Q_EMIT dialog->SizeCB()->activated(roll);
        dialog->OkB()->click();
        answered = true;
    });
    form->Command(QStringLiteral("PageSettingsCmd"))->trigger();
    // `answered` proves the dialog was found and confirmed, and not closed by some other route.
    ASSERT_TRUE(answered);
    // The roll entry must set paper size 256 and a width of 80 millimetres, with endless height.
    EXPECT_EQ(page->PaperSize(), 256);
    EXPECT_EQ(page->PaperWidth(), 80);
    EXPECT_TRUE(page->EndlessHeight());
    EXPECT_EQ(form->UndoBuffer().UndoCount(), snapshots + 1);
    EXPECT_TRUE(form->Modified());
}


TEST_F(DesignerForm, F1OpensTheHelpAtTheDesignerTopic)
{
    QStringList topics;
    // The help viewer is replaced so the requested topic is recorded instead of opening help.
    kvxResources().SetHelpViewer([&](const QString &, const QString &topic) { topics << topic; });
    open(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    form->activateWindow();
    // The key click below is only checked after the window is confirmed active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(vp(), Qt::Key_F1);
    // The viewer is reset so no later test calls a lambda that refers to this test's local list.
    kvxResources().SetHelpViewer({});
    EXPECT_EQ(topics, QStringList{QStringLiteral("Designer.htm")});
}

} // namespace
