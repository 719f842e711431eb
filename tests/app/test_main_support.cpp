/*
 * Shared setup for the app tests: a once-per-process program preparation, and a timer-driven
 * answerer that closes message boxes so tests never block on them.
 */
#include "test_main_support.h"

#include "app/kvxStartup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

void kvxPrepareProgram()
{
    // The static flag makes every later call return at once, so the registrations run only once
    // per process even when several suites call this.
    static bool done = false;
    if (done)
        return;
    done = true;
    kvxRunStartupRegistrations();
    kvxSetApplicationTitle();
}

TkvxModalAnswerer::TkvxModalAnswerer(std::function<void(QMessageBox *)> inspect)
    : m_inspect(std::move(inspect))
{
    // The timer fires every 20 ms. A modal box's exec runs a nested event loop, so the timer keeps
    // firing while the box is open.
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &TkvxModalAnswerer::poll);
    m_timer.start();
}

void TkvxModalAnswerer::poll()
{
    // Only a visible modal QMessageBox is handled; for anything else the timer keeps polling.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    m_timer.stop();
    ++m_answered;
    if (m_inspect)
        m_inspect(box);
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    // When there is no Ok button, or clicking it left the box open, done(0) closes the box.
    if (box->isVisible())
        box->done(0);
    m_timer.start();
}
