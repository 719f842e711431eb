/*
 * Tests the usage message the window shows from its N1/N2 menu. TfrmMain::UsageMessage joins fixed
 * paragraphs with a service line that ends in a phone text. ServicePhone reads that phone text
 * from an ini file and falls back to a default. DeploymentIniFile names the ini file beside the
 * program. The last test drives the real menu with mouse clicks while a TkvxModalAnswerer records
 * the box that opens and then closes it.
 */
#include "test_main_support.h"

#include "app/Main.h"
#include "resources/kvxRes.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The three stored instruction paragraphs that open every usage message, in this order.
const QStringList storedLines = {
    QStringLiteral("1.打开收银系统安装目录下的A4.kv3文件。"),
    QStringLiteral("2.鼠标拖拽移动打印项目进行模板编辑。"),
    QStringLiteral("3.保存。"),
};

TEST(UsageMessage, FourParagraphsOneEmptyLineApart)
{
    const QString phone = QStringLiteral("0571-1234-5678");
    const QString text = TfrmMain::UsageMessage(phone);
    // Paragraphs are separated by CRLF CRLF, so four pieces means exactly three separators.
    const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_EQ(paragraphs.mid(0, 3), storedLines);
    EXPECT_TRUE(paragraphs[3].startsWith(QStringLiteral("* ")));
    EXPECT_TRUE(paragraphs[3].contains(QStringLiteral("客服")));
    EXPECT_TRUE(paragraphs[3].contains(QStringLiteral("定制")));
    EXPECT_TRUE(paragraphs[3].endsWith(phone));
    // No line breaks but the three separators.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 6);
    EXPECT_EQ(text.count(QLatin1Char('\r')), 6);
    // No paragraph may be empty, or start or end with whitespace.
    for (const QString &p : paragraphs)
        EXPECT_FALSE(p.isEmpty() || p.front().isSpace() || p.back().isSpace()) << p.toStdString();
}

struct PhoneRow {
    const char *name;
    const char *ini;     // null: no file
    QString expected;
};

// Each row gives the ini text (or null for no file) and the expected result. A missing, empty or
// whitespace-only Service/Phone entry gives the fallback, and surrounding spaces are trimmed. An
// unquoted value keeps its comma, and each escaped line break, whether \n or \r\n, becomes a
// single space.
const PhoneRow phoneRows[] = {
    {"no file", nullptr, "400-000-0000"},
    {"no entry", "[Other]\nPhone=1\n", "400-000-0000"},
    {"empty entry", "[Service]\nPhone=\n", "400-000-0000"},
    {"blank entry", "[Service]\nPhone=\"   \"\n", "400-000-0000"},
    {"number", "[Service]\nPhone=0571-1234-5678\n", "0571-1234-5678"},
    {"padded", "[Service]\nPhone=\"  0571-1234-5678  \"\n", "0571-1234-5678"},
    {"with commas", "[Service]\nPhone=0571-1234-5678, 8001\n", "0571-1234-5678, 8001"},
    {"line breaks", "[Service]\nPhone=\"0571\\n1234\\r\\n5678\"\n", "0571 1234 5678"},
    {"Chinese", "[Service]\nPhone=\"电话 0571-1234-5678\"\n", QStringLiteral("电话 0571-1234-5678")},
};

TEST(UsageMessage, ServicePhoneFromTheDeploymentFile)
{
    for (const PhoneRow &row : phoneRows) {
        SCOPED_TRACE(row.name);
        // A new temporary folder per row, so no row reads the file written by the previous row.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString ini = dir.filePath("kvxdesigner.ini");
        if (row.ini) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(row.ini);
        }
        const QString phone = TfrmMain::ServicePhone(ini);
        EXPECT_EQ(phone, row.expected) << phone.toStdString();
        // Whatever the phone text holds, the message still splits into four paragraphs, so line
        // breaks from the value cannot reach the message.
        EXPECT_EQ(TfrmMain::UsageMessage(phone).split(QStringLiteral("\r\n\r\n")).size(), 4);
    }
}

TEST(UsageMessage, DeploymentFileBesideTheProgram)
{
    EXPECT_EQ(TfrmMain::DeploymentIniFile(), QCoreApplication::applicationDirPath() + "/kvxdesigner.ini");
}

// Opens a menu of the bar and chooses an item in it with the mouse.
void chooseFromMenuBar(TfrmMain &w, const QString &header, const QString &item)
{
    QAction *headerAction = w.MenuItem(header);
    QMenu *menu = w.SubMenu(header);
    ASSERT_TRUE(headerAction && menu);
    // Clicks the centre of the header on the bar to open its menu, then waits until the menu is
    // exposed. Only then does it click the item's centre, which needs the menu's geometry to be in
    // place.
    QTest::mouseClick(w.mnuMain, Qt::LeftButton, {}, w.mnuMain->actionGeometry(headerAction).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w.MenuItem(item)).center());
}

TEST(UsageMessage, ShownFromTheUsageMenu)
{
    // The program must be prepared before TfrmMain is constructed.
    kvxPrepareProgram();
    TfrmMain w;
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    QString okText;
    // The inspector copies everything the test checks while the box is still open. The answerer
    // clicks Ok afterwards.
    TkvxModalAnswerer answerer([&](QMessageBox *box) {
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        buttonCount = int(box->buttons().size());
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            okText = ok->text();
    });
    // Answered must be 1 afterwards: exactly one message box was seen and closed by the answerer.
    chooseFromMenuBar(w, "N1", "N2");

    ASSERT_EQ(answerer.Answered(), 1);
    EXPECT_EQ(caption, kvxResources().Get("mbInfo"));
    // Get returns the key itself when no text exists, so a caption different from "mbInfo" shows
    // the tables were loaded.
    EXPECT_NE(caption, "mbInfo") << "the string tables are loaded";
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(buttonCount, 1);
    EXPECT_EQ(okText, QStringLiteral("确定"));
    // The expected text is built from whatever phone text the default ini file gives on this
    // machine.
    EXPECT_EQ(text, TfrmMain::UsageMessage(TfrmMain::ServicePhone()));
    EXPECT_TRUE(text.startsWith(storedLines.join("\r\n\r\n") + "\r\n\r\n* "));
    EXPECT_TRUE(w.isVisible()) << "the window stays open";
}

}
