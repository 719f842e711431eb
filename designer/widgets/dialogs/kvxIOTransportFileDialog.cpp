/*
 * Puts a file dialog in front of the plain file transport. OpenFilter fills a
 * TkvxFileDialogRequest from the transport's properties and hands it to a replaceable runner, a
 * function-local static that defaults to a QFileDialog. An empty answer means cancel; otherwise
 * FileName and BasePath take the chosen file.
 */
#include "designer/widgets/dialogs/kvxIOTransportFileDialog.h"

#include "model/report/kvxReport.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
QString runQtDialog(const TkvxFileDialogRequest &r)
{
    QFileDialog dialog(nullptr, r.Caption, r.StartFolder);
    dialog.setAcceptMode(r.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!r.OverwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(r.DefaultSuffix);
    dialog.setNameFilters(r.Filters);
    dialog.selectFile(r.FileName);
    // Cancelling, or accepting with nothing selected, gives the empty string that callers treat as
    // cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

TkvxFileDialogRunner &runner()
{
    static TkvxFileDialogRunner r = runQtDialog;
    return r;
}
}

void kvxSetFileDialogRunner(TkvxFileDialogRunner r)
{
    // Passing an empty function restores the QFileDialog runner instead of leaving none.
    runner() = r ? std::move(r) : TkvxFileDialogRunner(runQtDialog);
}

QString kvxRunFileDialog(const TkvxFileDialogRequest &request)
{
    return runner()(request);
}

std::unique_ptr<TkvxCustomIOTransport> TkvxIOTransportFileDialog::CreateNoRegisterInstance() const
{
    return std::make_unique<TkvxIOTransportFileDialog>(NoRegister{});
}

QStringList TkvxIOTransportFileDialog::QtFilters(const QString &filterString)
{
    QStringList filters;
    const QStringList parts = filterString.split(QLatin1Char('|'));
    // Parts are taken in pairs; an odd last part is ignored. Example: "Report|*.kv3;*.kvx|All|*.*"
    // gives "Report (*.kv3 *.kvx)" and "All (*.*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i);
        const QString patterns = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already contains a parenthesis is used as it is.
        filters << (description.contains(QLatin1Char('(')) ? description : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

bool TkvxIOTransportFileDialog::OpenFilter()
{
    TkvxFileDialogRequest request;
    request.Save = FilterAccess == faWrite;
    request.OverwritePrompt = OverwritePrompt;
    request.DefaultSuffix = DefaultExt;
    // With no file name yet, the report's own name is used. Example: "C:\rep\sales.kv3" with
    // DefaultExt "pdf" becomes "sales.pdf"; slashes are turned into backslashes first so either
    // separator splits the path.
    if (FileName.isEmpty() && Report) {
        QString name = Report->FileName();
        name.replace(QLatin1Char('/'), QLatin1Char('\\'));
        name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
        if (!name.isEmpty())
            FileName = QFileInfo(name).completeBaseName() + (DefaultExt.isEmpty() ? QString() : QLatin1Char('.') + DefaultExt);
    }
    const QString normalized = QString(FileName).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo info(normalized);
    // The dialog gets the name without its extension and adds DefaultSuffix itself.
    request.FileName = info.completeBaseName();
    request.Filters = QtFilters(FilterString);
    // The folder comes from FileName when it holds a path, otherwise from DefaultPath.
    request.StartFolder = normalized.contains(QLatin1Char('/')) ? info.path() : DefaultPath;

    const QString chosen = runner()(request);
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    // BasePath is the folder of the chosen file, as an absolute path.
    BasePath = QFileInfo(chosen).absolutePath();
    return true;
}

void kvxRegisterFileDialogTransport()
{
    static TkvxIOTransportFileDialog registered;   // lives for the whole run, in the transport list
    Q_UNUSED(registered);
    // Dialog transports made from here are unregistered instances.
    kvxSetDialogTransportClass([] { return std::make_unique<TkvxIOTransportFileDialog>(TkvxCustomIOTransport::NoRegister{}); });
}
