// Text objects on the designer form: the memo editor, the expression
// question and the text object's entries in the page popup.
#include "designer/widgets/kvxDesignerForm.h"

#include "designer/core/kvxMemoPopupEntries.h"
#include "model/kvxMemoView.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>

QString TkvxDesignerForm::InsertExpression(const QString &expression)
{
    // The expression editor is a plain question for now.
    QInputDialog dialog(this);
    dialog.setWindowTitle(kvxResources().Get(3901));
    dialog.setTextValue(expression);
    dialog.setOkButtonText(kvxResources().Get(1));
    dialog.setCancelButtonText(kvxResources().Get(2));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

void TkvxDesignerForm::EditMemo(TkvxCustomMemoView *memo)
{
    // An object that may not be changed has nothing to edit.
    if (!memo || memo->Restrictions().Contains(rfDontModify))
        return;
    TkvxMemoEditorForm dialog(memo, m_memoFonts, this);
    dialog.InsertExpression = [this](const QString &expression) { return InsertExpression(expression); };
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString text = dialog.Text();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // An untouched text is not written back, and OK alone is no change.
    const bool textChanged = text != memo->Text();
    if (!textChanged && memo->DataField().isEmpty())
        return;
    if (textChanged)
        memo->SetText(text);
    memo->SetDataField(QString());
    HandleModify(TkvxSender::Form);
}

void TkvxDesignerForm::refreshMemoEntries()
{
    for (QAction *old : std::as_const(m_memoEntries))
        delete old;
    m_memoEntries.clear();
    const auto *first = m_selection.Count() > 0 ? kvxCast<TkvxCustomMemoView>(m_selection[0]) : nullptr;
    if (!first)
        return;
    // The object's entries go between the popup's first two separators.
    QAction *before = nullptr;
    int separators = 0;
    for (QAction *a : m_pagePopup->actions()) {
        if (a->isSeparator() && ++separators == 2) {
            before = a;
            break;
        }
    }
    for (int tag : kvxMemoPopupTags()) {
        QAction *entry = new QAction(m_pagePopup);
        if (tag == 0) {
            entry->setSeparator(true);
        } else {
            entry->setText(kvxResources().Get(QLatin1String(kvxMemoPopupCaption(tag))));
            entry->setObjectName(QLatin1String(kvxMemoPopupCaption(tag)));
            entry->setCheckable(kvxMemoPopupCheckable(tag));
            entry->setChecked(kvxMemoPopupChecked(tag, first));
            // The display format and hyperlink editors come later.
            entry->setEnabled(tag != 1 && tag != 50);
            const bool check = !kvxMemoPopupChecked(tag, first);
            connect(entry, &QAction::triggered, this, [this, tag, check] {
                if (kvxApplyMemoPopupEntry(tag, check, m_selection.List()))
                    HandleModify(TkvxSender::Form);
            });
        }
        m_pagePopup->insertAction(before, entry);
        m_memoEntries.append(entry);
    }
}
