/*
 * Turns a fixed table of command descriptions into one action each, with localized texts, icons
 * with greyed disabled forms, and shortcuts. Actions are created in table order, and
 * ApplyLocalizedTexts relies on that by pairing the table's rows with m_actions by index. Each
 * action notes when something connects to its triggered or toggled signal; Enable and
 * DisableUnbound use that mark to keep commands nothing runs disabled.
 */
#include "designer/widgets/form/kvxDesignerCommands.h"

#include "resources/kvxImageIndex.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMetaMethod>
#include <QPixmap>

namespace {

// A command that knows whether anything listens to it.
class TkvxCommandAction : public QAction
{
public:
    using QAction::QAction;
    // Set once a triggered or toggled connection is made; nothing in this class clears it.
    bool Bound = false;

protected:
    // Qt calls this whenever a slot is connected to any signal of the action; only the two signals
    // that run the command count.
    void connectNotify(const QMetaMethod &signal) override
    {
        if (signal == QMetaMethod::fromSignal(&QAction::triggered) || signal == QMetaMethod::fromSignal(&QAction::toggled))
            Bound = true;
        QAction::connectNotify(signal);
    }
};

} // namespace

const QList<TkvxCommandInfo> &kvxDesignerCommandTable()
{
    using C = TkvxCommandCategory;
    // Built once on first call; the order of its rows is the order of the actions and of each
    // category's menu.
    static const QList<TkvxCommandInfo> table = {
        {"NewItemCmd", C::File, 2418, 0, kviNewItem, ""},
        {"NewReportCmd", C::File, 2419, 2350, kviNewReport, ""},
        {"NewPageCmd", C::File, 2420, 2354, kviNewPage, ""},
        {"NewDialogCmd", C::File, 2421, 2355, kviNewDialog, ""},
        {"OpenCmd", C::File, 2422, 2351, kviOpen, "Ctrl+O"},
        {"SaveCmd", C::File, 2423, 2352, kviSave, "Ctrl+S"},
        {"SaveAsCmd", C::File, 2424, 0, kviSaveAs, ""},
        {"PreviewCmd", C::File, 2427, 2353, kviPreview, "Ctrl+P"},
        {"PageSettingsCmd", C::File, 2426, 2357, kviPageSettings, ""},
        {"ExitCmd", C::File, 2428, 0, kviExit, "Alt+X"},
        {"UndoCmd", C::Edit, 2405, 2363, kviUndo, "Ctrl+Z"},
        {"RedoCmd", C::Edit, 2406, 2364, kviRedo, "Ctrl+Y; Ctrl+Shift+Z"},
        {"CutCmd", C::Edit, 2407, 2359, kviCut, "Ctrl+X"},
        {"CopyCmd", C::Edit, 2408, 2360, kviCopy, "Ctrl+C"},
        {"CopyContentCmd", C::Edit, 160, 0, kviCopyContent, "Ctrl+Alt+C"},
        {"PasteCmd", C::Edit, 2409, 2361, kviPaste, "Ctrl+V"},
        {"DeleteCmd", C::Edit, 2412, 0, kviDelete, ""},
        {"DeletePageCmd", C::Edit, 2413, 2356, kviDeletePage, ""},
        {"SelectAllCmd", C::Edit, 2414, 0, kviSelectAll, "Ctrl+A"},
        {"GroupCmd", C::Edit, 2410, 2365, kviGroup, ""},
        {"UngroupCmd", C::Edit, 2411, 2366, kviUngroup, ""},
        {"EditCmd", C::Edit, 2415, 0, kviEdit, ""},
        {"FindCmd", C::Edit, 2380, 0, kviFind, "Ctrl+F"},
        {"ReplaceCmd", C::Edit, 2382, 0, kviReplace, "Ctrl+R"},
        {"FindNextCmd", C::Edit, 2381, 0, kviFindNext, "F3"},
        {"BringToFrontCmd", C::Edit, 2416, 0, kviBringToFront, ""},
        {"SendToBackCmd", C::Edit, 2417, 0, kviSendToBack, ""},
        {"SelectAllOfTypeCmd", C::Edit, 6300, 0, kviSelectSameType, ""},
        {"ReportDataCmd", C::Report, 2384, 0, kviReportData, ""},
        {"VariablesCmd", C::Report, 2425, 0, kviVariables, ""},
        {"ReportStylesCmd", C::Report, 2386, 0, kviStyles, ""},
        {"ReportOptionsCmd", C::Report, 2385, 0, kviReportOptions, ""},
        {"ToolbarsCmd", C::Toolbars, 2388, 0, kviToolbars, ""},
        {"StandardTBCmd", C::Toolbars, 2389, 0, -1, "", true},
        {"TextTBCmd", C::Toolbars, 2390, 0, -1, "", true},
        {"FrameTBCmd", C::Toolbars, 2391, 0, -1, "", true},
        {"AlignTBCmd", C::Toolbars, 2392, 0, -1, "", true},
        {"ExtraTBCmd", C::Toolbars, 2393, 0, -1, "", true},
        {"InspectorTBCmd", C::Toolbars, 2394, 0, kviInspector, "F11", true},
        {"DataTreeTBCmd", C::Toolbars, 2395, 0, kviDataTree, "", true},
        {"ReportTreeTBCmd", C::Toolbars, 2396, 0, kviReportTree, "", true},
        {"ShowRulersCmd", C::View, 2397, 0, kviRulers, "", true},
        {"ShowGuidesCmd", C::View, 2398, 0, kviGuides, "", true},
        {"DeleteGuidesCmd", C::View, 2399, 0, kviDeleteGuides, ""},
        {"OptionsCmd", C::View, 2400, 0, kviOptions, ""},
        {"EdConfigCmd", C::View, 6600, 0, kviEditorsConfig, ""},
        {"HelpContentsCmd", C::Help, 2402, 0, kviHelp, "F1"},
        {"AboutCmd", C::Help, 2403, 0, kviAbout, ""},
    };
    return table;
}

QIcon kvxDesignerIcon(int image)
{
    if (image < 0)
        return {};
    const QImage normal = kvxResources().MainButtonImages().Image(image);
    if (normal.isNull())
        return {};
    QIcon icon(QPixmap::fromImage(normal));
    const QImage greyed = kvxResources().DisabledButtonImages().Image(image);
    // A designer image without a disabled counterpart gets a computed greyed copy for the disabled
    // state.
    icon.addPixmap(QPixmap::fromImage(greyed.isNull() ? kvxGreyedImage(normal) : greyed), QIcon::Disabled);
    return icon;
}

QString kvxHintText(int number)
{
    QString text = kvxResources().Get(number);
    // "&&" stands for a real ampersand; a lone "&" marks the accelerator.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Real ampersands were parked as \x01 above so the removals leave them. For "Save(&S)...",
    // "(&" is found with ")" three places on, those four characters go, and the dots are chopped
    // below, giving "Save".
    const qsizetype open = text.indexOf(QStringLiteral("(&"));
    // Only a parenthesised one-letter accelerator goes whole; any other "&" is dropped alone on
    // the next line.
    if (open >= 0 && text.indexOf(QLatin1Char(')'), open) == open + 3)
        text.remove(open, 4);
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    // Both three- and two-dot endings are cut; the result is then trimmed of surrounding blanks.
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    else if (text.endsWith(QStringLiteral("..")))
        text.chop(2);
    return text.trimmed();
}

TkvxDesignerCommands::TkvxDesignerCommands(QObject *parent) : QObject(parent)
{
    for (const TkvxCommandInfo &info : kvxDesignerCommandTable()) {
        // Parented to this object, so the actions go when it does.
        auto *action = new TkvxCommandAction(this);
        const QString name = QString::fromLatin1(info.Name);
        action->setObjectName(name);
        action->setIcon(kvxDesignerIcon(info.Image));
        action->setCheckable(info.Checkable);
        // Several keys are separated by "; " (Redo has the platform's two).
        if (*info.Shortcut)
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(info.Shortcut)));
        m_actions.append(action);
        m_byName.insert(name, action);
        // The category is kept per action so Actions(category) can filter in table order.
        m_category.insert(action, info.Category);
    }
    // Paste waits for something to paste; Find Next for a first search.
    m_byName.value(QStringLiteral("PasteCmd"))->setEnabled(false);
    m_byName.value(QStringLiteral("FindNextCmd"))->setEnabled(false);
    // Texts are set last, once every action exists in table order.
    ApplyLocalizedTexts();
}

bool TkvxDesignerCommands::IsBound(const QAction *action)
{
    // A QAction made elsewhere is not a TkvxCommandAction and so counts as unbound.
    const auto *command = dynamic_cast<const TkvxCommandAction *>(action);
    return command && command->Bound;
}

void TkvxDesignerCommands::Enable(QAction *action, bool enabled) const
{
    // A requested enable only takes effect for a bound command; disabling always works.
    if (action)
        action->setEnabled(enabled && IsBound(action));
}

void TkvxDesignerCommands::DisableUnbound() const
{
    // The toolbars command only names the menu of the toolbars' switches.
    for (QAction *action : m_actions)
        if (!IsBound(action) && action->objectName() != QLatin1String("ToolbarsCmd"))
            action->setEnabled(false);
}

QList<QAction *> TkvxDesignerCommands::Actions(TkvxCommandCategory category) const
{
    QList<QAction *> result;
    // A linear pass over m_actions, so the result keeps the table's order.
    for (QAction *action : m_actions)
        if (m_category.value(action) == category)
            result.append(action);
    return result;
}

void TkvxDesignerCommands::ApplyLocalizedTexts()
{
    const QList<TkvxCommandInfo> &table = kvxDesignerCommandTable();
    for (qsizetype i = 0; i < table.size(); ++i) {
        QAction *action = m_actions.at(i);
        action->setText(kvxResources().Get(table.at(i).Caption));
        // A zero hint falls back to the caption number; SaveAsCmd, for one, gets its tooltip and
        // status tip from its caption.
        const QString hint = kvxHintText(table.at(i).Hint ? table.at(i).Hint : table.at(i).Caption);
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
}
