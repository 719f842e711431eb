/*
 * A gtest fixture that drives the real designer form over one TkvxReport. SetUp runs the
 * once-per-process preparation, clears the stored settings and installs a message runner. That
 * runner records each message text in questions and answers with answer. open() optionally loads a
 * file, then builds, sizes and shows the form and waits until it is exposed. After that, the
 * helpers turn page coordinates into viewport points and send mouse and key input. open() must run
 * before ws(), vp(), at(), click() or selectedCount(), since they all go through form. TearDown
 * destroys the form before removing the runner.
 */
#pragma once

#include "surface_test_setup.h"

// The designer form as a user drives it: QTest keys and mouse on the real
// widgets, message boxes answered by the test, the report checked afterwards.

#include "designer/core/document/kvxDesignerSettings.h"
#include "designer/core/components/kvxObjectRegistry.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxDesignerCommands.h"
#include "designer/widgets/form/kvxDesignerForm.h"
#include "designer/widgets/form/kvxColorButton.h"
#include "designer/widgets/form/kvxColorPalette.h"
#include "designer/widgets/form/kvxDesignerStatusBar.h"
#include "designer/widgets/form/kvxDesignerToolbars.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "drawing/objects/kvxPaint.h"
#include "model/objects/kvxBands.h"
#include "model/values/kvxColors.h"
#include "model/report/kvxDataPage.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "resources/kvxImageIndex.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>


// The static local's initializer runs only on the first call in the process, so fonts, drawing,
// strings and object tools are registered once, however many tests run. The void cast only
// silences the unused-variable warning.
inline void prepare()
{
    static const bool done = [] {
        kvxPrepareSurfaceTests();
        kvxRegisterObjectTools();
        return true;
    }();
    (void)done;
}


class DesignerForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        prepare();
        // Each test starts from empty settings: what one designer stores
        // when it closes is not the next test's start. (The store lies in
        // the test program's own folder.)
        report.GetIniFile()->clear();
        // Icon, title and buttons are ignored. Every message is logged and gets the fixture's
        // answer, which starts as Cancel unless a test changes it. The lambda captures this, so it
        // must not outlive the fixture.
        kvxSetMessageRunner([this](QMessageBox::Icon, const QString &, const QString &text,
                                   QMessageBox::StandardButtons) {
            questions.append(text);
            return answer;
        });
    }
    void TearDown() override
    {
        // The form goes first, so any message raised while it closes still reaches this fixture's
        // runner and questions list.
        form.reset();
        kvxSetMessageRunner(nullptr);
    }

    void open(const QString &file = QString())
    {
        // ASSERT_TRUE in a void helper returns only from open(), so on a failed load form stays
        // empty and the caller continues.
        if (!file.isEmpty())
            ASSERT_TRUE(report.LoadFromFile(file));
        form = std::make_unique<TkvxDesignerForm>(&report);
        // No editor dialog waits for a person after an insertion; tests of
        // the editors open them themselves.
        form->SetEditAfterInsert(false);
        // The report gets its designer only after the form exists, so it holds a pointer to a live
        // form.
        report.SetDesigner(form.get());
        form->resize(1000, 760);
        form->FormShow();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents();
    }

    TkvxDesignerWorkspace &ws() { return form->Workspace()->Workspace(); }
    QWidget *vp() { return form->Workspace()->viewport(); }
    // Scales page units by the current zoom, rounds, and offsets by the surface origin; at zoom 2,
    // (50, 20) becomes origin + (100, 40).
    QPoint at(double x, double y)
    {
        const double s = form->Workspace()->Scale();
        return form->Workspace()->SurfaceOrigin() + QPoint(kvxRoundToInt(x * s), kvxRoundToInt(y * s));
    }
    void click(const QPoint &p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // A buttonless move goes first, so the viewport's hover state belongs to the click point
        // before the press arrives.
        QMouseEvent move(QEvent::MouseMove, p, vp()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, m);
        QApplication::sendEvent(vp(), &move);
        QTest::mouseClick(vp(), Qt::LeftButton, m, p);
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Keys go to whichever widget has focus, or to the form when none has.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key(k), m);
    }
    int selectedCount() const { return form->SelectedObjects().Count(); }
    // Walks every object of the report, not one page, keeping only those kvxCast accepts as text
    // objects.
    QList<TkvxMemoView *> memos()
    {
        QList<TkvxMemoView *> result;
        for (TkvxComponent *c : report.AllObjects())
            if (auto *m = kvxCast<TkvxMemoView>(c))
                result.append(m);
        return result;
    }

    TkvxReport report;
    std::unique_ptr<TkvxDesignerForm> form;
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
};

