#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// The designer's three message boxes: error ("mbError"), confirmation with
// Yes, No and Cancel ("mbConfirm") and information ("mbInfo"). Tests replace
// the runner so that no dialog waits for a person.
using TkvxMessageRunner = std::function<QMessageBox::StandardButton(
    QMessageBox::Icon icon, const QString &caption, const QString &text, QMessageBox::StandardButtons buttons)>;
void kvxSetMessageRunner(TkvxMessageRunner runner);

// Gives the OK, Cancel, Yes, No and Yes to all buttons of a box their texts from the table.
void kvxLocalizeMessageButtons(QMessageBox &box);

void kvxShowErrorMsg(const QString &text);
QMessageBox::StandardButton kvxShowConfirmMsg(const QString &text,
                                              QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
void kvxShowInfoMsg(const QString &text);
