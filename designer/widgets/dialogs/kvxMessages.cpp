/*
 * Shows the designer's error, confirmation and information messages through one replaceable
 * runner, a function-local static that defaults to a modal QMessageBox over the active window,
 * with button texts taken from the resources. kvxSetMessageRunner swaps it, and an empty function
 * restores the message box.
 */
#include "designer/widgets/dialogs/kvxMessages.h"

#include "resources/kvxRes.h"

#include <QApplication>
#include <QPushButton>

void kvxLocalizeMessageButtons(QMessageBox &box)
{
    // Qt's own button texts are English unless a translation of Qt is found.
    const struct {
        QMessageBox::StandardButton button;
        const char *key;
    } texts[] = {{QMessageBox::Ok, "1"}, {QMessageBox::Cancel, "2"}, {QMessageBox::Yes, "mbYes"}, {QMessageBox::No, "mbNo"},
                   {QMessageBox::YesToAll, "mbYesToAll"}};
    // Buttons the box does not contain are skipped.
    for (const auto &t : texts) {
        if (QAbstractButton *button = box.button(t.button))
            button->setText(kvxResources().Get(QLatin1String(t.key)));
    }
}

namespace {
QMessageBox::StandardButton runBox(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    kvxLocalizeMessageButtons(box);
    // The value from exec is the pressed standard button, cast back to its type.
    return QMessageBox::StandardButton(box.exec());
}

TkvxMessageRunner &runner()
{
    static TkvxMessageRunner r = runBox;
    return r;
}
}

void kvxSetMessageRunner(TkvxMessageRunner r)
{
    runner() = r ? std::move(r) : TkvxMessageRunner(runBox);
}

void kvxShowErrorMsg(const QString &text)
{
    // Error and information messages offer only OK and ignore the answer.
    runner()(QMessageBox::Critical, kvxResources().Get(QStringLiteral("mbError")), text, QMessageBox::Ok);
}

QMessageBox::StandardButton kvxShowConfirmMsg(const QString &text, QMessageBox::StandardButtons buttons)
{
    // The confirmation returns the runner's answer, so a replaced runner decides which button
    // counts as pressed.
    return runner()(QMessageBox::Question, kvxResources().Get(QStringLiteral("mbConfirm")), text, buttons);
}

void kvxShowInfoMsg(const QString &text)
{
    runner()(QMessageBox::Information, kvxResources().Get(QStringLiteral("mbInfo")), text, QMessageBox::Ok);
}
