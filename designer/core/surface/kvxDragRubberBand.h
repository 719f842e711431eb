#pragma once

#include "designer/core/surface/kvxGeometrySnapshot.h"
#include "designer/core/surface/kvxWorkspaceDrag.h"

#include <QRectF>

// A rubber band drawn from the press to the pointer, in device pixels; the
// surface shows it as its SelectionRect.
class TkvxRubberBandDrag : public TkvxWorkspaceDrag
{
public:
    TkvxRubberBandDrag(TkvxDragContext &workspace, const QPointF &start);
    ~TkvxRubberBandDrag() override;
    bool Snapped() const override { return false; }
    void Track(const QPointF &device) override;
    void Cancel() override;

protected:
    QRectF band() const;
    QPointF m_start;
    QPointF m_end;
};

// Selects the objects the band meets.
class TkvxSelectionRectDrag : public TkvxRubberBandDrag
{
public:
    TkvxSelectionRectDrag(TkvxDragContext &workspace, const QPointF &start);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmSelectionRect; }
    bool Finish(const QPointF &device) override;
    void Cancel() override;

private:
    QList<TkvxPersistent *> m_selection;
};

// The zoom tool: a band fills the view, a click zooms in (left button) or
// out (right button).
class TkvxZoomRectDrag : public TkvxRubberBandDrag
{
public:
    TkvxZoomRectDrag(TkvxDragContext &workspace, const QPointF &start, bool zoomIn);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmSelectionRect; }
    bool Finish(const QPointF &device) override;

private:
    bool m_zoomIn;
};

// The text tool: the band, or a click, becomes a new text object.
class TkvxTextToolDrag : public TkvxRubberBandDrag
{
public:
    TkvxTextToolDrag(TkvxDragContext &workspace, const QPointF &start);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmSelectionRect; }
    bool Finish(const QPointF &device) override;
};

// Where a new object goes after the rubber band of the text tool: the band
// in design pixels, its edges first put on the grid (truncated down) when
// `gridAlign`; flatter than 4 in either direction gives the default size at
// its top-left. Answers false when no finite rectangle results.
bool kvxTextToolRect(const QRectF &deviceBand, double scale, bool gridAlign, double gridX, double gridY,
                     const TkvxPoint &defaultSize, TkvxRect &result);
