// The design surface widget on an A4 page of 1,000 text objects at 100 %:
// a full repaint of the viewport (the baseline), one step of dragging one
// object (the mouse move event, the move on the grid, the repaint of its old
// and new place, painted), a hover that changes the object under the pointer
// (repainted rectangles only) and a hover over the same object (the hit test
// alone). Compare each with the full repaint of the same run.

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "drawing/objects/kvxPaint.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <cmath>

#include "kvxBenchSurfacePage.h"

namespace {

using kvxbench::kObjects;

// The shared page in a surface large enough to show the whole sheet.
struct Bench {
    Bench()
    {
        const kvxbench::SurfacePage built = kvxbench::buildSurfacePage(report);
        page = built.page;
        moved = built.moved;
        other = built.other;
        surface.resize(860, 1180);
        surface.show();
        surface.SetPage(page);
        QApplication::processEvents();
    }

    QPoint centre(const TkvxComponent *o) const
    {
        const double s = surface.Scale();
        return surface.SurfaceOrigin()
               + QPoint(int(std::lround((o->AbsLeft() + o->Width() / 2) * s)),
                        int(std::lround((o->AbsTop() + o->Height() / 2) * s)));
    }
    void send(QEvent::Type type, const QPoint &p, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *vp = surface.viewport();
        QMouseEvent e(type, p, vp->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxMemoView *moved = nullptr;
    TkvxMemoView *other = nullptr;
    TkvxDesignSurface surface;
};

// Built once for all benchmarks of the run; kept beyond the application object.
Bench &bench()
{
    static Bench *b = new Bench;
    return *b;
}

// The baseline: the whole viewport painted, as after a zoom.
void BM_WidgetFullRepaint(benchmark::State &state)
{
    Bench &b = bench();
    for (auto _ : state) {
        b.surface.viewport()->update();
        QApplication::processEvents();
    }
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_WidgetFullRepaint)->Unit(benchmark::kMicrosecond);

// One drag step: each move goes two grid steps (2 mm) right or back left.
void BM_WidgetDragStep(benchmark::State &state)
{
    Bench &b = bench();
    const QPoint from = b.centre(b.moved);
    b.send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    b.send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    QApplication::processEvents();
    const double left = b.moved->Left();
    const QPoint step(int(std::lround(2 * kv01cm + 0.5)), 0);
    bool right = true;
    bool moved = false;
    for (auto _ : state) {
        b.send(QEvent::MouseMove, right ? from + step : from, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        moved = moved || b.moved->Left() != left;
        right = !right;
    }
    if (!moved)
        state.SkipWithError("the object did not move");
    b.send(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    // Back in its place for the next run, not over its neighbour.
    b.moved->SetLeft(left);
    b.surface.UpdateSurface();
    QApplication::processEvents();
}
BENCHMARK(BM_WidgetDragStep)->Unit(benchmark::kMicrosecond);

// The pointer goes from one object to another: the hit test, the hover
// state, the repaint of the objects left and entered.
void BM_WidgetHoverChange(benchmark::State &state)
{
    Bench &b = bench();
    const QPoint one = b.centre(b.moved);
    const QPoint two = b.centre(b.other);
    bool first = true;
    for (auto _ : state) {
        b.send(QEvent::MouseMove, first ? one : two, Qt::NoButton, Qt::NoButton);
        QApplication::processEvents();
        first = !first;
    }
}
BENCHMARK(BM_WidgetHoverChange)->Unit(benchmark::kMicrosecond);

// The pointer moves within one object: the hit test and nothing to repaint.
void BM_WidgetHoverHitTest(benchmark::State &state)
{
    Bench &b = bench();
    const QPoint one = b.centre(b.moved);
    b.send(QEvent::MouseMove, one, Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();
    bool first = true;
    for (auto _ : state) {
        b.send(QEvent::MouseMove, first ? one : one + QPoint(1, 1), Qt::NoButton, Qt::NoButton);
        QApplication::processEvents();
        first = !first;
    }
}
BENCHMARK(BM_WidgetHoverHitTest)->Unit(benchmark::kMicrosecond);

} // namespace
