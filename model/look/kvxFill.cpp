/*
 * Implements the three fill kinds and the holder that owns one of them. Each kind registers its
 * streamed properties with defaults equal to its member initializers, clones by copy construction
 * and compares only against a fill of its own class. The factory and the kind test map between the
 * enum and the classes, and the holder uses them to replace its fill whenever the kind changes.
 * Drawing goes through the rendering layer, when one is installed.
 */
#include "model/look/kvxFill.h"
#include "model/tree/kvxRendering.h"

#include "model/values/kvxColors.h"

#include <cmath>

// Each name list follows the declaration order of its enum in the header.
KVX_DEFINE_ENUM(TkvxFillType, "ftBrush,ftGradient,ftGlass")
KVX_DEFINE_ENUM(TBrushStyle, "bsSolid,bsClear,bsHorizontal,bsVertical,bsFDiagonal,bsBDiagonal,bsCross,bsDiagCross")
KVX_DEFINE_ENUM(TkvxGradientStyle, "gsHorizontal,gsVertical,gsElliptic,gsRectangle,gsVertCenter,gsHorizCenter")
KVX_DEFINE_ENUM(TkvxGlassFillOrientation, "foVertical,foHorizontal,foVerticalMirror,foHorizontalMirror")

const TkvxClassInfo *TkvxCustomFill::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TkvxCustomFill"), TkvxPersistent::StaticClassInfo(), {});
    return &info;
}

const TkvxClassInfo *TkvxBrushFill::StaticClassInfo()
{
    using T = TkvxBrushFill;
    using P = TkvxProps<T>;
    // These defaults match the member initializers and the values IsInitial checks, so they must
    // change together.
    static const TkvxClassInfo info(QStringLiteral("TkvxBrushFill"), TkvxCustomFill::StaticClassInfo(), {
        P::Prop("BackColor", &T::BackColor, &T::SetBackColor, clNone).OfType(kvxTypeColor()),
        P::Prop("ForeColor", &T::ForeColor, &T::SetForeColor, clBlack).OfType(kvxTypeColor()),
        P::Prop("Style", &T::Style, &T::SetStyle, bsSolid),
    });
    return &info;
}

std::unique_ptr<TkvxCustomFill> TkvxBrushFill::Clone() const
{
    return std::make_unique<TkvxBrushFill>(*this);
}

bool TkvxBrushFill::SameAs(const TkvxCustomFill *other) const
{
    // A fill of another kind casts to null, so fills of differing kinds never compare equal.
    auto o = kvxCast<TkvxBrushFill>(other);
    return o && o->m_backColor == m_backColor && o->m_foreColor == m_foreColor && o->m_style == m_style;
}

const TkvxClassInfo *TkvxGradientFill::StaticClassInfo()
{
    using T = TkvxGradientFill;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxGradientFill"), TkvxCustomFill::StaticClassInfo(), {
        P::Prop("StartColor", &T::StartColor, &T::SetStartColor, clWhite).OfType(kvxTypeColor()),
        P::Prop("EndColor", &T::EndColor, &T::SetEndColor, clBlack).OfType(kvxTypeColor()),
        P::Prop("GradientStyle", &T::GradientStyle, &T::SetGradientStyle),
    });
    return &info;
}

TColor TkvxGradientFill::GetColor() const
{
    const TColor s = kvxColorToRGB(m_startColor);
    const TColor e = kvxColorToRGB(m_endColor);
    // Halfway is taken per channel as start plus 127/255 of the difference; white to black gives
    // 255 + (-127) = 128 in each channel.
    auto mid = [](int a, int b) { return a + kvxMulDiv(127, b - a, 255); };
    return kvxRGB(mid(kvxRed(s), kvxRed(e)), mid(kvxGreen(s), kvxGreen(e)), mid(kvxBlue(s), kvxBlue(e)));
}

std::unique_ptr<TkvxCustomFill> TkvxGradientFill::Clone() const
{
    return std::make_unique<TkvxGradientFill>(*this);
}

bool TkvxGradientFill::SameAs(const TkvxCustomFill *other) const
{
    auto o = kvxCast<TkvxGradientFill>(other);
    return o && o->m_startColor == m_startColor && o->m_endColor == m_endColor
           && o->m_gradientStyle == m_gradientStyle;
}

const TkvxClassInfo *TkvxGlassFill::StaticClassInfo()
{
    using T = TkvxGlassFill;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxGlassFill"), TkvxCustomFill::StaticClassInfo(), {
        P::Prop("Color", &T::Color, &T::SetColor, clWhite).OfType(kvxTypeColor()),
        P::Prop("Blend", &T::Blend, &T::SetBlend),
        P::Prop("Hatch", &T::Hatch, &T::SetHatch, false),
        P::Prop("Orientation", &T::Orientation, &T::SetOrientation, foHorizontal),
    });
    return &info;
}

TColor TkvxGlassFill::BlendColor() const
{
    const TColor c = kvxColorToRGB(m_color);
    // Each channel moves toward 255 by Blend times its distance from white, capped at 255; channel
    // 128 with Blend 0.5 gives 128 + nearbyint(63.5) = 192, Blend 0 keeps the colour and Blend 1
    // gives white.
    auto blend = [this](int v) { return qMin(255, v + int(std::nearbyint((255 - v) * m_blend))); };
    return kvxRGB(blend(kvxRed(c)), blend(kvxGreen(c)), blend(kvxBlue(c)));
}

std::unique_ptr<TkvxCustomFill> TkvxGlassFill::Clone() const
{
    return std::make_unique<TkvxGlassFill>(*this);
}

bool TkvxGlassFill::SameAs(const TkvxCustomFill *other) const
{
    auto o = kvxCast<TkvxGlassFill>(other);
    return o && o->m_color == m_color && o->m_blend == m_blend && o->m_hatch == m_hatch && o->m_orient == m_orient;
}

std::unique_ptr<TkvxCustomFill> kvxCreateFill(TkvxFillType type)
{
    // ftBrush and any value outside the enum both end in a brush fill.
    switch (type) {
    case ftGradient:
        return std::make_unique<TkvxGradientFill>();
    case ftGlass:
        return std::make_unique<TkvxGlassFill>();
    case ftBrush:
        break;
    }
    return std::make_unique<TkvxBrushFill>();
}

TkvxFillType kvxGetFillType(const TkvxCustomFill *fill)
{
    if (kvxCast<TkvxGradientFill>(fill))
        return ftGradient;
    if (kvxCast<TkvxGlassFill>(fill))
        return ftGlass;
    return ftBrush;
}

bool TkvxFillHolder::SetFillType(TkvxFillType type)
{
    // The same kind keeps the current object and its values. Otherwise the old fill is destroyed,
    // so a pointer taken earlier from Fill() no longer refers to the held fill.
    if (type == m_fill->FillType())
        return false;
    m_fill = kvxCreateFill(type);
    return true;
}

bool TkvxFillHolder::SetFill(const TkvxCustomFill *fill)
{
    if (!fill)
        return false;
    // The kind is switched first so that CopyFrom copies between fills of the same class; the
    // result reports a kind change, not whether any values changed.
    const bool switched = SetFillType(kvxGetFillType(fill));
    m_fill->CopyFrom(fill);
    return switched;
}

TColor TkvxFillHolder::Color(bool gradientCounts, bool glassCounts) const
{
    // A brush fill answers its background whatever its style; the glass case answers the plain
    // Color, not the blended one.
    if (auto b = kvxCast<TkvxBrushFill>(m_fill.get()))
        return b->BackColor();
    if (auto g = kvxCast<TkvxGradientFill>(m_fill.get()))
        return gradientCounts ? g->GetColor() : clNone;
    if (auto g = kvxCast<TkvxGlassFill>(m_fill.get()))
        return glassCounts ? g->GetColor() : clNone;
    return clNone;
}

void TkvxFillHolder::SetColor(TColor color)
{
    // Only a brush fill takes the colour; gradient and glass fills ignore it.
    if (auto b = kvxCast<TkvxBrushFill>(m_fill.get()))
        b->SetBackColor(color);
}

void TkvxCustomFill::Draw(QPainter *canvas, int x, int y, int x1, int y1, double scaleX, double scaleY) const
{
    // Without a rendering layer nothing is drawn.
    if (TkvxRendering *r = kvxRendering())
        r->DrawFill(*this, canvas, x, y, x1, y1, scaleX, scaleY);
}
