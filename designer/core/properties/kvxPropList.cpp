/*
 * Builds the inspector's row tree for one or several selected objects and walks it as a flat list
 * of shown rows. For one object, SetComponent reads its class's readable, non-hidden properties
 * and sorts them by name. It picks an editor for each from the registry or by type kind, and nests
 * a sub-list for each set's elements and each owned sub-object. kvxCreatePropertyList builds one
 * such list per class among the selection, lets objects of a class already seen join its rows,
 * trims every list to the rows all share, and merges their objects into the first list's editors.
 * kvxSplitEventRows moves event rows aside, while kvxVisibleRowCount and kvxVisibleRow count and
 * index the rows that expanded parents show.
 */
#include "designer/core/properties/kvxPropList.h"

#include "designer/core/properties/kvxPropEditor.h"
#include "designer/core/properties/kvxPropFloat.h"
#include "designer/core/properties/kvxPropObjects.h"
#include "designer/core/properties/kvxPropOrdinal.h"
#include "designer/core/properties/kvxPropRegistry.h"
#include "designer/core/properties/kvxPropText.h"
#include "model/tree/kvxPersistent.h"

#include <QHash>

#include <algorithm>

TkvxPropertyItem::TkvxPropertyItem() = default;
TkvxPropertyItem::~TkvxPropertyItem() = default;

TkvxPropertyList::TkvxPropertyList(TkvxCustomDesigner *designer, TkvxDesignerUnits units, TkvxPropertyList *parent)
    : m_designer(designer), m_units(units), m_parent(parent)
{
}

TkvxPropertyList::~TkvxPropertyList() = default;

void TkvxPropertyList::Append(std::unique_ptr<TkvxPropertyItem> item)
{
    m_items.push_back(std::move(item));
}

std::unique_ptr<TkvxPropertyItem> TkvxPropertyList::Take(int index)
{
    // The row leaves the list together with its editor and sub-list, and the caller then owns it.
    std::unique_ptr<TkvxPropertyItem> row = std::move(m_items[index]);
    m_items.erase(m_items.begin() + index);
    return row;
}

TkvxPropertyItem *TkvxPropertyList::Find(const QString &name) const
{
    // Compares the editor's name exactly, letter case included, and returns the first match.
    for (const auto &item : m_items)
        if (item->Editor->GetName() == name)
            return item.get();
    return nullptr;
}

namespace {
// Fallback for properties the registry has no entry for; Int64 shares the integer editor. A class
// property gets a component editor when it refers to another object, and a class editor otherwise.
// Null means the property gets no row.
const TkvxPropertyEditorClass *defaultEditor(const TkvxPropInfo *prop)
{
    switch (prop->Kind()) {
    case TkvxTypeKind::Integer:
    case TkvxTypeKind::Int64:
        return kvxEditorClass<TkvxIntegerProperty>();
    case TkvxTypeKind::Char:
    case TkvxTypeKind::WChar:
        return kvxEditorClass<TkvxCharProperty>();
    case TkvxTypeKind::Enumeration:
        return kvxEditorClass<TkvxEnumProperty>();
    case TkvxTypeKind::Float:
        return kvxEditorClass<TkvxFloatProperty>();
    case TkvxTypeKind::String:
        return kvxEditorClass<TkvxStringProperty>();
    case TkvxTypeKind::Set:
        return kvxEditorClass<TkvxSetProperty>();
    case TkvxTypeKind::Class:
        return prop->IsReference() ? kvxEditorClass<TkvxComponentProperty>() : kvxEditorClass<TkvxClassProperty>();
    case TkvxTypeKind::Variant:
        return nullptr;
    }
    return nullptr;
}
}

void TkvxPropertyList::SetComponent(TkvxPersistent *component)
{
    // Old rows are cleared first, so passing null leaves an empty list.
    m_items.clear();
    m_component = component;
    if (!component)
        return;
    QList<const TkvxPropInfo *> props;
    for (const TkvxPropInfo *p : component->ClassInfo()->Props())
        if (p->Get && !p->Has(pfHidden))
            props.append(p);
    // Sorts by name ignoring case; the stable sort keeps declaration order for names that differ
    // only in case.
    std::stable_sort(props.begin(), props.end(), [](const TkvxPropInfo *a, const TkvxPropInfo *b) {
        return QString::compare(a->Name, b->Name, Qt::CaseInsensitive) < 0;
    });
    const TkvxPropertyEditorCollection &registry = kvxPropertyEditors();
    for (const TkvxPropInfo *prop : std::as_const(props)) {
        const TkvxPropertyEditorClass *editorClass = nullptr;
        const int entry = registry.GetPropertyEditor(prop->Type, component, prop->Name);
        if (entry >= 0) {
            editorClass = registry.GetPropertyEditorItem(entry).EditorClass;
            // A registry entry with no editor class hides the property.
            if (!editorClass)
                continue;
            // The registry knows no sub-objects' insides and no variants.
            if (prop->Kind() == TkvxTypeKind::Variant)
                continue;
        } else {
            editorClass = defaultEditor(prop);
            if (!editorClass)
                continue;
        }
        auto row = std::make_unique<TkvxPropertyItem>();
        row->Editor = editorClass->Create(m_designer);
        row->Editor->SetUnits(m_units);
        row->Editor->AddObject(component, prop);
        // A set row gets one element row per name of its set type, each element editor set to that
        // name's index i on the same property.
        if (prop->Kind() == TkvxTypeKind::Set) {
            auto sub = std::make_unique<TkvxPropertyList>(m_designer, m_units, this);
            // The component is set directly rather than through SetComponent, which would build
            // rows for the object's own properties.
            sub->m_component = component;
            for (int i = 0; i < prop->Type->Names.size(); ++i) {
                auto element = std::make_unique<TkvxPropertyItem>();
                auto editor = std::make_unique<TkvxSetElementProperty>(m_designer);
                editor->SetElement(i);
                editor->SetUnits(m_units);
                editor->AddObject(component, prop);
                element->Editor = std::move(editor);
                sub->Append(std::move(element));
            }
            row->SubProperty = std::move(sub);
        } else if (prop->Kind() == TkvxTypeKind::Class && !prop->IsReference()) {
            auto sub = std::make_unique<TkvxPropertyList>(m_designer, m_units, this);
            // The sub-object's rows come from a recursive SetComponent. A sub-object that
            // kvxValueObject gives as null, or one with no listed properties, yields no rows, and
            // then the row keeps no sub-list.
            sub->SetComponent(kvxValueObject(prop->Get(component)));
            if (sub->Count() > 0)
                row->SubProperty = std::move(sub);
        }
        Append(std::move(row));
    }
}

namespace {
// Rows are the same when kind, type name, property name and editor name agree. When both rows have
// sub-lists, their sub-objects must also be of the same class.
bool sameRow(const TkvxPropertyItem *a, const TkvxPropertyItem *b)
{
    const TkvxPropInfo *pa = a->Editor->PropInfo();
    const TkvxPropInfo *pb = b->Editor->PropInfo();
    if (pa->Kind() != pb->Kind() || pa->Type->Name != pb->Type->Name || pa->Name != pb->Name)
        return false;
    if (a->Editor->GetName() != b->Editor->GetName())
        return false;
    const TkvxPersistent *sa = a->SubProperty ? a->SubProperty->Component() : nullptr;
    const TkvxPersistent *sb = b->SubProperty ? b->SubProperty->Component() : nullptr;
    return !sa || !sb || sa->ClassInfo() == sb->ClassInfo();
}

TkvxPropertyItem *matching(const TkvxPropertyList &list, const TkvxPropertyItem *row)
{
    for (int i = 0; i < list.Count(); ++i)
        if (sameRow(row, list.Items(i)))
            return list.Items(i);
    return nullptr;
}

// Walks backwards so that Delete does not shift rows still to be checked. It drops rows that
// cannot take several objects and rows with no match in the other list.
void keepCommonItems(TkvxPropertyList &list, const TkvxPropertyList &other)
{
    for (int i = list.Count() - 1; i >= 0; --i) {
        const TkvxPropertyItem *row = list.Items(i);
        if (!row->Editor->GetAttributes().Contains(paMultiSelect) || !matching(other, row))
            list.Delete(i);
    }
}

// Adds all objects of the other list's rows to the rows of the first, sub-rows too.
void mergeRows(TkvxPropertyList &into, const TkvxPropertyList &from)
{
    // Pairs rows by position rather than by search, so it relies on both lists holding matching
    // rows in the same order. A pair that does not match is left alone.
    for (int i = 0; i < into.Count(); ++i) {
        TkvxPropertyItem *row = into.Items(i);
        const TkvxPropertyItem *theirs = i < from.Count() ? from.Items(i) : nullptr;
        if (!theirs || !sameRow(row, theirs))
            continue;
        for (int k = 0; k < theirs->Editor->ObjectCount(); ++k)
            row->Editor->AddObject(theirs->Editor->Object(k), theirs->Editor->Prop(k));
        // Sub-lists are merged only when both sides have the same number of rows; otherwise the
        // row's sub-list is dropped.
        if (row->SubProperty) {
            if (theirs->SubProperty && theirs->SubProperty->Count() == row->SubProperty->Count())
                mergeRows(*row->SubProperty, *theirs->SubProperty);
            else
                row->SubProperty.reset();
        }
    }
}

// Adds an object of the list's own class to its rows: the same properties in
// the same order, so nothing is built for it. A sub-object of another class
// than the first one's (a fill of another kind) drops that sub-list.
void addObject(TkvxPropertyList &list, TkvxPersistent *object)
{
    for (int i = 0; i < list.Count(); ++i) {
        TkvxPropertyItem *row = list.Items(i);
        const TkvxPropInfo *prop = row->Editor->PropInfo();
        row->Editor->AddObject(object, prop);
        if (!row->SubProperty)
            continue;
        // Set element rows edit the owning object's property, so each element row gets the new
        // object directly.
        if (prop->Kind() == TkvxTypeKind::Set) {
            for (int k = 0; k < row->SubProperty->Count(); ++k)
                row->SubProperty->Items(k)->Editor->AddObject(object, prop);
            continue;
        }
        // A sub-object can join the sub-list by position only if it shares the class of the
        // sub-list's first sub-object.
        TkvxPersistent *sub = kvxValueObject(prop->Get(object));
        const TkvxPersistent *first = row->SubProperty->Component();
        if (sub && first && sub->ClassInfo() == first->ClassInfo())
            addObject(*row->SubProperty, sub);
        else
            row->SubProperty.reset();
    }
}
}

std::unique_ptr<TkvxPropertyList> kvxCreatePropertyList(const QList<TkvxPersistent *> &objects,
                                                        TkvxCustomDesigner *designer, TkvxDesignerUnits units)
{
    // An empty selection gives no list.
    if (objects.isEmpty())
        return nullptr;
    // One list per class: objects of a class already seen join its rows.
    std::vector<std::unique_ptr<TkvxPropertyList>> lists;
    QHash<const TkvxClassInfo *, TkvxPropertyList *> byClass;
    for (TkvxPersistent *object : objects) {
        // An object of a class already seen joins that class's list by position, since its rows
        // are the same.
        if (TkvxPropertyList *same = byClass.value(object->ClassInfo())) {
            addObject(*same, object);
            continue;
        }
        auto list = std::make_unique<TkvxPropertyList>(designer, units);
        list->SetComponent(object);
        byClass.insert(object->ClassInfo(), list.get());
        lists.push_back(std::move(list));
    }
    TkvxPropertyList &first = *lists.front();
    if (objects.size() > 1)
        keepCommonItems(first, first);   // only rows that take several objects
    // The first list is trimmed against every other list before any other list is trimmed against
    // it, so all lists end with the first list's final rows. Example: first has A,B,C, second A,B,
    // third A,C. The first keeps only A, then the second and third are cut to A and their objects
    // merged in.
    for (size_t i = 1; i < lists.size(); ++i)
        keepCommonItems(first, *lists[i]);
    for (size_t i = 1; i < lists.size(); ++i) {
        keepCommonItems(*lists[i], first);
        mergeRows(first, *lists[i]);
    }
    // Only the first list survives. The others are destroyed after their objects have been added
    // to its editors.
    return std::move(lists.front());
}

std::unique_ptr<TkvxPropertyList> kvxSplitEventRows(TkvxPropertyList &properties)
{
    std::unique_ptr<TkvxPropertyList> events;
    // i advances only when a row stays, because Take moves the next row into position i.
    for (int i = 0; i < properties.Count();) {
        const QString type = properties.Items(i)->Editor->PropInfo()->Type->Name;
        const qsizetype at = type.indexOf(QLatin1String("Event"));
        // A type counts as an event when it starts with "Tkvx" and the first "Event" in it ends
        // the name. For example, "TkvxNotifyEvent" has "Event" at 10, and 10 + 5 equals its
        // length, 15.
        if (type.startsWith(QLatin1String("Tkvx")) && at >= 0 && at + 5 == type.size()) {
            // The event list is created at the first event row, taking that row's designer and
            // units, so null is returned when no top row is an event.
            if (!events)
                events = std::make_unique<TkvxPropertyList>(properties.Items(i)->Editor->Designer(),
                                                            properties.Items(i)->Editor->Units());
            events->Append(properties.Take(i));
        } else {
            ++i;
        }
    }
    return events;
}

int kvxVisibleRowCount(const TkvxPropertyList *list)
{
    if (!list)
        return 0;
    // Example: three rows, with the second expanded over two collapsed sub-rows, count 5. A
    // collapsed row's sub-list adds nothing.
    int n = 0;
    for (int i = 0; i < list->Count(); ++i) {
        ++n;
        const TkvxPropertyItem *row = list->Items(i);
        if (row->Expanded && row->SubProperty)
            n += kvxVisibleRowCount(row->SubProperty.get());
    }
    return n;
}

namespace {
// index is shared by reference through the recursion and counts down once per shown row in
// depth-first order. The row reached when it hits 0 is the one at that shown position; level
// receives its depth and owner the list holding it.
TkvxPropertyItem *visibleRow(const TkvxPropertyList *list, int &index, int depth, int *level,
                             TkvxPropertyList **owner)
{
    for (int i = 0; i < list->Count(); ++i) {
        TkvxPropertyItem *row = list->Items(i);
        if (index == 0) {
            if (level)
                *level = depth;
            if (owner)
                *owner = const_cast<TkvxPropertyList *>(list);
            return row;
        }
        --index;
        // Example: with the second of three rows expanded over two sub-rows, index 2 passes rows 0
        // and 1, then finds the first sub-row at depth 1.
        if (row->Expanded && row->SubProperty)
            if (TkvxPropertyItem *found = visibleRow(row->SubProperty.get(), index, depth + 1, level, owner))
                return found;
    }
    return nullptr;
}
}

TkvxPropertyItem *kvxVisibleRow(const TkvxPropertyList *list, int index, int *level, TkvxPropertyList **owner)
{
    // A null list or a negative position gives none. A position past the last shown row runs the
    // walk out and also gives none.
    if (!list || index < 0)
        return nullptr;
    return visibleRow(list, index, 0, level, owner);
}
