/*
 * Opens the picture dialog on double click, offers the picture's four flags before the view
 * entries, and applies a chosen flag to the selection through kvxChangeSelected.
 */
#include "designer/core/components/kvxComponentEditorsPicture.h"

#include "designer/core/components/kvxComponentEditorHost.h"
#include "model/objects/kvxPictureView.h"

bool TkvxPictureEditor::Edit()
{
    TkvxComponentEditorHost *host = Host();
    auto *picture = kvxCast<TkvxPictureView>(Component());
    return host && picture && host->EditPictureOf(picture);
}

void TkvxPictureEditor::GetMenuItems()
{
    const auto *p = kvxCast<TkvxPictureView>(Component());
    if (!p)
        return;
    AddEntry("pvAutoSize", 0, p->AutoSize());
    AddEntry("mvStretch", 1, p->Stretched());
    AddEntry("pvCenter", 2, p->Center());
    AddEntry("pvAspect", 3, p->KeepAspectRatio());
    AddSeparator();
    // The separator comes before the view editor's entries, which follow the picture's four.
    Base::GetMenuItems();
}

bool TkvxPictureEditor::Execute(int tag, bool checked)
{
    using P = TkvxPictureView;
    // The helper wraps the three plain flags: each goes through kvxChangeSelected with the same
    // checked value.
    auto set = [this, checked](bool (P::*get)() const, void (P::*put)(bool)) {
        // The inner lambda captures the accessor pointers and checked by value.
        return kvxChangeSelected<P>(Selection(), [=](P *p) { return kvxAssign(p, get, put, checked); });
    };
    switch (tag) {
    case 0:
        // Auto size would give the picture its image's size: not for a
        // picture whose size is locked.
        return kvxChangeSelected<P>(Selection(), [checked](P *p) {
            // The size lock is tested for each picture passed in, so a locked picture stays
            // unchanged while others may change.
            return !p->Restrictions().Contains(rfDontSize) && kvxAssign(p, &P::AutoSize, &P::SetAutoSize, checked);
        });
    case 1: return set(&P::Stretched, &P::SetStretched);
    case 2: return set(&P::Center, &P::SetCenter);
    case 3: return set(&P::KeepAspectRatio, &P::SetKeepAspectRatio);
    default: return Base::Execute(tag, checked);
    }
}
