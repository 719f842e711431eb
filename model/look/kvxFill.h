#pragma once

#include "model/tree/kvxPersistent.h"
#include "model/tree/kvxPropBuilder.h"

#include <memory>

class QPainter;

enum TkvxFillType { ftBrush, ftGradient, ftGlass };
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TkvxGradientStyle { gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter, gsHorizCenter };
enum TkvxGlassFillOrientation { foVertical, foHorizontal, foVerticalMirror, foHorizontalMirror };
KVX_DECLARE_ENUM(TkvxFillType)
KVX_DECLARE_ENUM(TBrushStyle)
KVX_DECLARE_ENUM(TkvxGradientStyle)
KVX_DECLARE_ENUM(TkvxGlassFillOrientation)

// The background of a view, band, highlight or style: one of three kinds.
class TkvxCustomFill : public TkvxPersistent
{
    KVX_CLASS
public:
    virtual TkvxFillType FillType() const = 0;
    virtual std::unique_ptr<TkvxCustomFill> Clone() const = 0;
    // Copies all values when the source is of the same kind; otherwise nothing.
    virtual bool SameAs(const TkvxCustomFill *other) const = 0;
    // Fills the device rectangle (x, y, x1, y1), right and bottom edges
    // excluded, through the drawing layer.
    void Draw(QPainter *canvas, int x, int y, int x1, int y1, double scaleX, double scaleY) const;
};

class TkvxBrushFill : public TkvxCustomFill
{
    KVX_CLASS
public:
    TColor BackColor() const { return m_backColor; }
    void SetBackColor(TColor v) { m_backColor = v; }
    TColor ForeColor() const { return m_foreColor; }
    void SetForeColor(TColor v) { m_foreColor = v; }
    TBrushStyle Style() const { return m_style; }
    void SetStyle(TBrushStyle v) { m_style = v; }

    TkvxFillType FillType() const override { return ftBrush; }
    std::unique_ptr<TkvxCustomFill> Clone() const override;
    bool SameAs(const TkvxCustomFill *other) const override;
    // Still holding the values a new brush fill has.
    bool IsInitial() const { return m_backColor == clNone && m_foreColor == clBlack && m_style == bsSolid; }

private:
    TColor m_backColor = clNone;
    TColor m_foreColor = clBlack;
    TBrushStyle m_style = bsSolid;
};

class TkvxGradientFill : public TkvxCustomFill
{
    KVX_CLASS
public:
    TColor StartColor() const { return m_startColor; }
    void SetStartColor(TColor v) { m_startColor = v; }
    TColor EndColor() const { return m_endColor; }
    void SetEndColor(TColor v) { m_endColor = v; }
    TkvxGradientStyle GradientStyle() const { return m_gradientStyle; }
    void SetGradientStyle(TkvxGradientStyle v) { m_gradientStyle = v; }
    // The colour halfway from start to end.
    TColor GetColor() const;

    TkvxFillType FillType() const override { return ftGradient; }
    std::unique_ptr<TkvxCustomFill> Clone() const override;
    bool SameAs(const TkvxCustomFill *other) const override;

private:
    TColor m_startColor = clWhite;
    TColor m_endColor = clBlack;
    TkvxGradientStyle m_gradientStyle = gsHorizontal;
};

class TkvxGlassFill : public TkvxCustomFill
{
    KVX_CLASS
public:
    TColor Color() const { return m_color; }
    void SetColor(TColor v) { m_color = v; }
    double Blend() const { return m_blend; }
    void SetBlend(double v) { m_blend = v; }
    bool Hatch() const { return m_hatch; }
    void SetHatch(bool v) { m_hatch = v; }
    TkvxGlassFillOrientation Orientation() const { return m_orient; }
    void SetOrientation(TkvxGlassFillOrientation v) { m_orient = v; }
    TColor GetColor() const { return m_color; }
    TColor BlendColor() const;
    TColor HatchColor() const { return BlendColor() - 0x060606; }

    TkvxFillType FillType() const override { return ftGlass; }
    std::unique_ptr<TkvxCustomFill> Clone() const override;
    bool SameAs(const TkvxCustomFill *other) const override;

private:
    TColor m_color = clGray;
    double m_blend = 0.5;
    bool m_hatch = false;
    TkvxGlassFillOrientation m_orient = foHorizontal;
};

// A fill of the given kind with its constructor values.
std::unique_ptr<TkvxCustomFill> kvxCreateFill(TkvxFillType type);
TkvxFillType kvxGetFillType(const TkvxCustomFill *fill);

// The fill-kind switch shared by views, bands, highlights and style items:
// changing the kind replaces the fill with a fresh one of the new kind.
class TkvxFillHolder
{
public:
    TkvxFillHolder() : m_fill(kvxCreateFill(ftBrush)) {}
    TkvxCustomFill *Fill() const { return m_fill.get(); }
    TkvxFillType FillType() const { return m_fill->FillType(); }
    // True when the kind changed.
    bool SetFillType(TkvxFillType type);
    // Switches to the given fill's kind, then copies it.
    bool SetFill(const TkvxCustomFill *fill);
    // The colour shown for the fill: a brush fill's background; a gradient's
    // halfway colour and a glass fill's colour only where the owner counts them.
    TColor Color(bool gradientCounts, bool glassCounts) const;
    void SetColor(TColor color);

private:
    std::unique_ptr<TkvxCustomFill> m_fill;
};
