#pragma once

#include "designer/core/surface/kvxGeometrySnapshot.h"
#include "designer/core/surface/kvxWorkspaceDrag.h"

class TkvxBand;

// Sizing the single selected object by one of its handles.
class TkvxSizeDrag : public TkvxWorkspaceDrag
{
public:
    TkvxSizeDrag(TkvxDragContext &workspace, TkvxComponent *object);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmSize; }
    QList<TkvxSnapRect> SnapRects() const override;
    bool Apply(double dx, double dy) override;
    bool Finish(const QPointF &device) override;
    void Cancel() override;

private:
    TkvxComponent *m_object;
    TkvxGeometrySnapshot m_snapshot;
};

// Scaling several selected objects by the bottom-right corner of the box
// around them.
class TkvxScaleDrag : public TkvxWorkspaceDrag
{
public:
    explicit TkvxScaleDrag(TkvxDragContext &workspace);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmScale; }
    bool Apply(double dx, double dy) override;
    bool Finish(const QPointF &device) override;
    void Cancel() override;
    // The box now and when the drag started (left, top, right, bottom).
    TkvxRect ScaleRect() const { return m_rect; }
    TkvxRect OriginalRect() const { return m_original; }

private:
    struct Original {
        TkvxComponent *Object;
        double Left, Top, Width, Height;   // absolute
    };
    TkvxRect m_rect;
    TkvxRect m_original;
    QList<Original> m_objects;
    TkvxGeometrySnapshot m_snapshot;
};

// Dragging a band's bottom edge (the right edge of a vertical band).
class TkvxBandSizeDrag : public TkvxWorkspaceDrag
{
public:
    TkvxBandSizeDrag(TkvxDragContext &workspace, TkvxBand *band);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmSizeBand; }
    QList<TkvxSnapRect> SnapRects() const override;
    bool Apply(double dx, double dy) override;
    bool Finish(const QPointF &device) override;
    void Cancel() override;

private:
    TkvxBand *m_band;
    TkvxGeometrySnapshot m_snapshot;
};
