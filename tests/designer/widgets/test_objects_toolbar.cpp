// The objects toolbar as a real widget: QTest clicks on its buttons and
// popups, then the signals it sent and which buttons are pressed or shown.

#include "designer/core/components/kvxObjectRegistry.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxObjectToolsWiring.h"
#include "designer/widgets/form/kvxObjectsToolbar.h"
#include "drawing/objects/kvxPaint.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataPage.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxShapeView.h"
#include "model/objects/kvxSubreport.h"
#include "resources/kvxImageIndex.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A report page whose only change is to report itself as dot-matrix, so the toolbar shows the set
// of buttons it offers such pages.
struct DotMatrixPage : TkvxReportPage {
    using TkvxReportPage::TkvxReportPage;
    bool IsDotMatrix() const override { return true; }
};

// Scans the registry in order and returns the first entry whose class and flags both match, or -1;
// with the default flags of 0, an entry registered with other flags for the same class is skipped.
int registryIndex(const TkvxClassInfo *cls, quint16 flags = 0)
{
    for (int i = 0; i < kvxObjects().Count(); ++i)
        if (kvxObjects().GetObjectItem(i).ClassRef == cls && kvxObjects().GetObjectItem(i).Flags == flags)
            return i;
    return -1;
}

// Category entries are the ones without a class, so they are matched by name alone; -1 when no
// such category is registered.
int categoryIndex(const QString &name)
{
    for (int i = 0; i < kvxObjects().Count(); ++i)
        if (!kvxObjects().GetObjectItem(i).ClassRef && kvxObjects().GetObjectItem(i).CategoryName == name)
            return i;
    return -1;
}

class ObjectsToolbar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The static lambda runs on the first SetUp only, so drawing, strings and tool
        // registration are installed once for every test in the process.
        static const bool loaded = [] {
            kvxInstallDrawing();
            kvxLoadBuiltinStrings();
            kvxRegisterObjectTools();
            return true;
        }();
        (void)loaded;
        // Each test starts from a fresh page on the fixture's report, with its buttons set before
        // the toolbar is shown.
        page = new TkvxReportPage(&report);
        toolbar = std::make_unique<TkvxObjectsToolbar>();
        toolbar->RefreshObjectButtons(page);
        toolbar->show();
        // Clicks only reach a button once the window is exposed, and click() also requires the
        // button to be visible.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar.get()));
        // The spies start after the refresh and show, so nothing emitted during setup is counted.
        tools = std::make_unique<QSignalSpy>(toolbar.get(), &TkvxObjectsToolbar::ToolChosen);
        objects = std::make_unique<QSignalSpy>(toolbar.get(), &TkvxObjectsToolbar::ObjectChosen);
        bands = std::make_unique<QSignalSpy>(toolbar.get(), &TkvxObjectsToolbar::BandChosen);
    }

    // Hides both popups, which a test may leave open, before the toolbar is destroyed.
    void TearDown() override
    {
        for (QMenu *menu : {toolbar->BandPopup(), toolbar->ObjectsPopup()})
            menu->hide();
    }

    // Goes through the button the toolbar made for the action rather than triggering the action,
    // so a hidden or missing button fails the test; the ASSERTs end only this helper, not the
    // calling test.
    void click(QAction *action)
    {
        QToolButton *button = toolbar->ButtonOf(action);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Clicks a popup entry where the user sees it.
    static void clickEntry(QMenu *menu, QAction *entry)
    {
        ASSERT_TRUE(menu->isVisible());
        // Clicks the centre of the entry's rectangle, so the menu's own mouse handling decides
        // what happens, including for disabled entries.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }

    // Entries carry their tag in the action data; actions without data, such as separators, are
    // skipped. The result is nullptr when no entry matches, and callers dereference it directly.
    static QAction *entryWithTag(QMenu *menu, int tag)
    {
        for (QAction *a : menu->actions())
            if (a->data().isValid() && a->data().toInt() == tag)
                return a;
        return nullptr;
    }

    // Unpacks the tool argument of every ToolChosen emission, in emission order, so tests can
    // compare whole sequences.
    QList<TkvxDesignTool> chosenTools() const
    {
        QList<TkvxDesignTool> list;
        for (const QList<QVariant> &args : *tools)
            list.append(args.at(0).value<TkvxDesignTool>());
        return list;
    }

    // Names of the checked actions in toolbar order; tests expect exactly one name while a single
    // button is pressed.
    QStringList pressed() const
    {
        QStringList names;
        for (QAction *a : toolbar->actions())
            if (a->isChecked())
                names.append(a->objectName());
        return names;
    }

    // Declared before the toolbar and spies, so those are destroyed first and the page outlives
    // them.
    TkvxReport report;
    TkvxReportPage *page = nullptr;
    std::unique_ptr<TkvxObjectsToolbar> toolbar;
    std::unique_ptr<QSignalSpy> tools, objects, bands;
};

// Each step clicks one tool and expects it to be the only pressed button. The last two steps both
// click select, so the expected list ends with two dtSelect entries.
TEST_F(ObjectsToolbar, ToolButtonsAreOneGroupAndSelectReleasesTheRest)
{
    EXPECT_EQ(pressed(), QStringList{"ObjectSelectB"});
    struct Step {
        TkvxDesignTool tool;
        const char *button;
    } steps[] = {{dtHand, "HandToolB"}, {dtZoom, "ZoomToolB"}, {dtText, "TextToolB"}, {dtFormat, "FormatToolB"},
                 {dtSelect, "ObjectSelectB"}, {dtSelect, "ObjectSelectB"}};
    QList<TkvxDesignTool> expected;
    for (const Step &s : steps) {
        click(toolbar->ToolAction(s.tool));
        expected.append(s.tool);
        EXPECT_EQ(pressed(), QStringList{QString::fromLatin1(s.button)}) << s.button;
        EXPECT_EQ(toolbar->CurrentTool(), s.tool) << s.button;
    }
    // Pressing select while it is pressed still reports it, which cancels
    // a pending insertion.
    EXPECT_EQ(chosenTools(), expected);
    EXPECT_EQ(toolbar->ToolAction(dtFormat)->data().toInt(), 1000);
    EXPECT_EQ(toolbar->ToolAction(dtHand)->toolTip(), QStringLiteral("手形工具"));
}

TEST_F(ObjectsToolbar, ObjectButtonCancelsThenArms)
{
    // The tag and the button name both use the picture view's registry index, so the checks below
    // hold whatever that index is.
    const int picture = registryIndex(TkvxPictureView::StaticClassInfo());
    // Pressing the hand tool first shows that an object button reports dtSelect ahead of
    // ObjectChosen, releasing the tool that was pressed.
    click(toolbar->ToolAction(dtHand));
    tools->clear();
    click(toolbar->EntryAction(picture));
    EXPECT_EQ(chosenTools(), QList<TkvxDesignTool>{dtSelect});
    ASSERT_EQ(objects->count(), 1);
    EXPECT_EQ(objects->at(0).at(0).toInt(), picture);
    EXPECT_EQ(pressed(), QStringList{QStringLiteral("ObjectB%1").arg(picture)});
    EXPECT_EQ(toolbar->EntryAction(picture)->data().toInt(), picture);
    EXPECT_EQ(toolbar->EntryAction(picture)->toolTip(), QStringLiteral("图片对象"));

    // After the insertion the designer presses the select tool.
    toolbar->PressSelectTool();
    EXPECT_EQ(pressed(), QStringList{"ObjectSelectB"});
}

// The visible button set depends on the page: the data page shows select, memo and the Draw
// category; the dot-matrix page shows the tools, the band button and the subreport; no page shows
// only select; the report page shows 11.
TEST_F(ObjectsToolbar, ButtonsFollowThePageKind)
{
    auto *data = new TkvxDataPage(&report);
    auto *dotMatrix = new DotMatrixPage(&report);
    // Also checks that every button's visibility matches its action's, so the action's state and
    // the layout agree.
    const auto shown = [this] {
        // The toolbar's layout shows and hides the buttons when it runs.
        QCoreApplication::processEvents();
        QStringList names;
        for (QAction *a : toolbar->actions()) {
            const QToolButton *b = toolbar->ButtonOf(a);
            EXPECT_EQ(b && b->isVisible(), a->isVisible()) << a->objectName().toStdString();
            if (b && b->isVisible())
                names.append(a->objectName());
        }
        return names;
    };
    const QString memo = QStringLiteral("ObjectB%1").arg(registryIndex(TkvxMemoView::StaticClassInfo()));
    const QString subreport = QStringLiteral("ObjectB%1").arg(registryIndex(TkvxSubreport::StaticClassInfo()));
    const QString draw = QStringLiteral("ObjectB%1").arg(categoryIndex(QStringLiteral("Draw")));

    // A memo is armed before switching pages, so the switch has something to cancel and must
    // report dtSelect.
    click(toolbar->EntryAction(registryIndex(TkvxMemoView::StaticClassInfo())));
    toolbar->RefreshObjectButtons(data);
    EXPECT_EQ(shown(), (QStringList{"ObjectSelectB", memo, draw}));
    // Switching pages leaves the select tool pressed.
    EXPECT_EQ(pressed(), QStringList{"ObjectSelectB"});
    EXPECT_EQ(chosenTools().last(), dtSelect);

    toolbar->RefreshObjectButtons(dotMatrix);
    EXPECT_EQ(shown(), (QStringList{"ObjectSelectB", "HandToolB", "ZoomToolB", "TextToolB", "FormatToolB",
                                    "ObjectBandB", subreport}));
    toolbar->RefreshObjectButtons(nullptr);
    EXPECT_EQ(shown(), QStringList{"ObjectSelectB"});
    toolbar->RefreshObjectButtons(page);
    EXPECT_EQ(shown().size(), 11);
}

// Disabling the pressed zoom tool moves the press to select and emits dtSelect once. Disabling the
// unpressed text tool afterwards leaves the count at 1.
TEST_F(ObjectsToolbar, DisablingAPressedToolPressesSelect)
{
    click(toolbar->ToolAction(dtZoom));
    tools->clear();
    toolbar->ToolAction(dtZoom)->setEnabled(false);
    EXPECT_EQ(pressed(), QStringList{"ObjectSelectB"});
    EXPECT_EQ(chosenTools(), QList<TkvxDesignTool>{dtSelect});
    // Disabling a tool that is not pressed changes nothing.
    toolbar->ToolAction(dtText)->setEnabled(false);
    EXPECT_EQ(tools->count(), 1);
}

TEST_F(ObjectsToolbar, BandPopupOffersOnlyWhatThePageCanTake)
{
    // The page gets a header and master data before the popup opens; entry 2 is then expected
    // disabled and entries 0, 1, 3, 6, 15 and 16 enabled.
    new TkvxPageHeader(page);
    new TkvxMasterData(page);
    click(toolbar->ToolAction(dtHand));
    tools->clear();
    // Opening the band popup first reports dtSelect, releasing the hand tool.
    click(toolbar->BandAction());
    QMenu *popup = toolbar->BandPopup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(chosenTools(), QList<TkvxDesignTool>{dtSelect});
    EXPECT_EQ(pressed(), QStringList{"ObjectSelectB"});
    // At the button's top-right corner.
    QToolButton *button = toolbar->ButtonOf(toolbar->BandAction());
    EXPECT_EQ(popup->pos(), button->mapToGlobal(button->rect().topRight()));

    EXPECT_FALSE(entryWithTag(popup, 2)->isEnabled());
    EXPECT_EQ(entryWithTag(popup, 2)->text(), QStringLiteral("页头"));
    for (int tag : {0, 1, 3, 6, 15, 16})
        EXPECT_TRUE(entryWithTag(popup, tag)->isEnabled()) << tag;

    // A click on the disabled entry inserts nothing; one on master data does.
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(entryWithTag(popup, 2)).center());
    EXPECT_EQ(bands->count(), 0);
    clickEntry(popup, entryWithTag(popup, 6));
    ASSERT_EQ(bands->count(), 1);
    EXPECT_EQ(bands->at(0).at(0).toInt(), 6);
    EXPECT_FALSE(popup->isVisible());

    // Each opening looks at the page again.
    new TkvxColumnFooter(page);
    // The popup is rebuilt on each opening, so the column footer added above now disables entry
    // 16.
    click(toolbar->BandAction());
    EXPECT_FALSE(entryWithTag(popup, 16)->isEnabled());
}

TEST_F(ObjectsToolbar, VerticalBandsSubmenu)
{
    click(toolbar->BandAction());
    QMenu *popup = toolbar->BandPopup();
    // The submenu is found by object name among the popup's children.
    QMenu *vertical = popup->findChild<QMenu *>(QStringLiteral("VerticalBandsPopup"));
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->title(), QStringLiteral("垂直区域"));
    clickEntry(popup, vertical->menuAction());
    // Waits until the submenu is shown instead of assuming the click opened it at once.
    ASSERT_TRUE(QTest::qWaitFor([vertical] { return vertical->isVisible(); }));
    clickEntry(vertical, entryWithTag(vertical, 112));
    ASSERT_EQ(bands->count(), 1);
    EXPECT_EQ(bands->at(0).at(0).toInt(), 112);
}

// A category button only opens its popup, with no ObjectChosen. The entry then picked emits
// dtSelect and ObjectChosen with that entry's registry index, and the pressed button stays the
// category's own.
TEST_F(ObjectsToolbar, CategoryPopupArmsTheChosenEntry)
{
    const int drawIndex = categoryIndex(QStringLiteral("Draw"));
    // The shape view entry registered with flags 2 is the one picked from the popup below.
    const int ellipse = registryIndex(TkvxShapeView::StaticClassInfo(), 2);
    click(toolbar->EntryAction(drawIndex));
    QMenu *popup = toolbar->ObjectsPopup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(objects->count(), 0);
    QStringList captions;
    for (QAction *a : popup->actions())
        captions.append(a->text());
    EXPECT_EQ(captions, (QStringList{"线型对象", "斜线", "斜线", "斜线", "斜线", "方框", "圆框", "椭圆", "三角", "菱形"}));

    tools->clear();
    clickEntry(popup, entryWithTag(popup, ellipse));
    EXPECT_EQ(chosenTools(), QList<TkvxDesignTool>{dtSelect});
    ASSERT_EQ(objects->count(), 1);
    EXPECT_EQ(objects->at(0).at(0).toInt(), ellipse);
    EXPECT_EQ(pressed(), QStringList{QStringLiteral("ObjectB%1").arg(drawIndex)});

    // Opening it again fills it afresh rather than adding to it.
    click(toolbar->EntryAction(drawIndex));
    // Still 10 entries after the second opening; an appending popup would show 20.
    EXPECT_EQ(popup->actions().size(), 10);
}

TEST_F(ObjectsToolbar, ButtonsShowTheirPictures)
{
    const QImage expected = kvxResources().ObjectImages().Image(kvoHandTool);
    ASSERT_FALSE(expected.isNull());
    const QImage shown = toolbar->ToolAction(dtHand)->icon().pixmap(16, 16).toImage();
    // Both images are converted to ARGB32 so that only pixel values, not storage formats, are
    // compared.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    // And on the screen: somewhere on the button the picture's opaque
    // pixels appear as they are.
    const QImage grab = toolbar->ButtonOf(toolbar->ToolAction(dtHand))->grab().toImage();
    // True when every fully opaque pixel of the picture has the same RGB at the matching offset
    // from origin; translucent pixels are skipped because blending over the button background
    // changes them.
    const auto shownAt = [&](const QPoint &origin) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (qAlpha(expected.pixel(x, y)) == 255
                    && (grab.pixel(origin + QPoint(x, y)) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                    return false;
        return true;
    };
    bool found = false;
    // Tries every origin where a 16×16 window fits, stopping at the first match, since where the
    // button draws its icon is not fixed.
    for (int y = 0; y + 16 <= grab.height() && !found; ++y)
        for (int x = 0; x + 16 <= grab.width() && !found; ++x)
            found = shownAt(QPoint(x, y));
    EXPECT_TRUE(found);
}

TEST_F(ObjectsToolbar, SurfaceFollowsTheChoices)
{
    TkvxDesignSurface surface;
    surface.SetPage(page);
    TkvxDesignerWorkspace &ws = surface.Workspace();
    // The size callback is what the surface uses for an armed object, so 94.5 × 18.9 should
    // reappear in the insertion.
    kvxConnectObjectTools(*toolbar, surface, [] { return TkvxPoint{94.5, 18.9}; });

    click(toolbar->ToolAction(dtZoom));
    EXPECT_EQ(ws.Tool(), dtZoom);

    click(toolbar->EntryAction(registryIndex(TkvxPictureView::StaticClassInfo())));
    EXPECT_EQ(ws.Tool(), dtSelect);
    EXPECT_EQ(ws.Mode(), TkvxDesignMode::dmInsert);
    EXPECT_EQ(ws.Insertion().ComponentClass, TkvxPictureView::StaticClassInfo());
    EXPECT_DOUBLE_EQ(ws.Insertion().Width, 94.5);
    EXPECT_DOUBLE_EQ(ws.Insertion().Height, 18.9);
    // Arming switches to insert mode with the picture class and the supplied size, but adds
    // nothing to the page until an insertion happens.
    EXPECT_TRUE(page->Objects().isEmpty());

    // A shape from the Draw popup carries its kind in the flags.
    click(toolbar->EntryAction(categoryIndex(QStringLiteral("Draw"))));
    // Opening the Draw popup arms nothing yet, so the mode is back to select.
    EXPECT_EQ(ws.Mode(), TkvxDesignMode::dmSelect);
    const int ellipse = registryIndex(TkvxShapeView::StaticClassInfo(), 2);
    clickEntry(toolbar->ObjectsPopup(), entryWithTag(toolbar->ObjectsPopup(), ellipse));
    EXPECT_EQ(ws.Insertion().ComponentClass, TkvxShapeView::StaticClassInfo());
    EXPECT_EQ(ws.Insertion().Flags, 2);

    // The hand tool drops the armed ellipse.
    click(toolbar->ToolAction(dtHand));
    EXPECT_EQ(ws.Tool(), dtHand);
    EXPECT_EQ(ws.Cursor(), TkvxWorkspaceCursor::Hand);
    EXPECT_EQ(ws.Mode(), TkvxDesignMode::dmSelect);
    EXPECT_EQ(ws.Insertion().ComponentClass, nullptr);

    // On the code tab there is no page to measure on: nothing is armed.
    toolbar->RefreshObjectButtons(nullptr);
    // The memo button is hidden without a page, so the signal is emitted directly to test the
    // surface's side of the wiring.
    Q_EMIT toolbar->ObjectChosen(registryIndex(TkvxMemoView::StaticClassInfo()));
    EXPECT_EQ(ws.Insertion().ComponentClass, nullptr);
}

} // namespace
