/*
 * Adds Description and IndexTag to the component properties; BeforePrint saves the object's
 * position and size and AfterPrint restores them, undoing changes made in between.
 */
#include "model/kvxReportComponent.h"

const TkvxClassInfo *TkvxReportComponent::StaticClassInfo()
{
    using T = TkvxReportComponent;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxReportComponent"), TkvxComponent::StaticClassInfo(), {
        P::Prop("Description", &T::Description, &T::SetDescription),
        P::Prop("IndexTag", &T::IndexTag, &T::SetIndexTag).StoredIf(kvxStored(&T::IsIndexTagStored)),
    });
    return &info;
}

TkvxReportComponent::TkvxReportComponent(TkvxComponent *owner) : TkvxComponent(owner) {}

void TkvxReportComponent::BeforePrint()
{
    // Right and Bottom of the saved rectangle hold width and height, and AfterPrint passes them to
    // SetBounds as such.
    SetOriginalRect(TkvxRect{Left(), Top(), Width(), Height()});
}

void TkvxReportComponent::AfterPrint()
{
    const TkvxRect r = OriginalRect();
    SetBounds(r.Left, r.Top, r.Right, r.Bottom);
}

TkvxRect TkvxReportComponent::GetRealBounds() const
{
    return TkvxRect{AbsLeft(), AbsTop(), AbsLeft() + Width(), AbsTop() + Height()};
}
