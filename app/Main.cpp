/*
 * Builds the editor's single main window. At construction it creates the report, a designer
 * defaults object and a menu bar built from the menuRows table, which fills two name-keyed maps,
 * m_items and m_subMenus. Every show event calls FormShow. FormShow opens the designer inside the
 * window if none exists yet, hides some of its bars and docks, and calls bindDesignerCommands,
 * which swaps designer commands into the menu and rewrites m_items. Closing goes through the
 * designer's own close, and the help item builds its message from a phone number read from an INI
 * file beside the program.
 */
#include "app/Main.h"

#include "designer/core/document/kvxRecoveryStore.h"

#include "resources/kvxRes.h"
#include "designer/core/document/kvxDesignerSettings.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "app/kvxEditorReport.h"
#include "app/kvxMenuBinding.h"
#include "designer/widgets/form/kvxDesignerCommands.h"
#include "designer/widgets/form/kvxDesignerForm.h"
#include "designer/widgets/form/kvxDesignerToolbars.h"
#include "model/report/kvxReportOptions.h"
#include "model/report/kvxReport.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QToolBar>
#include <QCoreApplication>
#include <QFont>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QVariant>

namespace {

// One menu table row. name becomes the item's objectName and its key in m_items, and parent must
// name a row that appears earlier in the table.
struct TkvxMenuRow {
    const char *name;
    const char *parent;    // null: the menu bar
    const char *caption;   // "-": a separator
    // Portable key text such as "Ctrl+O"; an empty string gives an empty key sequence, so the item
    // has no shortcut.
    const char *shortcut;
};

// The main menu as the window stores it. Items without a handler here are
// bound to the designer's commands once the designer is open.
const TkvxMenuRow menuRows[] = {
    {"mnuFile", nullptr, "文件(&F)", ""},
    {"OpenMI", "mnuFile", "打开...", "Ctrl+O"},
    {"SaveMI", "mnuFile", "保存", "Ctrl+S"},
    {"SaveasMI", "mnuFile", "另存为...", ""},
    {"mnuFileBreak2", "mnuFile", "-", ""},
    {"PagesettingsMI", "mnuFile", "页面设置...", ""},
    {"mnuFileBreak3", "mnuFile", "-", ""},
    {"ExitMI", "mnuFile", "退出(&X)", "Alt+X"},
    {"mnuEdit", nullptr, "编辑(&E)", ""},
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
    {"mnuView", nullptr, "视图(&V)", ""},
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
    {"N1", nullptr, "使用说明", ""},
    {"N2", "N1", "说明", ""},
};

// Returned by ServicePhone when the INI file has no Service/Phone value or only whitespace.
const char *const defaultServicePhone = "400-000-0000";

}

// The designer itself is not opened here; it waits for the first show event, when FormShow places
// it in the window.
TfrmMain::TfrmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Quorvane小票打印模板编辑器"));
    // Sets the normal geometry that the window returns to when un-maximized; the maximized state
    // set next decides the first appearance.
    setGeometry(318, 143, 837, 678);
    setWindowState(Qt::WindowMaximized);
    // The button role only paints because autoFillBackground is switched on next.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Child widgets inherit this font unless they set their own.
    QFont windowFont(QStringLiteral("新宋体"));
    windowFont.setPixelSize(14);
    setFont(windowFont);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(25);
    setStatusBar(StatusBar1);

    createReport();
    createDesignerSettings();
    createMenu();
}

// Designer() reads through kvxReport, and the unique_ptr member is destroyed only after this body,
// so the form is deleted while the report still exists. If the window was never shown, Designer()
// is null and delete does nothing.
TfrmMain::~TfrmMain()
{
    // The designer lets go of the report before the report goes.
    delete Designer();
}

void TfrmMain::createReport()
{
    kvxReport = std::make_unique<TkvxReport>();
    kvxReport->SetName(QStringLiteral("kvxReport"));
    kvxApplyEditorReportSettings(*kvxReport);
}

void TfrmMain::createDesignerSettings()
{
    // Parented to the window, so Qt deletes it along with the window; it only carries default
    // values for the designer.
    kvxDesigner = new TkvxDesigner(this);
    kvxDesigner->setObjectName(QStringLiteral("kvxDesigner"));
    kvxDesigner->SetDefaultScriptLanguage(QStringLiteral("PascalScript"));
    TkvxFont font;
    font.SetName(QStringLiteral("Arial"));
    font.SetHeight(-15);
    kvxDesigner->SetDefaultFont(font);
    kvxDesigner->SetDefaultLeftMargin(10);
    kvxDesigner->SetDefaultRightMargin(10);
    kvxDesigner->SetDefaultTopMargin(10);
    kvxDesigner->SetDefaultBottomMargin(10);
    kvxDesigner->SetDefaultPaperSize(9);
    kvxDesigner->SetDefaultOrientation(poPortrait);
    kvxDesigner->SetGradientEnd(11982554);
    kvxDesigner->SetGradientStart(clWindow);
    kvxDesigner->SetTemplatesExt(QStringLiteral("kv4"));
    kvxDesigner->SetRestrictions({drDontDeletePage, drDontCreateReport, drDontEditReportData,
                                  drDontShowRecentFiles, drDontEditReportScript});
    kvxDesigner->SetRTLLanguage(false);
    kvxDesigner->SetMemoParentFont(false);
}

void TfrmMain::createMenu()
{
    mnuMain = new QMenuBar(this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    setMenuBar(mnuMain);

    // First pass: a row cannot tell from its own fields that it heads a submenu. A name becomes a
    // header exactly when some row lists it as parent, for example "ToolbarsMI", which the
    // "StandardMI" row names.
    QSet<QString> headers;
    for (const TkvxMenuRow &row : menuRows) {
        if (row.parent)
            headers.insert(QString::fromLatin1(row.parent));
    }

    for (const TkvxMenuRow &row : menuRows) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        // A child looks up its parent's QMenu in m_subMenus while the table is still being walked,
        // so parents must come first. A parent listed later yields null, and the assert fires in
        // debug builds.
        QWidget *container = row.parent ? static_cast<QWidget *>(m_subMenus.value(QString::fromLatin1(row.parent)))
                                        : static_cast<QWidget *>(mnuMain);
        Q_ASSERT(container);
        QAction *item = nullptr;
        // A header gets a QMenu, and its menuAction stands for it in the container. "ToolbarsMI"
        // therefore becomes a submenu inside the "mnuView" menu.
        if (headers.contains(name)) {
            auto *menu = new QMenu(caption, container);
            menu->setObjectName(name);
            m_subMenus.insert(name, menu);
            item = menu->menuAction();
        } else {
            item = new QAction(container);
            // A caption of "-" marks a separator, which has no text but still gets its own name in
            // m_items.
            if (caption == QLatin1String("-"))
                item->setSeparator(true);
            else
                item->setText(caption);
        }
        item->setObjectName(name);
        // PortableText parses the key text the same way regardless of locale; an empty string
        // clears the key.
        item->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        container->addAction(item);
        // Every row is recorded, including headers and separators, so MenuItem(name) finds any of
        // them.
        m_items.insert(name, item);
    }

    // Only these two items get handlers from the window; the others stay inert until
    // bindDesignerCommands replaces them with designer commands.
    connect(MenuItem(QStringLiteral("ExitMI")), &QAction::triggered, this, &TfrmMain::ExitMIClick);
    connect(MenuItem(QStringLiteral("N2")), &QAction::triggered, this, &TfrmMain::N2Click);
}

TkvxDesignerForm *TfrmMain::Designer() const
{
    // dynamic_cast yields null both before the designer is opened and when the report's designer
    // is not a TkvxDesignerForm.
    return kvxReport ? dynamic_cast<TkvxDesignerForm *>(kvxReport->Designer()) : nullptr;
}

void TfrmMain::showEvent(QShowEvent *event)
{
    // The base class runs first; FormShow then runs on every show event, not just the first one.
    QMainWindow::showEvent(event);
    FormShow();
}

// The designer opens inside this window the first time it is shown; its
// toolbars and tool windows that the shop owner does not need start hidden,
// and the menu runs the designer's commands.
void TfrmMain::FormShow()
{
    kvxReport->EngineOptions()->DestroyForms = false;
    // Later shows reuse the existing designer instead of opening a second one.
    if (!Designer())
        kvxReport->DesignReportInPanel(this);
    TkvxDesignerForm *designer = Designer();
    // If opening the panel produced no TkvxDesignerForm, the menu keeps its unbound items.
    if (!designer)
        return;
    designer->Toolbars()->TextBar()->hide();
    designer->Toolbars()->ExtraBar()->hide();
    designer->DataTreeDock()->hide();
    designer->InspectorDock()->hide();
    designer->ReportTreeDock()->hide();
    bindDesignerCommands(designer);
    // Unsaved work survives a crash in the user's data folder.
    designer->SetRecoveryFolder(TkvxRecoveryStore::DefaultFolder());
}

// Each pair names a menu item and a designer command. kvxBindMenuItem puts the command in the
// item's place, and m_items then points at whatever stands for the item. That is the command
// itself, or the original header action for the submenu "ToolbarsMI".
void TfrmMain::bindDesignerCommands(TkvxDesignerForm *designer)
{
    static const struct {
        const char *Item;
        const char *Command;
    } bindings[] = {{"OpenMI", "OpenCmd"},
                    {"SaveMI", "SaveCmd"},
                    {"SaveasMI", "SaveAsCmd"},
                    {"PagesettingsMI", "PageSettingsCmd"},
                    {"UndoMI", "UndoCmd"},
                    {"RedoMI", "RedoCmd"},
                    {"CutMI", "CutCmd"},
                    {"CopyMI", "CopyCmd"},
                    {"PasteMI", "PasteCmd"},
                    {"DeleteMI", "DeleteCmd"},
                    {"DeletePageMI", "DeletePageCmd"},
                    {"SelectAllMI", "SelectAllCmd"},
                    {"GroupMI", "GroupCmd"},
                    {"UngroupMI", "UngroupCmd"},
                    {"EditMI", "EditCmd"},
                    {"FindMI", "FindCmd"},
                    {"ReplaceMI", "ReplaceCmd"},
                    {"ToolbarsMI", "ToolbarsCmd"},
                    {"StandardMI", "StandardTBCmd"},
                    {"TextMI", "TextTBCmd"},
                    {"FrameMI", "FrameTBCmd"},
                    {"AlignmentPaletteMI", "AlignTBCmd"},
                    {"ObjectInspectorMI", "InspectorTBCmd"},
                    {"DataTreeMI", "DataTreeTBCmd"},
                    {"ReportTreeMI", "ReportTreeTBCmd"},
                    {"RulersMI", "ShowRulersCmd"},
                    {"OptionsMI", "OptionsCmd"}};
    for (const auto &b : bindings) {
        const QString name = QString::fromLatin1(b.Item);
        QAction *command = designer->Command(QString::fromLatin1(b.Command));
        // When the designer has no such command, kvxBindMenuItem returns the item unchanged and
        // the map is left as it was, so the plain item stays in the menu with no handler.
        if (QAction *bound = kvxBindMenuItem(m_items.value(name), command); bound && command)
            m_items.insert(name, bound);
    }
    // Keys the window's own items keep (Alt+X for Exit) are not also the
    // designer's: one owner per shortcut.
    for (QAction *item : std::as_const(m_items)) {
        // Only items that did not become designer commands are checked here, for example ExitMI
        // with Alt+X. Any designer command using the same key loses it, so the key reaches the
        // window's own item.
        if (item->shortcut().isEmpty() || designer->Commands()->Actions().contains(item))
            continue;
        for (QAction *command : designer->Commands()->Actions())
            if (command->shortcut() == item->shortcut())
                command->setShortcut({});
    }
}

// Closing the window closes the designer, which asks about unsaved changes.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    // With no designer open, the window closes straight away; otherwise the designer's close
    // decides.
    if (TkvxDesignerForm *designer = Designer(); designer && !designer->close()) {
        // Cancel keeps the editor open: ending now would lose the changes.
        event->ignore();
        return;
    }
    hide();
    event->accept();
}

QAction *TfrmMain::MenuItem(const QString &name) const
{
    // Returns null for an unknown name. After binding, a bound name returns the designer command
    // instead of the original item.
    return m_items.value(name);
}

QMenu *TfrmMain::SubMenu(const QString &name) const
{
    return m_subMenus.value(name);
}

void TfrmMain::ExitMIClick()
{
    close();
}

void TfrmMain::N2Click()
{
    // The dialog title comes from the "mbInfo" resource text, and the number from ServicePhone(),
    // which reads the INI file beside the program. The button captions are localized before the
    // modal exec.
    QMessageBox box(QMessageBox::Information, kvxResources().Get(QStringLiteral("mbInfo")),
                    UsageMessage(ServicePhone()), QMessageBox::Ok, this);
    kvxLocalizeMessageButtons(box);
    box.exec();
}

QString TfrmMain::UsageMessage(const QString &servicePhone)
{
    // Only the last paragraph carries the number; the paragraphs are joined with blank lines in
    // CRLF form.
    const QStringList paragraphs = {
        QStringLiteral("1.打开收银系统安装目录下的A4.kv3文件。"),
        QStringLiteral("2.鼠标拖拽移动打印项目进行模板编辑。"),
        QStringLiteral("3.保存。"),
        QStringLiteral("* 如需定制专用的打印模板，客服可为您制作，客服电话：") + servicePhone,
    };
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

QString TfrmMain::ServicePhone(const QString &iniFile)
{
    // A missing INI file or key just gives an empty value, which falls through to the default
    // number.
    const QSettings ini(iniFile, QSettings::IniFormat);
    const QVariant value = ini.value(QStringLiteral("Service/Phone"));
    // An unquoted entry with commas reads as a list; collapsed to one line so a
    // careless entry cannot break up the message.
    const QString phone = (value.typeId() == QMetaType::QStringList
                               ? value.toStringList().join(QStringLiteral(", "))
                               : value.toString())
                              .simplified();
    return phone.isEmpty() ? QString::fromLatin1(defaultServicePhone) : phone;
}

QString TfrmMain::DeploymentIniFile()
{
    // The INI file is expected beside the executable, whatever the working directory is.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kvxdesigner.ini");
}
