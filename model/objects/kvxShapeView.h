#pragma once

#include "model/objects/kvxView.h"

enum TkvxShapeKind { skRectangle, skRoundRectangle, skEllipse, skTriangle, skDiamond, skDiagonal1, skDiagonal2 };
KVX_DECLARE_ENUM(TkvxShapeKind)

// A box, ellipse, triangle, diamond or diagonal, filled and framed.
class TkvxShapeView : public TkvxView
{
    KVX_CLASS
public:
    explicit TkvxShapeView(TkvxComponent *owner = nullptr);

    // The flags are the kind's ordinal, as the designer's object tools pass them.
    void DesignCreate(quint16 flags) override;

    // Corner rounding of a rounded rectangle.
    int Curve() const { return m_curve; }
    void SetCurve(int v) { m_curve = v; }
    TkvxShapeKind Shape() const { return m_shape; }
    void SetShape(TkvxShapeKind v) { m_shape = v; }

    QString GetDescription() const override;

private:

    int m_curve = 0;
    TkvxShapeKind m_shape = skRectangle;
};
