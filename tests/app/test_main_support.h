#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QMessageBox;
class TfrmMain;

// Loads the string tables and sets the title once per process, as main() does.
void kvxPrepareProgram();

// Answers the message boxes that open while it lives by clicking their OK
// button (or closing them when they have none), after letting the test look
// at each one; tests never wait on a modal dialog.
class TkvxModalAnswerer : public QObject
{
public:
    explicit TkvxModalAnswerer(std::function<void(QMessageBox *)> inspect);
    int Answered() const { return m_answered; }

private:
    void poll();

    std::function<void(QMessageBox *)> m_inspect;
    QTimer m_timer;
    int m_answered = 0;
};
