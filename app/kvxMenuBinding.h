#pragma once

class QAction;
class QMenu;

// Binds a menu item to a command: the command takes the item's place in
// every menu that shows it, so the item shows the command's caption, check
// mark, enabled state, hint, picture and shortcut and runs it, and follows
// every later change. A submenu header keeps its submenu: it takes the
// command's caption and picture, and opening the submenu runs the command.
// Returns what now stands for the item.
QAction *kvxBindMenuItem(QAction *item, QAction *command);
