// Building, writing and reading back a report of many text objects on bands.

#include "app/kvxRes.h"
#include "model/kvxBands.h"
#include "model/kvxDataBand.h"
#include "model/kvxMemoView.h"
#include "model/kvxRegistration.h"
#include "model/kvxReport.h"
#include "model/kvxReportPage.h"

#include <QBuffer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// Objects spread over bands of 50 text objects each, with names, texts and a
// font of their own on every fifth one, as a long template would have.
void build(TkvxReport &report, int objects)
{
    auto *page = new TkvxReportPage(&report);
    page->CreateUniqueName();
    TkvxBand *band = nullptr;
    for (int i = 0; i < objects; ++i) {
        // A new band starts every 50 objects, so 10,000 objects give 200 bands, and object 120 is
        // the 21st on the third band.
        if (i % 50 == 0) {
            band = new TkvxMasterData(page);
            band->CreateUniqueName();
            // Bands stack 30 units apart: the third band (objects 100 to 149) has its top at 60.
            band->SetBounds(0, (i / 50) * 30, 718, 24);
        }
        auto *memo = new TkvxMemoView(band);
        memo->CreateUniqueName();
        // Objects step 14 units along their band, so the 21st object of a band sits at 280.
        memo->SetBounds((i % 50) * 14, 2, 60, 18);
        memo->SetText(QStringLiteral("[Goods.\"Name\"] %1 件").arg(i));
        if (i % 5 == 0) {
            TkvxFont font;
            font.SetName(QStringLiteral("宋体"));
            memo->SetFont(&font);
        }
    }
}

QByteArray save(TkvxReport &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    report.SaveToStream(&buffer);
    return buffer.data();
}

void BM_Build(benchmark::State &state)
{
    for (auto _ : state) {
        TkvxReport report;
        build(report, int(state.range(0)));
        // The report is local to the loop, so both building and destroying it are timed;
        // DoNotOptimize keeps the object count alive.
        benchmark::DoNotOptimize(report.Objects().size());
    }
}

void BM_Save(benchmark::State &state)
{
    // The report is built once, outside the timed loop, so only writing it is measured.
    TkvxReport report;
    build(report, int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = save(report).size();
    state.counters["bytes"] = double(bytes);
}

void BM_Load(benchmark::State &state)
{
    TkvxReport source;
    build(source, int(state.range(0)));
    // The bytes are written once, and every iteration reads them into a fresh report.
    const QByteArray xml = save(source);
    for (auto _ : state) {
        TkvxReport report;
        report.EngineOptions()->NewSilentMode = simSilent;
        QBuffer buffer;
        buffer.setData(xml);
        buffer.open(QIODevice::ReadOnly);
        report.LoadFromStream(&buffer);
        if (!report.Errors().IsEmpty())
            state.SkipWithError("load errors");
    }
}

} // namespace

BENCHMARK(BM_Build)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The platform has to be set before QGuiApplication is constructed, so the benchmark runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Strings and report classes are set up once, before any benchmark runs.
    kvxLoadBuiltinStrings();
    kvxRegisterReportClasses();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
