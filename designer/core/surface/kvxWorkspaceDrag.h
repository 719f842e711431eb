#pragma once

#include "designer/core/surface/kvxGuideSnap.h"
#include "designer/core/surface/kvxWorkspaceHost.h"
#include "designer/core/surface/kvxWorkspaceTypes.h"
#include "model/tree/kvxGeometry.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <cmath>
#include <initializer_list>

class TkvxBand;
class TkvxComponent;
class TkvxPage;
class TkvxPersistent;
class TkvxReportPage;
class TkvxSelectedObjectsList;
struct TkvxDesignSettings;
struct TkvxInteractiveEventsParams;

// What a drag sees of the surface it runs on and may do to it: the page and
// its objects, the selection, the settings, the pointer's last applied point
// and the grip it holds, the pending insertion, the rubber band, and the
// window through the host.
class TkvxDragContext
{
public:
    virtual TkvxPage *Page() const = 0;
    // The page shown when it is a report page.
    virtual TkvxReportPage *ReportPage() const = 0;
    // Every object of the page, bands first; a cancelled drag puts the list back.
    virtual const QList<TkvxComponent *> &Objects() const = 0;
    virtual QList<TkvxComponent *> &ObjectList() = 0;
    virtual TkvxSelectedObjectsList &Selection() const = 0;
    // The selection as it was when the mouse went down.
    virtual QList<TkvxPersistent *> SelectionAtPress() const = 0;
    virtual QList<TkvxComponent *> SelectedComponents() const = 0;
    // Replaces the selection (none: the page); AnnounceSelection tells the views.
    virtual void SetSelection(const QList<TkvxComponent *> &objects) = 0;
    virtual void AnnounceSelection() = 0;
    virtual const TkvxDesignSettings &Settings() const = 0;
    virtual double Scale() const = 0;
    virtual TkvxPoint DefaultObjectSize() const = 0;
    virtual QSizeF SurfaceSize() const = 0;
    // The last applied mouse point, design pixels.
    virtual TkvxPoint LastPoint() const = 0;
    virtual void SetLastPoint(const TkvxPoint &point) = 0;
    virtual Qt::KeyboardModifiers Modifiers() const = 0;
    // The grip the drag holds.
    virtual TkvxCursorType Grip() const = 0;
    virtual void SetGrip(TkvxCursorType grip) = 0;
    // The pending insertion, changed in place while it is drawn.
    virtual TkvxInsertion &EditInsertion() = 0;
    virtual QRectF InsertionDeviceRect() const = 0;
    // Inserts what the insertion describes (the designer's OnInsert).
    virtual void Insert() = 0;
    // The rubber band shown, device pixels; empty for none.
    virtual void SetSelectionRect(const QRectF &rect) = 0;
    virtual TkvxComponent *ObjectAt(double x, double y) const = 0;
    virtual TkvxPoint ToDesign(const QPointF &device) const = 0;
    virtual void AdjustBands(bool attachObjects) = 0;
    virtual void FitBandToObjects(TkvxBand *band) = 0;
    virtual void FillEditorParams(TkvxInteractiveEventsParams &params) = 0;
    virtual void Repaint() = 0;
    virtual void SetCursor(TkvxWorkspaceCursor cursor) = 0;
    virtual TkvxWorkspaceHost &Host() const = 0;

protected:
    ~TkvxDragContext() = default;
};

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
    explicit TkvxWorkspaceDrag(TkvxDragContext &workspace) : m_ws(workspace) {}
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
    TkvxDragContext &m_ws;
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
