#include "designer/core/surface/kvxDragTools.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "model/report/kvxReportPage.h"

// ---- guides ----

TkvxGuideMoveDrag::TkvxGuideMoveDrag(TkvxDesignerWorkspace &workspace, TkvxGuideHit guide, bool ctrl)
    : TkvxWorkspaceDrag(workspace)
{
    m_snapshot.Capture(m_ws.Page(), m_ws.m_selection, m_ws.m_objects);
    TkvxGuideDragOptions options;
    options.StickToGuides = m_ws.StickToGuides();
    options.GuidesAsAnchor = m_ws.GuidesAsAnchor();
    options.StickAccuracy = m_ws.StickAccuracy();
    options.GridAlign = m_ws.GridAlign();
    options.GridStep = guide.Kind == guideVertical ? m_ws.GridX() : m_ws.GridY();
    m_drag.Start(m_ws.reportPage(), guide, m_ws.Objects(), options, ctrl);
}

void TkvxGuideMoveDrag::Track(const QPointF &device)
{
    if (!m_drag.IsActive())
        return;
    const TkvxPoint p = m_ws.toDesign(device);
    const bool vertical = m_drag.Guide().Kind == guideVertical;
    const double delta = vertical ? p.X - m_ws.m_last.X : p.Y - m_ws.m_last.Y;
    if (!std::isfinite(delta))
        return;
    const double applied = m_drag.Step(delta);
    if (applied == 0)
        return;
    if (vertical)
        m_ws.m_last.X += applied;
    else
        m_ws.m_last.Y += applied;
    m_ws.repaint();
}

bool TkvxGuideMoveDrag::Finish(const QPointF &)
{
    if (m_drag.IsActive()) {
        const QSizeF size = m_ws.SurfaceSize();
        const bool vertical = m_drag.Guide().Kind == guideVertical;
        m_drag.Release(vertical ? size.width() : size.height(), m_ws.Scale());
    }
    m_ws.repaint();
    return m_snapshot.Changed();
}

void TkvxGuideMoveDrag::Cancel()
{
    m_drag.Cancel();
    m_snapshot.Restore(m_ws.m_selection, m_ws.m_objects);
    m_ws.repaint();
}

// ---- the hand ----

TkvxHandDrag::TkvxHandDrag(TkvxDesignerWorkspace &workspace, const QPointF &start)
    : TkvxWorkspaceDrag(workspace), m_reference(start)
{
}

void TkvxHandDrag::Track(const QPointF &device)
{
    // The page point under the pointer at the press stays under it: the
    // surface moves with each scroll, so the pointer comes back to the press
    // point wherever the view could follow.
    const QPointF delta = device - m_reference;
    if (!delta.isNull() && std::isfinite(delta.x()) && std::isfinite(delta.y()))
        m_ws.m_host->ScrollBy(-delta.x(), -delta.y());
}
