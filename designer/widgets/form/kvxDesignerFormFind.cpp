// The designer form's Find, Replace and Find Next, and the z-order commands.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "designer/core/commands/kvxZOrder.h"
#include "designer/widgets/dialogs/kvxFindReplaceDialog.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/tree/kvxComponent.h"
#include "resources/kvxRes.h"

#include <QAction>

namespace {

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
    if (!m_page)
        return;
    TkvxSearchState next = m_search;
    const bool ok = AskSearch ? AskSearch(replace, next)
                              : TkvxFindReplaceDialog::Execute(this, replace, m_page != nullptr, next);
    if (!ok)
        return;
    next.Replace = replace;
    next.Index = 0;
    m_search = next;
    Command(QStringLiteral("FindNextCmd"))->setEnabled(true);
    FindNext();
}

void TkvxDesignerForm::FindNext()
{
    if (!m_page)
        return;
    const TkvxSearchRun run = kvxSearchObjects(
        Objects(), m_search,
        [this](TkvxComponent *found) {
            m_selection.Clear();
            m_selection.Add(found);
            HandleSelectionChanged(TkvxSender::Form);
        },
        [this](TkvxComponent *) { return askReplace(m_search.Text); });
    // However many texts Yes to all changed, undo takes them back at once.
    if (run.Modified)
        HandleModify(TkvxSender::Form);
    if (!run.Found)
        kvxShowInfoMsg(kvxFormatText(kvxResources().Get(QStringLiteral("dsTextNotFound")), {m_search.Text}));
}

void TkvxDesignerForm::BringToFront()
{
    if (!m_page || !kvxBringToFront(m_selection.List()))
        return;
    ReloadObjects(true);
    HandleModify(TkvxSender::Form);
}

void TkvxDesignerForm::SendToBack()
{
    if (!m_page || !kvxSendToBack(m_selection.List()))
        return;
    ReloadObjects(true);
    HandleModify(TkvxSender::Form);
}
