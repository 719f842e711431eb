#pragma once

#include "designer/core/document/kvxDesignerUnits.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TkvxCustomDesigner;
class TkvxPersistent;
class TkvxPropertyEditor;
class TkvxPropertyList;

// One row of the inspector: a property with its editor, and the rows of a
// set's elements or of a sub-object's properties.
struct TkvxPropertyItem {
    TkvxPropertyItem();
    ~TkvxPropertyItem();
    std::unique_ptr<TkvxPropertyEditor> Editor;
    bool Expanded = false;
    std::unique_ptr<TkvxPropertyList> SubProperty;
};

// The rows describing one object's published properties, sorted by name.
class TkvxPropertyList
{
public:
    TkvxPropertyList(TkvxCustomDesigner *designer, TkvxDesignerUnits units, TkvxPropertyList *parent = nullptr);
    ~TkvxPropertyList();
    TkvxPropertyList(const TkvxPropertyList &) = delete;
    TkvxPropertyList &operator=(const TkvxPropertyList &) = delete;

    TkvxPersistent *Component() const { return m_component; }
    // Rebuilds the rows for the object (none for null).
    void SetComponent(TkvxPersistent *component);
    TkvxPropertyList *Parent() const { return m_parent; }
    void SetParent(TkvxPropertyList *parent) { m_parent = parent; }

    int Count() const { return int(m_items.size()); }
    TkvxPropertyItem *Items(int index) const { return m_items.at(index).get(); }
    void Append(std::unique_ptr<TkvxPropertyItem> item);
    std::unique_ptr<TkvxPropertyItem> Take(int index);
    void Delete(int index) { m_items.erase(m_items.begin() + index); }
    // The row of a property by its name (exact), or none.
    TkvxPropertyItem *Find(const QString &name) const;

private:
    TkvxCustomDesigner *m_designer;
    TkvxDesignerUnits m_units;
    TkvxPropertyList *m_parent;
    TkvxPersistent *m_component = nullptr;
    std::vector<std::unique_ptr<TkvxPropertyItem>> m_items;
};

// The rows several objects have in common, their editors acting on all of
// them; none without objects.
std::unique_ptr<TkvxPropertyList> kvxCreatePropertyList(const QList<TkvxPersistent *> &objects,
                                                        TkvxCustomDesigner *designer, TkvxDesignerUnits units);

// Moves the top rows of event properties ("Tkvx...Event" types) into a list
// of their own, in order; none when there are none.
std::unique_ptr<TkvxPropertyList> kvxSplitEventRows(TkvxPropertyList &properties);

// The rows of a list as shown: each row followed by the shown rows of its
// sub-list when it is expanded.
int kvxVisibleRowCount(const TkvxPropertyList *list);
// The row at a shown position, with its depth (0 for top rows); none past the end.
TkvxPropertyItem *kvxVisibleRow(const TkvxPropertyList *list, int index, int *level = nullptr,
                                TkvxPropertyList **owner = nullptr);
