// Crash recovery end to end: a designer process is killed with SIGKILL after
// an edit; the next designer offers the work back.

#include "designer_form_fixture.h"
#include "tests/common/test_home.h"

#include "designer/core/document/kvxRecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>

namespace {

// The designer that crashes: opens the template, nudges the shop name one
// pixel, waits for its recovery file and says so; then waits to be killed.
int runCrashingDesigner(const QString &folder, const QString &file)
{
    prepare();
    TkvxReport report;
    if (!report.LoadFromFile(file))
        return 2;
    TkvxDesignerForm form(&report);
    report.SetDesigner(&form);
    form.SetRecoveryFolder(folder);
    form.resize(1000, 760);
    form.FormShow();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 3;
    TkvxComponent *shopName = report.FindObject(QStringLiteral("ShopName"));
    if (!shopName)
        return 4;
    form.Workspace()->setFocus();
    QWidget *viewport = form.Workspace()->viewport();
    const double s = form.Workspace()->Scale();
    const QPoint at = form.Workspace()->SurfaceOrigin() +
                      QPoint(kvxRoundToInt((shopName->AbsLeft() + 30) * s), kvxRoundToInt((shopName->AbsTop() + 5) * s));
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::keyClick(viewport, Qt::Key_Right, Qt::ControlModifier);
    if (!form.Modified())
        return 5;
    const bool written = QTest::qWaitFor([&] { return !QDir(folder).entryList({QStringLiteral("*.kv3")}).isEmpty(); });
    if (!written)
        return 6;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

class Recovery : public DesignerForm
{
};

TEST_F(Recovery, WorkOfAKilledDesignerIsOfferedBackAsAModifiedTemplate)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    const QString file = dir.filePath(QStringLiteral("小票.kv3"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"), file));
    double left = 0;
    {
        TkvxReport original;
        ASSERT_TRUE(original.LoadFromFile(file));
        left = original.FindObject(QStringLiteral("ShopName"))->Left();
    }

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--crashing-designer"), folder, file});
    QByteArray output;
    while (!output.contains("ready") && child.waitForReadyRead(60000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("ready")) << child.readAllStandardError().toStdString();
    child.kill(); // SIGKILL: no close, no clean-up
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    answer = QMessageBox::Yes;
    open();
    form->SetRecoveryFolder(folder);
    ASSERT_TRUE(form->OfferRecovery());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(QStringLiteral("小票.kv3")));
    EXPECT_EQ(report.FileName(), file);
    EXPECT_DOUBLE_EQ(report.FindObject(QStringLiteral("ShopName"))->Left(), left + 1);
    EXPECT_TRUE(form->Modified()) << "closing asks to save the restored work";
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.kv3")}).isEmpty()) << "taken back, the file goes";

    // Offered once only; a clean close leaves nothing behind.
    EXPECT_FALSE(form->OfferRecovery());
    ASSERT_TRUE(form->WriteRecovery());
    EXPECT_FALSE(QDir(folder).entryList({QStringLiteral("*.kv3")}).isEmpty());
    answer = QMessageBox::No;
    ASSERT_TRUE(form->close());
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.kv3")}).isEmpty());
}

TEST_F(Recovery, NoDiscardsTheWorkAndKeepsWhatIsOpen)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    open(QStringLiteral(KVX_EXAMPLES_DIR "/a4.kv3"));
    {
        // Work left by another designer that has gone (its lock is released with it).
        TkvxReport other;
        ASSERT_TRUE(other.LoadFromFile(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3")));
        TkvxDesignerForm gone(&other);
        other.SetDesigner(&gone);
        gone.SetRecoveryFolder(folder);
        gone.FormShow();
        TkvxComponent *shopName = other.FindObject(QStringLiteral("ShopName"));
        shopName->SetLeft(shopName->Left() + 1);
        gone.SetModified(true);
        ASSERT_TRUE(gone.WriteRecovery());
        other.SetDesigner(nullptr);
    }
    const QByteArray before = saved(report);
    answer = QMessageBox::No;
    form->SetRecoveryFolder(folder);
    EXPECT_FALSE(form->OfferRecovery());
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(saved(report), before);
    EXPECT_FALSE(form->Modified());
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.kv3")}).isEmpty());
}

} // namespace

int main(int argc, char **argv)
{
    const TkvxTestHome home;
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--crashing-designer") == 0)
        return runCrashingDesigner(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
