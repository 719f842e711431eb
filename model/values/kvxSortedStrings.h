#pragma once

#include <QString>
#include <QStringList>

// A sorted list of messages without duplicates (compared ignoring case).
class TkvxSortedStrings
{
public:
    void Add(const QString &text);
    void AddStrings(const TkvxSortedStrings &other);
    void Clear() { m_items.clear(); }
    int Count() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    QString Strings(int index) const { return m_items.at(index); }
    bool Contains(const QString &text) const;
    const QStringList &List() const { return m_items; }
    // All lines, each followed by a line break.
    QString Text() const;

private:
    QStringList m_items;
};
