/*
 * Swaps a designer command into a menu item's place. An ordinary item is replaced by the command
 * in every widget that shows it. A submenu header stays in place, copies the command's text, icon,
 * tooltip and enabled state, and triggers the command whenever the submenu opens.
 */
#include "app/kvxMenuBinding.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

QAction *kvxBindMenuItem(QAction *item, QAction *command)
{
    if (!item || !command)
        return item;
    if (QMenu *submenu = item->menu()) {
        auto follow = [item, command] {
            item->setText(command->text());
            item->setIcon(command->icon());
            item->setToolTip(command->toolTip());
            item->setEnabled(command->isEnabled());
        };
        follow();
        QObject::connect(command, &QAction::changed, item, follow);
        // The command runs every time the submenu is about to show.
        QObject::connect(submenu, &QMenu::aboutToShow, command, &QAction::trigger);
        return item;
    }
    const QList<QObject *> shownIn = item->associatedObjects();
    for (QObject *object : shownIn) {
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            // The command is inserted before the item and the item then removed, so the command
            // keeps the item's position.
            widget->insertAction(item, command);
            widget->removeAction(item);
        }
    }
    // The item keeps no shortcut of its own: one owner per key.
    item->setShortcut({});
    return command;
}
