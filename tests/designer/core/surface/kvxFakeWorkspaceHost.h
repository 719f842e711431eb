/*
 * Stands in for the widget behind a designer workspace. Every repaint, scroll, cursor change,
 * popup and zoom request is logged in public fields that tests read back. VisibleArea and
 * ViewportSize return fixed geometry that a test can change. RequestZoom passes the scale back to
 * Workspace, so zoom only takes effect once a test has set that pointer.
 */
#pragma once

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/surface/kvxWorkspaceHost.h"

#include <QList>

// Records what the surface asks of its widget.
class TkvxFakeWorkspaceHost : public TkvxWorkspaceHost
{
public:
    void Repaint(const QRectF &rect) override { Repaints.append(rect); }
    void RepaintAll() override { ++FullRepaints; }
    void SetCursor(TkvxWorkspaceCursor cursor) override { Cursor = cursor; }
    void ScrollBy(double dx, double dy) override
    {
        Scrolls.append(QPointF(dx, dy));
        // Keeps VisibleArea in step with the scroll, so a later query sees the moved view.
        Visible.translate(dx, dy);
    }
    void ScrollTo(const QPointF &position) override { ScrolledTo.append(position); }
    QRectF VisibleArea() const override { return Visible; }
    QSizeF ViewportSize() const override { return Viewport; }
    bool PopupMenu(const QPointF &point) override
    {
        Popups.append(point);
        return HasMenu;
    }
    // The designer sets the zoom it was asked for.
    void RequestZoom(double scale) override
    {
        Zooms.append(scale);
        if (Workspace)
            Workspace->SetScale(scale);
    }

    TkvxDesignerWorkspace *Workspace = nullptr;
    QList<QRectF> Repaints;
    int FullRepaints = 0;
    TkvxWorkspaceCursor Cursor = TkvxWorkspaceCursor::Default;
    QList<QPointF> Scrolls;
    QList<QPointF> ScrolledTo;
    QRectF Visible{0, 0, 2000, 2000};
    QSizeF Viewport{1000, 800};
    QList<QPointF> Popups;
    bool HasMenu = true;
    QList<double> Zooms;
};
