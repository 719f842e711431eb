// The main of the benchmarks that need widgets: as kvxBenchMain, inside a
// QApplication.

#include "resources/kvxRes.h"
#include "model/tree/kvxRegistration.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kvxLoadBuiltinStrings();
    kvxRegisterReportClasses();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
