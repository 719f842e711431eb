#include "designer/core/surface/kvxDragInsert.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "model/objects/kvxLineView.h"

#include <algorithm>

TkvxInsertObjectDrag::TkvxInsertObjectDrag(TkvxDesignerWorkspace &workspace)
    : TkvxWorkspaceDrag(workspace), m_saved(workspace.m_insertion)
{
}

TkvxPoint TkvxInsertObjectDrag::Reference() const
{
    return {m_ws.m_insertion.Left, m_ws.m_insertion.Top};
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
    m_ws.m_insertion.Width = dx;
    m_ws.m_insertion.Height = dy;
    m_ws.m_host->Repaint(before.united(m_ws.InsertionDeviceRect()).adjusted(-2, -2, 3, 3));
    return true;
}

bool kvxInsertionRect(const TkvxInsertion &ins, TkvxRect &result)
{
    double l = ins.Left, t = ins.Top, r = ins.Left + ins.Width, b = ins.Top + ins.Height;
    const bool isLine = ins.ComponentClass && ins.ComponentClass->InheritsFrom(TkvxCustomLineView::StaticClassInfo());
    if (isLine && ins.Flags == 0) {
        if (std::abs(r - l) >= std::abs(b - t)) {
            if (r < l)
                std::swap(l, r);
        } else if (b < t) {
            std::swap(t, b);
        }
    } else if (!isLine) {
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
    if (!kvxInsertionRect(m_ws.m_insertion, r)) {
        Cancel();
        return false;
    }
    m_ws.m_insertion.Left = r.Left;
    m_ws.m_insertion.Top = r.Top;
    m_ws.m_insertion.Width = kvxRound8(r.Right - r.Left);
    m_ws.m_insertion.Height = kvxRound8(r.Bottom - r.Top);
    if (m_ws.OnInsert)
        m_ws.OnInsert();
    return false;
}

void TkvxInsertObjectDrag::Cancel()
{
    const QRectF before = m_ws.InsertionDeviceRect();
    m_ws.m_insertion = m_saved;
    m_ws.m_host->Repaint(before.adjusted(-2, -2, 3, 3));
}

TkvxInsertLineDrag::TkvxInsertLineDrag(TkvxDesignerWorkspace &workspace) : TkvxInsertObjectDrag(workspace)
{
    m_ws.m_insertion.Width = 0;
    m_ws.m_insertion.Height = 0;
}

TkvxPoint TkvxInsertLineDrag::Reference() const
{
    const TkvxInsertion &i = m_ws.m_insertion;
    return {i.Left + i.Width, i.Top + i.Height};
}

bool TkvxInsertLineDrag::Apply(double dx, double dy)
{
    const QRectF before = m_ws.InsertionDeviceRect();
    m_ws.m_insertion.Width += dx;
    m_ws.m_insertion.Height += dy;
    m_ws.m_host->Repaint(before.united(m_ws.InsertionDeviceRect()).adjusted(-2, -2, 3, 3));
    return true;
}
