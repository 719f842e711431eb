#pragma once

#include <QString>

class QIODevice;

// A place in a file as a person counts it in an editor: lines and columns
// from 1; 0 when the place is not known (a stream that cannot be read again).
struct TkvxXMLPosition
{
    int Line = 0;
    int Column = 0;
    bool Known() const { return Line > 0; }
};

// Where a file ended while elements were still open (a file cut off by a
// failed copy): the innermost open element, the value of its Name attribute
// (empty when it has none) and the place after the last byte.
struct TkvxXMLCutOff
{
    QString Element;
    QString ElementName;
    TkvxXMLPosition At;
    bool Happened() const { return !Element.isEmpty(); }
};

// The place of a byte of a stream, counted from the position `origin` where
// the document starts. Columns count the characters of that line before the
// byte, decoded as the reader decodes attribute text: UTF-8, or the
// single-byte code page in old-format files (where a double-byte character
// counts once). A character beyond the 16-bit range counts once, a tab once,
// and a byte-order mark at the start of the file not at all. Reads the stream
// again and leaves its position as it was; unknown for sequential streams.
TkvxXMLPosition kvxLocateInStream(QIODevice *stream, qint64 origin, qint64 at, bool oldFormat);

// The place in the user's language, such as "(第 12 行, 第 5 列)"; empty when it
// is not known. The string tables install the text; without them it is the
// two numbers, "(12:5)".
QString kvxXMLPositionText(const TkvxXMLPosition &position);
using TkvxXMLPositionFormatter = QString (*)(int line, int column);
void kvxSetXMLPositionFormatter(TkvxXMLPositionFormatter formatter);
