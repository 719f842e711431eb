#pragma once

#include "designer/core/surface/kvxWorkspaceDrag.h"

// Placing an armed insertion: the rectangle grows from its top-left with
// the pointer; the release hands it to the designer (OnInsert).
class TkvxInsertObjectDrag : public TkvxWorkspaceDrag
{
public:
    explicit TkvxInsertObjectDrag(TkvxDragContext &workspace);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmInsertObject; }
    TkvxPoint Reference() const override;
    QList<TkvxSnapRect> SnapRects() const override;
    bool Apply(double dx, double dy) override;
    bool Finish(const QPointF &device) override;
    void Cancel() override;

protected:
    TkvxInsertion m_saved;
};

// Drawing a line: its end follows the pointer.
class TkvxInsertLineDrag : public TkvxInsertObjectDrag
{
public:
    explicit TkvxInsertLineDrag(TkvxDragContext &workspace);
    TkvxDesignMode1 Kind() const override { return TkvxDesignMode1::dmInsertLine; }
    TkvxPoint Reference() const override;
    bool Apply(double dx, double dy) override;
};

// The rectangle an insertion ends with (left, top, right, bottom): straight
// lines fold back along their longer axis; other objects, diagonal lines
// excepted, flatter than 4 in either direction get their default size and
// are normalised; diagonal lines keep their direction. Rounded to 8 decimal
// places. False when it is not finite.
bool kvxInsertionRect(const TkvxInsertion &insertion, TkvxRect &result);
