// Band stacking and re-parenting as the design surface runs it after every
// drag: one page of 20 bands holding 1,000 to 10,000 text objects, with a
// few objects selected. The time should grow with the number of objects,
// not with its square.

#include "designer/core/surface/kvxBandStacking.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDesignLayout.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBands = 20;

struct Page {
    TkvxReport report;
    TkvxReportPage *page = nullptr;
    QList<TkvxComponent *> objects;
};

void build(Page &p, int count)
{
    auto *page = p.page = new TkvxReportPage(&p.report);
    page->SetSizeAndDimensions(9, 210, 297);
    QList<TkvxComponent *> &objects = p.objects;
    QList<TkvxBand *> bands;
    for (int b = 0; b < kBands; ++b) {
        auto *band = new TkvxMasterData(page);
        band->SetBounds(0, b * 60, 718, 40);
        bands.append(band);
        objects.append(band);
    }
    for (int i = 0; i < count; ++i) {
        auto *memo = new TkvxMemoView(bands.at(i % kBands));
        memo->SetBounds((i / kBands) % 70 * 10, 2 + (i / kBands / 70) % 3 * 10, 9, 8);
        objects.append(memo);
    }
}

// The baseline: one plain depth-first walk over the same page, touching each
// object once as any whole-page pass must.
void BM_WalkPage(benchmark::State &state)
{
    Page p;
    build(p, int(state.range(0)));
    for (auto _ : state) {
        int bands = 0;
        QList<TkvxComponent *> stack{p.page};
        while (!stack.isEmpty()) {
            TkvxComponent *c = stack.takeLast();
            bands += kvxCast<TkvxBand>(c) != nullptr;
            for (TkvxComponent *child : c->Objects())
                stack.append(child);
        }
        benchmark::DoNotOptimize(bands);
    }
    state.SetComplexityN(state.range(0));
}

void BM_AdjustBands(benchmark::State &state)
{
    const int count = int(state.range(0));
    Page p;
    build(p, count);
    TkvxReportPage *page = p.page;
    QList<TkvxComponent *> &objects = p.objects;
    const TkvxBandStackParams params{kvxBandHeaderHeight(gt1cm, true), 0, 3.77953, gt1cm, false};
    kvxPrepareDesignView(page, params.BandHeader);
    // Three objects, one of them dragged from the first band well into the second.
    QList<TkvxComponent *> selected{objects.at(kBands), objects.at(kBands + 7), objects.at(kBands + count / 2)};
    kvxAdjustBands(page, params, selected, objects);
    selected.first()->SetTop(selected.first()->Top() + 70);
    for (auto _ : state) {
        kvxAdjustBands(page, params, selected, objects);
        benchmark::DoNotOptimize(objects.data());
    }
    state.SetComplexityN(count);
    state.counters["objects"] = double(objects.size());
}

} // namespace

BENCHMARK(BM_WalkPage)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_AdjustBands)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
