/*
 * Moves the selected objects by pointer deltas, taking a geometry snapshot first so Cancel can
 * restore it and Finish can report whether anything changed. Aligned views have their alignment
 * set to none during the drag, with each old value kept in m_savedAlign. Finish gives those values
 * back, only to views still on the page, before rounding bounds.
 */
#include "designer/core/surface/kvxDragMove.h"

#include "designer/core/document/kvxDesignSettings.h"
#include "designer/core/document/kvxSelection.h"
#include "model/objects/kvxBand.h"
#include "model/report/kvxPage.h"
#include "model/objects/kvxView.h"

#include <QSet>

TkvxMoveDrag::TkvxMoveDrag(TkvxDragContext &workspace) : TkvxWorkspaceDrag(workspace)
{
    m_snapshot.Capture(m_ws.Page(), &m_ws.Selection(), m_ws.ObjectList());
    for (TkvxComponent *c : m_ws.SelectedComponents()) {
        if (auto *view = kvxCast<TkvxView>(c)) {
            m_savedAlign.append({view, int(view->Align())});
            view->SetAlign(baNone);
        }
    }
}

QList<TkvxSnapRect> TkvxMoveDrag::SnapRects() const
{
    QList<TkvxSnapRect> rects;
    for (TkvxComponent *c : m_ws.SelectedComponents())
        rects.append(kvxSnapRectOf(c));
    return rects;
}

bool TkvxMoveDrag::Apply(double dx, double dy)
{
    // While Shift is held the delta is refused and nothing moves.
    if (m_ws.Modifiers().testFlag(Qt::ShiftModifier))
        return false;
    QList<TkvxComponent *> selected = m_ws.SelectedComponents();
    // A vertical band takes along the views lying across it, once, before
    // anything has moved.
    if (!m_moved && selected.size() == 1) {
        auto *band = kvxCast<TkvxBand>(selected.first());
        if (band && band->Vertical()) {
            const double l = band->AbsLeft();
            const double r = l + band->Width();
            for (TkvxComponent *c : m_ws.Objects()) {
                auto *view = kvxCast<TkvxView>(c);
                if (!view || view->Parent() == band || m_ws.Selection().Contains(view))
                    continue;
                const double vl = view->AbsLeft();
                if (vl >= l - 0.0001 && vl + view->Width() <= r + 0.0001) {
                    m_ws.Selection().Add(view);
                    m_savedAlign.append({view, int(view->Align())});
                    view->SetAlign(baNone);
                }
            }
            selected = m_ws.SelectedComponents();
        }
    }
    m_moved = true;
    for (TkvxComponent *c : selected) {
        // A child of a selected object moves with it.
        if (kvxHasSelectedAncestor(c, selected))
            continue;
        const double left = c->Left() + dx;
        double top = c->Top();
        const auto *band = kvxCast<TkvxBand>(c);
        // A vertical band moves only sideways; everything else moves both ways.
        if (!(band && band->Vertical())) {
            top += dy;
            // An object of an ancestor report stays inside its parent.
            const TkvxComponent *parent = c->Parent();
            // Only the top is reverted, so the object still moves sideways.
            if (c->IsAncestor() && kvxCast<TkvxView>(c) && parent
                && (top < -0.0001 || top > parent->Height()))
                top = c->Top();
        }
        if (!kvxAllFinite({left, top}))
            continue;
        c->SetLeft(left);
        c->SetTop(top);
    }
    return true;
}

void TkvxMoveDrag::restoreAlign()
{
    const QList<TkvxComponent *> all = m_ws.Page() ? m_ws.Page()->AllObjects() : QList<TkvxComponent *>();
    // Views deleted during the drag are not among the page's objects and are skipped; without a
    // page none is restored.
    const QSet<const TkvxComponent *> alive(all.cbegin(), all.cend());
    for (const auto &[view, align] : std::as_const(m_savedAlign))
        if (alive.contains(view))
            view->SetAlign(TkvxAlign(align));
    m_savedAlign.clear();
}

bool TkvxMoveDrag::Finish(const QPointF &)
{
    restoreAlign();
    for (TkvxComponent *c : m_ws.SelectedComponents())
        kvxRoundBounds(c);
    return m_snapshot.Changed();
}

void TkvxMoveDrag::Cancel()
{
    // Saved alignments are dropped without being applied; the snapshot captured before they were
    // cleared is restored instead.
    m_savedAlign.clear();
    m_snapshot.Restore(&m_ws.Selection(), m_ws.ObjectList());
}
