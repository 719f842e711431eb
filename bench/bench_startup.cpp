// Whole processes from their start to the first paint of their window
// (kvx_startup_probe tells when it has painted; its tear-down is not timed): a bare main window with the designer's menu bar is
// the baseline; the designer with an empty report and the designer opening a
// template of 1,000 text objects are read as ratios to it.

#include "model/report/kvxReport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include "kvxBenchSurfacePage.h"

namespace {

void runProbe(benchmark::State &state, const QStringList &arguments)
{
    for (auto _ : state) {
        QProcess probe;
        QElapsedTimer clock;
        clock.start();
        probe.start(QStringLiteral(KVX_STARTUP_PROBE), arguments);
        QByteArray output;
        bool painted = false;
        while (!painted && probe.waitForReadyRead(60000)) {
            output += probe.readAllStandardOutput();
            painted = output.contains("painted");
        }
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (!painted || !probe.waitForFinished(60000) || probe.exitCode() != 0) {
            state.SkipWithError("the probe failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_BareMainWindowStartUp(benchmark::State &state)
{
    runProbe(state, {QStringLiteral("bare")});
}
BENCHMARK(BM_BareMainWindowStartUp)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_DesignerStartUpEmptyReport(benchmark::State &state)
{
    runProbe(state, {QStringLiteral("designer")});
}
BENCHMARK(BM_DesignerStartUpEmptyReport)->Unit(benchmark::kMillisecond)->UseManualTime();

// The editor as it starts, against its own window without the designer.
void BM_ShellWithoutDesigner(benchmark::State &state)
{
    runProbe(state, {QStringLiteral("shell")});
}
BENCHMARK(BM_ShellWithoutDesigner)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ProgramStartUp(benchmark::State &state)
{
    runProbe(state, {QStringLiteral("program")});
}
BENCHMARK(BM_ProgramStartUp)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_DesignerOpenThousandObjects(benchmark::State &state)
{
    runProbe(state, {QStringLiteral("open"), kvxbench::thousandObjectsFile()});
}
BENCHMARK(BM_DesignerOpenThousandObjects)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
