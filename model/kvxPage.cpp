/*
 * Describes a page's persistent properties on top of TkvxComponent's, with Font written only when
 * IsFontStored allows and Visible defaulting to true.
 */
#include "model/kvxPage.h"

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
