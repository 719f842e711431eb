// A whole template on arbitrary bytes: the serializer over the complete class
// registry. What loaded must save, and what saved must load without errors.

#include "fuzz/kvxFuzzSupport.h"
#include "model/files/kvxXMLSerializer.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportOptions.h"
#include "model/files/kvxStreamBytes.h"

#include <QBuffer>
#include <QFile>

#include <cstdio>

namespace {

// A parent template named by the input comes from memory, never from the disk.
QByteArray &parentTemplate()
{
    static QByteArray bytes;
    return bytes;
}

bool loadParent(TkvxReport *report, const QString &)
{
    QBuffer buffer(&parentTemplate());
    buffer.open(QIODevice::ReadOnly);
    TkvxXMLSerializer serializer(&buffer);
    serializer.HandleNestedProperties = true;
    serializer.Owner = report;
    report->TkvxComponent::Clear();
    serializer.ReadRootComponent(report);
    return true;
}

void prepare(TkvxReport &report)
{
    report.EngineOptions()->NewSilentMode = simSilent;
    report.OnLoadTemplate = loadParent;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kvxFuzzInit(argc, argv);
    QFile parent(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3"));
    if (!parent.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the parent template\n");
        return 1;
    }
    parentTemplate() = parent.readAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TkvxReport report;
    prepare(report);
    kvxLoadFromBytes(&report, kvxFuzzBytes(data, size));
    const QByteArray saved = kvxSaveToBytes(&report);

    TkvxReport back;
    prepare(back);
    kvxLoadFromBytes(&back, saved);
    if (!back.Errors().IsEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(back.Errors().Text()));
        kvxFuzzFail("a saved template does not load back without errors");
    }
    return 0;
}
