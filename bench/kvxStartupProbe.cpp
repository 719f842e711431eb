// A program that starts, shows one window and ends at its first paint, for
// bench_startup: "bare" a plain main window with the designer's menu bar,
// "designer" the designer with an empty report in the same window,
// "open FILE" the designer on that template; "shell" the editor's main
// window with its menu but no designer, "program" the editor as it starts
// (every start-up registration, the designer inside the main window).

#include "app/Main.h"
#include "app/kvxStartup.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxDesignerCommands.h"
#include "designer/widgets/form/kvxDesignerForm.h"
#include "drawing/objects/kvxPaint.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "resources/kvxRes.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>

namespace {

// The benchmark stops its clock at the line written here; the process ends
// there too, so that a profile of the whole process is the timed start.
class QuitAtFirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    bool m_done = false;
};

void addCommandMenus(QMainWindow &window, TkvxDesignerCommands &commands)
{
    for (auto category : {TkvxCommandCategory::File, TkvxCommandCategory::Edit, TkvxCommandCategory::Report,
                          TkvxCommandCategory::Toolbars, TkvxCommandCategory::View, TkvxCommandCategory::Help}) {
        QMenu *menu = window.menuBar()->addMenu(QStringLiteral("菜单"));
        menu->addActions(commands.Actions(category));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QuitAtFirstPaint quit;
    if (mode == QLatin1String("program") || mode == QLatin1String("shell")) {
        if (mode == QLatin1String("program"))
            kvxRunStartupRegistrations();
        else
            kvxLoadBuiltinStrings();
        TfrmMain window;
        window.resize(1000, 760);
        window.show();
        // The designer's surface when it is there, else the window itself.
        QWidget *painted = window.Designer() ? static_cast<QWidget *>(window.Designer()->Workspace()->viewport())
                                             : &window;
        painted->installEventFilter(&quit);
        return app.exec();
    }
    kvxLoadBuiltinStrings();
    if (mode == QLatin1String("bare")) {
        QMainWindow window;
        TkvxDesignerCommands commands(&window);
        addCommandMenus(window, commands);
        window.resize(1000, 760);
        window.installEventFilter(&quit);
        window.show();
        return app.exec();
    }
    kvxRegisterReportClasses();
    kvxInstallDrawing();
    TkvxReport report;
    if (mode == QLatin1String("open") && (argc < 3 || !report.LoadFromFile(QString::fromLocal8Bit(argv[2])))) {
        std::fprintf(stderr, "the template did not load\n");
        return 1;
    }
    TkvxDesignerForm form(&report);
    report.SetDesigner(&form);
    addCommandMenus(form, *form.Commands());
    form.resize(1000, 760);
    form.Workspace()->viewport()->installEventFilter(&quit);
    form.FormShow();
    form.show();
    const int result = app.exec();
    report.SetDesigner(nullptr);
    return result;
}
