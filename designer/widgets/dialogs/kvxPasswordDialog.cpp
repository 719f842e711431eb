/*
 * Asks for a template password in a masked field and hooks this dialog and the designer's error
 * box into the report model. kvxInstallReportDialogs installs both callbacks, and the password
 * asker runs a fresh modal form each time it is called.
 */
#include "designer/widgets/dialogs/kvxPasswordDialog.h"

#include "resources/kvxRes.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/files/kvxReportIO.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TkvxPasswordForm::TkvxPasswordForm(QWidget *parent) : QDialog(parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(kvxResources().Get(5000));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(kvxResources().Get(5001), this));
    m_edit->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_edit);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(kvxResources().Get(1), QDialogButtonBox::AcceptRole);
    buttons->addButton(kvxResources().Get(2), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString TkvxPasswordForm::Password() const
{
    return m_edit->text();
}

void kvxInstallReportDialogs()
{
    // Cancel returns false and leaves *password unchanged; OK stores the text, which may be empty.
    kvxSetPasswordAsker([](QString *password) {
        TkvxPasswordForm form;
        if (form.exec() != QDialog::Accepted)
            return false;
        *password = form.Password();
        return true;
    });
    // The first string is ignored; only the message reaches the error box.
    kvxSetErrorShower([](const QString &, const QString &message) { kvxShowErrorMsg(message); });
}
