/*
 * Checks the main window's menu bar against a stored table of rows, each with a name, a parent, a
 * caption and a shortcut. collect walks the bar and each submenu depth first, so the tree test can
 * compare the result row by row with expectedMenu. The lookup test asks the window's MenuItem and
 * SubMenu for every named row. It expects a submenu exactly when some other row names that row as
 * its parent. The fixture prepares the program once per suite, before any TfrmMain member is
 * constructed.
 */
#include "test_main_support.h"

#include "app/Main.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One menu entry as the tests see it. The defaulted == compares all four fields, so a row matches
// only when name, parent, caption and shortcut all agree.
struct MenuRow {
    QString name;
    QString parent;     // "mnuMain": the menu bar
    QString caption;    // "-": a separator
    QString shortcut;
    bool operator==(const MenuRow &) const = default;
};

// Lets gtest print a mismatched row as readable text in the failure message.
std::ostream &operator<<(std::ostream &os, const MenuRow &r)
{
    return os << r.name.toStdString() << " in " << r.parent.toStdString() << " \"" << r.caption.toStdString()
              << "\" [" << r.shortcut.toStdString() << "]";
}

// The expected menu in display order, with each submenu's items directly after its header row. For
// example, StandardMI follows ToolbarsMI and precedes mnuViewBreak1, which is the order collect
// produces.
const QList<MenuRow> expectedMenu = {
    {"mnuFile", "mnuMain", "文件(&F)", ""},
    {"OpenMI", "mnuFile", "打开...", "Ctrl+O"},
    {"SaveMI", "mnuFile", "保存", "Ctrl+S"},
    {"SaveasMI", "mnuFile", "另存为...", ""},
    {"mnuFileBreak2", "mnuFile", "-", ""},
    {"PagesettingsMI", "mnuFile", "页面设置...", ""},
    {"mnuFileBreak3", "mnuFile", "-", ""},
    {"ExitMI", "mnuFile", "退出(&X)", "Alt+X"},
    {"mnuEdit", "mnuMain", "编辑(&E)", ""},
    {"UndoMI", "mnuEdit", "撤消", "Ctrl+Z"},
    {"RedoMI", "mnuEdit", "重复", ""},
    {"mnuEditBreak1", "mnuEdit", "-", ""},
    {"CutMI", "mnuEdit", "剪切", "Ctrl+X"},
    {"CopyMI", "mnuEdit", "复制", "Ctrl+C"},
    {"PasteMI", "mnuEdit", "粘贴", "Ctrl+V"},
    {"mnuEditBreak2", "mnuEdit", "-", ""},
    {"DeleteMI", "mnuEdit", "删除", ""},
    {"DeletePageMI", "mnuEdit", "删除页面", ""},
    {"SelectAllMI", "mnuEdit", "全选", "Ctrl+A"},
    {"GroupMI", "mnuEdit", "群组", ""},
    {"UngroupMI", "mnuEdit", "取消群组", ""},
    {"EditMI", "mnuEdit", "编辑", ""},
    {"mnuEditBreak3", "mnuEdit", "-", ""},
    {"FindMI", "mnuEdit", "查找", "Ctrl+F"},
    {"ReplaceMI", "mnuEdit", "替换", "Ctrl+R"},
    {"mnuView", "mnuMain", "视图(&V)", ""},
    {"ToolbarsMI", "mnuView", "工具栏", ""},
    {"StandardMI", "ToolbarsMI", "标准", ""},
    {"TextMI", "ToolbarsMI", "文本", ""},
    {"FrameMI", "ToolbarsMI", "矩形", ""},
    {"AlignmentPaletteMI", "ToolbarsMI", "对齐", ""},
    {"ObjectInspectorMI", "ToolbarsMI", "对象查看器", ""},
    {"DataTreeMI", "ToolbarsMI", "数据树", ""},
    {"ReportTreeMI", "ToolbarsMI", "报表树", ""},
    {"mnuViewBreak1", "mnuView", "-", ""},
    {"RulersMI", "mnuView", "标尺", ""},
    {"mnuViewBreak2", "mnuView", "-", ""},
    {"OptionsMI", "mnuView", "选项...", ""},
    {"N1", "mnuMain", "使用说明", ""},
    {"N2", "N1", "说明", ""},
};

// The menu as the user meets it: every action of the bar and of each
// submenu, depth first, in display order.
void collect(const QString &parent, const QList<QAction *> &actions, QList<MenuRow> &rows)
{
    for (QAction *a : actions) {
        // Separators are recorded as "-" so they compare equal to the table's separator rows.
        // Shortcuts use PortableText, so the string reads the same on each platform, e.g.
        // "Ctrl+O".
        rows.append({a->objectName(), parent, a->isSeparator() ? QStringLiteral("-") : a->text(),
                     a->shortcut().toString(QKeySequence::PortableText)});
        // A header action must carry the same object name and text as its QMenu, so one name finds
        // both. Its items are then recorded with the header's name as their parent.
        if (QMenu *sub = a->menu()) {
            EXPECT_EQ(sub->objectName(), a->objectName());
            EXPECT_EQ(sub->title(), a->text());
            collect(a->objectName(), sub->actions(), rows);
        }
    }
}

// SetUpTestSuite runs once before the suite's tests, so the string tables and title exist before
// the first w is built. gtest constructs a fresh fixture, and with it a fresh w, for each test.
class MainMenu : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { kvxPrepareProgram(); }
    TfrmMain w;
};

TEST_F(MainMenu, TreeCaptionsAndShortcutsAsStored)
{
    QList<MenuRow> actual;
    collect(w.mnuMain->objectName(), w.mnuMain->actions(), actual);
    // Asserting on size first keeps the indexed loop below from reading past the end of actual.
    // Each mismatch then names its row index.
    ASSERT_EQ(actual.size(), expectedMenu.size());
    for (qsizetype i = 0; i < expectedMenu.size(); ++i)
        EXPECT_EQ(actual[i], expectedMenu[i]) << "row " << i;
}

TEST_F(MainMenu, EveryItemFoundByName)
{
    for (const MenuRow &row : expectedMenu) {
        SCOPED_TRACE(row.name.toStdString());
        // MenuItem must return the very QAction that findChild finds under the same object name.
        QAction *item = w.MenuItem(row.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->objectName(), row.name);
        EXPECT_EQ(w.findChild<QAction *>(row.name), item);
        // A row is a header when any row names it as parent; N1, for example, is a header because
        // N2's parent is N1. Only headers may have a SubMenu, and that submenu's menuAction must
        // be the same item.
        const bool header = std::any_of(expectedMenu.begin(), expectedMenu.end(),
                                        [&](const MenuRow &r) { return r.parent == row.name; });
        EXPECT_EQ(w.SubMenu(row.name) != nullptr, header);
        if (header) {
            EXPECT_EQ(w.SubMenu(row.name)->menuAction(), item);
        }
    }
    // An unknown name gives null, and a plain command such as OpenMI has no submenu.
    EXPECT_EQ(w.MenuItem("NoSuchMI"), nullptr);
    EXPECT_EQ(w.SubMenu("OpenMI"), nullptr);
}

TEST_F(MainMenu, ToolbarsItemIsACommandWithASubmenu)
{
    // ToolbarsMI is a submenu header nested inside the mnuView submenu. It must stay enabled, must
    // not be a separator, and must be listed among mnuView's own actions.
    QAction *toolbars = w.MenuItem("ToolbarsMI");
    ASSERT_NE(toolbars, nullptr);
    ASSERT_NE(toolbars->menu(), nullptr);
    EXPECT_TRUE(toolbars->isEnabled());
    EXPECT_FALSE(toolbars->isSeparator());
    EXPECT_TRUE(w.SubMenu("mnuView")->actions().contains(toolbars));
}

}
