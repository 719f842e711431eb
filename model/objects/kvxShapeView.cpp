/*
 * Declares the shape print item's stored properties and sets its initial kind when the designer
 * creates it. The designer's flags value is taken as a shape ordinal, so the enum order here and
 * in the header must stay in step.
 */
#include "model/objects/kvxShapeView.h"

#include "resources/kvxRes.h"

// The names are listed in enum order, and the text form of each value depends on that order.
KVX_DEFINE_ENUM(TkvxShapeKind, "skRectangle,skRoundRectangle,skEllipse,skTriangle,skDiamond,skDiagonal1,skDiagonal2")

const TkvxClassInfo *TkvxShapeView::StaticClassInfo()
{
    using T = TkvxShapeView;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxShapeView"), TkvxView::StaticClassInfo(), {
        P::Prop("Color", &T::Color, &T::SetColor).OfType(kvxTypeColor()).NotStored(),
        P::Prop("Cursor", &T::Cursor, &T::SetCursor, 0).OfType(kvxTypeCursor()),
        P::Prop("Curve", &T::Curve, &T::SetCurve, 0),
        P::Prop("FillType", &T::FillType, &T::SetFillType, ftBrush),
        P::Sub("Fill", &T::Fill, &T::SetFill),
        P::Sub("Frame", &T::Frame),
        P::Prop("Shape", &T::Shape, &T::SetShape, skRectangle),
        P::Prop("TagStr", &T::TagStr, &T::SetTagStr),
        P::Prop("URL", &T::URL, &T::SetURL).NotStored().Hidden(),
    }, 0, kvxCreator<TkvxShapeView>());
    return &info;
}

TkvxShapeView::TkvxShapeView(TkvxComponent *owner) : TkvxView(owner)
{
    // TkvxView turns this style on; shapes turn it off again.
    m_componentStyle.Exclude(csDefaultDiff);
}

void TkvxShapeView::DesignCreate(quint16 flags)
{
    // The base setup runs first, then the flags choose the kind.
    TkvxView::DesignCreate(flags);
    // A number that names no kind leaves the rectangle.
    if (flags <= skDiagonal2)
        m_shape = TkvxShapeKind(flags);
}

QString TkvxShapeView::GetDescription() const
{
    return kvxResources().Get(QStringLiteral("obShape"));
}
