/*
 * Registers the page class: Font is written only when IsFontStored allows it, and Visible defaults
 * to true. Pages accept report components as children and hand page drawing to the rendering
 * layer.
 */
#include "model/report/kvxPage.h"

#include "model/tree/kvxRendering.h"

const TkvxClassInfo *TkvxPage::StaticClassInfo()
{
    using T = TkvxPage;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxPage"), TkvxComponent::StaticClassInfo(), {
        P::Sub("Font", &T::Font, &T::SetFont).StoredIf(kvxStored(&T::IsFontStored)),
        P::Prop("Visible", &T::Visible, &T::SetVisible, true),
    });
    return &info;
}

TkvxPage::TkvxPage(TkvxComponent *owner) : TkvxComponent(owner)
{
    m_componentStyle.Include(csAcceptsKvxComponents);
}

void TkvxPage::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY) const
{
    // Without an installed rendering layer nothing is drawn.
    if (TkvxRendering *r = kvxRendering())
        r->DrawPage(*this, TkvxPaintPlace{canvas, scaleX, scaleY, offsetX, offsetY});
}
