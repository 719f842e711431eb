#include "designer/core/components/kvxComponentEditorsViews.h"

#include "designer/core/components/kvxMemoPopupEntries.h"
#include "model/objects/kvxView.h"

void TkvxViewEditor::GetMenuItems()
{
    // The text object's table knows the four entries of every view.
    for (int tag : {51, 52, 53, 54})
        AddEntry(kvxMemoPopupCaption(tag), tag, kvxMemoPopupChecked(tag, Component()));
}

bool TkvxViewEditor::Execute(int tag, bool checked)
{
    if (tag < 51 || tag > 54)
        return false;
    return kvxApplyMemoPopupEntry(tag, checked, Selection());
}
