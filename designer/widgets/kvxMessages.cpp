/*
 * Routes error, confirmation and information boxes through one replaceable runner, with captions
 * taken from resources. By default the runner shows a modal message box over the active window and
 * returns the pressed button.
 */
#include "designer/widgets/kvxMessages.h"

#include "resources/kvxRes.h"

#include <QApplication>

namespace {
QMessageBox::StandardButton runBox(QMessageBox::Icon icon, const QString &caption, const QString &text,
                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    return QMessageBox::StandardButton(box.exec());
}

TkvxMessageRunner &runner()
{
    // A function-local static, so the runner is set on first use and shared by every call.
    static TkvxMessageRunner r = runBox;
    return r;
}
}

void kvxSetMessageRunner(TkvxMessageRunner r)
{
    // An empty runner restores the default message box.
    runner() = r ? std::move(r) : TkvxMessageRunner(runBox);
}

void kvxShowErrorMsg(const QString &text)
{
    runner()(QMessageBox::Critical, kvxResources().Get(QStringLiteral("mbError")), text, QMessageBox::Ok);
}

QMessageBox::StandardButton kvxShowConfirmMsg(const QString &text, QMessageBox::StandardButtons buttons)
{
    return runner()(QMessageBox::Question, kvxResources().Get(QStringLiteral("mbConfirm")), text, buttons);
}

void kvxShowInfoMsg(const QString &text)
{
    runner()(QMessageBox::Information, kvxResources().Get(QStringLiteral("mbInfo")), text, QMessageBox::Ok);
}
