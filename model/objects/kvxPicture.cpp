/*
 * Holds one graphic as its raw file bytes plus a kind tag, decodes raster kinds into a QImage only
 * when asked, and reads and writes the graphic as one binary datum named Data. Every setter
 * (Clear, SetGraphic, SetImage, assignment) drops the cached image and calls changed, which
 * forwards to OnChange. Size reads metafile headers directly because metafiles are never decoded.
 * ReadBinaryDatum parses the class-name prefix that DefineBinaryData writes. A datum naming an
 * unknown class is kept in m_foreignDatum and written back byte for byte.
 */
#include "model/objects/kvxPicture.h"

#include <QBuffer>
#include <QtEndian>

namespace {
quint32 le32(const QByteArray &b, int at)
{
    // Callers check the buffer length before reading, so at + 4 never passes the end.
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData()) + at);
}
quint16 le16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData()) + at);
}
qint32 le32s(const QByteArray &b, int at)
{
    return qint32(le32(b, at));
}
qint16 le16s(const QByteArray &b, int at)
{
    return qint16(le16(b, at));
}
}

const TkvxClassInfo *TkvxPicture::StaticClassInfo()
{
    // No properties are listed: the graphic travels as binary data, not as properties.
    static const TkvxClassInfo info(QStringLiteral("TPicture"), TkvxPersistent::StaticClassInfo(), {});
    return &info;
}

TkvxPicture::TkvxPicture(const TkvxPicture &other)
    : TkvxPersistent(), m_kind(other.m_kind), m_bytes(other.m_bytes), m_foreignDatum(other.m_foreignDatum)
{
}

TkvxPicture &TkvxPicture::operator=(const TkvxPicture &other)
{
    if (this != &other) {
        m_kind = other.m_kind;
        m_bytes = other.m_bytes;
        m_foreignDatum = other.m_foreignDatum;
        // The old cache belongs to the previous bytes; clearing the flag makes Image decode the
        // new bytes again.
        m_imageDecoded = false;
        m_image = QImage();
        changed();
    }
    return *this;
}

void TkvxPicture::CopyFrom(const TkvxPersistent *source)
{
    // A source that is not a picture is ignored and leaves this picture unchanged.
    if (auto p = kvxCast<TkvxPicture>(source))
        *this = *p;
}

void TkvxPicture::Clear()
{
    // Clearing an already empty picture returns early, so OnChange does not fire for a change that
    // did not happen.
    if (m_kind == gkNone && m_bytes.isEmpty() && m_foreignDatum.isEmpty())
        return;
    m_kind = gkNone;
    m_bytes.clear();
    m_foreignDatum.clear();
    m_image = QImage();
    m_imageDecoded = false;
    changed();
}

void TkvxPicture::SetGraphic(TkvxGraphicKind kind, const QByteArray &bytes)
{
    m_kind = kind;
    // gkNone never keeps bytes. This is why an empty picture saves as a lone zero length byte.
    m_bytes = kind == gkNone ? QByteArray() : bytes;
    // Explicit content replaces any unknown-class datum, so that datum is no longer written back.
    m_foreignDatum.clear();
    m_image = QImage();
    m_imageDecoded = false;
    changed();
}

void TkvxPicture::SetImage(const QImage &image)
{
    // A null image clears the picture instead of storing an empty PNG.
    if (image.isNull()) {
        Clear();
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    SetGraphic(gkPNG, png);
}

QImage TkvxPicture::Image() const
{
    if (!m_imageDecoded) {
        // The flag is set before decoding, so data that fails to decode is tried only once and
        // stays a null image.
        m_imageDecoded = true;
        // Metafiles and gkNone skip decoding and keep the null image.
        if (m_kind == gkBitmap || m_kind == gkJPEG || m_kind == gkPNG || m_kind == gkIcon)
            m_image = QImage::fromData(m_bytes);
    }
    return m_image;
}

QSize TkvxPicture::Size() const
{
    if (m_kind != gkMetafile)
        return Image().size();
    // A placeable metafile needs a 22-byte header. If its units per inch is 0, the code falls
    // through to the next check.
    if (m_bytes.size() >= 22 && le32(m_bytes, 0) == 0x9AC6CDD7u) {
        // Placeable metafile: bounding box in logical units, units per inch.
        const int w = le16s(m_bytes, 10) - le16s(m_bytes, 6);
        const int h = le16s(m_bytes, 12) - le16s(m_bytes, 8);
        const int inch = le16(m_bytes, 14);
        if (inch > 0)
            return QSize(qRound(std::abs(w) * 96.0 / inch), qRound(std::abs(h) * 96.0 / inch));
    }
    // Example: a frame from 0 to 2540 hundredths of a millimetre is one inch, so 2540 * 96 / 2540
    // = 96 pixels.
    if (m_bytes.size() >= 40) {
        // Enhanced metafile: the frame rectangle in hundredths of a millimetre;
        // a hostile one spans more than an int.
        const qint64 w = qint64(le32s(m_bytes, 32)) - le32s(m_bytes, 24);
        const qint64 h = qint64(le32s(m_bytes, 36)) - le32s(m_bytes, 28);
        return QSize(qRound(std::abs(w) * 96.0 / 2540.0), qRound(std::abs(h) * 96.0 / 2540.0));
    }
    // Metafiles too short for either header give an invalid QSize.
    return QSize();
}

TkvxGraphicKind TkvxPicture::RecognizeFormat(const QByteArray &b)
{
    // The PNG signature is eight bytes long, so its length is passed explicitly.
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    const int n = int(b.size());
    // The checks run in this order and the first match wins. The icon test is the loosest, so it
    // comes last.
    if (n >= 14 && le16(b, 0) == 19778)
        return gkBitmap;
    if (n >= 2 && uchar(b.at(0)) == 0xFF && uchar(b.at(1)) == 0xD8)
        return gkJPEG;
    if (n >= 8 && b.startsWith(pngSignature))
        return gkPNG;
    if (n >= 22 && le32(b, 0) == 0x9AC6CDD7u)
        return gkMetafile;
    if (n >= 108 && le32(b, 40) == 0x464D4520u)
        return gkMetafile;
    // Only files of six bytes or more are tested here, using the 16-bit value at offset 2.
    if (n >= 6 && le16(b, 2) < 2)
        return gkIcon;
    return gkNone;
}

QString TkvxPicture::GraphicClassName(TkvxGraphicKind kind)
{
    switch (kind) {
    case gkBitmap:
        return QStringLiteral("TBitmap");
    case gkJPEG:
        return QStringLiteral("TJPEGImage");
    case gkPNG:
        return QStringLiteral("TPngImage");
    case gkMetafile:
        return QStringLiteral("TMetafile");
    case gkIcon:
        return QStringLiteral("TIcon");
    case gkNone:
        break;
    }
    return QString();
}

TkvxGraphicKind TkvxPicture::GraphicKindOfClass(const QString &className)
{
    // The match ignores case, so a file that writes a class name in other letter case still maps
    // to its kind.
    for (TkvxGraphicKind k : {gkBitmap, gkJPEG, gkPNG, gkMetafile, gkIcon})
        if (GraphicClassName(k).compare(className, Qt::CaseInsensitive) == 0)
            return k;
    return gkNone;
}

// "Data": a length byte and the image class name, then the class's own data:
// bitmaps and JPEG images with a 32-bit length in front, the others bare.
QList<TkvxBinaryDatum> TkvxPicture::DefineBinaryData() const
{
    // An unknown-class datum is written back exactly as it was read, with nothing rebuilt.
    if (!m_foreignDatum.isEmpty())
        return {TkvxBinaryDatum{QStringLiteral("Data"), m_foreignDatum}};
    QByteArray data;
    // For gkNone the name is empty, so the datum is a single zero byte, which ReadBinaryDatum
    // reads back as Clear.
    const QByteArray name = GraphicClassName(m_kind).toUtf8();
    data.append(char(name.size()));
    data.append(name);
    // Only these two kinds get a little-endian 32-bit length after the name. The other kinds
    // append their bytes directly.
    if (m_kind == gkBitmap || m_kind == gkJPEG) {
        const quint32 n = quint32(m_bytes.size());
        uchar len[4];
        qToLittleEndian(n, len);
        data.append(reinterpret_cast<const char *>(len), 4);
    }
    data.append(m_bytes);
    return {TkvxBinaryDatum{QStringLiteral("Data"), data}};
}

bool TkvxPicture::ReadBinaryDatum(const QString &name, const QByteArray &bytes)
{
    // Returning false tells the caller that this datum name is not handled here.
    if (name.compare(QLatin1String("Data"), Qt::CaseInsensitive) != 0)
        return false;
    if (bytes.isEmpty()) {
        Clear();
        return true;
    }
    const int nameLen = quint8(bytes.at(0));
    // A name length byte that runs past the buffer means the datum is cut short, so it is
    // rejected.
    if (1 + nameLen > bytes.size())
        return false;
    const QString className = QString::fromUtf8(bytes.constData() + 1, nameLen);
    // Example: bytes 7, TBitmap, a four-byte length, then the image. Rest starts after the name,
    // at offset 8.
    QByteArray rest = bytes.mid(1 + nameLen);
    if (className.isEmpty()) {
        Clear();
        return true;
    }
    const TkvxGraphicKind kind = GraphicKindOfClass(className);
    if (kind == gkNone) {
        // Unknown image class: shown as empty, written back exactly as read.
        Clear();
        m_foreignDatum = bytes;
        return true;
    }
    if (kind == gkBitmap || kind == gkJPEG) {
        if (rest.size() < 4)
            return false;
        const quint32 n = le32(rest, 0);
        // The stated length is limited to what remains. For example, a length of 100 with only 60
        // bytes after it keeps 60 bytes.
        rest = rest.mid(4, qsizetype(qMin<quint32>(n, quint32(rest.size() - 4))));
    }
    SetGraphic(kind, rest);
    return true;
}

void TkvxPicture::changed()
{
    // OnChange may be unset, for example on a picture that was copy-constructed.
    if (OnChange)
        OnChange();
}
