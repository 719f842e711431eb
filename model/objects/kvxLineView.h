#pragma once

#include "model/objects/kvxView.h"

// A rule between sections: straight (vertical or horizontal) or diagonal,
// with optional arrowheads. It runs from (Left, Top) to (Left + Width,
// Top + Height); a diagonal line may have a negative width or height.
class TkvxCustomLineView : public TkvxStretcheable
{
    KVX_CLASS
public:
    explicit TkvxCustomLineView(TkvxComponent *owner = nullptr);

    // Flags 0: straight; any other: diagonal; 2 and 4: end arrow; 3 and 4: start arrow.
    void DesignCreate(quint16 flags) override;

    // The colour that fills the arrowheads; not the fill's colour of other views.
    TColor Color() const { return m_color; }
    void SetColor(TColor v) { m_color = v; }
    bool Diagonal() const { return m_diagonal; }
    void SetDiagonal(bool v) { m_diagonal = v; }
    bool ArrowEnd() const { return m_arrowEnd; }
    void SetArrowEnd(bool v) { m_arrowEnd = v; }
    int ArrowLength() const { return m_arrowLength; }
    void SetArrowLength(int v) { m_arrowLength = v; }
    bool ArrowSolid() const { return m_arrowSolid; }
    void SetArrowSolid(bool v) { m_arrowSolid = v; }
    bool ArrowStart() const { return m_arrowStart; }
    void SetArrowStart(bool v) { m_arrowStart = v; }
    int ArrowWidth() const { return m_arrowWidth; }
    void SetArrowWidth(int v) { m_arrowWidth = v; }

    // Makes a straight line vertical (width 0, left side drawn) when it is
    // not wider than high, else horizontal (height 0, top side drawn); the
    // painter applies it before drawing. A diagonal line keeps both extents.
    void ApplyDirection();

    bool IsContain(double x, double y) override;
    bool IsInRect(const TkvxRect &rect) const override;
    QString GetDescription() const override;

private:
    // Both extents non-zero: the slanted hit tests apply.
    bool IsSlanted() const { return m_diagonal && Width() != 0 && Height() != 0; }

    TColor m_color = clBlack;
    bool m_diagonal = false;
    bool m_arrowEnd = false;
    int m_arrowLength = 20;
    bool m_arrowSolid = false;
    bool m_arrowStart = false;
    int m_arrowWidth = 5;
};

class TkvxLineView : public TkvxCustomLineView
{
    KVX_CLASS
public:
    explicit TkvxLineView(TkvxComponent *owner = nullptr) : TkvxCustomLineView(owner) {}
};
