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
#include <QTimer>

#include <algorithm>

namespace {

constexpr qint64 kRecoveryInterval = 30000;   // ms

} // namespace

void TkvxDesignerForm::SetRecoveryFolder(const QString &folder)
{
    dropRecovery();
    m_recovery = folder.isEmpty() ? nullptr : std::make_unique<TkvxRecoveryStore>(folder);
}

void TkvxDesignerForm::scheduleRecovery()
{
    if (!m_recovery)
        return;
    if (!m_recoveryTimer) {
        m_recoveryTimer = new QTimer(this);
        m_recoveryTimer->setSingleShot(true);
        connect(m_recoveryTimer, &QTimer::timeout, this, [this] { WriteRecovery(); });
    }
    if (m_recoveryTimer->isActive())
        return;
    const qint64 since = m_recoveryClock.isValid() ? m_recoveryClock.elapsed() : kRecoveryInterval;
    m_recoveryTimer->start(int(std::max<qint64>(0, kRecoveryInterval - since)));
}

bool TkvxDesignerForm::WriteRecovery()
{
    if (!m_recovery || !m_report || !m_modified)
        return false;
    m_recoveryClock.restart();
    return m_recovery->Write(m_report->FileName(), kvxSaveToBytes(m_report));
}

void TkvxDesignerForm::dropRecovery()
{
    if (m_recoveryTimer)
        m_recoveryTimer->stop();
    if (m_recovery)
        m_recovery->Remove();
}

bool TkvxDesignerForm::OfferRecovery()
{
    if (!m_recovery || !m_report)
        return false;
    for (const TkvxRecoveryStore::Entry &entry : m_recovery->Orphans()) {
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
        m_undo.ForgetSaved();
        SetModified(true);
        TkvxRecoveryStore::Discard(entry);
        return true;
    }
    return false;
}
