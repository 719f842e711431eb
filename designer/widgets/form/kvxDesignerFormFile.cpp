// The designer form's file commands: Open, Save, Save As, the recent files,
// the caption, and the save question that guards every replacement.
#include "designer/widgets/form/kvxDesignerForm.h"
#include "designer/widgets/inspector/kvxInspector.h"

#include "designer/core/document/kvxCommaText.h"

#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/dialogs/kvxIOTransportFileDialog.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "designer/widgets/dialogs/kvxPreviewForm.h"
#include "engine/kvxPreparedReport.h"
#include "model/report/kvxPage.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportOptions.h"
#include "model/files/kvxStreamBytes.h"
#include "model/values/kvxStrings.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QSettings>

namespace {

constexpr int kMaxRecentFiles = 8;

// Days since 30 December 1899, local time: how templates store dates.
double templateNow()
{
    const QDateTime origin(QDate(1899, 12, 30), QTime(0, 0));
    return double(origin.msecsTo(QDateTime::currentDateTime())) / 86400000.0;
}

// Loads are reported in message boxes while the designer opens files.
class SilentModeScope
{
public:
    explicit SilentModeScope(TkvxReport *report)
        : m_options(report->EngineOptions()), m_saved(m_options->NewSilentMode)
    {
        m_options->NewSilentMode = simMessageBoxes;
    }
    ~SilentModeScope() { m_options->NewSilentMode = m_saved; }

private:
    TkvxEngineOptions *m_options;
    TkvxSilentMode m_saved;
};

} // namespace

void TkvxDesignerForm::connectFileCommands()
{
    connect(Command(QStringLiteral("OpenCmd")), &QAction::triggered, this, [this] { OpenReport(); });
    connect(Command(QStringLiteral("SaveCmd")), &QAction::triggered, this, [this] {
        if (CheckOp(drDontSaveReport))
            SaveFile(false);
    });
    connect(Command(QStringLiteral("SaveAsCmd")), &QAction::triggered, this, [this] {
        if (CheckOp(drDontSaveReport))
            SaveFile(true);
    });
    connect(Command(QStringLiteral("PreviewCmd")), &QAction::triggered, this, [this] { PreviewReport(); });
}

QMessageBox::StandardButton TkvxDesignerForm::ConfirmSaveChanges()
{
    const QString text = kvxResources().Get(QStringLiteral("dsSaveChangesTo")) + QLatin1Char(' ')
                         + ReportFileTitle() + QLatin1Char('?');
    return kvxShowConfirmMsg(text);
}

bool TkvxDesignerForm::saveGuard()
{
    if (!Modified())
        return true;
    switch (ConfirmSaveChanges()) {
    case QMessageBox::Yes:
        // A save that failed or was cancelled keeps the changes: the
        // replacement does not go on and lose them.
        return SaveFile(false);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TkvxDesignerForm::RefreshCaption()
{
    const QString title = QStringLiteral("Kavrel - ") + ReportFileTitle();
    setWindowTitle(title);
    if (m_parentForm) {
        if (m_hostTitle.isNull())
            m_hostTitle = m_parentForm->windowTitle();
        // The host keeps its own caption until a template has a file.
        const bool named = m_report && !m_report->FileName().isEmpty();
        m_parentForm->setWindowTitle(named ? m_hostTitle + QStringLiteral(" - ") + ReportFileTitle() : m_hostTitle);
    }
}

void TkvxDesignerForm::RememberRecentFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    m_recentFiles.removeAll(fileName);
    m_recentFiles.append(fileName);
    while (m_recentFiles.size() > kMaxRecentFiles)
        m_recentFiles.removeFirst();
}

// What outlives the designer in the report's settings store: the recent
// list and the inspector's column positions. The other settings of the
// designer are not stored yet.
namespace {
const QString kRecentFilesKey = QStringLiteral("Form5.TkvxDesignerForm/RecentFiles");
}

void TkvxDesignerForm::RestoreState()
{
    if (!m_report)
        return;
    const std::unique_ptr<QSettings> ini = m_report->GetIniFile();
    m_recentFiles.clear();
    for (const QString &name : kvxFromCommaText(ini->value(kRecentFilesKey).toString()))
        RememberRecentFile(name);
    if (m_inspector)
        m_inspector->RestoreState(*ini);
    else
        m_inspectorStatePending = true;
}

void TkvxDesignerForm::StoreState()
{
    if (!m_report)
        return;
    const std::unique_ptr<QSettings> ini = m_report->GetIniFile();
    ini->setValue(kRecentFilesKey, kvxToCommaText(m_recentFiles));
    // An inspector never made leaves the stored columns as they were.
    if (m_inspector)
        m_inspector->SaveState(*ini);
}

void TkvxDesignerForm::putReportBack(const QByteArray &bytes, const QString &fileName)
{
    kvxReloadFromBytes(m_report, bytes);
    m_report->SetFileName(fileName);
}

void TkvxDesignerForm::PreviewReport()
{
    if (!m_report || !CheckOp(drDontPreviewReport))
        return;
    // The preview shows what is being typed, as Save writes it.
    endPendingEdits();
    // The run works on its own copy of the template, so the report being
    // designed, its views and its undo history stay as they are.
    const TkvxPreparedReport prepared(*m_report);
    kvxRunPreview(prepared, this);
}

void TkvxDesignerForm::OpenReport()
{
    if (!m_report || !CheckOp(drDontLoadReport))
        return;
    // An edit under way counts for the save question.
    endPendingEdits();
    if (!saveGuard())
        return;
    TkvxIOTransportFileDialog dialog{TkvxCustomIOTransport::NoRegister{}};
    dialog.CreatedFrom = fvDesigner;
    dialog.Report = m_report;
    dialog.FilterAccess = faRead;
    dialog.DefaultExt = TemplateExt();
    dialog.FileName = QFileInfo(m_report->FileName()).fileName();
    dialog.FilterString = kvxResources().Get(2471);
    if (TkvxDesigner *settings = kvxDesignerComp())
        dialog.DefaultPath = settings->OpenDir();
    // Without a folder of its own the dialog starts where the template is.
    if (dialog.DefaultPath.isEmpty() && !m_report->FileName().isEmpty())
        dialog.DefaultPath = QFileInfo(m_report->FileName()).absolutePath();
    // Asked before anything is let go of: a cancelled dialog leaves the
    // designer as it was.
    if (!dialog.OpenFilter())
        return;
    LoadFile(dialog.FileName);
}

bool TkvxDesignerForm::LoadFile(const QString &fileName)
{
    if (!m_report || fileName.isEmpty())
        return false;
    Lock();
    // A file that does not load leaves the template that was open as it was:
    // its objects, its file name (so a later Save never writes over the
    // broken file), the page shown and the undo history.
    const int pageIndex = int(m_report->Objects().indexOf(Page()));
    const QString previousName = m_report->FileName();
    const QByteArray previous = kvxSaveToBytes(m_report);
    bool loaded = false;
    {
        SilentModeScope silent(m_report);
        const TkvxFileResult result = m_report->RunFileOperation([&] { loaded = m_report->LoadFromFile(fileName); });
        if (result.NeedsShowing())
            kvxShowErrorMsg(result.Message);
        if (!loaded || !result.Done) {
            // Unless the loader has told its own, the designer says which file.
            if (result.Message.isEmpty())
                kvxShowErrorMsg(kvxResources().Get(QStringLiteral("dsCantLoad")) + QStringLiteral(": ") + fileName);
            putReportBack(previous, previousName);
            // The pictures came back as new objects; the numbers the undo
            // history uses stay valid, these get numbers of their own.
            m_document->CachePictures();
            loaded = false;
        }
    }
    if (!loaded) {
        ReloadPages(pageIndex);
        RefreshCaption();
        return false;
    }
    ReloadReport();
    return true;
}

bool TkvxDesignerForm::SaveFile(bool saveAs)
{
    if (!m_report)
        return false;
    if (m_inspector)
        m_inspector->CommitPending();
    // Scripts are stored without trailing blanks on their lines.
    if (TkvxStrings *script = m_report->ScriptText()) {
        QStringList lines = script->Lines();
        for (QString &line : lines) {
            while (line.endsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char('\t')))
                line.chop(1);
        }
        script->SetLines(lines);
    }
    m_report->ReportOptions()->LastChange = templateNow();

    TkvxFileResult result;
    if (!saveAs && !m_report->FileName().isEmpty()) {
        result = m_report->RunFileOperation([this] { m_report->SaveToFile(m_report->FileName()); });
    } else {
        TkvxIOTransportFileDialog dialog{TkvxCustomIOTransport::NoRegister{}};
        dialog.CreatedFrom = fvDesigner;
        dialog.OverwritePrompt = true;
        dialog.DefaultExt = TemplateExt();
        dialog.FileName = QFileInfo(ReportFileTitle()).completeBaseName();
        dialog.FilterString = kvxResources().Get(QStringLiteral("dsRepFilter"));
        if (TkvxDesigner *settings = kvxDesignerComp())
            dialog.DefaultPath = settings->SaveDir();
        result = m_report->RunFileOperation([this, &dialog] { m_report->SaveToFilter(&dialog); });
    }
    if (result.NeedsShowing())
        kvxShowErrorMsg(result.Message);
    if (!result.Done)
        return false;
    RememberRecentFile(m_report->FileName());
    RefreshCaption();
    m_document->MarkSaved();
    return true;
}
