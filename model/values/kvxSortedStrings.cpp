/*
 * Keeps m_items in case-insensitive order so that Add and Contains can binary-search it with
 * std::lower_bound.
 */
#include "model/values/kvxSortedStrings.h"

#include <algorithm>

namespace {
bool lessNoCase(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
}

void TkvxSortedStrings::Add(const QString &text)
{
    // Add inserts at the lower bound to keep the order. A duplicate that differs only in case is
    // dropped, so after "Beta" an Add of "beta" changes nothing and the first spelling stays.
    auto it = std::lower_bound(m_items.begin(), m_items.end(), text, lessNoCase);
    if (it != m_items.end() && QString::compare(*it, text, Qt::CaseInsensitive) == 0)
        return;
    m_items.insert(it, text);
}

void TkvxSortedStrings::AddStrings(const TkvxSortedStrings &other)
{
    for (const QString &s : other.m_items)
        Add(s);
}

bool TkvxSortedStrings::Contains(const QString &text) const
{
    auto it = std::lower_bound(m_items.begin(), m_items.end(), text, lessNoCase);
    return it != m_items.end() && QString::compare(*it, text, Qt::CaseInsensitive) == 0;
}

QString TkvxSortedStrings::Text() const
{
    QString text;
    for (const QString &s : m_items)
        text += s + QStringLiteral("\r\n");
    return text;
}
