// The designer form on a template of 1,000 text objects: the refresh of
// commands, toolbars and status after Select All, read as a ratio to a full
// repaint of the page in the same run. Start-up and opening are measured as
// whole processes in bench_startup.

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/properties/kvxPropRegistrations.h"
#include "designer/widgets/inspector/kvxInspector.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxDesignerForm.h"
#include "model/report/kvxReport.h"

#include <QApplication>
#include <QDockWidget>
#include <benchmark/benchmark.h>

#include "kvxBenchDesignerForm.h"

namespace {

using OpenForm = kvxbench::DesignerOnThousandObjects;

// The designer on the 1,000 objects with all of them selected, as Select All
// leaves them.
OpenForm &openForm()
{
    static OpenForm &f = [] () -> OpenForm & {
        OpenForm &form = kvxbench::designerOnThousandObjects();
        TkvxSelectedObjectsList &selection = form.form->SelectedObjects();
        selection.Clear();
        for (TkvxComponent *c : form.form->Page()->AllObjects())
            if (c->Parent() != form.form->Page())
                selection.Add(c);
        return form;
    }();
    return f;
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
