// Painting a report page as the design surface does on every step of a drag:
// the sheet, the grid, the bands and 500 text objects, at 100 % and 200 %.

#include "drawing/surface/kvxPagePainter.h"
#include "drawing/objects/kvxPaint.h"
#include "model/report/kvxDesignLayout.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// An A4 page of 25 bands with 20 framed text objects each, in the Chinese
// and Latin fonts receipts use.
TkvxReportPage *build(TkvxReport &report)
{
    auto *page = new TkvxReportPage(&report);
    page->CreateUniqueName();
    page->SetSizeAndDimensions(9, 210, 297);
    page->SetLeftMargin(10);
    page->SetRightMargin(10);
    page->SetTopMargin(10);
    page->SetBottomMargin(10);
    for (int b = 0; b < 25; ++b) {
        auto *band = new TkvxMasterData(page);
        band->CreateUniqueName();
        band->SetBounds(0, 20 + b * 42, 718, 22);
        for (int i = 0; i < 20; ++i) {
            auto *memo = new TkvxMemoView(band);
            memo->CreateUniqueName();
            memo->SetBounds(i * 35.9, 2, 35.9, 18);
            memo->SetText(i % 2 ? QStringLiteral("[商品.\"品名\"]") : QStringLiteral("%1.00").arg(b * 20 + i));
            TkvxFont font;
            font.SetName(i % 2 ? QStringLiteral("宋体") : QStringLiteral("Arial"));
            font.SetHeight(-12);
            memo->SetFont(&font);
            memo->SetHAlign(i % 2 ? haLeft : haRight);
            if (i % 3 == 0)
                memo->Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
        }
    }
    return page;
}

void BM_PaintPage(benchmark::State &state)
{
    const double zoom = state.range(0) / 100.0;
    TkvxReport report;
    TkvxReportPage *page = build(report);
    kvxInstallDrawing();
    kvxPrepareDesignView(page, kvxBandCaptionHeight);
    const TkvxPageLayout layout = kvxPageLayout(page, zoom);
    QImage image(layout.Sheet, QImage::Format_RGB32);
    const TkvxPageRenderOptions options;
    for (auto _ : state) {
        QPainter painter(&image);
        kvxPaintPage(&painter, page, zoom, options);
    }
    // Seconds per text object.
    state.counters["per_object"] =
        benchmark::Counter(500, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintPage)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
