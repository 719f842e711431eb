#pragma once

#include "designer/core/surface/kvxGeometrySnapshot.h"
#include "designer/core/surface/kvxWorkspaceDrag.h"

#include <QPair>

class TkvxView;

// Moving the selected objects. Aligned views lose their alignment while
// they move and get it back on release.
class TkvxMoveDrag : public TkvxWorkspaceDrag
{
public:
    explicit TkvxMoveDrag(TkvxDragContext &workspace);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmMove; }
    QList<TkvxSnapRect> SnapRects() const override;
    bool Apply(double dx, double dy) override;
    bool Finish(const QPointF &device) override;
    void Cancel() override;

private:
    void restoreAlign();

    TkvxGeometrySnapshot m_snapshot;
    QList<QPair<TkvxView *, int>> m_savedAlign;
    bool m_moved = false;
};
