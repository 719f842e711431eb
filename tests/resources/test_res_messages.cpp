#include "resources/kvxRes.h"
#include "format/kvxMessages.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The file errors raised below the string tables come out in Chinese once the
// tables are linked in, with the values in their places.
TEST(ResMessages, FileErrorsAreTranslatedWithTheirValues)
{
    kvxResources().Clear();
    kvxLoadBuiltinStrings();
    EXPECT_EQ(kvxMessage("xrCantOpenFile", "Cannot open file \"%1\". %2", {QStringLiteral("收银.kv3"), QStringLiteral("x")}),
              QStringLiteral("无法打开文件 “收银.kv3”。x"));
    EXPECT_EQ(kvxMessage("xrInvalidFormat", "Invalid file format"), QStringLiteral("文件格式无效"));
    // A key the tables do not know keeps its English text.
    EXPECT_EQ(kvxMessage("xrNoSuchKey", "Lost %1", {QStringLiteral("1")}), QStringLiteral("Lost 1"));
}

// Every message key the program raises has Chinese text taking as many values
// as the English text beside it: a missing key would show English.
TEST(ResMessages, EveryRaisedMessageKeyHasChineseTextForItsValues)
{
    kvxResources().Clear();
    kvxLoadBuiltinStrings();
    static const QRegularExpression call(QStringLiteral(R"re(kvxMessage\("(\w+)",\s*"((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    static const QRegularExpression englishPlace(QStringLiteral("%\\d"));
    int found = 0;
    for (const char *layer : {"format", "model", "drawing", "engine", "designer", "app"}) {
        QDirIterator it(QStringLiteral(KVX_SOURCE_ROOT_DIR "/") + QLatin1String(layer), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            for (auto match = call.globalMatch(source); match.hasNext();) {
                const auto m = match.next();
                const QString key = m.captured(1);
                const QString text = kvxResources().Get(key);
                ++found;
                EXPECT_NE(text, key) << key.toStdString() << " in " << file.fileName().toStdString();
                EXPECT_TRUE(text.contains(chinese)) << key.toStdString();
                EXPECT_EQ(text.count(QStringLiteral("%s")), m.captured(2).count(englishPlace)) << key.toStdString();
            }
        }
    }
    EXPECT_GT(found, 10);   // the scan itself found the calls
}

} // namespace
