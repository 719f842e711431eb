// kvxtool: checks and re-saves templates from the command line, for
// installers who handle many templates at once.

#include "app/kvxEditorReport.h"
#include "app/kvxRes.h"
#include "model/kvxRegistration.h"
#include "model/kvxReport.h"
#include "model/kvxReportOptions.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

int usage()
{
    err() << "usage: kvxtool check [--password P] FILE...\n"
             "       kvxtool resave [--password P] IN OUT\n";
    err().flush();
    return 2;
}

// Loads a template without dialogs; prints its load errors. True when it
// loaded without any.
bool load(TkvxReport &report, const QString &file, const QString &password)
{
    // No error box is installed here: messages stay in Errors and are printed.
    kvxApplyEditorReportSettings(report);
    report.ReportOptions()->HiddenPassword = password;
    if (!QFileInfo(file).isFile()) {
        err() << file << ": no such file\n";
        return false;
    }
    try {
        report.LoadFromFile(file, true);
    } catch (const std::exception &e) {
        err() << file << ": " << QString::fromUtf8(e.what()) << '\n';
        return false;
    }
    for (const QString &message : report.Errors().List())
        err() << file << ": " << message << '\n';
    return report.StreamLoaded() && report.Errors().IsEmpty();
}

int check(const QStringList &files, const QString &password)
{
    bool ok = true;
    for (const QString &file : files) {
        TkvxReport report;
        const bool loaded = load(report, file, password);
        if (loaded)
            out() << file << ": ok\n";
        ok = ok && loaded;
    }
    return ok ? 0 : 1;
}

int resave(const QString &in, const QString &to, const QString &password)
{
    TkvxReport report;
    const bool loaded = load(report, in, password);
    if (!report.StreamLoaded())
        return 1;
    try {
        report.SaveToFile(to);
    } catch (const std::exception &e) {
        err() << to << ": " << QString::fromUtf8(e.what()) << '\n';
        return 1;
    }
    return loaded ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // No window is ever shown: fonts and images only need the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kvxAddBuiltinStringTable(1);
    kvxAddBuiltinStringTable(2);
    kvxAddBuiltinStringTable(3);
    kvxRegisterReportClasses();

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    QString password;
    const int p = int(args.indexOf(QStringLiteral("--password")));
    if (p >= 0) {
        if (p + 1 >= args.size())
            return usage();
        password = args.at(p + 1);
        args.remove(p, 2);
    }
    int result = 2;
    if (command == QLatin1String("check") && !args.isEmpty())
        result = check(args, password);
    else if (command == QLatin1String("resave") && args.size() == 2)
        result = resave(args.at(0), args.at(1), password);
    else
        return usage();
    out().flush();
    err().flush();
    return result;
}
