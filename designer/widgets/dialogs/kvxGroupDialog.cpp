/*
 * Edits a group header's condition in a modal dialog built on the stack, writing it to the band
 * through SetCondition only when the user confirms a different text.
 */
#include "designer/widgets/dialogs/kvxGroupDialog.h"

#include "model/objects/kvxBands.h"
#include "resources/kvxRes.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

bool kvxEditGroupCondition(TkvxGroupHeader *band, QWidget *parent)
{
    // A null band returns false without showing anything.
    if (!band)
        return false;
    QDialog dialog(parent);
    // The object names let the dialog and its edit be found by name with findChild.
    dialog.setObjectName(QStringLiteral("GroupDialog"));
    dialog.setWindowTitle(kvxResources().Get(QStringLiteral("GroupHeader")));
    auto *layout = new QFormLayout(&dialog);
    auto *condition = new QLineEdit(band->Condition(), &dialog);
    condition->setObjectName(QStringLiteral("ConditionE"));
    layout->addRow(kvxResources().Get(4603), condition);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(kvxResources().Get(1));
    buttons->button(QDialogButtonBox::Cancel)->setText(kvxResources().Get(2));
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Both Cancel and OK with unchanged text return false, so the caller sees true only when the
    // band really changed.
    if (dialog.exec() != QDialog::Accepted || condition->text() == band->Condition())
        return false;
    band->SetCondition(condition->text());
    return true;
}
