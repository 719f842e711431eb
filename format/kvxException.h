#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Base of every error the program raises with a user-visible message.
// The message is already localized where a resource key exists.
class EKvxException : public std::exception
{
public:
    explicit EKvxException(const QString &message)
        : m_message(message), m_utf8(message.toUtf8()) {}
    QString Message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
