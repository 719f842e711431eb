/*
 * Records a page's layout before a drag and restores or compares it afterwards. Capture stores
 * each object from AllObjects in the order it returns them: its parent, its index among siblings,
 * its bounds and its view alignment. It also stores the report page's guide lines, the selection
 * and the surface's object list. Restore and Changed both identify objects by whether they are
 * still in AllObjects now, so objects removed during the drag are dropped instead of dereferenced.
 * Restore runs in stages: reparenting, then sibling order, then bounds and alignment, then guides,
 * selection and object list.
 */
#include "designer/core/surface/kvxGeometrySnapshot.h"

#include "designer/core/document/kvxSelection.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"
#include "model/objects/kvxView.h"

#include <QSet>

namespace {

int alignOf(const TkvxComponent *c)
{
    // -1 marks an object that is not a view; Restore then leaves its alignment alone, and Changed
    // compares -1 with -1.
    const auto *view = kvxCast<TkvxView>(c);
    return view ? int(view->Align()) : -1;
}

} // namespace

void TkvxGeometrySnapshot::Capture(TkvxPage *page, const TkvxSelectedObjectsList *selection,
                                   const QList<TkvxComponent *> &objects)
{
    // Clearing first means a null page leaves the snapshot empty, and both Restore and Changed
    // then return at once.
    Clear();
    m_page = page;
    if (!page)
        return;
    m_objects = objects;
    const QList<TkvxComponent *> all = page->AllObjects();
    m_items.reserve(all.size());
    for (TkvxComponent *c : all) {
        Item item;
        item.Object = c;
        item.Parent = c->Parent();
        // A parentless object records index 0, and Restore never reorders it.
        item.Index = item.Parent ? int(item.Parent->Objects().indexOf(c)) : 0;
        item.Left = c->Left();
        item.Top = c->Top();
        item.Width = c->Width();
        item.Height = c->Height();
        item.Align = alignOf(c);
        m_items.append(item);
    }
    // Only report pages have guides; on other pages both guide lists stay empty.
    if (const auto *report = kvxCast<TkvxReportPage>(page)) {
        m_hGuides = report->HGuides()->Lines();
        m_vGuides = report->VGuides()->Lines();
    }
    if (selection)
        m_selection = selection->List();
}

void TkvxGeometrySnapshot::Restore(TkvxSelectedObjectsList *selection, QList<TkvxComponent *> &objects)
{
    if (!m_page)
        return;
    const QList<TkvxComponent *> now = m_page->AllObjects();
    const QSet<const TkvxComponent *> alive(now.cbegin(), now.cend());
    // The page itself is no entry of AllObjects, yet it is a valid parent, so top-level items
    // survive the filter.
    auto onPage = [&](const TkvxComponent *c) { return c == m_page || alive.contains(c); };
    // An item is dropped when either its object or its recorded parent has gone.
    m_items.removeIf([&](const Item &item) { return !onPage(item.Object) || !onPage(item.Parent); });
    // Parents first, then the order among siblings: the items are in tree
    // order, so each sibling is put back after those before it.
    for (const Item &item : std::as_const(m_items))
        if (item.Object->Parent() != item.Parent)
            item.Object->SetParent(item.Parent);
    for (const Item &item : std::as_const(m_items)) {
        if (!item.Parent)
            continue;
        const int now = int(item.Parent->Objects().indexOf(item.Object));
        // Skips an object that is not among its parent's children, where indexOf gives -1, and one
        // already at its captured index.
        if (now >= 0 && now != item.Index)
            item.Parent->MoveObject(now, item.Index);
    }
    // A parent's size change moves anchored children; they come after it.
    for (const Item &item : std::as_const(m_items)) {
        TkvxComponent *c = item.Object;
        c->SetBounds(item.Left, item.Top, item.Width, item.Height);
        // Alignment is set after the bounds and only for views.
        if (auto *view = kvxCast<TkvxView>(c); view && item.Align >= 0)
            view->SetAlign(TkvxAlign(item.Align));
    }
    if (auto *report = kvxCast<TkvxReportPage>(m_page)) {
        // The lists are written back only when they differ from the captured ones.
        if (report->HGuides()->Lines() != m_hGuides)
            report->HGuides()->SetLines(m_hGuides);
        if (report->VGuides()->Lines() != m_vGuides)
            report->VGuides()->SetLines(m_vGuides);
    }
    // Moving between parents took objects out of the selection on the way.
    const TkvxPersistent *report = m_page->Report();
    m_selection.removeIf([&](TkvxPersistent *p) {
        return p != report && !onPage(static_cast<const TkvxComponent *>(p));
    });
    // The selection is rebuilt in its captured order, but only when it differs from what is
    // selected now.
    if (selection && selection->List() != m_selection) {
        selection->Clear();
        for (TkvxPersistent *p : std::as_const(m_selection))
            selection->Add(p);
    }
    m_objects.removeIf([&](TkvxComponent *c) { return !onPage(c); });
    // The caller's list is replaced outright by the captured list, minus the objects that are
    // gone.
    objects = m_objects;
}

bool TkvxGeometrySnapshot::Changed() const
{
    if (!m_page)
        return false;
    const QList<TkvxComponent *> now = m_page->AllObjects();
    const QSet<const TkvxComponent *> alive(now.cbegin(), now.cend());
    // A different count catches objects added or deleted since Capture before any item is
    // examined.
    if (now.size() != m_items.size())
        return true;
    for (const Item &item : m_items) {
        if (!alive.contains(item.Object))
            return true;
        const TkvxComponent *c = item.Object;
        // Sibling order is not compared here; only parent, bounds and alignment count.
        if (c->Parent() != item.Parent || c->Left() != item.Left || c->Top() != item.Top
            || c->Width() != item.Width || c->Height() != item.Height || alignOf(c) != item.Align)
            return true;
    }
    // On a report page, unchanged geometry still counts as a change if either guide list differs.
    if (const auto *report = kvxCast<TkvxReportPage>(m_page))
        return report->HGuides()->Lines() != m_hGuides || report->VGuides()->Lines() != m_vGuides;
    return false;
}

void TkvxGeometrySnapshot::Clear()
{
    m_page = nullptr;
    m_items.clear();
    m_hGuides.clear();
    m_vGuides.clear();
    m_selection.clear();
    m_objects.clear();
}
