/*
 * Implements two workspace drags: moving a page guide, with the objects stuck to it following
 * along, and the hand tool scrolling the view. The guide drag first captures a geometry snapshot,
 * then starts a TkvxGuideDrag configured from the workspace settings. Track feeds it pointer
 * deltas along the guide's axis, Finish releases it and reports whether the page changed, and
 * Cancel puts the snapshot back. The hand drag turns pointer movement away from the press point
 * into scrolls.
 */
#include "designer/core/surface/kvxDragTools.h"

#include "designer/core/document/kvxDesignSettings.h"
#include "designer/core/document/kvxSelection.h"
#include "model/report/kvxReportPage.h"

// ---- guides ----

TkvxGuideMoveDrag::TkvxGuideMoveDrag(TkvxDragContext &workspace, TkvxGuideHit guide, bool ctrl)
    : TkvxWorkspaceDrag(workspace)
{
    // Taken before Start touches anything, so Cancel can restore the guide lines, the bounds and
    // the selection exactly as they were at the press.
    m_snapshot.Capture(m_ws.Page(), &m_ws.Selection(), m_ws.ObjectList());
    TkvxGuideDragOptions options;
    options.StickToGuides = m_ws.Settings().StickToGuides;
    options.GuidesAsAnchor = m_ws.Settings().GuidesAsAnchor;
    options.StickAccuracy = m_ws.Settings().StickAccuracy;
    options.GridAlign = m_ws.Settings().GridAlign;
    // A vertical guide moves along x, so it steps by the horizontal grid spacing; a horizontal
    // guide steps by GridY.
    options.GridStep = guide.Kind == guideVertical ? m_ws.Settings().GridX : m_ws.Settings().GridY;
    m_drag.Start(m_ws.ReportPage(), guide, m_ws.Objects(), options, ctrl);
}

void TkvxGuideMoveDrag::Track(const QPointF &device)
{
    if (!m_drag.IsActive())
        return;
    const TkvxPoint p = m_ws.ToDesign(device);
    const bool vertical = m_drag.Guide().Kind == guideVertical;
    TkvxPoint last = m_ws.LastPoint();
    // Measured from the workspace's last point rather than the press, and only along the axis the
    // guide can move.
    const double delta = vertical ? p.X - last.X : p.Y - last.Y;
    if (!std::isfinite(delta))
        return;
    // Step may apply less than the delta, or nothing. With grid step 4, a 3-pixel move applies 0
    // and leaves the last point where it was; the next 2-pixel move then gives a delta of 5,
    // applies 4, and leaves 1 pending.
    const double applied = m_drag.Step(delta);
    if (applied == 0)
        return;
    if (vertical)
        last.X += applied;
    else
        last.Y += applied;
    m_ws.SetLastPoint(last);
    m_ws.Repaint();
}

bool TkvxGuideMoveDrag::Finish(const QPointF &)
{
    if (m_drag.IsActive()) {
        const QSizeF size = m_ws.SurfaceSize();
        const bool vertical = m_drag.Guide().Kind == guideVertical;
        // Release expects the surface size in device pixels along the guide's axis; it divides by
        // the scale itself to compare with the guide position.
        m_drag.Release(vertical ? size.width() : size.height(), m_ws.Scale());
    }
    m_ws.Repaint();
    // A guide deleted near the surface edge also counts as a change, because the snapshot compares
    // the guide lists.
    return m_snapshot.Changed();
}

void TkvxGuideMoveDrag::Cancel()
{
    m_drag.Cancel();
    // The guide drag only forgets its state, so the snapshot is what puts the guide text and the
    // moved or stretched objects back.
    m_snapshot.Restore(&m_ws.Selection(), m_ws.ObjectList());
    m_ws.Repaint();
}

// ---- the hand ----

TkvxHandDrag::TkvxHandDrag(TkvxDragContext &workspace, const QPointF &start)
    : TkvxWorkspaceDrag(workspace), m_reference(start)
{
}

void TkvxHandDrag::Track(const QPointF &device)
{
    // The page point under the pointer at the press stays under it: the
    // surface moves with each scroll, so the pointer comes back to the press
    // point wherever the view could follow.
    const QPointF delta = device - m_reference;
    // A zero or non-finite offset scrolls nothing; the view scrolls opposite to the pointer's
    // offset.
    if (!delta.isNull() && std::isfinite(delta.x()) && std::isfinite(delta.y()))
        m_ws.Host().ScrollBy(-delta.x(), -delta.y());
}
