/*
 * Gives report pages a settings dialog on double click, and gives subreports a jump to their page
 * plus a print-on-parent menu entry.
 */
#include "designer/core/components/kvxComponentEditorsPages.h"

#include "designer/core/components/kvxComponentEditorHost.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxSubreport.h"

bool TkvxPageEditor::Edit()
{
    TkvxComponentEditorHost *host = Host();
    auto *page = kvxCast<TkvxReportPage>(Component());
    // A subreport's page gets no settings dialog here, and a page is edited only through a host.
    return host && page && !page->SubReport() && host->EditPageSettingsOf(page);
}

bool TkvxSubreportEditor::Edit()
{
    auto *subreport = kvxCast<TkvxSubreport>(Component());
    if (TkvxComponentEditorHost *host = Host(); host && subreport && subreport->Page())
        host->ShowPage(subreport->Page());
    return false;
}

void TkvxSubreportEditor::GetMenuItems()
{
    if (const auto *subreport = kvxCast<TkvxSubreport>(Component()))
        AddEntry("srParent", 0, subreport->PrintOnParent());
}

bool TkvxSubreportEditor::Execute(int tag, bool checked)
{
    auto *subreport = kvxCast<TkvxSubreport>(Component());
    // Unlike the band entries, this acts on the edited subreport itself, not the selection, and
    // refuses one marked rfDontModify.
    if (tag != 0 || !subreport || subreport->Restrictions().Contains(rfDontModify))
        return false;
    return kvxAssign(subreport, &TkvxSubreport::PrintOnParent, &TkvxSubreport::SetPrintOnParent, checked);
}
