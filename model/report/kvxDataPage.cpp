/*
 * Registers the data page's class info on top of the page's. The inherited Tag, Visible, Left and
 * Top properties are hidden while Width and Height stay editable, and each data page starts at
 * 1000 by 1000.
 */
#include "model/report/kvxDataPage.h"

#include "resources/kvxRes.h"

const TkvxClassInfo *TkvxDataPage::StaticClassInfo()
{
    using T = TkvxDataPage;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxDataPage"), TkvxPage::StaticClassInfo(), {
        kvxAmendProp("Tag", pfHidden),
        kvxAmendProp("Visible", pfHidden),
        P::Prop("Left", &T::Left, &T::SetLeft).Hidden(),
        P::Prop("Top", &T::Top, &T::SetTop).Hidden(),
        P::Prop("Width", &T::Width, &T::SetWidth),
        P::Prop("Height", &T::Height, &T::SetHeight),
    }, 0, kvxCreator<TkvxDataPage>());
    return &info;
}

TkvxDataPage::TkvxDataPage(TkvxComponent *owner) : TkvxPage(owner)
{
    SetWidth(1000);
    SetHeight(1000);
}

QString TkvxDataPage::GetDescription() const
{
    return kvxResources().Get(QStringLiteral("obDataPage"));
}
