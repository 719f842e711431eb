/*
 * Registers the frame enums and the property tables of a frame and its four side lines, and
 * implements their setters, copying and drawing. Setting the color, style or width on a frame
 * overwrites that value on all four lines. A line writes a property only when it differs from the
 * value on its owning frame, so lines that just follow the frame add nothing to the saved output.
 * Copying goes through the property tables via kvxCopyProps, and drawing is handed to the
 * rendering layer.
 */
#include "model/look/kvxFrame.h"

#include "model/tree/kvxRendering.h"

// The names are listed in the same order as the enum declares its values in kvxFrame.h.
KVX_DEFINE_ENUM(TkvxFrameStyle, "fsSolid,fsDash,fsDot,fsDashDot,fsDashDotDot,fsDouble,fsAltDot,fsSquare")
KVX_DEFINE_ENUM(TkvxFrameType, "ftLeft,ftRight,ftTop,ftBottom")
KVX_DEFINE_SET(TkvxFrameTypes, TkvxFrameType)

const TkvxClassInfo *TkvxFrameLine::StaticClassInfo()
{
    using T = TkvxFrameLine;
    using P = TkvxProps<T>;
    // Each line property is written only when its IsXStored check says it differs from the owning
    // frame.
    static const TkvxClassInfo info(QStringLiteral("TkvxFrameLine"), TkvxPersistent::StaticClassInfo(), {
        P::Prop("Color", &T::Color, &T::SetColor).OfType(kvxTypeColor()).StoredIf(kvxStored(&T::IsColorStored)),
        P::Prop("Style", &T::Style, &T::SetStyle).StoredIf(kvxStored(&T::IsStyleStored)),
        P::Prop("Width", &T::Width, &T::SetWidth).StoredIf(kvxStored(&T::IsWidthStored)),
    });
    return &info;
}

// A line without an owning frame always stores its color; otherwise only a side changed on its own
// is stored.
bool TkvxFrameLine::IsColorStored() const
{
    return !m_frame || m_color != m_frame->Color();
}

bool TkvxFrameLine::IsStyleStored() const
{
    return !m_frame || m_style != m_frame->Style();
}

bool TkvxFrameLine::IsWidthStored() const
{
    return !m_frame || m_width != m_frame->Width();
}

// Compares only the three values, not which frame owns the line.
bool TkvxFrameLine::SameAs(const TkvxFrameLine &o) const
{
    return m_color == o.m_color && m_style == o.m_style && m_width == o.m_width;
}

const TkvxClassInfo *TkvxFrame::StaticClassInfo()
{
    using T = TkvxFrame;
    using P = TkvxProps<T>;
    // ShadowWidth and Width have no default here; their stored checks skip the values 4 and 1
    // instead. The side lines come after Color, Style and Width, so when props are applied in list
    // order, a per-side value set after them is not overwritten by those setters.
    static const TkvxClassInfo info(QStringLiteral("TkvxFrame"), TkvxPersistent::StaticClassInfo(), {
        P::Prop("Color", &T::Color, &T::SetColor, 0).OfType(kvxTypeColor()),
        P::Prop("DropShadow", &T::DropShadow, &T::SetDropShadow, false),
        P::Prop("ShadowColor", &T::ShadowColor, &T::SetShadowColor, 0).OfType(kvxTypeColor()),
        P::Prop("ShadowWidth", &T::ShadowWidth, &T::SetShadowWidth).StoredIf(kvxStored(&T::IsShadowWidthStored)),
        P::Prop("Style", &T::Style, &T::SetStyle, fsSolid),
        P::Prop("Typ", &T::Typ, &T::SetTyp),
        P::Prop("Width", &T::Width, &T::SetWidth).StoredIf(kvxStored(&T::IsWidthStored)),
        P::Sub("LeftLine", &T::LeftLine),
        P::Sub("TopLine", &T::TopLine),
        P::Sub("RightLine", &T::RightLine),
        P::Sub("BottomLine", &T::BottomLine),
    });
    return &info;
}

// Each line gets this frame as its owner, so its stored checks compare against this frame's
// values.
TkvxFrame::TkvxFrame()
    : m_leftLine(std::make_unique<TkvxFrameLine>(this)), m_topLine(std::make_unique<TkvxFrameLine>(this)),
      m_rightLine(std::make_unique<TkvxFrameLine>(this)), m_bottomLine(std::make_unique<TkvxFrameLine>(this))
{
}

// Delegates first so the four lines exist and point to this frame before the properties are copied
// into them.
TkvxFrame::TkvxFrame(const TkvxFrame &other) : TkvxFrame()
{
    *this = other;
}

// Copies through the property table into the existing lines, so each line keeps this frame as its
// owner.
TkvxFrame &TkvxFrame::operator=(const TkvxFrame &s)
{
    kvxCopyProps(this, &s);
    return *this;
}

// Overwrites any color set on a single side.
void TkvxFrame::SetColor(TColor value)
{
    m_color = value;
    for (TkvxFrameLine *l : {m_leftLine.get(), m_topLine.get(), m_rightLine.get(), m_bottomLine.get()})
        l->SetColor(value);
}

void TkvxFrame::SetStyle(TkvxFrameStyle value)
{
    m_style = value;
    for (TkvxFrameLine *l : {m_leftLine.get(), m_topLine.get(), m_rightLine.get(), m_bottomLine.get()})
        l->SetStyle(value);
}

void TkvxFrame::SetWidth(double value)
{
    m_width = value;
    for (TkvxFrameLine *l : {m_leftLine.get(), m_topLine.get(), m_rightLine.get(), m_bottomLine.get()})
        l->SetWidth(value);
}

// Compares every frame value and then each side line in turn.
bool TkvxFrame::SameAs(const TkvxFrame &o) const
{
    return m_color == o.m_color && m_dropShadow == o.m_dropShadow && m_shadowColor == o.m_shadowColor
           && m_shadowWidth == o.m_shadowWidth && m_style == o.m_style && m_typ == o.m_typ && m_width == o.m_width
           && m_leftLine->SameAs(*o.m_leftLine) && m_topLine->SameAs(*o.m_topLine)
           && m_rightLine->SameAs(*o.m_rightLine) && m_bottomLine->SameAs(*o.m_bottomLine);
}

// Draws nothing when no rendering layer is available.
void TkvxFrame::Draw(QPainter *canvas, int x, int y, int x1, int y1, double scaleX, double scaleY) const
{
    if (TkvxRendering *r = kvxRendering())
        r->DrawFrame(*this, canvas, x, y, x1, y1, scaleX, scaleY);
}
