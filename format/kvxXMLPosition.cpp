/*
 * Turns a byte offset in a stream into a line and column as an editor shows them, and formats that
 * place for messages. kvxLocateInStream rereads the stream from the document's origin, counting
 * newlines and keeping only the bytes of the current line, then seeks back to where the stream
 * was. The kept bytes are decoded and counted as characters. The text form uses a formatter that
 * can be installed and is held atomically, so it can be set and read from different threads, and
 * otherwise falls back to "(line:column)".
 */
#include "format/kvxXMLPosition.h"
#include "format/kvxMessages.h"

#include "format/kvxXML.h"

#include <QIODevice>

#include <atomic>
#include <climits>
#include <cstring>

namespace {

std::atomic<TkvxXMLPositionFormatter> &formatter()
{
    static std::atomic<TkvxXMLPositionFormatter> f{nullptr};
    return f;
}

qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    // A surrogate pair counts as one character: only its high half is counted.
    for (const QChar c : text)
        if (!c.isLowSurrogate())
            ++count;
    return count;
}

} // namespace

TkvxXMLPosition kvxLocateInStream(QIODevice *stream, qint64 origin, qint64 at, bool oldFormat)
{
    if (!stream || stream->isSequential() || at < origin)
        return {};
    const qint64 resume = stream->pos();
    if (!stream->seek(origin))
        return {};
    // Only the last line's bytes are kept; the others are only counted.
    qint64 line = 1;
    QByteArray lineBytes;
    char chunk[16384];
    qint64 left = at - origin;
    while (left > 0) {
        const qint64 count = stream->read(chunk, qMin<qint64>(left, sizeof chunk));
        // A short or failed read ends the count early, so the place is where the data ran out.
        if (count <= 0)
            break;
        left -= count;
        const char *begin = chunk;
        const char *end = chunk + count;
        while (const auto *newline = static_cast<const char *>(memchr(begin, '\n', size_t(end - begin)))) {
            ++line;
            lineBytes.clear();
            begin = newline + 1;
        }
        lineBytes.append(begin, end - begin);
    }
    // The stream goes back to its earlier position whether the loop reached the byte or stopped
    // early.
    stream->seek(resume);
    // An editor does not show the byte-order mark before the header.
    if (line == 1 && lineBytes.startsWith("\xEF\xBB\xBF"))
        lineBytes.remove(0, 3);
    const QString text = oldFormat ? kvxFromAnsi(lineBytes) : QString::fromUtf8(lineBytes);
    // The column is one past the characters before the byte: 4 characters before it give column 5.
    return {int(qMin<qint64>(line, INT_MAX)), int(qMin<qint64>(characterCount(text) + 1, INT_MAX))};
}

QString kvxXMLPositionText(const TkvxXMLPosition &position)
{
    if (!position.Known())
        return QString();
    if (const TkvxXMLPositionFormatter f = formatter().load())
        return f(position.Line, position.Column);
    return QStringLiteral("(%1:%2)").arg(position.Line).arg(position.Column);
}

void kvxSetXMLPositionFormatter(TkvxXMLPositionFormatter f)
{
    formatter().store(f);
}

// Without a known place, the message is the bare text with no trailing space.
TkvxInvalidXMLException::TkvxInvalidXMLException(const TkvxXMLPosition &at)
    : EKvxException(at.Known() ? kvxMessage("xrInvalidFormat", "Invalid file format") + u' ' + kvxXMLPositionText(at)
                               : kvxMessage("xrInvalidFormat", "Invalid file format")),
      m_position(at)
{
}
