/*
 * Tests the help viewer against a compiled help file that each test writes into a temporary
 * folder. kvxTestChm packs pages, a style sheet, a picture and a #SYSTEM entry that names
 * Start.htm as the start page. The fixture loads the built-in strings once, if hlpNotFound has no
 * text yet. SetUp routes help messages into m_messages, and TearDown restores the previous
 * handler. Tests check the topics shown, links followed and resources read from inside the file,
 * and that each failure gives exactly one message built from a string with %s replaced.
 */
#include "app/kvxHelpViewer.h"
#include "resources/kvxRes.h"
#include "res_chm_writer.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Encodes a blue picture of the given size as PNG bytes, so a test can compare the size the viewer
// decodes.
QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

class ResViewer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Get returns the key itself when a string has no text, so the built-in strings are loaded
        // only when they are not already present.
        if (kvxResources().Get(QStringLiteral("hlpNotFound")) == QLatin1String("hlpNotFound"))
            kvxLoadBuiltinStrings();
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Capturing the messages lets each test count them; the previous handler is kept for
        // TearDown.
        m_previous = kvxSetHelpMessage([this](QWidget *, const QString &text) { m_messages.append(text); });
        m_chm = m_dir.filePath(QStringLiteral("KVUser.chm"));
        const QByteArray css = "p.note { color: #ff0000; }";
        // Paths are relative to the inside of the file. Designer.htm refers to the style sheet and
        // picture by relative paths and links to a page in a subfolder. That page links back with
        // ../ and an anchor.
        const QList<QPair<QString, QByteArray>> files = {
            {QStringLiteral("/#SYSTEM"), kvxTestChmSystem("Start.htm")},
            {QStringLiteral("/Start.htm"), "<html><body><p>Start page</p></body></html>"},
            {QStringLiteral("/Designer.htm"),
             "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"styles/help.css\"></head><body>"
             "<a name=\"top\"></a><p class=\"note\">Designer help</p>"
             "<img src=\"images/logo.png\"><a href=\"sub/Page2.htm\">next</a></body></html>"},
            {QStringLiteral("/sub/Page2.htm"),
             "<html><body><p>Second page</p><a href=\"../Designer.htm#top\">back</a></body></html>"},
            {QStringLiteral("/styles/help.css"), css},
            {QStringLiteral("/images/logo.png"), Png(12, 7)},
        };
        Write(m_chm, kvxTestChm(files));
    }

    void TearDown() override { kvxSetHelpMessage(m_previous); }

    static void Write(const QString &path, const QByteArray &data)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // gtest's ASSERT in a helper returns only from the helper, but the failure still marks the
        // test as failed.
        ASSERT_EQ(file.write(data), data.size());
    }

    static QString Expected(const char *key, const QString &argument)
    {
        // The expected message is the string's text with %s replaced, e.g. hlpNotFound filled in
        // with the missing path.
        return kvxResources().Get(QLatin1String(key)).replace(QLatin1String("%s"), argument);
    }

    QTemporaryDir m_dir;
    QString m_chm;
    QStringList m_messages;
    TkvxHelpMessage m_previous;
};

}

TEST_F(ResViewer, ShowsTopicWithPictureAndStyleSheetFromTheFile)
{
    TkvxHelpViewer viewer;
    ASSERT_TRUE(viewer.ShowTopic(m_chm, QStringLiteral("Designer.htm")));
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(viewer.CurrentTopic(), QStringLiteral("Designer.htm"));
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("Designer help")));

    // The relative path resolves inside the help file, so the decoded picture must be the 12 by 7
    // PNG written in SetUp.
    const QVariant logo = viewer.Browser()->loadResource(QTextDocument::ImageResource,
                                                         QUrl(QStringLiteral("images/logo.png")));
    EXPECT_EQ(logo.value<QImage>().size(), QSize(12, 7));
    // The style sheet's colour appears in the document's HTML only if the linked CSS was read from
    // the file.
    EXPECT_TRUE(viewer.Browser()->document()->toHtml().contains(QStringLiteral("#ff0000"))) << viewer.Browser()->document()->toHtml().toStdString();
}

TEST_F(ResViewer, EmptyTopicOpensTheFilesStartPage)
{
    TkvxHelpViewer viewer;
    // An empty topic opens the start page named in #SYSTEM.
    ASSERT_TRUE(viewer.ShowTopic(m_chm, QString()));
    EXPECT_EQ(viewer.CurrentTopic(), QStringLiteral("Start.htm"));
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QStringLiteral("Start page")));
}

TEST_F(ResViewer, FollowsLinksInsideTheFile)
{
    TkvxHelpViewer viewer;
    ASSERT_TRUE(viewer.ShowTopic(m_chm, QStringLiteral("Designer.htm")));
    struct Row { const char *link; const char *topic; const char *text; };
    // Links may be relative, climb with ../ and carry an anchor, use the ms-its:file::/path form,
    // or start at the root. The anchor is dropped from the reported topic. Each row starts from
    // the page the previous row left open.
    const Row rows[] = {
        {"sub/Page2.htm", "sub/Page2.htm", "Second page"},
        {"../Designer.htm#top", "Designer.htm", "Designer help"},
        {"ms-its:KVUser.chm::/sub/Page2.htm", "sub/Page2.htm", "Second page"},
        {"/Start.htm", "Start.htm", "Start page"},
    };
    for (const Row &row : rows) {
        viewer.FollowLink(QUrl(QLatin1String(row.link)));
        EXPECT_EQ(viewer.CurrentTopic(), QLatin1String(row.topic)) << row.link;
        EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QLatin1String(row.text))) << row.link;
    }
    EXPECT_TRUE(m_messages.isEmpty());

    // An unknown topic keeps the current page, Start.htm from the last row, and gives one
    // hlpNoTopic message.
    viewer.FollowLink(QUrl(QStringLiteral("missing.htm")));
    EXPECT_EQ(viewer.CurrentTopic(), QStringLiteral("Start.htm"));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], Expected("hlpNoTopic", QStringLiteral("missing.htm")));
}

TEST_F(ResViewer, FailuresAreReportedNotHidden)
{
    const QString junk = m_dir.filePath(QStringLiteral("junk/KVUser.chm"));
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("junk")));
    // 3000 bytes of 'j', which is no help file.
    Write(junk, QByteArray(3000, 'j'));
    const QString itsfOnly = m_dir.filePath(QStringLiteral("cut.chm"));
    QFile source(m_chm);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // A good file cut after its first 0x70 bytes.
    Write(itsfOnly, source.read(0x70));
    const QString missing = m_dir.filePath(QStringLiteral("none/KVUser.chm"));

    struct Row { const char *name; QString file; QString topic; QString message; };
    // Each failure returns false with one message: a missing file or a folder gives hlpNotFound,
    // unreadable content gives hlpBadFile, and an absent topic gives hlpNoTopic.
    const Row rows[] = {
        {"missing file", missing, QStringLiteral("Designer.htm"), Expected("hlpNotFound", missing)},
        {"folder", m_dir.path(), QString(), Expected("hlpNotFound", m_dir.path())},
        {"junk file", junk, QStringLiteral("Designer.htm"), Expected("hlpBadFile", junk)},
        {"cut file", itsfOnly, QString(), Expected("hlpBadFile", itsfOnly)},
        {"missing topic", m_chm, QStringLiteral("Nowhere.htm"), Expected("hlpNoTopic", QStringLiteral("Nowhere.htm"))},
    };
    for (const Row &row : rows) {
        m_messages.clear();
        // A fresh viewer per row, with m_messages cleared beforehand, so each row counts only its
        // own message.
        TkvxHelpViewer viewer;
        EXPECT_FALSE(viewer.ShowTopic(row.file, row.topic)) << row.name;
        ASSERT_EQ(m_messages.size(), 1) << row.name;
        EXPECT_EQ(m_messages[0], row.message) << row.name;
    }
}

TEST_F(ResViewer, StartPageMissingIsReported)
{
    const QString file = m_dir.filePath(QStringLiteral("nostart.chm"));
    // With no #SYSTEM entry there is no start page. An empty topic therefore fails with hlpNoTopic
    // and an empty argument, while a named topic still opens.
    Write(file, kvxTestChm({{QStringLiteral("/other.htm"), "<p>x</p>"}}));
    TkvxHelpViewer viewer;
    EXPECT_FALSE(viewer.ShowTopic(file, QString()));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], Expected("hlpNoTopic", QString()));
    EXPECT_TRUE(viewer.ShowTopic(file, QStringLiteral("other.htm")));
}

TEST_F(ResViewer, InstalledViewerServesResourcesHelp)
{
    // Once the viewer is installed, kvxResources().Help looks for KVUser.chm beside the program.
    // None is there, so it reports hlpNotFound with that path.
    kvxInstallHelpViewer();
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("KVUser.chm"));
    ASSERT_FALSE(QFile::exists(beside));
    kvxResources().Help(nullptr);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_EQ(m_messages[0], Expected("hlpNotFound", beside));

    kvxShowHelp(m_chm, QStringLiteral("Designer.htm"));
    TkvxHelpViewer *shown = nullptr;
    // kvxShowHelp opens a top-level viewer; the loop picks the visible one among the application's
    // top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *v = qobject_cast<TkvxHelpViewer *>(w); v && v->isVisible())
            shown = v;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->CurrentTopic(), QStringLiteral("Designer.htm"));
    EXPECT_EQ(shown->windowTitle(), kvxResources().Get(QStringLiteral("hlpCaption")));
    shown->close();
    // The check below needs the closed viewer to be deleted. Sending deferred deletes lets a
    // deleteLater issued on close take effect now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TkvxHelpViewer *>(w), nullptr);
}
