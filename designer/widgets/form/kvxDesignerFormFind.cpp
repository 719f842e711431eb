// The designer form's Find, Replace and Find Next, and the z-order commands.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "designer/core/commands/kvxDesignCommands.h"
#include "designer/widgets/dialogs/kvxFindReplaceDialog.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/tree/kvxComponent.h"
#include "resources/kvxRes.h"

#include <QAction>

namespace {

// Maps the four-button confirmation onto a replace answer; any other result, such as closing the
// box, counts as Cancel.
TkvxReplaceAnswer askReplace(const QString &text)
{
    const QString question = kvxFormatText(kvxResources().Get(QStringLiteral("dsReplace")), {text});
    switch (kvxShowConfirmMsg(question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll)) {
    case QMessageBox::Yes:
        return TkvxReplaceAnswer::Yes;
    case QMessageBox::YesToAll:
        return TkvxReplaceAnswer::YesToAll;
    case QMessageBox::No:
        return TkvxReplaceAnswer::No;
    default:
        return TkvxReplaceAnswer::Cancel;
    }
}

} // namespace

void TkvxDesignerForm::Find(bool replace)
{
    // The script cannot be shown in this program: only pages are searched.
    if (!Page())
        return;
    // The dialog works on a copy, so a cancelled dialog leaves the stored search unchanged.
    TkvxSearchState next = m_search;
    // When AskSearch is set, it is used instead of the find dialog.
    const bool ok = AskSearch ? AskSearch(replace, next) : TkvxFindReplaceDialog::Execute(this, replace, true, next);
    if (!ok)
        return;
    next.Replace = replace;
    next.Index = 0;
    m_search = next;
    // Find Next is enabled here, once a search has been accepted.
    Command(QStringLiteral("FindNextCmd"))->setEnabled(true);
    FindNext();
}

void TkvxDesignerForm::FindNext()
{
    if (!Page())
        return;
    const TkvxSearchRun run =
        m_editing->FindNext(m_search, [this](TkvxComponent *) { return askReplace(m_search.Text); });
    if (!run.Found)
        kvxShowInfoMsg(kvxFormatText(kvxResources().Get(QStringLiteral("dsTextNotFound")), {m_search.Text}));
}

void TkvxDesignerForm::BringToFront()
{
    // The objects are reloaded only when the order actually changed.
    if (m_editing->BringToFront())
        ReloadObjects(true);
}

void TkvxDesignerForm::SendToBack()
{
    if (m_editing->SendToBack())
        ReloadObjects(true);
}
