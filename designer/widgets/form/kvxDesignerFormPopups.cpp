// The designer form's pop-up menus: the page popup of the surface and the
// popup of the page tabs.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/commands/kvxDesignCommands.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxDesignerCommands.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>

namespace {

// Adds an entry whose text is resource string number caption. The number is stored in the
// "caption" property, and the object name lets the entry be found by name.
QAction *entry(QMenu *menu, const char *name, int caption)
{
    QAction *action = menu->addAction(kvxResources().Get(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("caption", caption);
    return action;
}

} // namespace

// Builds the page popup for the design surface and the popup for the page tabs. Entries taken from
// Command are the form's named command actions, so their state follows those actions. The entries
// made with entry are kept as members so that refreshPopupStates can enable or show them later.
void TkvxDesignerForm::createPopups()
{
    m_pagePopup = new QMenu(this);
    m_pagePopup->setObjectName(QStringLiteral("PagePopup"));
    m_pagePopup->addAction(Command(QStringLiteral("EditCmd")));
    m_addChildBand = entry(m_pagePopup, "AddChildBandMI", 2478);
    m_pagePopup->addSeparator();
    // The component editor's own entries go between these two separators.
    m_pagePopup->addSeparator();
    for (const char *name : {"CutCmd", "CopyCmd", "CopyContentCmd", "PasteCmd", "DeleteCmd", "SelectAllCmd",
                             "SelectAllOfTypeCmd"})
        m_pagePopup->addAction(Command(QString::fromLatin1(name)));
    m_sameTypeOnPage = entry(m_pagePopup, "SelectSameTypeOnPageMI", 6301);
    m_pagePopup->addSeparator();
    m_pagePopup->addAction(Command(QStringLiteral("BringToFrontCmd")));
    m_pagePopup->addAction(Command(QStringLiteral("SendToBackCmd")));
    // Later on, refreshPopupStates shows the tab order entry only on dialog pages and shows the
    // two reset entries only when the report inherits.
    m_tabOrder = entry(m_pagePopup, "TabOrderMI", 2404);
    m_resetToParent = entry(m_pagePopup, "ResetToParentMI", 6302);
    m_resetToParentWithChildren = entry(m_pagePopup, "ResetToParentWithChildsMI", 6303);
    // The tab order and inheritance arrive with their
    // commands; until then their entries are shown disabled.
    for (QAction *later : {m_tabOrder, m_resetToParent, m_resetToParentWithChildren})
        later->setEnabled(false);
    connect(m_addChildBand, &QAction::triggered, this, [this] { AddChildBand(); });
    connect(m_sameTypeOnPage, &QAction::triggered, this, [this] { SelectSameType(stPage); });
    // The shared select-all-of-type command selects within the parent scope (stParent), while the
    // page entry above uses the page scope (stPage).
    connect(Command(QStringLiteral("SelectAllOfTypeCmd")), &QAction::triggered, this,
            [this] { SelectSameType(stParent); });
    // Runs before each showing, so the component editor's entries can be filled in between the two
    // separators for the current selection.
    connect(m_pagePopup, &QMenu::aboutToShow, this, [this] { refreshEditorEntries(); });
    m_surface->OnContextMenu = [this](const QPoint &globalPos) {
        // Not exec(): the surface is inside a mouse press and must see the
        // release that ends it.
        m_pagePopup->popup(globalPos);
        return true;
    };

    m_tabPopup = new QMenu(this);
    m_tabPopup->setObjectName(QStringLiteral("TabPopup"));
    for (const char *name : {"NewPageCmd", "NewDialogCmd", "DeletePageCmd", "PageSettingsCmd"})
        m_tabPopup->addAction(Command(QString::fromLatin1(name)));
    // With CustomContextMenu the tab bar emits customContextMenuRequested with a point in its own
    // coordinates. That point is mapped to a global position before the popup is placed.
    m_tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabs, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_tabPopup->popup(m_tabs->mapToGlobal(pos)); });
}

void TkvxDesignerForm::refreshPopupStates(bool singleNotPage, bool dialogPage, bool reportInherits)
{
    m_sameTypeOnPage->setEnabled(singleNotPage);
    m_tabOrder->setVisible(dialogPage);
    m_resetToParent->setVisible(reportInherits);
    m_resetToParentWithChildren->setVisible(reportInherits);
}

void TkvxDesignerForm::SelectSameType(int scope)
{
    m_editing->SelectSameType(TkvxSameTypeScope(scope));
}
