/*
 * Maps the popup entry tags of text objects and views to captions, check states and changes.
 * kvxMemoPopupTags gives the menu order, kvxMemoPopupCaption and kvxMemoPopupChecked fill in each
 * entry, and kvxApplyMemoPopupEntry carries out a clicked entry over the selection. Tags from 51
 * up go to applyToView and lower tags go to applyToMemo. Each change is a compare-then-set step,
 * so the answer reports only real changes.
 */
#include "designer/core/components/kvxMemoPopupEntries.h"

#include "model/objects/kvxMemoView.h"

namespace {

// Sets a value through its getter and setter; answers whether it changed.
template <typename T, typename V>
bool assign(T *object, V (T::*get)() const, void (T::*set)(V), V value)
{
    // Comparing first keeps a setter that writes an equal value from counting as a change, so an
    // entry that leaves every object as it was answers false.
    if ((object->*get)() == value)
        return false;
    (object->*set)(value);
    return true;
}

bool applyToMemo(int tag, bool check, TkvxCustomMemoView *m)
{
    using M = TkvxCustomMemoView;
    switch (tag) {
    case 2:
        // Clearing text that is already empty answers false, as the assign cases do.
        if (m->Text().isEmpty())
            return false;
        m->SetText(QString());
        return true;
    case 3:
        return assign<M, bool>(m, &M::AutoWidth, &M::SetAutoWidth, check);
    case 4:
        return assign<M, bool>(m, &M::WordWrap, &M::SetWordWrap, check);
    case 5:
        return assign<M, bool>(m, &M::SuppressRepeated, &M::SetSuppressRepeated, check);
    case 6:
        return assign<M, bool>(m, &M::HideZeros, &M::SetHideZeros, check);
    case 7:
        return assign<M, bool>(m, &M::AllowExpressions, &M::SetAllowExpressions, check);
    case 8:
        return assign<M, bool>(m, &M::AllowHTMLTags, &M::SetAllowHTMLTags, check);
    case 40:
        // Tags 40 and 41 share one StretchMode. Checking 41 sets smMaxHeight, which also clears
        // 40's check. Unchecking either one sets smDontStretch, whatever mode was set.
        return assign<TkvxStretcheable, TkvxStretchMode>(m, &TkvxStretcheable::StretchMode,
                                                         &TkvxStretcheable::SetStretchMode,
                                                         check ? smActualHeight : smDontStretch);
    case 41:
        return assign<TkvxStretcheable, TkvxStretchMode>(m, &TkvxStretcheable::StretchMode,
                                                         &TkvxStretcheable::SetStretchMode,
                                                         check ? smMaxHeight : smDontStretch);
    default:
        return false;
    }
}

bool applyToView(int tag, bool check, TkvxView *v)
{
    switch (tag) {
    case 51:
        // Tags 51 and 52 share ShiftMode in the same way: checking 52 on a view in smAlways
        // switches it to smWhenOverlapped.
        return assign<TkvxView, TkvxShiftMode>(v, &TkvxView::ShiftMode, &TkvxView::SetShiftMode,
                                               check ? smAlways : smDontShift);
    case 52:
        return assign<TkvxView, TkvxShiftMode>(v, &TkvxView::ShiftMode, &TkvxView::SetShiftMode,
                                               check ? smWhenOverlapped : smDontShift);
    case 53:
        if (v->Visible() == check)
            return false;
        v->SetVisible(check);
        return true;
    case 54:
        return assign<TkvxView, bool>(v, &TkvxView::Printable, &TkvxView::SetPrintable, check);
    default:
        return false;
    }
}

} // namespace

const QList<int> &kvxMemoPopupTags()
{
    // The list is in menu order, not numeric order; the 0 tags get an empty caption from
    // kvxMemoPopupCaption.
    static const QList<int> tags{1, 50, 2, 0, 3, 4, 5, 6, 7, 8, 0, 40, 41, 51, 52, 53, 54};
    return tags;
}

const char *kvxMemoPopupCaption(int tag)
{
    switch (tag) {
    case 1: return "mvFormat";
    case 50: return "mvHyperlink";
    case 2: return "mvClear";
    case 3: return "mvAutoWidth";
    case 4: return "mvWWrap";
    case 5: return "mvSuppress";
    case 6: return "mvHideZ";
    case 7: return "mvExpr";
    case 8: return "mvHTML";
    case 40: return "mvStretch";
    case 41: return "mvStretchToMax";
    case 51: return "mvShift";
    case 52: return "mvShiftOver";
    case 53: return "mvVisible";
    case 54: return "mvPrintable";
    default: return "";
    }
}

bool kvxMemoPopupCheckable(int tag)
{
    // Format, hyperlink, clear and separators show no check mark; every other tag, known or not,
    // counts as checkable.
    return tag != 1 && tag != 50 && tag != 2 && tag != 0;
}

bool kvxMemoPopupChecked(int tag, const TkvxPersistent *object)
{
    // The view entries are read from any view; the other tags are read only from a text object. An
    // object that is not a view gets false for every tag.
    const auto *v = kvxCast<TkvxView>(object);
    if (!v)
        return false;
    switch (tag) {
    case 51: return v->ShiftMode() == smAlways;
    case 52: return v->ShiftMode() == smWhenOverlapped;
    case 53: return v->Visible();
    case 54: return v->Printable();
    default: break;
    }
    const auto *m = kvxCast<TkvxCustomMemoView>(object);
    if (!m)
        return false;
    switch (tag) {
    case 3: return m->AutoWidth();
    case 4: return m->WordWrap();
    case 5: return m->SuppressRepeated();
    case 6: return m->HideZeros();
    case 7: return m->AllowExpressions();
    case 8: return m->AllowHTMLTags();
    case 40: return m->StretchMode() == smActualHeight;
    case 41: return m->StretchMode() == smMaxHeight;
    default: return false;
    }
}

bool kvxApplyMemoPopupEntry(int tag, bool check, const QList<TkvxPersistent *> &selection)
{
    bool changed = false;
    // Objects that are not views, or that carry rfDontModify, are skipped. A view that is not a
    // text object takes only tags 51 and up. Tags 1 and 50 reach applyToMemo and change nothing
    // there.
    for (TkvxPersistent *item : selection) {
        auto *v = kvxCast<TkvxView>(item);
        if (!v || v->Restrictions().Contains(rfDontModify))
            continue;
        if (tag >= 51) {
            changed |= applyToView(tag, check, v);
        } else if (auto *m = kvxCast<TkvxCustomMemoView>(item)) {
            changed |= applyToMemo(tag, check, m);
        }
    }
    return changed;
}
