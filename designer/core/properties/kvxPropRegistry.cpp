/*
 * Implements the editor registry: an ordered list of entries that is appended to and searched from
 * its end, with the index of the event editor kept alongside. Type entries compare types by
 * pointer or by name. Entries without an editor class mark hidden properties.
 */
#include "designer/core/properties/kvxPropRegistry.h"

#include "model/tree/kvxPersistent.h"

namespace {
bool sameType(const TkvxTypeInfo *a, const TkvxTypeInfo *b)
{
    // A null type on either side never matches, not even another null.
    return a && b && (a == b || a->Name == b->Name);
}
}

bool kvxIsEventTypeName(const QString &typeName)
{
    const QString lower = typeName.toLower();
    if (!lower.startsWith(QLatin1String("tkvx")))
        return false;
    // indexOf finds the first "event", so "TkvxEvent" and "TkvxNotifyEvent" count but
    // "TkvxEventListEvent" does not.
    const qsizetype at = lower.indexOf(QLatin1String("event"));
    return at >= 0 && at + 5 == lower.size();
}

void TkvxPropertyEditorCollection::Register(const TkvxTypeInfo *propertyType, const TkvxClassInfo *componentClass,
                                            const QString &propertyName,
                                            const TkvxPropertyEditorClass *editorClass)
{
    m_items.append({propertyType, componentClass, propertyName, editorClass});
}

void TkvxPropertyEditorCollection::RegisterEventEditor(const TkvxPropertyEditorClass *editorClass)
{
    Register(nullptr, nullptr, QString(), editorClass);
    // Remembers the entry's index so event types skip the list scan.
    m_eventEditorItem = Count() - 1;
}

void TkvxPropertyEditorCollection::UnRegister(const TkvxPropertyEditorClass *editorClass)
{
    // Walks backwards so removeAt never shifts an entry not yet visited, and keeps the event
    // editor's index pointing at the same entry.
    for (int i = Count() - 1; i >= 0; --i) {
        if (m_items.at(i).EditorClass != editorClass)
            continue;
        m_items.removeAt(i);
        if (m_eventEditorItem == i)
            m_eventEditorItem = -1;
        else if (m_eventEditorItem > i)
            --m_eventEditorItem;
    }
}

void TkvxPropertyEditorCollection::HideProperties(const TkvxClassInfo *componentClass, const QString &names)
{
    // Empty parts are skipped and names trimmed, so "A; B;;" hides A and B.
    for (const QString &name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        Register(nullptr, componentClass, name.trimmed(), nullptr);
}

int TkvxPropertyEditorCollection::GetPropertyEditor(const TkvxTypeInfo *propertyType,
                                                    const TkvxPersistent *component,
                                                    const QString &propertyName) const
{
    if (propertyType && kvxIsEventTypeName(propertyType->Name))
        return m_eventEditorItem;
    const TkvxClassInfo *cls = component ? component->ClassInfo() : nullptr;
    int typeOnly = -1;
    // Each type-only match overwrites typeOnly, so after the backward walk it holds the earliest
    // one, while a named match returns at once. Class entries never look at the property type.
    for (int i = Count() - 1; i >= 0; --i) {
        const TkvxPropertyEditorItem &item = m_items.at(i);
        const bool nameMatches = !item.PropertyName.isEmpty()
                                 && item.PropertyName.compare(propertyName, Qt::CaseInsensitive) == 0;
        if (!item.ComponentClass) {
            if (!sameType(item.PropertyType, propertyType))
                continue;
            if (item.PropertyName.isEmpty())
                typeOnly = i;
            else if (nameMatches)
                return i;
        } else if (nameMatches && cls && cls->InheritsFrom(item.ComponentClass)) {
            return i;
        }
    }
    return typeOnly;
}

void TkvxPropertyEditorCollection::Clear()
{
    m_items.clear();
    m_eventEditorItem = -1;
}

TkvxPropertyEditorCollection &kvxPropertyEditors()
{
    // Made on first call and shared by all callers.
    static TkvxPropertyEditorCollection editors;
    return editors;
}
