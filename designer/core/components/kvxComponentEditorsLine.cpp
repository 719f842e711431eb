/*
 * Builds a line's context-menu entries and applies a chosen one to the selection through
 * kvxChangeSelected, leaving other tags to the view editor.
 */
#include "designer/core/components/kvxComponentEditorsLine.h"

#include "model/objects/kvxLineView.h"

void TkvxLineEditor::GetMenuItems()
{
    const auto *line = kvxCast<TkvxCustomLineView>(Component());
    if (!line)
        return;
    if (kvxCast<TkvxLineView>(Component()))
        AddEntry("lvDiagonal", 0, line->Diagonal());
    // Checked only for smMaxHeight; every other stretch mode shows unchecked.
    AddEntry("mvStretch", 1, line->StretchMode() == smMaxHeight);
    Base::GetMenuItems();
}

bool TkvxLineEditor::Execute(int tag, bool checked)
{
    using L = TkvxCustomLineView;
    using S = TkvxStretcheable;
    switch (tag) {
    case 0:
        return kvxChangeSelected<L>(Selection(),
                                    [checked](L *l) { return kvxAssign(l, &L::Diagonal, &L::SetDiagonal, checked); });
    case 1:
        return kvxChangeSelected<L>(Selection(), [checked](L *l) {
            // Unchecking sets smDontStretch whatever mode was there before; the template arguments
            // pick TkvxStretcheable's stretch-mode accessors.
            return kvxAssign<S, TkvxStretchMode>(l, &S::StretchMode, &S::SetStretchMode,
                                                 checked ? smMaxHeight : smDontStretch);
        });
    default:
        return Base::Execute(tag, checked);
    }
}
