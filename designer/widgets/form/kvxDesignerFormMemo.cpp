// Text objects on the designer form: the memo editor and the expression
// question.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "model/objects/kvxMemoView.h"
#include "resources/kvxRes.h"

#include <QInputDialog>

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
    TkvxGesture gesture(m_document.get());
    if (memoDialog(memo, true))
        m_document->Touch(memo);
}

bool TkvxDesignerForm::memoDialog(TkvxCustomMemoView *memo, bool clearDataField)
{
    // An object that may not be changed has nothing to edit.
    if (!memo || memo->Restrictions().Contains(rfDontModify))
        return false;
    TkvxMemoEditorForm dialog(memo, m_memoFonts, this);
    dialog.InsertExpression = [this](const QString &expression) { return InsertExpression(expression); };
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QString text = dialog.Text();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // An untouched text is not written back, and OK alone is no change.
    const bool textChanged = text != memo->Text();
    const bool fieldChanged = clearDataField && !memo->DataField().isEmpty();
    if (textChanged)
        memo->SetText(text);
    if (fieldChanged)
        memo->SetDataField(QString());
    return textChanged || fieldChanged;
}
