/*
 * Keeps the name entries in one list sorted by case-insensitive comparison, so every lookup,
 * insertion and range count binary-searches it through lowerBound.
 */
#include "model/kvxNameIndex.h"

#include <QStringList>

namespace {
int compareNames(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}
}

// Returns the first index whose name does not compare below name, or Count() when all do; entries
// "a","c" and name "B" give 1.
int TkvxNameIndex::lowerBound(const QString &name) const
{
    int lo = 0;
    int hi = int(m_entries.size());
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (compareNames(m_entries.at(mid).Name, name) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

int TkvxNameIndex::find(const QString &name) const
{
    const int i = lowerBound(name);
    return i < m_entries.size() && compareNames(m_entries.at(i).Name, name) == 0 ? i : -1;
}

void TkvxNameIndex::Add(const QString &name, const TkvxComponent *object)
{
    // Inserting at the lower bound keeps the list sorted; a name that differs only in case from an
    // existing one counts as a duplicate.
    const int i = lowerBound(name);
    if (i < m_entries.size() && compareNames(m_entries.at(i).Name, name) == 0)
        return;
    m_entries.insert(i, Entry{name, object});
}

void TkvxNameIndex::Delete(const QString &name)
{
    const int i = find(name);
    if (i >= 0)
        m_entries.removeAt(i);
}

const TkvxComponent *TkvxNameIndex::ObjectOf(const QString &name, bool *found) const
{
    const int i = find(name);
    if (found)
        *found = i >= 0;
    return i >= 0 ? m_entries.at(i).Object : nullptr;
}

int TkvxNameIndex::CountBetween(const QString &low, const QString &high) const
{
    // A name equal to low is skipped, and lowerBound(high) stops before a name equal to high:
    // entries A,B,C,D with low B and high D give first 2, last 3, count 1; qMax returns 0 when low
    // sorts after high.
    int first = lowerBound(low);
    if (first < m_entries.size() && compareNames(m_entries.at(first).Name, low) == 0)
        ++first;
    const int last = lowerBound(high);
    return qMax(0, last - first);
}

QStringList TkvxNameIndex::Names() const
{
    QStringList names;
    names.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        names.append(e.Name);
    return names;
}
