#pragma once

#include "designer/core/surface/kvxGuideSnap.h"
#include "designer/core/surface/kvxWorkspaceTypes.h"
#include "model/tree/kvxGeometry.h"

#include <QList>
#include <QPointF>

#include <cmath>
#include <initializer_list>

class TkvxComponent;
class TkvxDesignerWorkspace;

// One drag of the mouse on the surface, from the press to the release: it
// starts with the press, takes the moves, and either finishes on the release
// or is cancelled (Esc), which puts back everything it changed.
//
// A snapped drag receives design-pixel deltas the surface has already put
// on the grid and through the guides; an unsnapped one follows the pointer in
// device pixels.
class TkvxWorkspaceDrag
{
public:
    explicit TkvxWorkspaceDrag(TkvxDesignerWorkspace &workspace) : m_ws(workspace) {}
    virtual ~TkvxWorkspaceDrag() = default;
    TkvxWorkspaceDrag(const TkvxWorkspaceDrag &) = delete;
    TkvxWorkspaceDrag &operator=(const TkvxWorkspaceDrag &) = delete;

    virtual TkvxDesignMode1 Kind() const = 0;
    virtual bool Snapped() const { return true; }
    // The view follows the pointer past its edge.
    virtual bool AutoScrolls() const { return true; }
    // The point snapped deltas are measured from (design pixels); by default
    // the surface's last applied mouse point.
    virtual TkvxPoint Reference() const;
    // The rectangles whose edges the pending delta moves, for guide snapping.
    virtual QList<TkvxSnapRect> SnapRects() const { return {}; }
    // A snapped delta; answers whether it was taken.
    virtual bool Apply(double dx, double dy) { return false; }
    // The pointer of an unsnapped drag, surface device pixels.
    virtual void Track(const QPointF &device) {}
    // The release; answers whether the report was changed.
    virtual bool Finish(const QPointF &device) = 0;
    virtual void Cancel() = 0;
    // An object is leaving the page while the drag runs.
    virtual void Forget(const TkvxComponent *component) {}

protected:
    TkvxDesignerWorkspace &m_ws;
};

// Whether every value may be written into the model.
inline bool kvxAllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Whether an ancestor of the object is among the objects (it moves with it).
bool kvxHasSelectedAncestor(const TkvxComponent *object, const QList<TkvxComponent *> &objects);

// Rounds an object's bounds to 8 decimal places.
void kvxRoundBounds(TkvxComponent *object);
