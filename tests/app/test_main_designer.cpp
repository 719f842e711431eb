// The designer inside the main window: what is shown after start, the menu
// bound to the designer's commands, and closing with unsaved changes.

#include "test_main_support.h"

#include "app/Main.h"
#include "designer/widgets/form/kvxDesignerCommands.h"
#include "designer/widgets/form/kvxDesignerForm.h"
#include "designer/widgets/form/kvxDesignerToolbars.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>

namespace {

class MainDesigner : public ::testing::Test
{
protected:
    // Prepares the program once for the whole suite.
    static void SetUpTestSuite() { kvxPrepareProgram(); }
    void SetUp() override
    {
        // Every message box is recorded in questions and answered with answer, without a dialog
        // being shown; the default answer is Cancel.
        kvxSetMessageRunner([this](QMessageBox::Icon, const QString &, const QString &text,
                                   QMessageBox::StandardButtons) {
            questions.append(text);
            return answer;
        });
        w = std::make_unique<TfrmMain>();
        w->showMaximized();
        w->activateWindow();
        // Later tests send keys to the window, so it has to be active first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override
    {
        // The window is destroyed before the runner is cleared, so the lambda, which captures this
        // fixture, is still set while the window goes away.
        w.reset();
        kvxSetMessageRunner(nullptr);
    }

    std::unique_ptr<TfrmMain> w;
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
};

TEST_F(MainDesigner, TheDesignerOpensInsideWithTheShopOwnersToolsOnly)
{
    TkvxDesignerForm *designer = w->Designer();
    ASSERT_TRUE(designer);
    // The designer's top-level window is the main window, so it is embedded rather than separate.
    EXPECT_EQ(designer->window(), w.get());
    EXPECT_FALSE(designer->Toolbars()->TextBar()->isVisible());
    EXPECT_FALSE(designer->Toolbars()->ExtraBar()->isVisible());
    EXPECT_TRUE(designer->StandardToolBar()->isVisible());
    for (QDockWidget *dock : {designer->InspectorDock(), designer->DataTreeDock(), designer->ReportTreeDock()})
        EXPECT_FALSE(dock->isVisible()) << dock->objectName().toStdString();
    // A fresh start has two pages: Data at index 0 and Page1 at index 1, with 10 as both the left
    // and top margin.
    ASSERT_EQ(w->kvxReport->PagesCount(), 2);
    EXPECT_EQ(w->kvxReport->Pages(0)->Name(), QStringLiteral("Data"));
    auto *page = kvxCast<TkvxReportPage>(w->kvxReport->Pages(1));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Name(), QStringLiteral("Page1"));
    EXPECT_EQ(page->LeftMargin(), 10);
    EXPECT_EQ(page->TopMargin(), 10);
}

TEST_F(MainDesigner, TheMenuRunsTheDesignersCommandsWithTheirTexts)
{
    TkvxDesignerForm *designer = w->Designer();
    ASSERT_TRUE(designer);
    // Each row pairs a menu item with a designer command. The item must be the very same QAction
    // as the command, and it must sit in the Edit menu, the File menu or the Toolbars submenu.
    const struct {
        const char *Item;
        const char *Command;
    } rows[] = {{"DeletePageMI", "DeletePageCmd"}, {"EditMI", "EditCmd"}, {"FindMI", "FindCmd"},
                {"ObjectInspectorMI", "InspectorTBCmd"}, {"SaveMI", "SaveCmd"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.Item);
        QAction *item = w->MenuItem(QString::fromLatin1(r.Item));
        ASSERT_TRUE(item);
        EXPECT_EQ(item, designer->Command(QString::fromLatin1(r.Command)));
        EXPECT_TRUE(w->SubMenu(QStringLiteral("mnuEdit"))->actions().contains(item)
                    || w->SubMenu(QStringLiteral("mnuFile"))->actions().contains(item)
                    || w->SubMenu(QStringLiteral("ToolbarsMI"))->actions().contains(item));
    }
    // Because the action is shared, the menu shows the command's text and its disabled state.
    // ExitMI is not bound, so it keeps its own text.
    EXPECT_EQ(w->MenuItem(QStringLiteral("DeletePageMI"))->text(), QStringLiteral("删除页"));
    EXPECT_EQ(w->MenuItem(QStringLiteral("EditMI"))->text(), QStringLiteral("编辑..."));
    EXPECT_FALSE(w->MenuItem(QStringLiteral("DeletePageMI"))->isEnabled()) << "deleting pages is barred";
    EXPECT_EQ(w->MenuItem(QStringLiteral("ExitMI"))->text(), QStringLiteral("退出(&X)")) << "not bound";

    // F11 shows and hides the object inspector through the menu's command.
    QTest::keyClick(w.get(), Qt::Key_F11);
    EXPECT_TRUE(designer->InspectorDock()->isVisible());
    EXPECT_TRUE(w->MenuItem(QStringLiteral("ObjectInspectorMI"))->isChecked());
    QTest::keyClick(w.get(), Qt::Key_F11);
    EXPECT_FALSE(designer->InspectorDock()->isVisible());

    // Every key has one owner in the window.
    QHash<QString, QString> owners;
    // Only actions that have a shortcut and are attached to some widget count here; two of them
    // with the same key would be ambiguous.
    for (QAction *a : w->findChildren<QAction *>()) {
        if (a->shortcut().isEmpty() || a->associatedObjects().isEmpty())
            continue;
        const QString key = a->shortcut().toString();
        EXPECT_FALSE(owners.contains(key)) << key.toStdString() << " on " << owners.value(key).toStdString()
                                           << " and " << a->objectName().toStdString();
        owners.insert(key, a->objectName());
    }
    EXPECT_TRUE(owners.contains(QStringLiteral("Alt+X")));
}

TEST_F(MainDesigner, ClosingWithChangesAsksAndCancelKeepsTheEditorOpen)
{
    TkvxDesignerForm *designer = w->Designer();
    ASSERT_TRUE(designer);
    // Changing the tag gives the report a real difference, and Touch marks the document as
    // changed.
    designer->Page()->SetTag(designer->Page()->Tag() + 1); // a change the report really has
    designer->Document().Touch(nullptr);
    answer = QMessageBox::Cancel;
    // With Cancel, the close is refused after exactly one question, and the same designer stays in
    // place.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Designer(), designer);

    // A template opened from the command line or the menu names the window.
    const QString caption = w->windowTitle();
    // The title gains " - " followed by the file's name.
    ASSERT_TRUE(designer->LoadFile(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3")));
    EXPECT_EQ(w->windowTitle(), caption + QStringLiteral(" - receipt80.kv3"));
    designer->Page()->SetTag(designer->Page()->Tag() + 1); // a change the report really has
    designer->Document().Touch(nullptr);

    // With No, the close goes ahead without saving. processEvents lets the queued cleanup run,
    // after which the report no longer has a designer.
    answer = QMessageBox::No;
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(w->kvxReport->Designer(), nullptr);
}

} // namespace
