#include "app/kvxHelpViewer.h"
#include "resources/kvxRes.h"
#include "app/kvxStartup.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct TextRow {
    const char *key;
    const char *text;   // null: only that the key has a text of its own
};

// A few texts of each table, and keys that a later entry of a table
// overrides.
const TextRow startupTexts[] = {
    {"1", "确定"},
    {"2", "取消"},
    {"mbInfo", nullptr},
    {"propActive", nullptr},
    {"2422", "打开..."},
    {"4729", "模板路径:"},
    {"obDataBases", "数据库"},
    {"crFillMx", "填入交叉报表中..."},
};

class HelpMessages
{
public:
    HelpMessages()
    {
        m_previous = kvxSetHelpMessage([this](QWidget *, const QString &text) { texts.append(text); });
    }
    ~HelpMessages() { kvxSetHelpMessage(m_previous); }
    QStringList texts;

private:
    TkvxHelpMessage m_previous;
};

// One test, since the registrations run once per process and the checks
// before them need the untouched state.
TEST(Startup, RegistrationsFillTheTablesAndInstallTheHelpViewer)
{
    ASSERT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + "/KVUser.chm"));
    HelpMessages messages;
    QObject sender;

    EXPECT_EQ(kvxResources().Count(), 0);
    for (const TextRow &row : startupTexts)
        EXPECT_EQ(kvxResources().Get(row.key), row.key);
    kvxResources().Help(&sender);
    EXPECT_TRUE(messages.texts.isEmpty()) << "no viewer before the registrations";

    kvxRunStartupRegistrations();

    EXPECT_GT(kvxResources().Count(), 0);
    for (const TextRow &row : startupTexts) {
        SCOPED_TRACE(row.key);
        const QString text = kvxResources().Get(row.key);
        EXPECT_NE(text, row.key);
        if (row.text) {
            EXPECT_EQ(text, QString::fromUtf8(row.text));
        }
    }
    // The help file is not beside the test program: the installed viewer says so.
    kvxResources().Help(&sender);
    EXPECT_EQ(messages.texts.size(), 1);
}

// Qt's own texts (dialog buttons, the file dialog) follow the program into
// Chinese when Qt's translation is there; a folder without it changes nothing.
TEST(Startup, QtTranslationFromItsFolderOnly)
{
    const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
    EXPECT_FALSE(kvxInstallQtTranslation(QCoreApplication::applicationDirPath() + "/no-such-folder"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), english);
    if (!kvxInstallQtTranslation())
        GTEST_SKIP() << "Qt's Chinese translation is not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
}

}
