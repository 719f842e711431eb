/*
 * Turns a list of named binary data into one hexadecimal string and back, byte for byte in the
 * layout the header describes.
 */
#include "model/tree/kvxPropData.h"

namespace {
constexpr char vaBinary = 10;
}

QString kvxEncodePropData(const QList<TkvxBinaryDatum> &data)
{
    QByteArray bytes;
    for (const TkvxBinaryDatum &d : data) {
        // Cut to 255 bytes so that the length fits its single byte.
        const QByteArray name = d.Name.toLatin1().left(255);
        bytes.append(char(name.size()));
        bytes.append(name);
        bytes.append(vaBinary);
        const quint32 n = quint32(d.Bytes.size());
        for (int i = 0; i < 4; ++i)
            bytes.append(char((n >> (8 * i)) & 0xFF));
        bytes.append(d.Bytes);
    }
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QList<TkvxBinaryDatum> kvxDecodePropData(const QString &hex)
{
    QList<TkvxBinaryDatum> result;
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    qsizetype pos = 0;
    const qsizetype size = bytes.size();
    while (pos < size) {
        const int nameLen = quint8(bytes.at(pos++));
        // The name, the type byte and the four length bytes must all be present before any of them
        // is read.
        if (pos + nameLen + 1 + 4 > size)
            break;
        TkvxBinaryDatum d;
        d.Name = QString::fromLatin1(bytes.constData() + pos, nameLen);
        pos += nameLen;
        if (bytes.at(pos++) != vaBinary)
            break;
        quint32 n = 0;
        for (int i = 0; i < 4; ++i)
            n |= quint32(quint8(bytes.at(pos + i))) << (8 * i);
        pos += 4;
        // Compares unsigned against what remains, so n = 0xFFFFFFFF with 3 bytes left stops here
        // instead of overflowing pos.
        if (n > quint32(size - pos))
            break;
        d.Bytes = bytes.mid(pos, qsizetype(n));
        pos += qsizetype(n);
        result.append(d);
    }
    return result;
}
