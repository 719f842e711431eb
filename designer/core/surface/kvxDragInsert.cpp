/*
 * Drives placing a new object: TkvxInsertObjectDrag keeps the armed insertion's top-left fixed and
 * sets its size from each delta, while TkvxInsertLineDrag starts a line as a point and moves its
 * far end. Every Apply repaints the old and new device areas. Finish normalises the insertion
 * through kvxInsertionRect and calls Insert on the context. Cancel restores the insertion copied
 * at construction.
 */
#include "designer/core/surface/kvxDragInsert.h"

#include "designer/core/document/kvxDesignSettings.h"
#include "designer/core/document/kvxSelection.h"
#include "model/objects/kvxLineView.h"

#include <algorithm>

TkvxInsertObjectDrag::TkvxInsertObjectDrag(TkvxDragContext &workspace)
    : TkvxWorkspaceDrag(workspace), m_saved(workspace.EditInsertion())
{
}

TkvxPoint TkvxInsertObjectDrag::Reference() const
{
    return {m_ws.EditInsertion().Left, m_ws.EditInsertion().Top};
}

QList<TkvxSnapRect> TkvxInsertObjectDrag::SnapRects() const
{
    // The corner that follows the pointer, as a rectangle without size.
    const TkvxPoint p = Reference();
    return {TkvxSnapRect{p.X, p.Y, p.X, p.Y, seLeft | seTop, nullptr}};
}

bool TkvxInsertObjectDrag::Apply(double dx, double dy)
{
    const QRectF before = m_ws.InsertionDeviceRect();
    // Width and Height are replaced by dx and dy, not added to them; TkvxInsertLineDrag::Apply
    // adds instead.
    m_ws.EditInsertion().Width = dx;
    m_ws.EditInsertion().Height = dy;
    // Repainting the union also clears where the old outline was drawn when the rectangle shrinks.
    m_ws.Host().Repaint(before.united(m_ws.InsertionDeviceRect()).adjusted(-2, -2, 3, 3));
    return true;
}

bool kvxInsertionRect(const TkvxInsertion &ins, TkvxRect &result)
{
    double l = ins.Left, t = ins.Top, r = ins.Left + ins.Width, b = ins.Top + ins.Height;
    const bool isLine = ins.ComponentClass && ins.ComponentClass->InheritsFrom(TkvxCustomLineView::StaticClassInfo());
    // Lines with zero Flags are folded only along their longer axis, e.g. l=10, r=2, t=5, b=6
    // becomes l=2, r=10 with t and b unchanged; lines with other Flags keep their corners as
    // drawn.
    if (isLine && ins.Flags == 0) {
        if (std::abs(r - l) >= std::abs(b - t)) {
            if (r < l)
                std::swap(l, r);
        } else if (b < t) {
            std::swap(t, b);
        }
    } else if (!isLine) {
        // A non-line under 4 in either direction takes both OriginalWidth and OriginalHeight from
        // its left-top corner, even when only one side was too small.
        if (std::abs(r - l) < 4 || std::abs(b - t) < 4) {
            r = l + ins.OriginalWidth;
            b = t + ins.OriginalHeight;
        }
        if (r < l)
            std::swap(l, r);
        if (b < t)
            std::swap(t, b);
    }
    result = {kvxRound8(l), kvxRound8(t), kvxRound8(r), kvxRound8(b)};
    return kvxAllFinite({result.Left, result.Top, result.Right, result.Bottom});
}

bool TkvxInsertObjectDrag::Finish(const QPointF &)
{
    TkvxRect r;
    // A non-finite rectangle cancels the drag, restoring the saved insertion.
    if (!kvxInsertionRect(m_ws.EditInsertion(), r)) {
        Cancel();
        return false;
    }
    m_ws.EditInsertion().Left = r.Left;
    m_ws.EditInsertion().Top = r.Top;
    m_ws.EditInsertion().Width = kvxRound8(r.Right - r.Left);
    m_ws.EditInsertion().Height = kvxRound8(r.Bottom - r.Top);
    m_ws.Insert();
    return false;
}

void TkvxInsertObjectDrag::Cancel()
{
    const QRectF before = m_ws.InsertionDeviceRect();
    m_ws.EditInsertion() = m_saved;
    m_ws.Host().Repaint(before.adjusted(-2, -2, 3, 3));
}

TkvxInsertLineDrag::TkvxInsertLineDrag(TkvxDragContext &workspace) : TkvxInsertObjectDrag(workspace)
{
    // The line starts as a point at Left/Top, so Reference is the moving end and Apply accumulates
    // deltas onto it.
    m_ws.EditInsertion().Width = 0;
    m_ws.EditInsertion().Height = 0;
}

TkvxPoint TkvxInsertLineDrag::Reference() const
{
    const TkvxInsertion &i = m_ws.EditInsertion();
    return {i.Left + i.Width, i.Top + i.Height};
}

bool TkvxInsertLineDrag::Apply(double dx, double dy)
{
    const QRectF before = m_ws.InsertionDeviceRect();
    m_ws.EditInsertion().Width += dx;
    m_ws.EditInsertion().Height += dy;
    m_ws.Host().Repaint(before.united(m_ws.InsertionDeviceRect()).adjusted(-2, -2, 3, 3));
    return true;
}
