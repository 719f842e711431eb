#pragma once

#include <QList>
#include <QString>

class TkvxComponent;

// The sorted, case-insensitive index of the names in one object tree. The
// attached objects are only compared, never dereferenced: an entry may outlive
// its object's rename to an empty name.
class TkvxNameIndex
{
public:
    int Count() const { return int(m_entries.size()); }
    bool IsEmpty() const { return m_entries.isEmpty(); }
    void Clear() { m_entries.clear(); }
    // Duplicate names are ignored.
    void Add(const QString &name, const TkvxComponent *object = nullptr);
    void Delete(const QString &name);
    bool Contains(const QString &name) const { return find(name) >= 0; }
    // The object attached to the name; found tells whether the name is present.
    const TkvxComponent *ObjectOf(const QString &name, bool *found = nullptr) const;
    // Number of entries sorted strictly between two names.
    int CountBetween(const QString &low, const QString &high) const;
    QStringList Names() const;

private:
    struct Entry {
        QString Name;
        const TkvxComponent *Object;
    };
    int lowerBound(const QString &name) const;
    int find(const QString &name) const;

    QList<Entry> m_entries;
};
