// A whole template on arbitrary bytes, its first report page painted as the
// designer shows it: every object's drawing code, the text engine above all,
// on whatever geometry, fonts and text the input holds. The paint must leave
// the template as it found it.

#include "fuzz/kvxFuzzSupport.h"
#include "drawing/surface/kvxPagePainter.h"
#include "drawing/objects/kvxPaint.h"
#include "model/report/kvxDesignLayout.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportOptions.h"
#include "model/report/kvxReportPage.h"
#include "model/files/kvxStreamBytes.h"

#include <QImage>

namespace {

// The longer side of the painted sheet at most, in pixels: larger pages are
// painted at a smaller zoom.
constexpr int kMaxSide = 4000;

TkvxReportPage *firstReportPage(const TkvxReport &report)
{
    for (int i = 0; i < report.PagesCount(); ++i) {
        if (auto *page = kvxCast<TkvxReportPage>(report.Pages(i)))
            return page;
    }
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kvxFuzzInit(argc, argv);
    kvxInstallDrawing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TkvxReport report;
    report.EngineOptions()->NewSilentMode = simSilent;
    // A parent template named by the input is never read from the disk.
    report.OnLoadTemplate = [](TkvxReport *, const QString &) { return false; };
    kvxLoadFromBytes(&report, kvxFuzzBytes(data, size));
    TkvxReportPage *page = firstReportPage(report);
    if (!page)
        return 0;

    kvxPrepareDesignView(page, kvxBandCaptionHeight);
    const QByteArray laidOut = kvxSaveToBytes(&report);
    const QSize sheet = kvxPageLayout(page, 1).Sheet;
    if (sheet.width() <= 0 || sheet.height() <= 0)
        return 0;
    const int longest = qMax(sheet.width(), sheet.height());
    const double zoom = longest > kMaxSide ? double(kMaxSide) / longest : 1;
    const QImage image = kvxRenderPage(page, zoom, TkvxPageRenderOptions());
    if (image.width() > kMaxSide + 1 || image.height() > kMaxSide + 1)
        kvxFuzzFail("the sheet came out larger than its zoom allows");
    const QByteArray afterPaint = kvxSaveToBytes(&report);
    if (afterPaint != laidOut)
        kvxFuzzFail("painting changed the template", laidOut, afterPaint);
    return 0;
}
