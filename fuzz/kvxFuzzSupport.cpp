/*
 * Shared set-up and failure reporting for the fuzz targets. Set-up starts a headless Qt
 * application once, with the built-in strings and report classes registered. Failure reporting
 * aborts with a message and can show, and optionally dump to files, where two byte strings first
 * differ.
 */
#include "fuzz/kvxFuzzSupport.h"

#include "resources/kvxRes.h"
#include "model/tree/kvxRegistration.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>

void kvxFuzzInit(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's warnings about the broken input would drown libFuzzer's output.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    // The application lives in statics so it outlasts every input. It is given only the program
    // name, so the fuzzer's own options never reach Qt's argument parsing.
    static int appArgc = 1;
    static char *appArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication app(appArgc, appArgv);
    kvxLoadBuiltinStrings();
    kvxRegisterReportClasses();
}

void kvxFuzzFail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void kvxFuzzFail(const char *what, const QByteArray &first, const QByteArray &second)
{
    // at ends as the length of the common prefix. Each hex dump covers up to 400 bytes starting
    // 200 before it. For example, at 50 makes both dumps start at byte 0.
    qsizetype at = 0;
    while (at < first.size() && at < second.size() && first.at(at) == second.at(at))
        ++at;
    const qsizetype from = qMax<qsizetype>(0, at - 200);
    std::fprintf(stderr, "first parts at %lld:\n%s\n---- second:\n%s\n", qlonglong(at),
                 first.mid(from, 400).toHex(' ').constData(), second.mid(from, 400).toHex(' ').constData());
    // Both in full, for a closer look, when a folder is named.
    const QByteArray folder = qgetenv("KVX_FUZZ_DUMP");
    if (!folder.isEmpty()) {
        for (const auto &[name, bytes] : {std::pair{"/first", &first}, std::pair{"/second", &second}}) {
            QFile file(QString::fromLocal8Bit(folder + name));
            if (file.open(QIODevice::WriteOnly))
                file.write(*bytes);
        }
    }
    kvxFuzzFail(what);
}
