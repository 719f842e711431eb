#pragma once

#include "model/tree/kvxTreeObserver.h"

#include <QHash>
#include <QList>

class TkvxPersistent;
class TkvxComponent;

// The selection shared by the designer form, the design surface and the
// object inspector. Only report objects stay in the main list; any other
// persistent object put into it lands in the inspector list only. The list
// watches the trees of its objects: an object destroyed or taken out of its
// tree leaves the selection at once, so nothing here points at a freed object.
class TkvxSelectedObjectsList : private TkvxTreeObserver
{
public:
    TkvxSelectedObjectsList() = default;
    ~TkvxSelectedObjectsList();
    TkvxSelectedObjectsList(const TkvxSelectedObjectsList &) = delete;
    TkvxSelectedObjectsList &operator=(const TkvxSelectedObjectsList &) = delete;

    int Count() const { return int(m_items.size()); }
    TkvxPersistent *Items(int index) const { return m_items.at(index); }
    TkvxPersistent *operator[](int index) const { return m_items.at(index); }
    bool Contains(const TkvxPersistent *item) const;
    int IndexOf(const TkvxPersistent *item) const;
    const QList<TkvxPersistent *> &List() const { return m_items; }

    void Add(TkvxPersistent *item);
    void Remove(TkvxPersistent *item);
    void Delete(int index);
    // Empties both lists in one step, however many objects were selected.
    void Clear();

    const QList<TkvxPersistent *> &InspSelectedObjects() const { return m_inspSelectedObjects; }
    void ClearInspectorList() { m_inspSelectedObjects.clear(); }
    // Set on every change; the readers clear it.
    bool Updated() const { return m_updated; }
    void SetUpdated(bool value) { m_updated = value; }

private:
    void ComponentRemoved(TkvxComponent *component) override;
    void watch(TkvxComponent *component);
    void forget(TkvxComponent *component);
    void deleted(TkvxPersistent *item);

    QList<TkvxPersistent *> m_items;
    QList<TkvxPersistent *> m_inspSelectedObjects;
    QHash<const TkvxComponent *, TkvxComponent *> m_rootOf;   // selected object -> root watched for it
    QHash<TkvxComponent *, int> m_watched;                    // root -> selected objects under it
    bool m_updated = false;
};
