#pragma once

#include "model/files/kvxTransports.h"

#include <functional>

// What a file dialog is asked to show, and what the user chose.
struct TkvxFileDialogRequest {
    bool Save = false;
    bool OverwritePrompt = false;
    QString Caption;
    QString StartFolder;
    QString FileName;         // without extension
    QString DefaultSuffix;
    QStringList Filters;      // "Report (*.kv3)"
};

// Runs the dialog; returns the chosen file, empty when cancelled. Replaceable
// so that the transport can be used without a person at the screen.
using TkvxFileDialogRunner = std::function<QString(const TkvxFileDialogRequest &request)>;
void kvxSetFileDialogRunner(TkvxFileDialogRunner runner);
// Runs the current dialog runner.
QString kvxRunFileDialog(const TkvxFileDialogRequest &request);

// Asks for the file with an open or save dialog, then reads or writes it as
// the plain file transport does.
class TkvxIOTransportFileDialog : public TkvxIOTransportFile
{
public:
    TkvxIOTransportFileDialog() = default;
    explicit TkvxIOTransportFileDialog(NoRegister r) : TkvxIOTransportFile(r) {}

    QString ClassName() const override { return QStringLiteral("TkvxIOTransportFileDialog"); }
    std::unique_ptr<TkvxCustomIOTransport> CreateNoRegisterInstance() const override;
    TkvxFilterVisibility Visibility() const override { return TkvxCustomIOTransport::Visibility(); }
    void SetVisibility(TkvxFilterVisibility value) override { TkvxCustomIOTransport::SetVisibility(value); }
    bool OpenFilter() override;

    // The dialog's list of file kinds from a "description|pattern|..." text.
    static QStringList QtFilters(const QString &filterString);
};

// Registers the dialog transport as the one the designer opens and saves with.
void kvxRegisterFileDialogTransport();
