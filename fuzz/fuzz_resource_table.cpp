// A localized string table on arbitrary bytes: a table adds all or nothing.

#include "resources/kvxRes.h"
#include "format/kvxException.h"
#include "fuzz/kvxFuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kvxFuzzInit(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TkvxResources resources;
    resources.Add(QStringLiteral("clErrors"), QStringLiteral("错误"));
    // The non-ASCII entry and the count taken here are the baseline: a table that throws must
    // leave both exactly as they were, so a partly read table must add nothing.
    const int before = resources.Count();
    try {
        resources.AddXML(kvxFuzzBytes(data, size));
    } catch (const EKvxException &) {
        if (resources.Count() != before || resources.Get(QStringLiteral("clErrors")) != QStringLiteral("错误"))
            kvxFuzzFail("a table that failed changed the texts");
        return 0;
    }
    // An accepted table is read by index, at most 64 entries, and the baseline entry is then
    // formatted with two arguments.
    for (int i = 0; i < resources.Count() && i < 64; ++i)
        (void)resources.Get(i);
    (void)kvxFormatText(resources.Get(QStringLiteral("clErrors")), {QStringLiteral("a"), QStringLiteral("1")});
    return 0;
}
