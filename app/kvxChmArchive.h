#pragma once

#include <QByteArray>
#include <QString>

struct chmFile;

// Read-only access to the files inside a compiled-HTML help file.
class TkvxChmArchive
{
public:
    TkvxChmArchive() = default;
    ~TkvxChmArchive();
    TkvxChmArchive(const TkvxChmArchive &) = delete;
    TkvxChmArchive &operator=(const TkvxChmArchive &) = delete;

    bool Open(const QString &fileName);
    void Close();
    bool IsOpen() const { return m_file != nullptr; }
    QString FileName() const { return m_fileName; }

    // Paths inside the archive start with "/"; a missing one is added.
    bool Exists(const QString &path) const;
    QByteArray Read(const QString &path) const;   // empty when absent or unreadable
    // The topic the file opens at: the one its system data names, else the
    // first of a few usual start pages that exists; empty when there is none.
    QString DefaultTopic() const;

private:
    chmFile *m_file = nullptr;
    QString m_fileName;
};
