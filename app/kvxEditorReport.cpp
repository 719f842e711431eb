/*
 * Applies one fixed set of report properties: version, preview buttons and zoom, printer, script
 * language, storage flags and a constant creation and change timestamp. Any report given these
 * settings is saved the same way the editor's own report is.
 */
#include "app/kvxEditorReport.h"

#include "model/report/kvxReport.h"
#include "model/report/kvxReportOptions.h"

void kvxApplyEditorReportSettings(TkvxReport &report)
{
    report.SetVersion(QStringLiteral("6.2.11"));
    report.SetDotMatrixReport(false);
    report.SetIniFile(QStringLiteral("\\Software\\Kavrel Soft"));
    report.SetOldStyleProgress(true);
    report.PreviewOptions()->Buttons = {pbPrint, pbLoad, pbSave, pbZoom, pbPageSetup, pbTools, pbEdit};
    report.PreviewOptions()->Zoom = 1;
    report.PrintOptions()->Printer = QStringLiteral("Default");
    report.PrintOptions()->PrintOnSheet = 0;
    // 18 December 2006 22:31:16, as days since 30 December 1899.
    report.ReportOptions()->CreateDate = 39069.93838649306;
    report.ReportOptions()->LastChange = 39069.93838649306;
    report.SetScriptLanguage(QStringLiteral("PascalScript"));
    report.SetStoreInDFM(false);
}
