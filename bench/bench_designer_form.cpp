// The designer form on a template of 1,000 text objects: the refresh of
// commands, toolbars and status after Select All, read as a ratio to a full
// repaint of the page in the same run. Start-up and opening are measured as
// whole processes in bench_startup.

#include "designer/core/kvxDesignerWorkspace.h"
#include "designer/core/kvxPropRegistrations.h"
#include "designer/widgets/kvxInspector.h"
#include "designer/widgets/kvxDesignSurface.h"
#include "designer/widgets/kvxDesignerForm.h"
#include "model/kvxReport.h"

#include <QApplication>
#include <QDockWidget>
#include <benchmark/benchmark.h>

#include "kvxBenchSurfacePage.h"

namespace {

// One designer open on the 1,000 objects for the two figures below.
struct OpenForm {
    OpenForm()
    {
        report.LoadFromFile(kvxbench::thousandObjectsFile());
        form = std::make_unique<TkvxDesignerForm>(&report);
        report.SetDesigner(form.get());
        form->resize(1000, 760);
        form->FormShow();
        form->show();
        QApplication::processEvents();
        // All text objects of the page, as Select All leaves them.
        TkvxSelectedObjectsList &selection = form->SelectedObjects();
        selection.Clear();
        for (TkvxComponent *c : form->Page()->AllObjects())
            if (c->Parent() != form->Page())
                selection.Add(c);
    }
    TkvxReport report;
    std::unique_ptr<TkvxDesignerForm> form;
};

OpenForm &openForm()
{
    static OpenForm *f = new OpenForm;
    return *f;
}

// The baseline: the whole page painted again.
void BM_FormFullRepaint(benchmark::State &state)
{
    OpenForm &f = openForm();
    for (auto _ : state) {
        f.form->Workspace()->viewport()->repaint();
    }
    state.counters["selected"] = f.form->SelectedObjects().Count();
}
BENCHMARK(BM_FormFullRepaint)->Unit(benchmark::kMicrosecond);

// Commands, toolbars and status after a selection of 1,000 objects.
void BM_SelectAllRefresh(benchmark::State &state)
{
    OpenForm &f = openForm();
    for (auto _ : state)
        f.form->RefreshCommandStates();
    state.counters["selected"] = f.form->SelectedObjects().Count();
}
BENCHMARK(BM_SelectAllRefresh)->Unit(benchmark::kMicrosecond);

// The inspector after a selection of 1,000 objects: the object combo, the
// rows they share, and one paint of them.
void BM_InspectorSelectAll(benchmark::State &state)
{
    kvxRegisterPropertyEditors();
    kvxRegisterHiddenProperties();
    OpenForm &f = openForm();
    f.form->InspectorDock()->show();
    QApplication::processEvents();
    for (auto _ : state) {
        f.form->UpdateInspector();
        f.form->Inspector()->RowsViewport()->repaint();
    }
    state.counters["rows"] = f.form->Inspector()->VisibleRowCount();
}
BENCHMARK(BM_InspectorSelectAll)->Unit(benchmark::kMicrosecond);

} // namespace
