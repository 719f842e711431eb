#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QLockFile;

// Work kept for after a crash: while a template is modified the designer
// writes its latest state here, under a name of its own, and removes it on a
// clean close or a save. A running designer holds a lock beside its file, so
// another instance never takes work that is still being done.
class TkvxRecoveryStore
{
public:
    // The folder is made when first written to.
    explicit TkvxRecoveryStore(const QString &folder);
    ~TkvxRecoveryStore();
    TkvxRecoveryStore(const TkvxRecoveryStore &) = delete;
    TkvxRecoveryStore &operator=(const TkvxRecoveryStore &) = delete;

    // The user's data folder for recovery files.
    static QString DefaultFolder();

    // Replaces this designer's recovery file atomically; false when it could
    // not be written (the previous one, if any, stays).
    bool Write(const QString &templateFile, const QByteArray &report);
    // This designer's files go; nothing else.
    void Remove();
    bool HasFile() const { return m_written; }

    struct Entry {
        QString Path;           // the recovery file (a template)
        QString TemplateFile;   // empty for a template never saved
        QDateTime Written;
    };
    // Work of designers that are no longer running, newest first, that is
    // newer than its template. Entries older than their template are removed.
    QList<Entry> Orphans() const;
    // Reads an orphan's template; the entry's files are removed either way
    // once Discard is called.
    static bool Read(const Entry &entry, QByteArray *report);
    static void Discard(const Entry &entry);

private:
    QString path(const QString &suffix) const;

    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    bool m_written = false;
};
