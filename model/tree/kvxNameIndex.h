#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TkvxComponent;

// The sorted, case-insensitive index of the names in one object tree. The
// attached objects are only compared, never dereferenced: an entry may outlive
// its object's rename to an empty name.
//
// Entries are kept in sorted blocks of bounded size, so that inserting into a
// report of thousands of objects does not move the whole list each time,
// while counting the entries between two names stays cheap.
class TkvxNameIndex
{
public:
    int Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    void Clear();
    // Duplicate names are ignored.
    void Add(const QString &name, const TkvxComponent *object = nullptr);
    void Delete(const QString &name);
    bool Contains(const QString &name) const;
    // The object attached to the name; found tells whether the name is present.
    const TkvxComponent *ObjectOf(const QString &name, bool *found = nullptr) const;
    // Number of entries sorted strictly between two names.
    int CountBetween(const QString &low, const QString &high) const;
    QStringList Names() const;

private:
    struct Entry {
        QString Key;    // case-folded, compared exactly
        QString Name;
        const TkvxComponent *Object;
    };
    using Block = std::vector<Entry>;
    struct Position {
        size_t Block;
        size_t Index;
    };
    Position lowerBound(const QString &key) const;
    bool matches(const Position &p, const QString &key) const;
    int rank(const Position &p) const;

    std::vector<Block> m_blocks;
    int m_count = 0;
};
