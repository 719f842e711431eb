#include "format/kvxXML.h"
#include "format/kvxMessages.h"
#include "format/kvxXMLLimits.h"

#include <QIODevice>

#include <cstring>

namespace {

constexpr int kReadBufferSize = 4096;

// Finds the lazy marker ld="0" as a whole attribute: at the start of the
// attribute text or after a space, and followed by a space or the end (inside
// another value's text it is not the marker, and cutting it there would move
// text on every save). The last one is taken, since the writer puts it at the
// end: whatever text came before it then reads back unchanged. Returns the
// span to cut (with the spaces that separate it) or start -1.
struct MarkerSpan
{
    qsizetype start = -1;
    qsizetype length = 0;
};

MarkerSpan findLazyMarker(const QString &text)
{
    // Every element's attributes are searched, so the search runs for the
    // part of the marker that has no case, which is fast, and only then
    // compares the name before it without case.
    static const QString value = QStringLiteral("=\"0\"");
    const QStringView view(text);
    for (qsizetype at = view.lastIndexOf(value); at >= 0; at = at > 0 ? view.lastIndexOf(value, at - 1) : -1) {
        const qsizetype start = at - 2;
        const qsizetype end = at + value.size();
        if (start < 0 || view.sliced(start, 2).compare(u"ld", Qt::CaseInsensitive) != 0)
            continue;
        if (end != view.size() && view[end] != u' ')
            continue;
        if (start == 0) {
            // The text after it starts without spaces, as read texts do.
            qsizetype cut = end;
            while (cut < view.size() && view[cut] == u' ')
                ++cut;
            return { 0, cut };
        }
        if (view[start - 1] == u' ')
            return { start - 1, end - start + 1 };
    }
    return {};
}

} // namespace

struct TkvxXMLReader::Private
{
    Private(QIODevice *device, const bool *oldFormat)
        : stream(device), position(device->pos()), origin(position), tagStart(position), readerOldFormat(oldFormat) {}

    // The format error, with the place of the byte where reading stopped.
    [[noreturn]] void fail(qint64 at) const;
    bool fillBuffer();
    bool readTag();   // false at the end of the stream when no tag was begun
    void collect(const char *bytes, qsizetype count);
    void splitTag(QString &name, QString &text, bool oldFormat) const;
    bool readElement(TkvxXMLItem *item, bool readChildren, int depth, bool oldFormat, QString &endName);

    QIODevice *stream;
    char buffer[kReadBufferSize];
    int bufferPos = 0;
    int bufferEnd = 0;
    qint64 position;   // stream position of buffer[bufferPos]
    qint64 origin;     // where line 1 starts
    qint64 tagStart;   // stream position of the '<' of the last tag begun
    const bool *readerOldFormat;   // the reader's OldFormat, for decoding a line
    QByteArray tag;
    TkvxXMLCutOff cutOff;
};

void TkvxXMLReader::Private::fail(qint64 at) const
{
    throw TkvxInvalidXMLException(kvxLocateInStream(stream, origin, at, *readerOldFormat));
}

bool TkvxXMLReader::Private::fillBuffer()
{
    bufferPos = 0;
    bufferEnd = 0;
    const qint64 count = stream->read(buffer, kReadBufferSize);
    if (count < 0)
        throw EKvxException(kvxMessage("xrStreamRead", "Stream read error: %1", {stream->errorString()}));
    bufferEnd = int(count);
    return count > 0;
}

void TkvxXMLReader::Private::collect(const char *bytes, qsizetype count)
{
    const qsizetype needed = tag.size() + count;
    if (needed > kvxMaxXMLTagSize)
        fail(position);
    if (needed > tag.capacity()) {
        // Whole steps, but at least half again as much, so that a huge
        // attribute text is not copied over and over.
        qsizetype capacity = qMax(needed, tag.capacity() + tag.capacity() / 2);
        capacity = (capacity + kvxXMLBufferStep - 1) / kvxXMLBufferStep * kvxXMLBufferStep;
        tag.reserve(capacity);
    }
    tag.append(bytes, count);
}

bool TkvxXMLReader::Private::readTag()
{
    enum class State { Outside, InTag, InComment };
    State state = State::Outside;
    int dashes = 0;
    tag.truncate(0);
    for (;;) {
        if (bufferPos == bufferEnd && !fillBuffer()) {
            if (state != State::Outside)
                fail(position);
            return false;
        }
        const char *begin = buffer + bufferPos;
        const char *end = buffer + bufferEnd;
        switch (state) {
        case State::Outside: {
            const auto *lt = static_cast<const char *>(memchr(begin, '<', size_t(end - begin)));
            const char *stop = lt ? lt + 1 : end;
            if (lt)
                tagStart = position + (lt - begin);
            position += stop - begin;
            bufferPos += int(stop - begin);
            if (lt)
                state = State::InTag;
            break;
        }
        case State::InTag: {
            if (tag.size() < 3) {
                // The opening of a comment is recognised byte by byte, before
                // any '>' inside it could end the tag.
                const char c = *begin;
                if (c == '<')
                    fail(position);
                ++position;
                ++bufferPos;
                if (c == '>')
                    return true;
                collect(&c, 1);
                if (tag.size() == 3 && tag == "!--") {
                    tag.truncate(0);
                    dashes = 0;
                    state = State::InComment;
                }
                break;
            }
            const char *p = begin;
            while (p < end && *p != '>' && *p != '<')
                ++p;
            collect(begin, p - begin);
            position += p - begin;
            bufferPos += int(p - begin);
            if (p == end)
                break;
            if (*p == '<')
                fail(position);
            ++position;
            ++bufferPos;
            return true;
        }
        case State::InComment: {
            const char *p = begin;
            bool closed = false;
            for (; p < end; ++p) {
                if (*p == '-') {
                    dashes = dashes == 2 ? 0 : dashes + 1;
                } else if (*p == '>' && dashes == 2) {
                    closed = true;
                    ++p;
                    break;
                } else {
                    dashes = 0;
                }
            }
            position += p - begin;
            bufferPos += int(p - begin);
            if (closed)
                state = State::Outside;
            break;
        }
        }
    }
}

void TkvxXMLReader::Private::splitTag(QString &name, QString &text, bool oldFormat) const
{
    // Spaces around the attributes are dropped, all of them: the writer puts
    // exactly one after the name and none before the end, so any other
    // number would change at the next save.
    qsizetype length = tag.size();
    while (length > 0 && tag[length - 1] == ' ')
        --length;
    const QByteArrayView bytes(tag.constData(), length);
    const qsizetype space = bytes.indexOf(' ');
    if (space < 0) {
        name = kvxFromAnsi(bytes.toByteArray());
        text.clear();
        return;
    }
    name = kvxFromAnsi(bytes.first(space).toByteArray());
    qsizetype from = space + 1;
    while (from < length && bytes[from] == ' ')
        ++from;
    const QByteArrayView attributes = bytes.sliced(from);
    text = oldFormat ? kvxFromAnsi(attributes.toByteArray()) : QString::fromUtf8(attributes);
}

bool TkvxXMLReader::Private::readElement(TkvxXMLItem *item, bool readChildren, int depth,
                                         bool oldFormat, QString &endName)
{
    const qint64 start = position;
    QString name;
    QString text;
    if (readTag()) {
        splitTag(name, text, oldFormat);
        if (name.isEmpty())
            fail(tagStart);
    }
    if (name.isEmpty() || name.startsWith(u'/')) {
        endName = name;
        return false;
    }
    if (depth > kvxMaxXMLDepth)
        fail(tagStart);

    // Only a slash at the very end of the tag closes the element; one after a
    // name that attributes follow is part of that name, so that the element
    // writes back as it was read.
    bool hasChildren = true;
    if (text.isEmpty() && name.endsWith(u'/')) {
        name.chop(1);
        hasChildren = false;
    } else if (text.endsWith(u'/')) {
        text.chop(1);
        hasChildren = false;
    }
    // An element read again lazily keeps the name and text it already has;
    // another name there means the position is not where it was stored.
    const bool reloading = !item->Name.isEmpty();
    if (reloading && name.compare(item->Name, Qt::CaseInsensitive) != 0)
        fail(tagStart);
    if (!reloading) {
        item->Name = name;
        item->Text = text;
    }

    if (hasChildren) {
        for (;;) {
            TkvxXMLItem *child = item->Add();
            QString childEnd;
            if (readElement(child, readChildren, depth + 1, oldFormat, childEnd))
                continue;
            delete child;
            // The end of the stream closes every open element: a truncated
            // file loads as far as it goes. The innermost open element is
            // noted, as the first whose children end there, so that the
            // caller can tell the user what is missing.
            if (childEnd.isEmpty()) {
                if (!cutOff.Happened())
                    cutOff = {item->Name, item->Prop(QStringLiteral("Name")),
                              kvxLocateInStream(stream, origin, position, oldFormat)};
            } else if (QStringView(childEnd).sliced(1).compare(item->Name, Qt::CaseInsensitive) != 0) {
                fail(tagStart);
            }
            break;
        }
    }

    const MarkerSpan marker = findLazyMarker(text);
    if (marker.start >= 0) {
        if (!reloading)
            item->Text.remove(marker.start, marker.length);
        item->Unloadable = true;
        if (!readChildren) {
            item->Clear();
            item->Offset = start;
            item->Loaded = false;
        }
    }
    endName.clear();
    return true;
}

TkvxXMLReader::TkvxXMLReader(QIODevice *stream) : d(new Private(stream, &OldFormat)) {}

TkvxXMLReader::~TkvxXMLReader()
{
    if (!d->stream->isSequential())
        d->stream->seek(d->position);
    delete d;
}

void TkvxXMLReader::ReadHeader()
{
    QString name;
    QString text;
    ReadItem(name, text);
    // With no tag at all, reading stopped at the end of the stream.
    if (!name.startsWith(u"?xml"))
        d->fail(name.isEmpty() ? d->position : d->tagStart);
    QString version;
    const qsizetype at = text.indexOf(u"version=\"");
    if (at >= 0)
        version = text.mid(at + 9, 3);
    // Files of the old single-byte format have version 1.0 and no standalone.
    if (version == u"1.0" && !text.contains(u"standalone="))
        OldFormat = true;
}

void TkvxXMLReader::ReadItem(QString &name, QString &text)
{
    name.clear();
    text.clear();
    if (!d->readTag())
        return;
    d->splitTag(name, text, OldFormat);
    if (name.isEmpty())
        d->fail(d->tagStart);
}

bool TkvxXMLReader::ReadRootItem(TkvxXMLItem *item, bool readChildren)
{
    QString endName;
    return d->readElement(item, readChildren, 0, OldFormat, endName);
}

void TkvxXMLReader::SetPosition(qint64 position)
{
    if (!d->stream->seek(position))
        throw EKvxException(kvxMessage("xrStreamSeek", "Stream seek error: %1", {d->stream->errorString()}));
    d->position = position;
    d->origin = qMin(d->origin, position);
    d->bufferPos = 0;
    d->bufferEnd = 0;
}

qint64 TkvxXMLReader::Position() const
{
    return d->position;
}

TkvxXMLCutOff TkvxXMLReader::CutOff() const
{
    return d->cutOff;
}
