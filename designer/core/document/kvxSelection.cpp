/*
 * Keeps the designer's selection in two lists and follows the trees of the report objects in it.
 * Add puts components into the main list and every item into the inspector list. For each selected
 * component, m_rootOf remembers the root whose tree is observed, and m_watched counts the selected
 * components under each root. The first of them registers the list as that root's observer and the
 * last one to leave unregisters it. ComponentRemoved drops whole trees or single objects, so
 * nothing listed outlives its object. Every change sets m_updated.
 */
#include "designer/core/document/kvxSelection.h"

#include "model/tree/kvxComponent.h"

namespace {
TkvxComponent *rootOf(TkvxComponent *component)
{
    // An object with no top parent is its own root.
    TkvxComponent *top = component->TopParent();
    return top ? top : component;
}
}

TkvxSelectedObjectsList::~TkvxSelectedObjectsList()
{
    // Unregisters from every observed root before the list goes.
    Clear();
}

bool TkvxSelectedObjectsList::Contains(const TkvxPersistent *item) const
{
    return IndexOf(item) >= 0;
}

int TkvxSelectedObjectsList::IndexOf(const TkvxPersistent *item) const
{
    // QList::indexOf takes the element type, hence the cast; nothing is modified.
    return int(m_items.indexOf(const_cast<TkvxPersistent *>(item)));
}

void TkvxSelectedObjectsList::Add(TkvxPersistent *item)
{
    if (!item)
        return;
    // A non-component goes only into the inspector list and is never watched.
    if (auto *c = kvxCast<TkvxComponent>(item)) {
        m_items.append(item);
        watch(c);
    }
    m_inspSelectedObjects.append(item);
    m_updated = true;
}

void TkvxSelectedObjectsList::Remove(TkvxPersistent *item)
{
    const int i = IndexOf(item);
    if (i >= 0)
        Delete(i);
}

void TkvxSelectedObjectsList::Delete(int index)
{
    // The index must be valid; takeAt does no bounds check.
    TkvxPersistent *item = m_items.takeAt(index);
    if (auto *c = kvxCast<TkvxComponent>(item))
        forget(c);
    // Only the main list is searched; deleted then updates the inspector list.
    deleted(item);
}

void TkvxSelectedObjectsList::Clear()
{
    for (auto it = m_watched.cbegin(); it != m_watched.cend(); ++it)
        it.key()->RemoveTreeObserver(this);
    m_watched.clear();
    m_rootOf.clear();
    // An empty selection stays unchanged, so clearing it does not mark an update.
    if (!m_items.isEmpty() || !m_inspSelectedObjects.isEmpty())
        m_updated = true;
    m_items.clear();
    m_inspSelectedObjects.clear();
}

void TkvxSelectedObjectsList::deleted(TkvxPersistent *item)
{
    // Once no report object remains, non-component items leave the inspector list as well.
    if (m_items.isEmpty())
        m_inspSelectedObjects.clear();
    else
        m_inspSelectedObjects.removeOne(item);
    m_updated = true;
}

void TkvxSelectedObjectsList::watch(TkvxComponent *component)
{
    TkvxComponent *root = rootOf(component);
    m_rootOf.insert(component, root);
    // Only the first selected object under a root registers the observer.
    if (m_watched[root]++ == 0)
        root->AddTreeObserver(this);
}

void TkvxSelectedObjectsList::forget(TkvxComponent *component)
{
    // The same object may have been added twice; it stays watched while listed.
    if (m_items.contains(component))
        return;
    TkvxComponent *root = m_rootOf.take(component);
    auto it = m_watched.find(root);
    if (it == m_watched.end())
        return;
    if (--it.value() == 0) {
        root->RemoveTreeObserver(this);
        m_watched.erase(it);
    }
}

void TkvxSelectedObjectsList::ComponentRemoved(TkvxComponent *component)
{
    // True only when the removed object is itself an observed root.
    if (m_watched.remove(component)) {
        // The whole tree ended (its root destroyed or joined to another):
        // whatever was selected in it goes; the root has dropped us already.
        QList<TkvxPersistent *> kept;
        for (TkvxPersistent *item : std::as_const(m_items)) {
            // Every item in m_items is a component, since Add appends only those.
            auto *c = static_cast<TkvxComponent *>(item);
            if (m_rootOf.value(c) == component) {
                m_rootOf.remove(c);
                m_inspSelectedObjects.removeOne(item);
            } else {
                kept.append(item);
            }
        }
        m_items = kept;
        if (m_items.isEmpty())
            m_inspSelectedObjects.clear();
        m_updated = true;
        return;
    }
    // Removes every occurrence, because the same object can be listed more than once.
    while (true) {
        const int i = IndexOf(component);
        if (i < 0)
            break;
        m_items.removeAt(i);
        deleted(component);
    }
    // Called after all copies are gone, so the contains check in forget lets the watch drop.
    forget(component);
}
