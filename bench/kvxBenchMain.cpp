// The one main of every benchmark: a headless application with the built-in
// strings and the report classes, as the program has them when it runs.

#include "resources/kvxRes.h"
#include "model/tree/kvxRegistration.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kvxLoadBuiltinStrings();
    kvxRegisterReportClasses();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
