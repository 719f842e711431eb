/*
 * Holds the selected objects in m_items and, beside them, the inspector's list. Every addition and
 * removal goes through added and deleted, which update both lists, keep each component's
 * SelectList pointing at this list and set m_updated.
 */
#include "model/kvxSelection.h"

#include "model/kvxComponent.h"

TkvxSelectedObjectsList::~TkvxSelectedObjectsList()
{
    // Clearing first resets the SelectList back-pointer of every component still held.
    Clear();
}

bool TkvxSelectedObjectsList::Contains(const TkvxPersistent *item) const
{
    return m_items.contains(const_cast<TkvxPersistent *>(item));
}

int TkvxSelectedObjectsList::IndexOf(const TkvxPersistent *item) const
{
    return int(m_items.indexOf(const_cast<TkvxPersistent *>(item)));
}

void TkvxSelectedObjectsList::Add(TkvxPersistent *item)
{
    if (!item)
        return;
    // No duplicate check: adding an item twice appends it twice.
    m_items.append(item);
    added(item);
}

void TkvxSelectedObjectsList::Remove(TkvxPersistent *item)
{
    const int i = IndexOf(item);
    if (i >= 0)
        Delete(i);
}

void TkvxSelectedObjectsList::Delete(int index)
{
    TkvxPersistent *item = m_items.takeAt(index);
    deleted(item);
}

void TkvxSelectedObjectsList::Clear()
{
    // Deleting from the end avoids shifting the remaining items.
    while (!m_items.isEmpty())
        Delete(int(m_items.size()) - 1);
    m_inspSelectedObjects.clear();
}

void TkvxSelectedObjectsList::added(TkvxPersistent *item)
{
    auto *c = kvxCast<TkvxComponent>(item);
    if (!c)
        m_items.removeOne(item);
    m_inspSelectedObjects.append(item);
    // Another list's selection is dropped before this list takes the component over.
    if (c && c->SelectList() != this) {
        if (c->IsSelected() && c->SelectList())
            c->SetIsSelected(false);
        if (c->GetGlobalReport())
            c->SetIsSelected(true);
        // Whatever list the report offers, the object belongs to this one now,
        // so that destroying it always takes it out of here.
        c->SetSelectList(this);
    }
    m_updated = true;
}

void TkvxSelectedObjectsList::deleted(TkvxPersistent *item)
{
    if (auto *c = kvxCast<TkvxComponent>(item)) {
        if (c->SelectList() == this)
            c->SetSelectList(nullptr);
    }
    if (m_items.isEmpty())
        m_inspSelectedObjects.clear();
    else
        m_inspSelectedObjects.removeOne(item);
    m_updated = true;
}
