#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TkvxComponent;
class TkvxComponentEditorHost;
class TkvxCustomDesigner;
class TkvxPersistent;
struct TkvxClassInfo;

// An entry a component editor adds to the context menu; a separator has the
// caption "-" and the tag -1. The designer copies the entries into its popup.
struct TkvxMenuEntry {
    QString Caption;
    int Tag = 0;
    bool Checked = false;
    QImage Picture;
    // The caption's key in the string tables; names the popup's entry.
    QString Name;
};
using TkvxMenuEntries = QList<TkvxMenuEntry>;

// The dialog behind a double click on an object, and its context-menu entries.
class TkvxComponentEditor
{
public:
    TkvxComponentEditor(TkvxComponent *component, TkvxCustomDesigner *designer, TkvxMenuEntries *menu);
    virtual ~TkvxComponentEditor();
    TkvxComponentEditor(const TkvxComponentEditor &) = delete;
    TkvxComponentEditor &operator=(const TkvxComponentEditor &) = delete;

    virtual QString ClassName() const { return QStringLiteral("TkvxComponentEditor"); }
    virtual bool Edit() { return false; }
    virtual bool HasEditor() const { return false; }
    virtual void GetMenuItems() {}
    virtual bool Execute(int tag, bool checked) { return false; }

    TkvxComponent *Component() const { return m_component; }
    TkvxCustomDesigner *Designer() const { return m_designer; }

protected:
    // Appends an entry to the menu (none without a menu) and returns it.
    TkvxMenuEntry *AddMenuItem(const QString &caption, int tag, bool checked);
    // The same with the caption's key in the string tables; a separator.
    void AddEntry(const char *key, int tag, bool checked);
    void AddSeparator();
    // The designer as the editors' dialogs and selection; none for a
    // designer that offers neither.
    TkvxComponentEditorHost *Host() const;
    // The designer's selection; only the edited object without a host.
    QList<TkvxPersistent *> Selection() const;

private:
    TkvxComponent *m_component;
    TkvxCustomDesigner *m_designer;
    TkvxMenuEntries *m_menu;
};

using TkvxComponentEditorFactory =
    std::function<std::unique_ptr<TkvxComponentEditor>(TkvxComponent *, TkvxCustomDesigner *, TkvxMenuEntries *)>;

// A component editor class: its name and how to make one.
struct TkvxComponentEditorClass {
    QString Name;
    TkvxComponentEditorFactory Create;
};

template <class E>
const TkvxComponentEditorClass *kvxComponentEditorClass(const char *name)
{
    static const TkvxComponentEditorClass c{
        QString::fromLatin1(name), [](TkvxComponent *component, TkvxCustomDesigner *designer, TkvxMenuEntries *menu) {
            return std::unique_ptr<TkvxComponentEditor>(new E(component, designer, menu));
        }};
    return &c;
}

struct TkvxComponentEditorItem {
    const TkvxClassInfo *ComponentClass = nullptr;
    const TkvxComponentEditorClass *ComponentEditor = nullptr;
};

class TkvxComponentEditorCollection
{
public:
    void Register(const TkvxClassInfo *componentClass, const TkvxComponentEditorClass *editor);
    void UnRegister(const TkvxComponentEditorClass *editor);
    const TkvxComponentEditorItem &GetComponentEditorItem(int index) const { return m_items.at(index); }
    int Count() const { return int(m_items.size()); }
    // The entry for the object's own class at once; else the last entry for
    // one of its ancestors; -1 for none.
    int FindEditor(const TkvxComponent *component) const;
    // A new editor for the object, or none; the caller owns it.
    std::unique_ptr<TkvxComponentEditor> GetComponentEditor(TkvxComponent *component, TkvxCustomDesigner *designer,
                                                            TkvxMenuEntries *menu) const;
    void Clear() { m_items.clear(); }

private:
    QList<TkvxComponentEditorItem> m_items;
};

TkvxComponentEditorCollection &kvxComponentEditors();
