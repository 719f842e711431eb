#include "format/kvxXML.h"

#include <QIODevice>

namespace {

constexpr qsizetype kFlushThreshold = 4096;
const QByteArray kHeader = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)");
const QString kLazyMarker = QStringLiteral(" ld=\"0\"");

// Brings a lazy element that is out of memory back for the time it is written.
class LazyReadBack
{
public:
    LazyReadBack(TkvxXMLItem *item, QIODevice *stream, qint64 oldFormatEnd)
    {
        if (!item->Unloadable || item->Loaded || !stream)
            return;
        try {
            TkvxXMLReader reader(stream);
            reader.OldFormat = item->Offset < oldFormatEnd;
            reader.SetPosition(item->Offset);
            if (!reader.ReadRootItem(item, true))
                throw TkvxInvalidXMLException();
        } catch (...) {
            item->Clear();   // nothing half-read stays behind
            throw;
        }
        item->Loaded = true;
        m_item = item;
    }
    ~LazyReadBack()
    {
        if (m_item)
            m_item->Clear();
    }
    LazyReadBack(const LazyReadBack &) = delete;
    LazyReadBack &operator=(const LazyReadBack &) = delete;

private:
    TkvxXMLItem *m_item = nullptr;
};

} // namespace

struct TkvxXMLWriter::Private
{
    explicit Private(QIODevice *device) : stream(device) {}

    void flush();
    void endLine(bool autoIndent);
    void writeItem(TkvxXMLWriter *writer, TkvxXMLItem *item, int level);

    QIODevice *stream;
    QByteArray buffer;
};

void TkvxXMLWriter::Private::flush()
{
    if (buffer.isEmpty())
        return;
    if (stream->write(buffer) != buffer.size())
        throw EKvxException(QStringLiteral("Stream write error: %1").arg(stream->errorString()));
    buffer.truncate(0);
}

void TkvxXMLWriter::Private::endLine(bool autoIndent)
{
    if (autoIndent)
        buffer += "\r\n";
    if (buffer.size() > kFlushThreshold)
        flush();
}

void TkvxXMLWriter::Private::writeItem(TkvxXMLWriter *writer, TkvxXMLItem *item, int level)
{
    const LazyReadBack readBack(item, writer->TempStream, writer->OldFormatEnd);
    const bool autoIndent = writer->AutoIndent;
    const QByteArray indent = autoIndent ? QByteArray(level * 2, ' ') : QByteArray();
    const QByteArray name = kvxToAnsi(item->Name);

    QString text = item->Text;
    if (item->Unloadable)
        text += kLazyMarker;
    buffer += indent;
    buffer += '<';
    buffer += name;
    if (!text.isEmpty()) {
        if (!text.startsWith(u' '))
            buffer += ' ';
        buffer += text.toUtf8();
    }
    const int count = item->Count();
    buffer += count > 0 ? ">" : "/>";
    endLine(autoIndent);
    if (count == 0)
        return;

    for (int i = 0; i < count; ++i)
        writeItem(writer, item->Items(i), level + 1);
    buffer += indent;
    buffer += "</";
    buffer += name;
    buffer += '>';
    endLine(autoIndent);
}

TkvxXMLWriter::TkvxXMLWriter(QIODevice *stream) : d(new Private(stream)) {}

TkvxXMLWriter::~TkvxXMLWriter()
{
    delete d;
}

void TkvxXMLWriter::WriteHeader()
{
    d->buffer += kHeader;
    d->endLine(AutoIndent);
}

void TkvxXMLWriter::WriteRootItem(TkvxXMLItem *item)
{
    d->writeItem(this, item, 0);
    d->flush();
}
