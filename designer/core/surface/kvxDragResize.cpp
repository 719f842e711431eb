/*
 * Three drags that change geometry: TkvxSizeDrag sizes one object from the active grip,
 * TkvxScaleDrag stretches several objects by the bottom-right of their union box, and
 * TkvxBandSizeDrag moves a band's far edge. Each captures a geometry snapshot at construction, so
 * Cancel restores it and Finish, after rounding bounds, returns whether it changed. Band changes
 * are followed by FitBandToObjects and AdjustBands so the band layout follows every step.
 */
#include "designer/core/surface/kvxDragResize.h"

#include "designer/core/document/kvxDesignSettings.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/core/surface/kvxSelectionHandles.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxLineView.h"

#include <algorithm>

// ---- sizing one object ----

TkvxSizeDrag::TkvxSizeDrag(TkvxDragContext &workspace, TkvxComponent *object)
    : TkvxWorkspaceDrag(workspace), m_object(object)
{
    m_snapshot.Capture(m_ws.Page(), &m_ws.Selection(), m_ws.ObjectList());
}

QList<TkvxSnapRect> TkvxSizeDrag::SnapRects() const
{
    int handle = int(m_ws.Grip());
    // ct9 and ct10 size like ct1 and ct2 in Apply, so they snap by those handles' edges.
    if (handle == ct9)
        handle = ct1;
    else if (handle == ct10)
        handle = ct2;
    return {kvxSnapRectOf(m_object, kvxHandleEdges(handle))};
}

bool TkvxSizeDrag::Apply(double dx, double dy)
{
    TkvxComponent *c = m_object;
    const double pl = c->Left(), pt = c->Top(), pw = c->Width(), ph = c->Height();
    double l = pl, t = pt, w = pw, h = ph;
    switch (m_ws.Grip()) {
    case ct1:
    case ct9:
        l += dx; w -= dx; t += dy; h -= dy;
        break;
    case ct2:
    case ct10:
        w += dx; h += dy;
        break;
    case ct3:
        t += dy; w += dx; h -= dy;
        break;
    case ct4:
        l += dx; w -= dx; h += dy;
        break;
    case ct5:
        w += dx;
        break;
    case ct6:
        l += dx; w -= dx;
        break;
    case ct7:
        t += dy; h -= dy;
        break;
    case ct8:
        h += dy;
        break;
    // ct0 refuses the delta and leaves the object unchanged.
    case ct0:
        return false;
    }
    // A handle dragged past the opposite edge turns the object round and
    // becomes the mirrored handle. Diagonal lines keep their direction.
    const auto *line = kvxCast<TkvxCustomLineView>(c);
    if (!(line && line->Diagonal())) {
        // E.g. dragging the left edge (ct6) 30 right at left 100, width 20 gives l=130, w=-10,
        // folded to l=120, w=10; the grip is mirrored so later deltas drive the opposite edge.
        const bool hflip = w < 0;
        const bool vflip = h < 0;
        if (hflip) {
            l += w;
            w = -w;
        }
        if (vflip) {
            t += h;
            h = -h;
        }
        if (hflip || vflip) {
            m_ws.SetGrip(kvxMirrorHandle(m_ws.Grip(), hflip, vflip));
            m_ws.SetCursor(kvxHandleCursor(m_ws.Grip()));
        }
    }
    // A negative left is clamped to 0 without changing the width.
    if (l < 0)
        l = 0;
    const TkvxComponent *parent = c->Parent();
    // An ancestor-report view whose top would leave its parent's height reverts all four values,
    // dropping the whole step.
    if (c->IsAncestor() && kvxCast<TkvxView>(c) && parent && (t < -0.0001 || t > parent->Height())) {
        l = pl; t = pt; w = pw; h = ph;
    }
    if (!kvxAllFinite({l, t, w, h}))
        return false;
    c->SetBounds(l, t, w, h);
    if (auto *band = kvxCast<TkvxBand>(c)) {
        // The top edge moved: the children stay where they are on the page.
        const double moved = band->Top() - pt;
        if (moved != 0)
            for (TkvxComponent *child : QList<TkvxComponent *>(band->Objects()))
                child->SetTop(child->Top() - moved);
        m_ws.FitBandToObjects(band);
        m_ws.AdjustBands(true);
    }
    return true;
}

bool TkvxSizeDrag::Finish(const QPointF &)
{
    kvxRoundBounds(m_object);
    return m_snapshot.Changed();
}

void TkvxSizeDrag::Cancel()
{
    m_snapshot.Restore(&m_ws.Selection(), m_ws.ObjectList());
}

// ---- scaling a group ----

TkvxScaleDrag::TkvxScaleDrag(TkvxDragContext &workspace) : TkvxWorkspaceDrag(workspace)
{
    m_snapshot.Capture(m_ws.Page(), &m_ws.Selection(), m_ws.ObjectList());
    bool first = true;
    for (TkvxComponent *c : m_ws.SelectedComponents()) {
        // Positions are absolute so objects under different parents scale about one shared box.
        const Original o{c, c->AbsLeft(), c->AbsTop(), c->Width(), c->Height()};
        m_objects.append(o);
        const double r = o.Left + o.Width;
        const double b = o.Top + o.Height;
        if (first) {
            m_original = {o.Left, o.Top, r, b};
            first = false;
        } else {
            m_original.Left = std::min(m_original.Left, o.Left);
            m_original.Top = std::min(m_original.Top, o.Top);
            m_original.Right = std::max(m_original.Right, r);
            m_original.Bottom = std::max(m_original.Bottom, b);
        }
    }
    m_rect = m_original;
}

bool TkvxScaleDrag::Apply(double dx, double dy)
{
    // Only the right and bottom edges move, accumulating each delta, and they never pass the left
    // and top, so the scale factors stay non-negative.
    m_rect.Right = std::max(m_rect.Right + dx, m_rect.Left);
    m_rect.Bottom = std::max(m_rect.Bottom + dy, m_rect.Top);
    // A box without width or height keeps that axis as it is.
    const double ow = m_original.Right - m_original.Left;
    const double oh = m_original.Bottom - m_original.Top;
    // E.g. a box from 0 and 100 wide stretched to 150 gives kx=1.5; an object at absolute left 40
    // moves to 60 and a width of 20 becomes 30.
    const double kx = ow > 0 ? (m_rect.Right - m_rect.Left) / ow : 1;
    const double ky = oh > 0 ? (m_rect.Bottom - m_rect.Top) / oh : 1;
    for (const Original &o : std::as_const(m_objects)) {
        TkvxComponent *c = o.Object;
        const TkvxComponent *parent = c->Parent();
        // The scaled absolute position is turned back into one relative to the parent, read afresh
        // on each Apply.
        const double pl = parent ? parent->AbsLeft() : 0;
        const double pt = parent ? parent->AbsTop() : 0;
        const double l = (o.Left - m_original.Left) * kx + m_original.Left - pl;
        const double t = (o.Top - m_original.Top) * ky + m_original.Top - pt;
        const double w = o.Width * kx;
        const double h = o.Height * ky;
        if (kvxAllFinite({l, t, w, h}))
            c->SetBounds(l, t, w, h);
    }
    return true;
}

bool TkvxScaleDrag::Finish(const QPointF &)
{
    for (const Original &o : std::as_const(m_objects))
        kvxRoundBounds(o.Object);
    return m_snapshot.Changed();
}

void TkvxScaleDrag::Cancel()
{
    m_snapshot.Restore(&m_ws.Selection(), m_ws.ObjectList());
}

// ---- a band's edge ----

TkvxBandSizeDrag::TkvxBandSizeDrag(TkvxDragContext &workspace, TkvxBand *band)
    : TkvxWorkspaceDrag(workspace), m_band(band)
{
    m_snapshot.Capture(m_ws.Page(), &m_ws.Selection(), m_ws.ObjectList());
}

QList<TkvxSnapRect> TkvxBandSizeDrag::SnapRects() const
{
    // A vertical band offers no snap rectangle.
    if (m_band->Vertical())
        return {};
    return {kvxSnapRectOf(m_band, seBottom)};
}

bool TkvxBandSizeDrag::Apply(double dx, double dy)
{
    if (m_band->Vertical()) {
        const double w = m_band->Width() + dx;
        // A zero delta refuses the step, so no refit or band adjustment runs.
        if (dx == 0 || !std::isfinite(w))
            return false;
        m_band->SetWidth(w);
    } else {
        const double h = m_band->Height() + dy;
        if (dy == 0 || !std::isfinite(h))
            return false;
        m_band->SetHeight(h);
    }
    m_ws.FitBandToObjects(m_band);
    m_ws.AdjustBands(true);
    return true;
}

bool TkvxBandSizeDrag::Finish(const QPointF &)
{
    kvxRoundBounds(m_band);
    return m_snapshot.Changed();
}

void TkvxBandSizeDrag::Cancel()
{
    m_snapshot.Restore(&m_ws.Selection(), m_ws.ObjectList());
}
