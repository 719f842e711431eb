#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QIcon;

// The menu a command belongs to.
enum class TkvxCommandCategory { File, Edit, Report, Toolbars, View, Help };

// One named command of the designer: its caption and hint are string-table
// numbers, its picture a designer image (-1 for none).
struct TkvxCommandInfo {
    const char *Name;
    TkvxCommandCategory Category;
    int Caption;
    int Hint;   // the toolbar button's hint; 0: the caption serves
    int Image;
    const char *Shortcut;
    bool Checkable = false;
};

// Every named command, in menu order within its category.
const QList<TkvxCommandInfo> &kvxDesignerCommandTable();

// The designer's named commands as actions (object names "SaveCmd", ...),
// with localized captions and hints, pictures from the designer images
// (greyed when disabled) and shortcuts. The actions belong to this object;
// whoever shows them (menus, toolbars, the host window) adds them.
class TkvxDesignerCommands : public QObject
{
    Q_OBJECT
public:
    explicit TkvxDesignerCommands(QObject *parent = nullptr);

    // The command of that name; null for an unknown one.
    QAction *Action(const QString &name) const { return m_byName.value(name); }
    QList<QAction *> Actions() const { return m_actions; }
    QList<QAction *> Actions(TkvxCommandCategory category) const;
    // Captions and hints from the string tables again (after a language change).
    void ApplyLocalizedTexts();
    // Whether anything runs the command (its triggered or toggled signal is
    // connected). A command nothing runs is never enabled: a control that is
    // shown enabled always does something.
    static bool IsBound(const QAction *action);
    void Enable(QAction *action, bool enabled) const;
    void DisableUnbound() const;

private:
    QList<QAction *> m_actions;
    QHash<QString, QAction *> m_byName;
    QHash<QAction *, TkvxCommandCategory> m_category;
};

// A picture of the designer images as an icon with its greyed form for the
// disabled state; a null icon for -1 or a missing picture.
QIcon kvxDesignerIcon(int image);
// A table text without the "&" marks and the trailing "..." of menu captions,
// for hints.
QString kvxHintText(int number);
