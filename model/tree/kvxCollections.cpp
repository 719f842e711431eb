/*
 * Manages ownership of collection items. A collection creates items through its factory, appends
 * and reorders them, and deletes them, while each item keeps a back pointer so that deleting it on
 * its own also removes it from its list. Every list change ends in changed(), which calls OnChange
 * if it is set.
 */
#include "model/tree/kvxCollections.h"

const TkvxClassInfo *TkvxCollectionItem::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TCollectionItem"), TkvxPersistent::StaticClassInfo(), {});
    return &info;
}

TkvxCollectionItem::~TkvxCollectionItem()
{
    if (m_collection)
        m_collection->detach(this);
}

int TkvxCollectionItem::Index() const
{
    return m_collection ? m_collection->IndexOf(this) : -1;
}

QString TkvxCollectionItem::InheritedName() const
{
    return QStringLiteral("kvxUIN") + QString::number(m_uniqueIndex);
}

const TkvxClassInfo *TkvxCollection::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TCollection"), TkvxPersistent::StaticClassInfo(), {});
    return &info;
}

TkvxCollection::TkvxCollection(ItemFactory factory) : m_factory(std::move(factory)) {}

TkvxCollection::~TkvxCollection()
{
    // Cleared first so that the Clear below does not call back into an owner that is being torn
    // down.
    OnChange = nullptr;
    Clear();
}

int TkvxCollection::IndexOf(const TkvxCollectionItem *item) const
{
    return int(m_items.indexOf(const_cast<TkvxCollectionItem *>(item)));
}

TkvxCollectionItem *TkvxCollection::Add()
{
    TkvxCollectionItem *item = m_factory();
    AddItem(item);
    return item;
}

void TkvxCollection::AddItem(TkvxCollectionItem *item)
{
    if (item->m_collection)
        item->m_collection->detach(item);
    if (item->IsUniqueNameStored()) {
        // 1 while no entry holds an index below 2, else one past the largest.
        int largest = 0;
        bool lowTaken = false;
        for (const TkvxCollectionItem *other : m_items) {
            largest = qMax(largest, other->m_uniqueIndex);
            if (other->m_uniqueIndex < 2)
                lowTaken = true;
        }
        // For example, stored indexes 1 and 3 give 4, and indexes 2 and 5 give 1. An unstored
        // item's 0 counts as low, so it alone gives 2.
        item->m_uniqueIndex = lowTaken ? qMax(largest, 1) + 1 : 1;
    }
    item->m_collection = this;
    m_items.append(item);
    changed();
}

void TkvxCollection::Move(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_items.size() || to >= m_items.size())
        return;
    m_items.move(from, to);
    changed();
}

void TkvxCollection::Delete(int index)
{
    // The item's destructor detaches it, which removes it from the list and fires OnChange.
    delete m_items.at(index);
}

void TkvxCollection::Clear()
{
    if (m_items.isEmpty())
        return;
    // The list is emptied and the back pointers cleared before deleting, so the item destructors
    // skip detach and OnChange fires only once.
    const QList<TkvxCollectionItem *> items = m_items;
    m_items.clear();
    for (TkvxCollectionItem *item : items) {
        item->m_collection = nullptr;
        delete item;
    }
    changed();
}

void TkvxCollection::Assign(const TkvxCollection *source)
{
    if (!source || source == this)
        return;
    Clear();
    for (const TkvxCollectionItem *from : source->m_items) {
        TkvxCollectionItem *item = Add();
        item->CopyFrom(from);
        // Overrides the index AddItem has just given, so the copies keep the source's identities.
        item->m_uniqueIndex = from->m_uniqueIndex;
        item->m_isInherited = from->m_isInherited;
    }
}

TkvxCollectionItem *TkvxCollection::FindByName(const QString &name) const
{
    for (TkvxCollectionItem *item : m_items)
        if (item->InheritedName() == name)
            return item;
    return nullptr;
}

void TkvxCollection::detach(TkvxCollectionItem *item)
{
    if (m_items.removeOne(item)) {
        item->m_collection = nullptr;
        changed();
    }
}

void TkvxCollection::changed()
{
    if (OnChange)
        OnChange();
}
