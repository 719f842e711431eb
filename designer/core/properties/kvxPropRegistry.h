#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TkvxCustomDesigner;
class TkvxPersistent;
class TkvxPropertyEditor;
struct TkvxClassInfo;
struct TkvxTypeInfo;

// A property editor class as the registry names it: its name and how to make one.
struct TkvxPropertyEditorClass {
    QString Name;
    std::function<std::unique_ptr<TkvxPropertyEditor>(TkvxCustomDesigner *designer)> Create;
};

template <class E>
const TkvxPropertyEditorClass *kvxEditorClass()
{
    static const TkvxPropertyEditorClass c{QString::fromLatin1(E::StaticName), [](TkvxCustomDesigner *designer) {
                                               return std::unique_ptr<TkvxPropertyEditor>(new E(designer));
                                           }};
    return &c;
}

// One registration. Types compare by name; an entry without an editor class
// hides the properties it matches.
struct TkvxPropertyEditorItem {
    const TkvxTypeInfo *PropertyType = nullptr;
    const TkvxClassInfo *ComponentClass = nullptr;
    QString PropertyName;
    const TkvxPropertyEditorClass *EditorClass = nullptr;
};

// Which editor serves which property: filled once at start, asked for every
// row the inspector builds.
class TkvxPropertyEditorCollection
{
public:
    void Register(const TkvxTypeInfo *propertyType, const TkvxClassInfo *componentClass, const QString &propertyName,
                  const TkvxPropertyEditorClass *editorClass);
    // The editor of every property whose type is a "Tkvx...Event".
    void RegisterEventEditor(const TkvxPropertyEditorClass *editorClass);
    void UnRegister(const TkvxPropertyEditorClass *editorClass);
    // Hides the named properties (separated by ";") of the class and its descendants.
    void HideProperties(const TkvxClassInfo *componentClass, const QString &names);

    // The entry to use for a property of an object, or -1 for none:
    // event types take the event editor; otherwise, from the last entry
    // back, a named entry for the object's class (or an ancestor), or for
    // the type, wins; failing that the earliest type-only entry.
    int GetPropertyEditor(const TkvxTypeInfo *propertyType, const TkvxPersistent *component,
                          const QString &propertyName) const;
    const TkvxPropertyEditorItem &GetPropertyEditorItem(int index) const { return m_items.at(index); }
    int Count() const { return int(m_items.size()); }
    int EventEditorItem() const { return m_eventEditorItem; }
    void Clear();

private:
    QList<TkvxPropertyEditorItem> m_items;
    int m_eventEditorItem = -1;
};

TkvxPropertyEditorCollection &kvxPropertyEditors();

// True for type names of the form "Tkvx...Event" (letter case ignored).
bool kvxIsEventTypeName(const QString &typeName);
