/*
 * Tests for TkvxRecoveryStore, which keeps one recovery pair in a folder for each designer: a .kv3
 * with the content and an INI .info holding the template path and write time. Orphans offers only
 * pairs that no live store holds, newest first. It deletes pairs whose template file was saved
 * after them. Read, Discard, Remove and the failure of Write are checked around that.
 */
#include "designer/core/document/kvxRecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A recovery file as a designer that died leaves it: no lock held.
void leave(const QString &folder, const QString &id, const QString &templateFile, const QDateTime &written,
           const QByteArray &content)
{
    // Creates the folder on the first call; later calls find it already there.
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(id + QStringLiteral(".kv3")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    // The ini sidecar that Orphans reads for the template path and the write time.
    QSettings info(QDir(folder).filePath(id + QStringLiteral(".info")), QSettings::IniFormat);
    info.setValue(QStringLiteral("Template"), templateFile);
    info.setValue(QStringLiteral("Written"), written);
}

TEST(RecoveryStore, OffersOnlyWorkOfDesignersThatAreGoneNewestFirst)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    // Times are relative to now: b (10 s ago) is newer than a (60 s ago), and old (10 minutes ago)
    // predates saved.kv3.
    const QDateTime now = QDateTime::currentDateTimeUtc();

    // A template saved after its recovery file was written: nothing to offer.
    const QString saved = dir.filePath(QStringLiteral("saved.kv3"));
    leave(folder, QStringLiteral("old"), saved, now.addSecs(-600), "<old/>");
    {
        // saved.kv3 is written now, after old's recorded time, which makes "old" stale.
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<saved/>");
    }
    leave(folder, QStringLiteral("a"), dir.filePath(QStringLiteral("gone.kv3")), now.addSecs(-60), "<a/>");
    // An empty template path stands for a template that was never saved; it is still offered.
    leave(folder, QStringLiteral("b"), QString(), now.addSecs(-10), "<b/>");

    // A designer still running holds its file.
    TkvxRecoveryStore running(folder);
    ASSERT_TRUE(running.Write(dir.filePath(QStringLiteral("live.kv3")), "<live/>"));
    EXPECT_TRUE(running.HasFile());

    TkvxRecoveryStore starting(folder);
    const QList<TkvxRecoveryStore::Entry> orphans = starting.Orphans();
    // b and a remain: old was removed, and the running store's own file is excluded.
    ASSERT_EQ(orphans.size(), 2);
    EXPECT_TRUE(orphans.at(0).TemplateFile.isEmpty()) << "the newest first: a template never saved";
    EXPECT_EQ(orphans.at(1).TemplateFile, dir.filePath(QStringLiteral("gone.kv3")));
    QByteArray content;
    ASSERT_TRUE(TkvxRecoveryStore::Read(orphans.at(1), &content));
    EXPECT_EQ(content, QByteArrayLiteral("<a/>"));
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("old.kv3")))) << "stale work is removed";

    TkvxRecoveryStore::Discard(orphans.at(1));
    // Discard deletes a's files, so only b is offered now.
    EXPECT_EQ(starting.Orphans().size(), 1);

    // The running designer's own file is never anybody's orphan, and goes with a clean close.
    EXPECT_EQ(running.Orphans().size(), 1);
    running.Remove();
    EXPECT_FALSE(running.HasFile());
    // Remove deleted live.kv3, leaving only the unclaimed b.kv3.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.kv3")}, QDir::Files), QStringList{QStringLiteral("b.kv3")});
}

TEST(RecoveryStore, AFolderThatCannotBeMadeWritesNothing)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A plain file sits where a parent directory is needed, so the folder cannot be made; Write
    // returns false and no file is held.
    TkvxRecoveryStore store(blocker + QStringLiteral("/recovery"));
    EXPECT_FALSE(store.Write(QString(), "<x/>"));
    EXPECT_FALSE(store.HasFile());
}

} // namespace
