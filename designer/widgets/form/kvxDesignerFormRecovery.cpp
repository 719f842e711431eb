// Work kept for after a crash: the modified template is written to a
// recovery file at most every half minute, and offered back at the next
// start when the designer did not close cleanly.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "designer/core/document/kvxRecoveryStore.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/report/kvxReport.h"
#include "model/files/kvxStreamBytes.h"
#include "resources/kvxRes.h"

#include <QFileInfo>
#include <QLocale>

bool TkvxDesignerForm::OfferRecovery()
{
    TkvxRecoveryStore *store = m_document->Recovery();
    if (!store || !m_report)
        return false;
    for (const TkvxRecoveryStore::Entry &entry : store->Orphans()) {
        const QString name = entry.TemplateFile.isEmpty() ? kvxResources().Get(QStringLiteral("dsRecoveryUntitled"))
                                                          : QFileInfo(entry.TemplateFile).fileName();
        const QString when = QLocale().toString(entry.Written.toLocalTime(), QLocale::ShortFormat);
        const QString text = kvxResources().Get(QStringLiteral("dsRecoveryFound")).arg(name, when);
        QByteArray bytes;
        if (kvxShowConfirmMsg(text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes
            || !TkvxRecoveryStore::Read(entry, &bytes)) {
            TkvxRecoveryStore::Discard(entry);
            continue;
        }
        // What is open now is replaced, so it is guarded like any other replacement.
        if (!saveGuard())
            return false;
        Lock();
        putReportBack(bytes, entry.TemplateFile);
        ReloadReport();
        // Restored work is unsaved work: closing asks, Save writes it back.
        m_document->MarkRecovered();
        TkvxRecoveryStore::Discard(entry);
        return true;
    }
    return false;
}
