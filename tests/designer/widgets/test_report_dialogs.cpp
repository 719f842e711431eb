#include "designer/widgets/dialogs/kvxIOTransportFileDialog.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "designer/widgets/dialogs/kvxPasswordDialog.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/files/kvxReportIO.h"
#include "model/report/kvxReportOptions.h"
#include "resources/kvxRes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct DialogTransport : ::testing::Test {
    QTemporaryDir dir;
    QList<TkvxFileDialogRequest> requests;
    QString answer;
    void SetUp() override
    {
        kvxRegisterReportClasses();
        kvxSetFileDialogRunner([this](const TkvxFileDialogRequest &r) {
            requests << r;
            return answer;
        });
    }
    void TearDown() override { kvxSetFileDialogRunner({}); }
};

TEST_F(DialogTransport, SaveAsksForTheFileAndWritesIt)
{
    TkvxReport report;
    report.SetFileName(QStringLiteral("/somewhere/收银.kv3"));
    TkvxIOTransportFileDialog transport(TkvxCustomIOTransport::NoRegister{});
    transport.FilterString = QStringLiteral("Report (*.kv3)|*.kv3");
    transport.DefaultExt = QStringLiteral("kv3");
    transport.OverwritePrompt = true;
    answer = dir.filePath(QStringLiteral("new.kv3"));
    report.SaveToFilter(&transport);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests.at(0).Save);
    EXPECT_TRUE(requests.at(0).OverwritePrompt);
    EXPECT_EQ(requests.at(0).FileName, QStringLiteral("收银"));
    EXPECT_EQ(requests.at(0).Filters, QStringList{QStringLiteral("Report (*.kv3)")});
    EXPECT_EQ(report.FileName(), answer);
    EXPECT_TRUE(QFileInfo::exists(answer));

    TkvxReport back;
    TkvxIOTransportFileDialog open(TkvxCustomIOTransport::NoRegister{});
    EXPECT_TRUE(back.LoadFromFilter(&open));
    EXPECT_FALSE(requests.at(1).Save);
    EXPECT_EQ(back.FileName(), answer);
}

TEST_F(DialogTransport, CancelChangesNothing)
{
    TkvxReport report;
    report.SetFileName(QStringLiteral("/keep/this.kv3"));
    TkvxIOTransportFileDialog transport(TkvxCustomIOTransport::NoRegister{});
    answer.clear();
    EXPECT_FALSE(report.LoadFromFilter(&transport));
    EXPECT_EQ(report.FileName(), QStringLiteral("/keep/this.kv3"));
}

TEST(DialogTransportFilters, PairsBecomeQtFilters)
{
    EXPECT_EQ(TkvxIOTransportFileDialog::QtFilters(QStringLiteral("Report|*.kv3;*.kv4|All (*.*)|*.*")),
              (QStringList{QStringLiteral("Report (*.kv3 *.kv4)"), QStringLiteral("All (*.*)")}));
}

TEST(PasswordForm, MasksTheFieldAndAnswersWhatWasTyped)
{
    kvxInstallReportDialogs();
    QString seen;
    bool masked = false;
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<TkvxPasswordForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        masked = form->PasswordE()->echoMode() == QLineEdit::Password;
        QTest::keyClicks(form->PasswordE(), QStringLiteral("secret"));
        QTest::keyClick(form->PasswordE(), Qt::Key_Return);
    });
    ASSERT_TRUE(kvxPasswordAsker()(&seen));
    EXPECT_TRUE(masked);
    EXPECT_EQ(seen, QStringLiteral("secret"));

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(kvxPasswordAsker()(&seen));
    kvxSetPasswordAsker({});
    kvxSetErrorShower({});
}

TEST(Messages, ErrorBoxesGoThroughTheRunner)
{
    QStringList shown;
    kvxSetMessageRunner([&](QMessageBox::Icon, const QString &caption, const QString &text, QMessageBox::StandardButtons) {
        shown << caption + QLatin1Char('|') + text;
        return QMessageBox::Ok;
    });
    kvxInstallReportDialogs();
    kvxErrorShower()(QStringLiteral("x"), QStringLiteral("boom"));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.at(0).endsWith(QStringLiteral("|boom")));
    kvxSetMessageRunner({});
    kvxSetErrorShower({});
    kvxSetPasswordAsker({});
}

// The boxes the designer shows itself, with Qt's English button texts
// replaced from the table; the answer is the button the user clicked.
TEST(Messages, BoxesShowTheTableTextsOnTheirButtons)
{
    kvxLoadBuiltinStrings();
    struct Row {
        const char *name;
        std::function<QMessageBox::StandardButton()> show;
        QMessageBox::StandardButton click;
        QStringList texts;   // in the order Yes, No, OK, Cancel as far as present
        QString caption;
    };
    const Row rows[] = {
        {"confirm", [] { return kvxShowConfirmMsg(QStringLiteral("保存?")); }, QMessageBox::No,
         {QStringLiteral("是"), QStringLiteral("否"), QStringLiteral("取消")}, QStringLiteral("确认")},
        {"confirm, cancel", [] { return kvxShowConfirmMsg(QStringLiteral("保存?")); }, QMessageBox::Cancel,
         {QStringLiteral("是"), QStringLiteral("否"), QStringLiteral("取消")}, QStringLiteral("确认")},
        {"error", [] { kvxShowErrorMsg(QStringLiteral("坏了")); return QMessageBox::Ok; }, QMessageBox::Ok,
         {QStringLiteral("确定")}, QStringLiteral("错误")},
        {"info", [] { kvxShowInfoMsg(QStringLiteral("好了")); return QMessageBox::Ok; }, QMessageBox::Ok,
         {QStringLiteral("确定")}, QStringLiteral("资讯")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QStringList texts;
        QString caption;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel}) {
                if (QAbstractButton *button = box->button(b))
                    texts << button->text();
            }
            QTest::mouseClick(box->button(row.click), Qt::LeftButton);
        });
        EXPECT_EQ(row.show(), row.click);
        EXPECT_EQ(texts, row.texts);
        EXPECT_EQ(caption, row.caption);
    }
}

} // namespace
