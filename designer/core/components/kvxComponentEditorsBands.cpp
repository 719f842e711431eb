/*
 * Builds the band editors' context-menu entries and carries out the chosen ones. Each GetMenuItems
 * checks its entries from the edited band's current flags and adds them only while at most one
 * object is selected. Each Execute sends a tag to kvxSetFirst, which changes the first selected
 * object alone and answers whether its value changed. Derived editors add their own entries after
 * the band entries and pass unknown tags to the base; the band's tags 10 to 14 stay clear of the
 * derived tags 0 to 4.
 */
#include "designer/core/components/kvxComponentEditorsBands.h"

#include "designer/core/components/kvxComponentEditorHost.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"

namespace {

template <class... T>
bool isAny(const TkvxPersistent *object)
{
    // A fold over the pack: true as soon as the object casts to one of the listed kinds.
    return (... || (kvxCast<T>(object) != nullptr));
}

} // namespace

void TkvxBandEditor::AddBandEntries()
{
    const auto *band = kvxCast<TkvxBand>(Component());
    // With several objects selected no band entries are added, and neither are the derived
    // editors' own entries.
    if (!band || Selection().size() > 1)
        return;
    // A vertical band is offered at most print-child and start-new-page.
    const bool horizontal = !band->Vertical();
    if (horizontal)
        AddEntry("mvStretch", 10, band->Stretched());
    // Split is not offered on page or column headers and footers.
    if (horizontal && !isAny<TkvxPageHeader, TkvxPageFooter, TkvxColumnHeader, TkvxColumnFooter>(band))
        AddEntry("bvSplit", 11, band->AllowSplit());
    if (horizontal && !isAny<TkvxPageHeader, TkvxColumnHeader>(band))
        AddEntry("bvKeepChild", 12, band->KeepChild());
    AddEntry("bvPrintChild", 13, band->PrintChildIfInvisible());
    // Start new page is not offered on page and column headers, or on page, column, group and
    // plain footers.
    if (!isAny<TkvxPageHeader, TkvxPageFooter, TkvxFooter, TkvxGroupFooter, TkvxColumnHeader, TkvxColumnFooter>(
            band))
        AddEntry("bvStartPage", 14, band->StartNewPage());
}

void TkvxBandEditor::GetMenuItems()
{
    AddBandEntries();
}

bool TkvxBandEditor::Execute(int tag, bool checked)
{
    using B = TkvxBand;
    const QList<TkvxPersistent *> s = Selection();
    switch (tag) {
    // The selection is read once and each case answers whether the first selected band's value
    // actually changed.
    case 10: return kvxSetFirst<B>(s, &B::Stretched, &B::SetStretched, checked);
    case 11: return kvxSetFirst<B>(s, &B::AllowSplit, &B::SetAllowSplit, checked);
    case 12: return kvxSetFirst<B>(s, &B::KeepChild, &B::SetKeepChild, checked);
    case 13: return kvxSetFirst<B>(s, &B::PrintChildIfInvisible, &B::SetPrintChildIfInvisible, checked);
    case 14: return kvxSetFirst<B>(s, &B::StartNewPage, &B::SetStartNewPage, checked);
    default: return false;
    }
}

void TkvxDataBandEditor::GetMenuItems()
{
    // The band entries come first, so the data band's own entries follow them in the menu.
    Base::GetMenuItems();
    const auto *band = kvxCast<TkvxDataBand>(Component());
    if (!band || Selection().size() > 1)
        return;
    AddEntry("bvPrintIfEmpty", 0, band->PrintIfDetailEmpty());
    AddEntry("bvFooterAfterEach", 1, band->FooterAfterEach());
    // A vertical data band stops after print-if-empty and footer-after-each; the keep entries are
    // for horizontal bands only.
    if (band->Vertical())
        return;
    AddEntry("bvKeepDetail", 2, band->KeepTogether());
    AddEntry("bvKeepFooter", 3, band->KeepFooter());
    AddEntry("bvKeepHeader", 4, band->KeepHeader());
}

bool TkvxDataBandEditor::Execute(int tag, bool checked)
{
    using D = TkvxDataBand;
    const QList<TkvxPersistent *> s = Selection();
    switch (tag) {
    case 0: return kvxSetFirst<D>(s, &D::PrintIfDetailEmpty, &D::SetPrintIfDetailEmpty, checked);
    case 1: return kvxSetFirst<D>(s, &D::FooterAfterEach, &D::SetFooterAfterEach, checked);
    case 2: return kvxSetFirst<D>(s, &D::KeepTogether, &D::SetKeepTogether, checked);
    case 3: return kvxSetFirst<D>(s, &D::KeepFooter, &D::SetKeepFooter, checked);
    case 4: return kvxSetFirst<D>(s, &D::KeepHeader, &D::SetKeepHeader, checked);
    // Tags 10 to 14 go on to the band editor.
    default: return Base::Execute(tag, checked);
    }
}

void TkvxHeaderEditor::GetMenuItems()
{
    Base::GetMenuItems();
    // The if's init statement keeps the cast band inside the if.
    if (const auto *band = kvxCast<TkvxHeader>(Component()); band && Selection().size() <= 1)
        AddEntry("bvReprint", 0, band->ReprintOnNewPage());
}

bool TkvxHeaderEditor::Execute(int tag, bool checked)
{
    using H = TkvxHeader;
    if (tag == 0)
        return kvxSetFirst<H>(Selection(), &H::ReprintOnNewPage, &H::SetReprintOnNewPage, checked);
    return Base::Execute(tag, checked);
}

void TkvxPageHeaderEditor::GetMenuItems()
{
    Base::GetMenuItems();
    if (const auto *band = kvxCast<TkvxPageHeader>(Component()); band && Selection().size() <= 1)
        AddEntry("bvOnFirst", 0, band->PrintOnFirstPage());
}

bool TkvxPageHeaderEditor::Execute(int tag, bool checked)
{
    using H = TkvxPageHeader;
    if (tag == 0)
        return kvxSetFirst<H>(Selection(), &H::PrintOnFirstPage, &H::SetPrintOnFirstPage, checked);
    return Base::Execute(tag, checked);
}

bool TkvxGroupHeaderEditor::Edit()
{
    TkvxComponentEditorHost *host = Host();
    auto *band = kvxCast<TkvxGroupHeader>(Component());
    // False when the designer is no host, the component is no group header, or the dialog reports
    // no change.
    return host && band && host->EditGroupOf(band);
}

void TkvxGroupHeaderEditor::GetMenuItems()
{
    Base::GetMenuItems();
    const auto *band = kvxCast<TkvxGroupHeader>(Component());
    if (!band || Selection().size() > 1)
        return;
    // Tags 0 and 1 mean other flags here than in the data band editor; each editor decodes only
    // its own tags.
    AddEntry("bvKeepGroup", 0, band->KeepTogether());
    AddEntry("bvReprint", 1, band->ReprintOnNewPage());
    AddEntry("bvDrillDown", 2, band->DrillDown());
    AddEntry("bvResetPageNo", 3, band->ResetPageNumbers());
}

bool TkvxGroupHeaderEditor::Execute(int tag, bool checked)
{
    using G = TkvxGroupHeader;
    const QList<TkvxPersistent *> s = Selection();
    switch (tag) {
    case 0: return kvxSetFirst<G>(s, &G::KeepTogether, &G::SetKeepTogether, checked);
    case 1: return kvxSetFirst<G>(s, &G::ReprintOnNewPage, &G::SetReprintOnNewPage, checked);
    case 2: return kvxSetFirst<G>(s, &G::DrillDown, &G::SetDrillDown, checked);
    case 3: {
        // Numbering starts again on a page of its own.
        bool changed = kvxSetFirst<G>(s, &G::ResetPageNumbers, &G::SetResetPageNumbers, checked);
        // Unchecking reset page numbers leaves start new page as it is; the result is true if
        // either flag changed.
        if (checked)
            changed |= kvxSetFirst<G>(s, &G::StartNewPage, &G::SetStartNewPage, true);
        return changed;
    }
    default: return Base::Execute(tag, checked);
    }
}

void TkvxColumnHeaderEditor::GetMenuItems()
{
    // No base call: a column header offers only stretch, whose tag 10 the band editor's Execute
    // handles.
    if (const auto *band = kvxCast<TkvxColumnHeader>(Component()); band && Selection().size() <= 1)
        AddEntry("mvStretch", 10, band->Stretched());
}

void TkvxPageFooterEditor::GetMenuItems()
{
    // This editor derives straight from the component editor, so there are no band entries, and
    // unknown tags give false.
    const auto *band = kvxCast<TkvxPageFooter>(Component());
    if (!band || Selection().size() > 1)
        return;
    AddEntry("bvOnFirst", 0, band->PrintOnFirstPage());
    AddEntry("bvOnLast", 1, band->PrintOnLastPage());
}

bool TkvxPageFooterEditor::Execute(int tag, bool checked)
{
    using F = TkvxPageFooter;
    const QList<TkvxPersistent *> s = Selection();
    switch (tag) {
    case 0: return kvxSetFirst<F>(s, &F::PrintOnFirstPage, &F::SetPrintOnFirstPage, checked);
    case 1: return kvxSetFirst<F>(s, &F::PrintOnLastPage, &F::SetPrintOnLastPage, checked);
    default: return false;
    }
}
