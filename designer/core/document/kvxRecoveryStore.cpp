/*
 * Keeps crash-recovery copies of templates in one folder, one set of files per store. Each store
 * has a random id, and its files share that id as a base name with the suffixes ".kv3" (the
 * report), ".info" (an INI file with the template path and time written) and ".lock". Write
 * creates the folder, takes the lock once and then atomically replaces the report before the info
 * file. Orphans scans other stores' files whose lock can be taken, discards those older than their
 * saved template and returns the rest. Read and Discard then act on those entries.
 */
#include "designer/core/document/kvxRecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace {

const QString kTemplateSuffix = QStringLiteral(".kv3");
const QString kInfoSuffix = QStringLiteral(".info");
const QString kLockSuffix = QStringLiteral(".lock");

// Assumes the name ends with ".kv3", since only the report's own length is chopped; Orphans passes
// only files matched by "*.kv3".
QString sibling(const QString &recoveryFile, const QString &suffix)
{
    QString base = recoveryFile;
    base.chop(kTemplateSuffix.size());
    return base + suffix;
}

} // namespace

TkvxRecoveryStore::TkvxRecoveryStore(const QString &folder)
    : m_folder(folder), m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

TkvxRecoveryStore::~TkvxRecoveryStore() = default;

QString TkvxRecoveryStore::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

QString TkvxRecoveryStore::path(const QString &suffix) const
{
    return QDir(m_folder).filePath(m_id + suffix);
}

bool TkvxRecoveryStore::Write(const QString &templateFile, const QByteArray &report)
{
    // Made on every write, so a folder deleted while running is made again.
    if (!QDir().mkpath(m_folder))
        return false;
    // The lock is taken on the first write and held until Remove, marking these files as in use.
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(path(kLockSuffix));
        // Never stale while this process lives.
        m_lock->setStaleLockTime(0);
        // Without the lock nothing is written, so a file exists only while its lock is held.
        if (!m_lock->tryLock(0)) {
            m_lock.reset();
            return false;
        }
    }
    // QSaveFile writes beside the target and renames on commit, so a failed write leaves the
    // previous report in place.
    QSaveFile file(path(kTemplateSuffix));
    if (!file.open(QIODevice::WriteOnly) || file.write(report) != report.size() || !file.commit())
        return false;
    {
        // Scoped so the settings file is written and closed before success is reported.
        QSettings info(path(kInfoSuffix), QSettings::IniFormat);
        info.setValue(QStringLiteral("Template"), templateFile);
        info.setValue(QStringLiteral("Written"), QDateTime::currentDateTimeUtc());
        info.sync();
        // The report was already replaced at this point, yet the call answers false and m_written
        // keeps its old value.
        if (info.status() != QSettings::NoError)
            return false;
    }
    m_written = true;
    return true;
}

void TkvxRecoveryStore::Remove()
{
    // Only this store's report and info are removed here; the lock file goes when the lock is
    // released below.
    QFile::remove(path(kTemplateSuffix));
    QFile::remove(path(kInfoSuffix));
    m_written = false;
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

QList<TkvxRecoveryStore::Entry> TkvxRecoveryStore::Orphans() const
{
    QList<Entry> entries;
    const QDir dir(m_folder);
    for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("*") + kTemplateSuffix}, QDir::Files)) {
        // The store's own report is never an orphan.
        if (file.absoluteFilePath() == QFileInfo(path(kTemplateSuffix)).absoluteFilePath())
            continue;
        // A lock that can be taken belongs to a designer that is gone.
        QLockFile lock(sibling(file.absoluteFilePath(), kLockSuffix));
        // A lock still held by a running designer means that work is not orphaned.
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        Entry entry;
        entry.Path = file.absoluteFilePath();
        const QSettings info(sibling(entry.Path, kInfoSuffix), QSettings::IniFormat);
        entry.TemplateFile = info.value(QStringLiteral("Template")).toString();
        entry.Written = info.value(QStringLiteral("Written")).toDateTime();
        // An info file missing or without a time falls back to the report's modification time.
        if (!entry.Written.isValid())
            entry.Written = file.lastModified();
        // Saved after the crash, or by hand since: the template is newer.
        const QFileInfo saved(entry.TemplateFile);
        // An entry with no template path, or whose template is missing, is always kept.
        if (!entry.TemplateFile.isEmpty() && saved.exists() && saved.lastModified() >= entry.Written) {
            Discard(entry);
            continue;
        }
        entries.append(entry);
    }
    // Newest first by time written; ties keep no set order.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.Written > b.Written; });
    return entries;
}

bool TkvxRecoveryStore::Read(const Entry &entry, QByteArray *report)
{
    QFile file(entry.Path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *report = file.readAll();
    // An empty report counts as a failure even when the file could be read.
    return !report->isEmpty();
}

void TkvxRecoveryStore::Discard(const Entry &entry)
{
    QFile::remove(entry.Path);
    QFile::remove(sibling(entry.Path, kInfoSuffix));
    QFile::remove(sibling(entry.Path, kLockSuffix));
}
