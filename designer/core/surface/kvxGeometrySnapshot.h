#pragma once

#include <QList>
#include <QStringList>

class TkvxComponent;
class TkvxPage;
class TkvxPersistent;
class TkvxSelectedObjectsList;

// What a drag may change on a page, taken when the drag starts: every
// object's parent, place among its siblings, bounds and alignment, the page's
// guides and the selection. Restore puts all of it back (Esc during a drag);
// Changed tells whether the drag changed anything at all. Objects are
// recognised by being on the page still: moving between parents tells the
// tree's observers that an object left, so that cannot tell a freed one.
class TkvxGeometrySnapshot
{
public:
    void Capture(TkvxPage *page, const TkvxSelectedObjectsList *selection, const QList<TkvxComponent *> &objects);
    // Objects no longer on the page are left out; `objects` (the surface's
    // list) gets its captured order back.
    void Restore(TkvxSelectedObjectsList *selection, QList<TkvxComponent *> &objects);
    // Whether any object's parent, bounds or alignment, or a guide, differs now.
    bool Changed() const;
    bool IsEmpty() const { return !m_page; }
    void Clear();

private:
    struct Item {
        TkvxComponent *Object = nullptr;
        TkvxComponent *Parent = nullptr;
        int Index = 0;
        double Left = 0, Top = 0, Width = 0, Height = 0;
        int Align = -1;   // -1: not a view
    };
    TkvxPage *m_page = nullptr;
    QList<Item> m_items;
    QStringList m_hGuides;
    QStringList m_vGuides;
    QList<TkvxPersistent *> m_selection;
    QList<TkvxComponent *> m_objects;
};
