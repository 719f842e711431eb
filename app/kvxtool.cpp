// kvxtool: checks, re-saves and renders templates from the command line,
// for installers who handle many templates at once.

#include "app/kvxEditorReport.h"
#include "resources/kvxRes.h"
#include "drawing/surface/kvxPagePainter.h"
#include "drawing/objects/kvxPaint.h"
#include "model/report/kvxDesignLayout.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportOptions.h"
#include "model/report/kvxReportPage.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <optional>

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

// The tool's own messages, from the string tables like every other text;
// "ok" and the usage lines' commands stay as scripts expect them.
QString text(const char *key, const QStringList &values = {})
{
    return kvxFormatText(kvxResources().Get(QString::fromLatin1(key)), values);
}

int usage()
{
    err() << text("tlUsage") << " kvxtool check [--password P] FILE...\n"
          << "       kvxtool resave [--password P] IN OUT\n"
          << "       kvxtool render [--password P] FILE [--page N] [--zoom Z] -o OUT.png\n";
    err().flush();
    return 2;
}

// Loads a template without dialogs; prints its load errors. True when it
// loaded without any; the report's LastFileResult tells whether it loaded.
bool load(TkvxReport &report, const QString &file, const QString &password)
{
    // No error box is installed here: messages stay in Errors and are printed.
    kvxApplyEditorReportSettings(report);
    report.ReportOptions()->HiddenPassword = password;
    if (!QFileInfo(file).isFile()) {
        err() << file << ": " << text("tlNoSuchFile") << '\n';
        return false;
    }
    const TkvxFileResult result = report.RunFileOperation([&] { report.LoadFromFile(file, true); });
    // The collected messages one a line, without the heading of the error
    // box; an error that stopped the load before reading has only its own.
    for (const QString &message : report.Errors().List())
        err() << file << ": " << message << '\n';
    if (report.Errors().IsEmpty() && !result.Message.isEmpty())
        err() << file << ": " << result.Message << '\n';
    return result.Done && report.Errors().IsEmpty();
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
    if (!report.LastFileResult().Done)
        return 1;
    const TkvxFileResult saved = report.RunFileOperation([&] { report.SaveToFile(to); });
    if (!saved.Done) {
        err() << to << ": " << saved.Message << '\n';
        return 1;
    }
    return loaded ? 0 : 1;
}

// The value after an option, removed from the arguments with it; the
// default when the option is absent, none when its value is missing.
std::optional<QString> takeOption(QStringList &args, const QString &name, const QString &fallback)
{
    const int at = int(args.indexOf(name));
    if (at < 0)
        return fallback;
    if (at + 1 >= args.size())
        return std::nullopt;
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

// Paints report page N (counted from 1 among the report pages) as the
// designer shows it and writes it as PNG.
int render(QStringList args, const QString &password)
{
    const auto pageText = takeOption(args, QStringLiteral("--page"), QStringLiteral("1"));
    const auto zoomText = takeOption(args, QStringLiteral("--zoom"), QStringLiteral("1"));
    const auto output = takeOption(args, QStringLiteral("-o"), QString());
    if (!pageText || !zoomText || !output || output->isEmpty() || args.size() != 1)
        return usage();
    bool pageOk = false;
    bool zoomOk = false;
    const int pageNumber = pageText->toInt(&pageOk);
    const double zoom = zoomText->toDouble(&zoomOk);
    if (!pageOk || pageNumber < 1 || !zoomOk || !(zoom > 0) || zoom > 20) {
        err() << "kvxtool: " << text("tlPageAndZoom") << '\n';
        return 2;
    }
    TkvxReport report;
    load(report, args.first(), password);
    if (!report.LastFileResult().Done)
        return 1;
    QList<TkvxReportPage *> pages;
    for (int i = 0; i < report.PagesCount(); ++i)
        if (auto page = kvxCast<TkvxReportPage>(report.Pages(i)))
            pages.append(page);
    if (pageNumber > pages.size()) {
        err() << args.first() << ": "
              << text("tlNoPage", {QString::number(pageNumber), QString::number(pages.size())}) << '\n';
        return 1;
    }
    // Shown as the designer shows it: laid out for the designer first.
    TkvxReportPage *page = pages.at(pageNumber - 1);
    kvxPrepareDesignView(page, kvxBandCaptionHeight);
    const QImage image = kvxRenderPage(page, zoom, TkvxPageRenderOptions());
    if (!image.save(*output, "PNG")) {
        err() << *output << ": " << text("tlCantWrite") << '\n';
        return 1;
    }
    out() << *output << ": " << image.width() << " x " << image.height() << '\n';
    return 0;
}

// The tool's output is its own lines, for scripts that read them: what Qt
// says about the platform (a missing runtime folder, fonts) is not for its
// user. Errors that end the program still come through.
void keepQtQuiet(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(keepQtQuiet);
    // No window is ever shown: fonts and images only need the offscreen
    // platform, so the tool runs without a display unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kvxAddBuiltinStringTable(1);
    kvxAddBuiltinStringTable(2);
    kvxAddBuiltinStringTable(3);
    kvxRegisterReportClasses();
    kvxInstallDrawing();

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
    else if (command == QLatin1String("render"))
        result = render(args, password);
    else
        return usage();
    out().flush();
    err().flush();
    return result;
}
