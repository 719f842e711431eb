/*
 * Checks the main window as main() builds it: its stored geometry, font, caption and state, a
 * status bar without panels, closing by Alt+X and by the close box, and the kvxDesigner
 * component's stored settings and restrictions. The fixture prepares the program once per suite
 * and creates a new TfrmMain for each test in SetUp. Tests that need keys or real geometry call
 * showAsProgram first, which shows the window maximised and active. Holding the window in a
 * unique_ptr lets a test destroy it early, which the restrictions test does to see the designer
 * leave kvxDesignerComp.
 */
#include "test_main_support.h"

#include "app/Main.h"
#include "app/kvxStartup.h"
#include "designer/core/document/kvxDesignerSettings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class MainWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { kvxPrepareProgram(); }
    // A new window for each test, so a window closed or reset by one test never reaches the next.
    void SetUp() override { w = std::make_unique<TfrmMain>(); }

    // Shows the window the way main() does and makes it the active one, so
    // that keys reach it as they would reach the user's window.
    void showAsProgram()
    {
        w->showMaximized();
        w->activateWindow();
        // Fails the test if the window never becomes active, rather than sending keys that would
        // go elsewhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    std::unique_ptr<TfrmMain> w;
};

TEST_F(MainWindow, StoredWindowSettings)
{
    EXPECT_EQ(w->objectName(), "frmMain");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quorvane小票打印模板编辑器"));
    // The stored rectangle is kept as the geometry even though the state is maximised.
    EXPECT_EQ(w->geometry(), QRect(318, 143, 837, 678));
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->font().family(), QStringLiteral("新宋体"));
    EXPECT_EQ(w->font().pixelSize(), 14);
    EXPECT_EQ(w->backgroundRole(), QPalette::Button);
    EXPECT_TRUE(w->autoFillBackground());
    EXPECT_EQ(w->menuBar(), w->mnuMain);
    EXPECT_EQ(w->mnuMain->objectName(), "mnuMain");
}

TEST_F(MainWindow, StatusBarHasNoPanels)
{
    ASSERT_EQ(w->statusBar(), w->StatusBar1);
    EXPECT_EQ(w->StatusBar1->objectName(), "StatusBar1");
    showAsProgram();
    // Height and position are checked only after the window is shown, once layout has run. The bar
    // must be 25 high and sit flush with the window's bottom edge.
    EXPECT_EQ(w->StatusBar1->height(), 25);
    EXPECT_EQ(w->StatusBar1->geometry().bottom(), w->rect().bottom());
    EXPECT_TRUE(w->StatusBar1->currentMessage().isEmpty());
    // Only the bar's own size grip; panels would be further child widgets.
    for (QWidget *child : w->StatusBar1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(qobject_cast<QSizeGrip *>(child)) << "a panel: " << child->metaObject()->className();
}

TEST_F(MainWindow, ShownMaximisedWithItsCaption)
{
    showAsProgram();
    EXPECT_TRUE(w->isMaximized());
    // While the window is maximised, normalGeometry still returns the stored rectangle, i.e. the
    // one a restore would use.
    EXPECT_EQ(w->normalGeometry(), QRect(318, 143, 837, 678));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quorvane小票打印模板编辑器"));
    // The native window's title is checked separately from the widget's title.
    EXPECT_EQ(w->windowHandle()->title(), QStringLiteral("Quorvane小票打印模板编辑器"));
}

TEST_F(MainWindow, ApplicationTitleLeavesTheCaptionAlone)
{
    // The display name is set by kvxSetApplicationTitle and returned by kvxApplicationTitle, yet
    // the window caption keeps its stored text.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("打印模板编辑器"));
    EXPECT_EQ(kvxApplicationTitle(), QStringLiteral("打印模板编辑器"));
    // The desktop appends the display name to any caption that does not
    // already end with it.
    EXPECT_TRUE(w->windowTitle().endsWith(QGuiApplication::applicationDisplayName()));
}

struct CloseWay {
    const char *name;
    std::function<void(TfrmMain &)> close;
};

// Alt+X goes to the window as a key click. The close box is imitated by closing the native window
// handle.
const CloseWay closeWays[] = {
    {"Alt+X", [](TfrmMain &w) { QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier); }},
    {"close box", [](TfrmMain &w) { w.windowHandle()->close(); }},
};

// Counts the close requests that reach the window and whether it accepted them.
class CloseSpy : public QObject
{
public:
    int closes = 0;
    bool accepted = false;

protected:
    // Returning false lets the close event go on to the window; the spy only records it. The
    // accepted flag is read as it stands when the filter sees the event.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            ++closes;
            accepted = event->isAccepted();
        }
        return false;
    }
};

TEST_F(MainWindow, AltXClosesLikeTheCloseBox)
{
    for (const CloseWay &way : closeWays) {
        SCOPED_TRACE(way.name);
        // Recreated on each pass, since the previous pass closed the window.
        w = std::make_unique<TfrmMain>();
        showAsProgram();
        CloseSpy spy;
        w->installEventFilter(&spy);
        // Counts triggers of the Exit item, telling a close that went through ExitMI from one that
        // did not.
        QSignalSpy exits(w->MenuItem("ExitMI"), &QAction::triggered);
        way.close(*w);
        // qWait(0) processes pending events, so a close posted by the key or by the handle has
        // arrived before the checks.
        QTest::qWait(0);
        EXPECT_EQ(spy.closes, 1);
        EXPECT_TRUE(spy.accepted);
        EXPECT_FALSE(w->isVisible());
        // Both ways must end in one accepted close with the window hidden, but only Alt+X triggers
        // ExitMI.
        EXPECT_EQ(exits.count(), QString(way.name) == "Alt+X" ? 1 : 0);
        w->removeEventFilter(&spy);
    }
}

// The stored settings, as (name, value) pairs, against those of the window's kvxDesigner.
TEST_F(MainWindow, DesignerSettingsAsStored)
{
    // The designer must be a child of the window, named kvxDesigner, and be the object
    // kvxDesignerComp returns while the window lives.
    TkvxDesigner *d = w->kvxDesigner;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parent(), w.get());
    EXPECT_EQ(d->objectName(), "kvxDesigner");
    EXPECT_EQ(kvxDesignerComp(), d);

    // Each row pairs the live value with the stored one as QVariants, so a single EXPECT_EQ covers
    // ints, doubles, strings and bools. The orientation is cast to int so both sides are plain
    // ints.
    const std::pair<const char *, std::pair<QVariant, QVariant>> rows[] = {
        {"CloseQuery", {d->CloseQuery(), true}},
        {"DefaultScriptLanguage", {d->DefaultScriptLanguage(), "PascalScript"}},
        {"DefaultFont.Name", {d->DefaultFont().Name(), "Arial"}},
        {"DefaultFont.Height", {d->DefaultFont().Height(), -15}},
        {"DefaultLeftMargin", {d->DefaultLeftMargin(), 10.0}},
        {"DefaultRightMargin", {d->DefaultRightMargin(), 10.0}},
        {"DefaultTopMargin", {d->DefaultTopMargin(), 10.0}},
        {"DefaultBottomMargin", {d->DefaultBottomMargin(), 10.0}},
        {"DefaultPaperSize", {d->DefaultPaperSize(), 9}},
        {"DefaultOrientation", {int(d->DefaultOrientation()), int(poPortrait)}},
        {"Gradient", {d->Gradient(), false}},
        {"GradientEnd", {d->GradientEnd(), 11982554}},
        {"GradientStart", {d->GradientStart(), clWindow}},
        {"OpenDir", {d->OpenDir(), QString()}},
        {"SaveDir", {d->SaveDir(), QString()}},
        {"TemplatesExt", {d->TemplatesExt(), "kv4"}},
        {"TemplateDir", {d->TemplateDir(), QString()}},
        {"Standalone", {d->Standalone(), false}},
        {"RTLLanguage", {d->RTLLanguage(), false}},
        {"MemoParentFont", {d->MemoParentFont(), false}},
    };
    for (const auto &[name, values] : rows)
        EXPECT_EQ(values.first, values.second) << name << ": " << values.first.toString().toStdString();
    // None of the designer's event handlers may be set.
    EXPECT_FALSE(d->OnLoadReport || d->OnLoadRecentReport || d->OnSaveReport || d->OnShow
                 || d->OnInsertObject || d->OnGetTemplateList || d->OnShowStartupScreen);
}

TEST_F(MainWindow, DesignerRestrictionsAsStored)
{
    // expected says whether the window's designer allows the action. true means the restriction is
    // absent from Restrictions, so drDontDeletePage with false means deleting a page is forbidden.
    const std::pair<TkvxDesignerRestriction, bool> allowed[] = {
        {drDontInsertObject, true},        {drDontDeletePage, false},
        {drDontCreatePage, true},          {drDontChangePageOptions, true},
        {drDontCreateReport, false},       {drDontLoadReport, true},
        {drDontSaveReport, true},          {drDontPreviewReport, true},
        {drDontEditVariables, true},       {drDontChangeReportOptions, true},
        {drDontEditReportData, false},     {drDontShowRecentFiles, false},
        {drDontEditReportScript, false},   {drDontEditInternalDatasets, true},
    };
    for (auto [restriction, expected] : allowed) {
        EXPECT_EQ(kvxDesignerAllows(restriction), expected) << int(restriction);
        EXPECT_EQ(w->kvxDesigner->Restrictions().Contains(restriction), !expected) << int(restriction);
    }
    // Destroying the window clears kvxDesignerComp. With no designer, kvxDesignerAllows allows
    // every restriction in the list.
    w.reset();
    EXPECT_EQ(kvxDesignerComp(), nullptr);
    for (auto [restriction, expected] : allowed)
        EXPECT_TRUE(kvxDesignerAllows(restriction)) << "without the window: " << int(restriction);
}

}
