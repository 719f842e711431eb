#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a template's password: caption 5000, label 5001, a masked field,
// buttons 1 (OK, default) and 2 (Cancel).
class TkvxPasswordForm : public QDialog
{
    Q_OBJECT
public:
    explicit TkvxPasswordForm(QWidget *parent = nullptr);
    QString Password() const;
    QLineEdit *PasswordE() const { return m_edit; }

private:
    QLineEdit *m_edit;
};

// Installs the dialog as the model's password question and the designer's
// error box as the way load errors are shown.
void kvxInstallReportDialogs();
