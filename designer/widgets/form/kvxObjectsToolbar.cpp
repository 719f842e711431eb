/*
 * Builds the vertical objects toolbar from the object registry, with one action per button
 * definition. Tool, object and category actions share one exclusive group; the band action stays
 * outside it and opens a popup of band entries. Presses become ToolChosen, ObjectChosen and
 * BandChosen signals, and category buttons open a popup rebuilt from the category's entries on
 * each press. m_page, set by RefreshObjectButtons, decides which buttons show, which category
 * entries are listed and which band entries are enabled. Popup actions are made with empty texts
 * and get their captions from ApplyLocalizedTexts.
 */
#include "designer/widgets/form/kvxObjectsToolbar.h"

#include "designer/core/commands/kvxBandInsert.h"
#include "designer/core/components/kvxObjectRegistry.h"
#include "model/report/kvxPage.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

namespace {

// Gives a null icon when the registry has no image for the index; otherwise a greyed copy serves
// as the disabled pixmap.
QIcon objectIcon(int image)
{
    const QImage normal = kvxResources().ObjectImages().Image(image);
    if (normal.isNull())
        return {};
    QIcon icon(QPixmap::fromImage(normal));
    icon.addPixmap(QPixmap::fromImage(kvxGreyedImage(normal)), QIcon::Disabled);
    return icon;
}

// Fixed object names for the tool and band buttons; any tool not listed, dtSelect included, falls
// to ObjectSelectB.
const char *toolObjectName(const TkvxObjectButton &button)
{
    if (button.Kind == bkBand)
        return "ObjectBandB";
    switch (button.Tool) {
    case dtHand:
        return "HandToolB";
    case dtZoom:
        return "ZoomToolB";
    case dtText:
        return "TextToolB";
    case dtFormat:
        return "FormatToolB";
    default:
        return "ObjectSelectB";
    }
}

} // namespace

// A null registry falls back to kvxObjects(); the group and both popups are children of the
// toolbar.
TkvxObjectsToolbar::TkvxObjectsToolbar(QWidget *parent, TkvxObjectCollection *objects)
    : QToolBar(parent), m_objects(objects ? objects : &kvxObjects()), m_group(new QActionGroup(this)),
      m_bandPopup(new QMenu(this)), m_objectsPopup(new QMenu(this))
{
    setObjectName(QStringLiteral("ObjectsTB1"));
    setOrientation(Qt::Vertical);
    setIconSize(QSize(16, 16));
    m_group->setExclusive(true);
    m_bandPopup->setObjectName(QStringLiteral("BandsPopup"));
    m_objectsPopup->setObjectName(QStringLiteral("ObjectsPopup"));
    buildButtons();
    buildBandPopup();
    ApplyLocalizedTexts();
    connect(m_bandPopup, &QMenu::aboutToShow, this, &TkvxObjectsToolbar::updateBandPopup);
    // The buttons exist by now, so the select action is found; checking it directly does not emit
    // ToolChosen.
    QAction *select = ToolAction(dtSelect);
    select->setChecked(true);
}

void TkvxObjectsToolbar::buildButtons()
{
    for (const TkvxObjectButton &def : kvxObjectButtons(*m_objects)) {
        auto *action = new QAction(this);
        action->setData(def.Tag());
        action->setIcon(objectIcon(kvxObjectButtonImage(*m_objects, def)));
        if (def.IsTool())
            action->setObjectName(QString::fromLatin1(toolObjectName(def)));
        else
            action->setObjectName(QStringLiteral("ObjectB%1").arg(def.RegistryIndex));
        // The band button is neither checkable nor grouped, so it never stays pressed; its press
        // goes through PressSelectTool instead.
        if (def.Kind == bkBand) {
            m_bandAction = action;
        } else {
            action->setCheckable(true);
            m_group->addAction(action);
        }
        addAction(action);
        m_buttons.append({def, action});
        // The lambda captures a copy of the entry, not a reference into m_buttons, which can
        // reallocate as later buttons are appended.
        const Button button = m_buttons.last();
        connect(action, &QAction::triggered, this, [this, button] { buttonTriggered(button); });
        // A tool that the designer disables while it is pressed gives way to
        // the select tool, so the surface never keeps a tool the user cannot see.
        connect(action, &QAction::enabledChanged, this, [this, action](bool enabled) {
            if (!enabled && action->isChecked())
                PressSelectTool();
        });
    }
}

void TkvxObjectsToolbar::buildBandPopup()
{
    for (const TkvxBandEntry &entry : kvxHorizontalBandEntries()) {
        QAction *action = m_bandPopup->addAction(QString());
        action->setData(entry.Tag);
    }
    m_bandPopup->addSeparator();
    m_verticalPopup = m_bandPopup->addMenu(QString());
    m_verticalPopup->setObjectName(QStringLiteral("VerticalBandsPopup"));
    for (const TkvxBandEntry &entry : kvxVerticalBandEntries()) {
        QAction *action = m_verticalPopup->addAction(QString());
        action->setData(entry.Tag);
    }
    const auto chosen = [this](QAction *action) {
        // The submenu's own entry in the main popup carries no tag.
        if (!action->data().isValid())
            return;
        Q_EMIT BandChosen(action->data().toInt());
    };
    // QMenu::triggered also reports actions of the vertical submenu, so this one handler serves
    // both menus.
    connect(m_bandPopup, &QMenu::triggered, this, chosen);
}

void TkvxObjectsToolbar::ApplyLocalizedTexts()
{
    for (const Button &button : std::as_const(m_buttons)) {
        const QString hint = kvxObjectButtonHint(*m_objects, button.Def);
        button.Action->setText(hint);
        button.Action->setToolTip(hint);
        button.Action->setStatusTip(hint);
    }
    // Relies on the horizontal entries being the popup's first actions, in the order
    // buildBandPopup added them; the separator and submenu come after them.
    const QList<QAction *> horizontal = m_bandPopup->actions();
    for (int i = 0; i < kvxHorizontalBandEntries().size(); ++i)
        horizontal.at(i)->setText(kvxResources().Get(kvxHorizontalBandEntries().at(i).Caption));
    m_verticalPopup->setTitle(kvxResources().Get(kvxVerticalBandsCaption));
    const QList<QAction *> vertical = m_verticalPopup->actions();
    for (int i = 0; i < kvxVerticalBandEntries().size(); ++i)
        vertical.at(i)->setText(kvxResources().Get(kvxVerticalBandEntries().at(i).Caption));
}

// The page is stored first because the visibility check and later popups both read it;
// PressSelectTool emits ToolChosen(dtSelect) even if select was already pressed.
void TkvxObjectsToolbar::RefreshObjectButtons(TkvxPage *page)
{
    m_page = page;
    const TkvxObjectsPageKind kind = kvxObjectsPageKind(page);
    for (const Button &button : std::as_const(m_buttons))
        button.Action->setVisible(kvxObjectButtonVisible(*m_objects, button.Def, kind));
    PressSelectTool();
}

void TkvxObjectsToolbar::PressSelectTool()
{
    ToolAction(dtSelect)->setChecked(true);
    Q_EMIT ToolChosen(dtSelect);
}

// Only tool buttons count; with an object or category button checked the loop finds nothing and
// falls back to dtSelect.
TkvxDesignTool TkvxObjectsToolbar::CurrentTool() const
{
    for (const Button &button : m_buttons)
        if (button.Def.Kind == bkTool && button.Action->isChecked())
            return button.Def.Tool;
    return dtSelect;
}

// Null when no button was made for that tool.
QAction *TkvxObjectsToolbar::ToolAction(TkvxDesignTool tool) const
{
    for (const Button &button : m_buttons)
        if (button.Def.Kind == bkTool && button.Def.Tool == tool)
            return button.Action;
    return nullptr;
}

QAction *TkvxObjectsToolbar::EntryAction(int registryIndex) const
{
    for (const Button &button : m_buttons)
        if (!button.Def.IsTool() && button.Def.RegistryIndex == registryIndex)
            return button.Action;
    return nullptr;
}

QToolButton *TkvxObjectsToolbar::ButtonOf(QAction *action) const
{
    return qobject_cast<QToolButton *>(widgetForAction(action));
}

void TkvxObjectsToolbar::buttonTriggered(const Button &button)
{
    switch (button.Def.Kind) {
    case bkTool:
        Q_EMIT ToolChosen(button.Def.Tool);
        break;
    case bkBand:
        // Pressing select first means the band popup opens with no other tool active; the band
        // itself arrives later through BandChosen.
        PressSelectTool();
        openPopup(m_bandPopup, button.Action);
        break;
    case bkObject:
        Q_EMIT ToolChosen(dtSelect);
        Q_EMIT ObjectChosen(button.Def.RegistryIndex);
        break;
    case bkCategory:
        // Until an entry is chosen nothing is armed: the select tool holds.
        PressSelectTool();
        fillObjectsPopup(button.Def.RegistryIndex);
        openPopup(m_objectsPopup, button.Action);
        break;
    }
}

void TkvxObjectsToolbar::openPopup(QMenu *menu, QAction *at)
{
    QWidget *anchor = widgetForAction(at);
    if (!anchor)
        anchor = this;
    // Opens at the button's top-right corner, beside the vertical bar; without a button widget the
    // toolbar itself is the anchor.
    menu->popup(anchor->mapToGlobal(anchor->rect().topRight()));
}

void TkvxObjectsToolbar::fillObjectsPopup(int categoryIndex)
{
    // Rebuilt on every category press, so the entries follow the current page: dot-matrix pages
    // get their own entry list.
    m_objectsPopup->clear();
    const TkvxObjectItem &category = m_objects->GetObjectItem(categoryIndex);
    const bool dotMatrix = kvxObjectsPageKind(m_page) == okDotMatrix;
    QAction *categoryAction = EntryAction(categoryIndex);
    for (int index : kvxCategoryEntries(*m_objects, category.CategoryName, dotMatrix)) {
        // The entry is wrapped as an object button only to look up its image the same way the
        // toolbar buttons do.
        const TkvxObjectButton entry{bkObject, dtSelect, index};
        QAction *action = m_objectsPopup->addAction(objectIcon(kvxObjectButtonImage(*m_objects, entry)),
                                                    kvxObjectItemHint(m_objects->GetObjectItem(index)));
        action->setData(index);
        connect(action, &QAction::triggered, this, [this, categoryAction, index] {
            // The select press made when the popup opened unchecked the category button; checking
            // it again shows the chosen entry's category as pressed.
            categoryAction->setChecked(true);
            Q_EMIT ToolChosen(dtSelect);
            Q_EMIT ObjectChosen(index);
        });
    }
}

// Runs each time the band popup is about to show, enabling entries against the current page; the
// untagged submenu entry is left alone.
void TkvxObjectsToolbar::updateBandPopup()
{
    const auto update = [this](QMenu *menu) {
        for (QAction *action : menu->actions())
            if (action->data().isValid())
                action->setEnabled(kvxBandEntryEnabled(m_page, action->data().toInt()));
    };
    update(m_bandPopup);
    update(m_verticalPopup);
}
