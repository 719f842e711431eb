// The design surface repainting an A4 page of 1,000 text objects at 100 %:
// the whole surface, an exposed 100 × 100 region, and the old and new bounds
// of one moved object. Compare the regions with the full repaint of the same
// run: a region has to cost a small fraction of it.

#include "drawing/surface/kvxPagePainter.h"
#include "drawing/objects/kvxPaint.h"
#include "drawing/surface/kvxSurfacePaint.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDesignLayout.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <QFontDatabase>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "kvxBenchSurfacePage.h"

namespace {

using kvxbench::kObjects;

// The shared page, laid out for the designer.
struct Surface {
    Surface()
    {
        const kvxbench::SurfacePage built = kvxbench::buildSurfacePage(report);
        page = built.page;
        moved = built.moved;
        kvxPrepareDesignView(page, kvxBandCaptionHeight);
        layout = kvxPageLayout(page, 1);
        kvxTakePageLines(*page, options);
        options.Selection = {moved};
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
    TkvxMemoView *moved = nullptr;
    TkvxPageLayout layout;
    TkvxSurfacePaintOptions options;
};

// Built once for all benchmarks of the run; kept to the end of the process,
// beyond the application object.
Surface &surface()
{
    static Surface *s = new Surface;
    return *s;
}

void paint(benchmark::State &state, const QRegion &region)
{
    Surface &s = surface();
    QImage image(s.layout.Surface.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        kvxPaintSurface(&painter, *s.page, s.options, region);
    }
    state.counters["objects"] = kObjects;
}

// The baseline: everything, as after a zoom or a scroll by a page.
void BM_SurfaceFull(benchmark::State &state)
{
    paint(state, QRect(QPoint(0, 0), surface().layout.Surface.size()));
}
BENCHMARK(BM_SurfaceFull)->Unit(benchmark::kMicrosecond);

// A small window uncovered in the middle of the objects.
void BM_SurfaceRegion100(benchmark::State &state)
{
    paint(state, QRect(300, 400, 100, 100));
}
BENCHMARK(BM_SurfaceRegion100)->Unit(benchmark::kMicrosecond);

// One drag step of one object by 2 mm right and 1 mm down: its old and its
// new bounds, with its grips.
void BM_SurfaceMovedObject(benchmark::State &state)
{
    Surface &s = surface();
    auto boundsWithGrips = [&] {
        QRect r = kvxSurfaceBounds(*s.moved, s.options);
        for (const QRect &grip : kvxSelectionHandleRects(*s.moved, s.options.Scale, true))
            r |= grip;
        return r;
    };
    const double left = s.moved->Left(), top = s.moved->Top();
    const QRect before = boundsWithGrips();
    s.moved->SetLeft(left + 2 * kv01cm);
    s.moved->SetTop(top + kv01cm);
    const QRect after = boundsWithGrips();
    paint(state, QRegion(before) + after);
    s.moved->SetLeft(left);
    s.moved->SetTop(top);
}
BENCHMARK(BM_SurfaceMovedObject)->Unit(benchmark::kMicrosecond);

} // namespace
