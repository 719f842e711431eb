#include "format/kvxXML.h"
#include "format/kvxMessages.h"

#include <QIODevice>

#include <algorithm>

namespace {

constexpr qsizetype kFlushThreshold = 4096;
const QByteArray kHeader = QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)");
constexpr char kLazyMarker[] = " ld=\"0\"";

// Element texts are nearly all ASCII: that part is copied byte by byte and
// only the rest goes through the general conversion (split at an ASCII
// character, the bytes are the same as converting the whole).
void appendUtf8(QByteArray &out, QStringView text)
{
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    if (out.capacity() < start + n)
        out.reserve(std::max(out.capacity() * 2, start + n));
    out.resize(start + n);
    char *dst = out.data() + start;
    const char16_t *src = text.utf16();
    qsizetype i = 0;
    while (i < n && src[i] < 0x80) {
        dst[i] = char(src[i]);
        ++i;
    }
    if (i == n)
        return;
    out.truncate(start + i);
    out += text.sliced(i).toUtf8();
}

// Element names: plain ASCII class names as they are, others in the code page.
void appendName(QByteArray &out, const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() >= 0x80) {
            out += kvxToAnsi(name);
            return;
        }
    }
    appendUtf8(out, name);
}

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
        throw EKvxException(kvxMessage("xrStreamWrite", "Stream write error: %1", {stream->errorString()}));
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
    const qsizetype indent = autoIndent ? qsizetype(level) * 2 : 0;

    const QString &text = item->Text;
    buffer.append(indent, ' ');
    buffer += '<';
    appendName(buffer, item->Name);
    if (!text.isEmpty() || item->Unloadable) {
        if (!text.startsWith(u' ') && !(text.isEmpty() && item->Unloadable))
            buffer += ' ';
        appendUtf8(buffer, text);
        if (item->Unloadable)
            buffer += kLazyMarker;
    }
    const int count = item->Count();
    buffer += count > 0 ? ">" : "/>";
    endLine(autoIndent);
    if (count == 0)
        return;

    for (int i = 0; i < count; ++i)
        writeItem(writer, item->Items(i), level + 1);
    buffer.append(indent, ' ');
    buffer += "</";
    // The name as written above may have been flushed out of the buffer since.
    appendName(buffer, item->Name);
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
