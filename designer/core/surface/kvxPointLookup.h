#pragma once

#include <QList>

class TkvxComponent;
class TkvxPage;

// Finds the innermost object of a page under a point that would take a given
// object as child, as the page's own hit test does, without walking the whole
// page per question: only objects that accept children can answer, and they
// are kept in the order the hit test prefers them (top of the z-order and
// deepest first) in horizontal strips of the page.
// Built on first use; Invalidate after changing the tree of accepting objects.
class TkvxPointLookup
{
public:
    explicit TkvxPointLookup(TkvxPage *page) : m_page(page) {}

    // The object under (x, y) that accepts `candidate`, never `candidate`
    // itself nor one of its descendants; none when the point is off the page.
    TkvxComponent *InnermostAt(double x, double y, TkvxComponent *candidate);
    void Invalidate() { m_built = false; }

private:
    struct Entry {
        TkvxComponent *Object;
        double Top, Bottom;  // vertical reach of its hit test, page coordinates
    };
    void build();
    bool answers(TkvxComponent *object, double x, double y, TkvxComponent *candidate) const;

    TkvxPage *m_page;
    bool m_built = false;
    QList<Entry> m_entries;          // in preference order
    QList<QList<int>> m_strips;      // entry indexes per strip, ascending
    QList<int> m_everywhere;         // entries not placed in strips
    double m_stripTop = 0;
    double m_stripHeight = 1;
};
