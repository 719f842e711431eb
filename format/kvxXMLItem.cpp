/*
 * Maintains a tree of items in which each item owns its children through a list created on first
 * use, and each child points back through Parent. AddItem and InsertItem first take an item out of
 * any former parent, so it ends up in one list. TakeOut only unlinks a child, while Clear and the
 * destructor delete. A deleted item also leaves its parent's list.
 */
#include "format/kvxXML.h"

TkvxXMLItem::TkvxXMLItem() = default;

TkvxXMLItem::~TkvxXMLItem()
{
    Clear();
    if (Parent)
        Parent->TakeOut(this);
}

void TkvxXMLItem::Clear()
{
    if (m_items) {
        // Detach first so each child need not search this list when it goes.
        QList<TkvxXMLItem *> *items = m_items;
        m_items = nullptr;
        for (TkvxXMLItem *child : std::as_const(*items)) {
            // Parent is cleared before the delete so that the child's destructor does not call
            // TakeOut on this item while its list is being torn down.
            child->Parent = nullptr;
            delete child;
        }
        delete items;
    }
    // Only an item that can be read again later is marked as not loaded once its children are
    // gone.
    if (Unloadable)
        Loaded = false;
}

int TkvxXMLItem::Count() const
{
    return m_items ? int(m_items->size()) : 0;
}

TkvxXMLItem *TkvxXMLItem::Items(int index) const
{
    if (!m_items || index < 0 || index >= m_items->size())
        return nullptr;
    return m_items->at(index);
}

TkvxXMLItem *TkvxXMLItem::Add()
{
    auto *item = new TkvxXMLItem;
    AddItem(item);
    return item;
}

TkvxXMLItem *TkvxXMLItem::Add(const QString &name)
{
    TkvxXMLItem *item = Add();
    item->Name = name;
    return item;
}

void TkvxXMLItem::AddItem(TkvxXMLItem *item)
{
    if (!item)
        return;
    if (item->Parent)
        item->Parent->TakeOut(item);
    if (!m_items)
        m_items = new QList<TkvxXMLItem *>;
    m_items->append(item);
    item->Parent = this;
}

void TkvxXMLItem::InsertItem(int index, TkvxXMLItem *item)
{
    if (!item)
        return;
    AddItem(item);
    const int last = Count() - 1;
    // The item is appended and then moved, with the index clamped: with 3 children, index 9 leaves
    // it last at 3 and index -1 puts it first.
    m_items->move(last, qBound(0, index, last));
}

int TkvxXMLItem::Find(const QString &name) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items->at(i)->Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TkvxXMLItem *TkvxXMLItem::FindItem(const QString &name)
{
    const int i = Find(name);
    // Unlike Find, this never returns null: a name not found adds a new child with that name.
    return i >= 0 ? m_items->at(i) : Add(name);
}

int TkvxXMLItem::IndexOf(const TkvxXMLItem *item) const
{
    return m_items ? int(m_items->indexOf(item)) : -1;
}

TkvxXMLItem *TkvxXMLItem::Root()
{
    TkvxXMLItem *item = this;
    while (item->Parent)
        item = item->Parent;
    return item;
}

void TkvxXMLItem::TakeOut(TkvxXMLItem *child)
{
    if (m_items)
        m_items->removeOne(child);
    child->Parent = nullptr;
}
