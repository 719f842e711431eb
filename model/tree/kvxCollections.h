#pragma once

#include "model/tree/kvxPropBuilder.h"

#include <QList>
#include <functional>

class TkvxCollection;

// An entry of a named item list (highlights, styles, formats, variables).
class TkvxCollectionItem : public TkvxPersistent
{
    KVX_CLASS
public:
    TkvxCollectionItem() = default;
    ~TkvxCollectionItem() override;   // leaves its collection
    TkvxCollectionItem(const TkvxCollectionItem &) = delete;
    TkvxCollectionItem &operator=(const TkvxCollectionItem &) = delete;

    TkvxCollection *Collection() const { return m_collection; }
    int Index() const;
    int UniqueIndex() const { return m_uniqueIndex; }
    void SetUniqueIndex(int value) { m_uniqueIndex = value; }
    bool IsInherited() const { return m_isInherited; }
    void SetIsInherited(bool value) { m_isInherited = value; }
    // "kvxUIN" followed by the unique index, unless a class names its items.
    virtual QString InheritedName() const;
    virtual void SetInheritedName(const QString &value) {}
    virtual bool IsUniqueNameStored() const { return false; }

private:
    friend class TkvxCollection;
    TkvxCollection *m_collection = nullptr;
    int m_uniqueIndex = 0;
    bool m_isInherited = false;
};

// An owned, ordered list of collection items of one class.
class TkvxCollection : public TkvxPersistent
{
    KVX_CLASS
public:
    using ItemFactory = std::function<TkvxCollectionItem *()>;
    explicit TkvxCollection(ItemFactory factory);
    ~TkvxCollection() override;
    TkvxCollection(const TkvxCollection &) = delete;
    TkvxCollection &operator=(const TkvxCollection &) = delete;

    int Count() const { return int(m_items.size()); }
    TkvxCollectionItem *Items(int index) const { return m_items.at(index); }
    int IndexOf(const TkvxCollectionItem *item) const;
    // Appends a new item of the collection's class.
    TkvxCollectionItem *Add();
    // Takes an item made elsewhere; unique indexes are given before it joins.
    void AddItem(TkvxCollectionItem *item);
    void Move(int from, int to);
    void Delete(int index);
    void Clear();
    // Copies every item of a collection of the same kind.
    void Assign(const TkvxCollection *source);
    // The items are the state of a list, and they are not properties.
    void CopyFrom(const TkvxPersistent *source) override { Assign(kvxCast<TkvxCollection>(source)); }
    virtual TkvxCollectionItem *FindByName(const QString &name) const;

    // Called after every change of the list.
    std::function<void()> OnChange;

private:
    friend class TkvxCollectionItem;
    void detach(TkvxCollectionItem *item);
    void changed();

    ItemFactory m_factory;
    QList<TkvxCollectionItem *> m_items;
};

// A collection with typed access.
template <typename T>
class TkvxTypedCollection : public TkvxCollection
{
public:
    TkvxTypedCollection() : TkvxCollection([] { return new T; }) {}
    T *Items(int index) const { return static_cast<T *>(TkvxCollection::Items(index)); }
    T *Add() { return static_cast<T *>(TkvxCollection::Add()); }
};
