// The XML document layer on arbitrary bytes: read whole and lazily, load the
// lazy elements, then write. Whatever was read must write and read back.

#include "format/kvxXML.h"
#include "fuzz/kvxFuzzSupport.h"

#include <QBuffer>

namespace {

// Walks the tree depth first and loads each element that is not yet in memory before its Name
// property, its decoded text and its children are read. After the walk, a lazily read document is
// fully loaded and can be saved whole.
void visit(TkvxXMLDocument &document, TkvxXMLItem *item, int depth)
{
    if (!item->Loaded)
        document.LoadItem(item);
    (void)item->Prop(QStringLiteral("Name"));
    (void)DecodeXMLText(item->Text);
    for (int i = 0; i < item->Count(); ++i)
        visit(document, item->Items(i), depth + 1);
}

// Writes the whole document into an in-memory buffer and returns the bytes.
QByteArray save(TkvxXMLDocument &document)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    document.SaveToStream(&out);
    return out.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    kvxFuzzInit(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = kvxFuzzBytes(data, size);
    // Each input is read twice, first whole and then lazily. Input that the reader rejects with
    // its own exception ends that pass quietly. Whatever was accepted must write, read back
    // without an exception and write back byte for byte.
    for (const bool lazy : {false, true}) {
        QBuffer in;
        in.setData(input);
        in.open(QIODevice::ReadOnly);
        TkvxXMLDocument document;
        try {
            document.LoadFromStream(&in, lazy);
            visit(document, document.Root(), 0);
        } catch (const EKvxException &) {
            continue;
        }
        const QByteArray written = save(document);
        QBuffer again;
        again.setData(written);
        again.open(QIODevice::ReadOnly);
        TkvxXMLDocument back;
        try {
            back.LoadFromStream(&again);
        } catch (const EKvxException &) {
            kvxFuzzFail("a written document does not read back");
        }
        const QByteArray rewritten = save(back);
        if (rewritten != written)
            kvxFuzzFail("a written document does not write back the same", written, rewritten);
    }
    return 0;
}
