// The design surface repainting an A4 page of 1,000 text objects at 100 %:
// the whole surface, an exposed 100 × 100 region, and the old and new bounds
// of one moved object. Compare the regions with the full repaint of the same
// run: a region has to cost a small fraction of it.

#include "drawing/kvxPagePainter.h"
#include "drawing/kvxPaint.h"
#include "drawing/kvxSurfacePaint.h"
#include "model/kvxDataBand.h"
#include "model/kvxDesignLayout.h"
#include "model/kvxMemoView.h"
#include "model/kvxReport.h"
#include "model/kvxReportPage.h"

#include <QFontDatabase>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBands = 8;
constexpr int kRows = 5;
constexpr int kColumns = 25;
constexpr int kObjects = kBands * kRows * kColumns;

// The fixed font files the tests measure with, so that the figures do not
// depend on the fonts a machine happens to have.
void loadFonts()
{
    const char *files[] = {
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    };
    for (const char *file : files)
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

// An A4 page with 10 mm margins: 8 master data bands, each with 5 rows of
// 25 text objects in Arial and 宋体, every third one framed.
struct Surface {
    Surface()
    {
        loadFonts();
        kvxInstallDrawing();
        page = new TkvxReportPage(&report);
        page->CreateUniqueName();
        page->SetSizeAndDimensions(9, 210, 297);
        page->SetLeftMargin(10);
        page->SetRightMargin(10);
        page->SetTopMargin(10);
        page->SetBottomMargin(10);
        int n = 0;
        for (int b = 0; b < kBands; ++b) {
            auto *band = new TkvxMasterData(page);
            band->CreateUniqueName();
            band->SetBounds(0, 20 + b * 120, 718, kRows * 19);
            for (int row = 0; row < kRows; ++row)
                for (int column = 0; column < kColumns; ++column, ++n) {
                    auto *memo = new TkvxMemoView(band);
                    memo->CreateUniqueName();
                    memo->SetBounds(column * 28.72, row * 19, 28.72, 18);
                    const bool chinese = n % 2;
                    memo->SetText(chinese ? QStringLiteral("品名") : QStringLiteral("%1.5").arg(n % 100));
                    TkvxFont font;
                    font.SetName(chinese ? QStringLiteral("宋体") : QStringLiteral("Arial"));
                    font.SetHeight(-12);
                    memo->SetFont(&font);
                    memo->SetHAlign(chinese ? haLeft : haRight);
                    if (n % 3 == 0)
                        memo->Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
                    if (b == 3 && row == 2 && column == 10)
                        moved = memo;
                }
        }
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
