/*
 * Builds the text object's menu from the shared memo popup table and passes chosen tags, with the
 * selection, to kvxApplyMemoPopupEntry; the two subclasses open their text dialogs through the
 * host.
 */
#include "designer/core/components/kvxComponentEditorsMemo.h"

#include "designer/core/components/kvxComponentEditorHost.h"
#include "designer/core/components/kvxMemoPopupEntries.h"
#include "model/objects/kvxMemoView.h"

void TkvxCustomMemoEditor::GetMenuItems()
{
    for (int tag : kvxMemoPopupTags()) {
        // Tag 0 in the table marks a separator; tags of 51 and above are left out of this menu.
        if (tag == 0)
            AddSeparator();
        else if (tag < 51)
            AddEntry(kvxMemoPopupCaption(tag), tag, kvxMemoPopupChecked(tag, Component()));
    }
    Base::GetMenuItems();
}

bool TkvxCustomMemoEditor::Execute(int tag, bool checked)
{
    // The display format and hyperlink dialogs do not exist yet.
    if (tag == 1 || tag == 50 || tag <= 0)
        return false;
    // Tags zero or below do nothing; every other tag goes with the designer's selection to the
    // popup table's handler.
    return kvxApplyMemoPopupEntry(tag, checked, Selection());
}

bool TkvxMemoEditor::Edit()
{
    TkvxComponentEditorHost *host = Host();
    auto *memo = kvxCast<TkvxCustomMemoView>(Component());
    // False when the designer is no host, the component is no custom memo, or the dialog reports
    // no change.
    return host && memo && host->EditMemoText(memo);
}

bool TkvxSysMemoEditor::Edit()
{
    TkvxComponentEditorHost *host = Host();
    auto *memo = kvxCast<TkvxSysMemoView>(Component());
    return host && memo && host->EditSysMemoText(memo);
}
