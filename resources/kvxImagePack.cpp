/*
 * Packs bytes into a gzip-like layout and unpacks them again. The layout is a ten-byte header
 * whose bytes 4 to 7 hold the big-endian Adler-32 of the data, an optional NUL-terminated file
 * name, raw deflate data and an eight-byte trailer. Unpacking turns the middle part into a zlib
 * stream, which Inflate decompresses in chunks under a size cap.
 */
#include "resources/kvxRes.h"

#include <zlib.h>

namespace {

constexpr int kHeaderSize = 10;
constexpr int kTrailerSize = 8;
constexpr unsigned char kNameFlag = 0x08;
// Far above any strip the program carries; stops a corrupt size from eating memory.
constexpr qsizetype kMaxUnpacked = 64 * 1024 * 1024;

void AppendBigEndian(QByteArray &out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

void AppendLittleEndian(QByteArray &out, quint32 v)
{
    out.append(char(v)).append(char(v >> 8)).append(char(v >> 16)).append(char(v >> 24));
}

// Returns the bytes only when zlib reaches the stream end. A failed init, corrupt data, a checksum
// mismatch, input that stops early, or output above kMaxUnpacked all give an empty array.
QByteArray Inflate(const QByteArray &zlibStream)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zlibStream.constData()));
    zs.avail_in = uInt(zlibStream.size());

    QByteArray out;
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef *>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        out.append(chunk, qsizetype(sizeof chunk - zs.avail_out));
        if (out.size() > kMaxUnpacked) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0)
            rc = Z_DATA_ERROR;   // input ended before the deflate data did
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END ? out : QByteArray();
}

}

QByteArray kvxUnpackImageResource(const QByteArray &packed)
{
    const auto *b = reinterpret_cast<const unsigned char *>(packed.constData());
    const qsizetype size = packed.size();
    // Data too short for a header plus trailer, or not starting with the three bytes
    // kvxPackImageResource writes, is not a packed resource.
    if (size < kHeaderSize + kTrailerSize || b[0] != 31 || b[1] != 139 || b[2] != 8)
        return {};

    qsizetype start = kHeaderSize;
    // With the name flag set, the deflate data begins after the name's NUL; no NUL at all means
    // the data is damaged.
    if (b[3] & kNameFlag) {
        const qsizetype nul = packed.indexOf('\0', start);
        if (nul < 0)
            return {};
        start = nul + 1;
    }
    const qsizetype end = size - kTrailerSize;
    if (start > end)
        return {};

    // zlib checks the Adler-32 the header carries against the unpacked bytes.
    QByteArray stream;
    stream.reserve(end - start + 6);
    // Two zlib header bytes go in front of the raw deflate data so that inflateInit, which expects
    // a zlib stream, accepts it.
    stream.append(char(120)).append(char(218));
    stream.append(packed.constData() + start, end - start);
    // The header holds the Adler-32 big-endian, which is the order a zlib trailer uses, so the
    // four bytes are copied unchanged.
    stream.append(packed.constData() + 4, 4);
    return Inflate(stream);
}

QByteArray kvxPackImageResource(const QByteArray &data, const QByteArray &fileName)
{
    QByteArray out;
    out.append(char(31)).append(char(139)).append(char(8));
    out.append(char(fileName.isEmpty() ? 0 : kNameFlag));
    AppendBigEndian(out, quint32(adler32(adler32(0, nullptr, 0),
                                         reinterpret_cast<const Bytef *>(data.constData()),
                                         uInt(data.size()))));
    out.append(char(0)).append(char(0));
    if (!fileName.isEmpty())
        out.append(fileName).append('\0');

    z_stream zs{};
    // Negative window bits make deflate write raw data without a zlib wrapper, because this layout
    // supplies its own header and trailer.
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    // deflateBound sizes the buffer for the whole output, so a single deflate call with Z_FINISH
    // can end the stream.
    QByteArray deflated(qsizetype(deflateBound(&zs, uLong(data.size()))), Qt::Uninitialized);
    zs.next_out = reinterpret_cast<Bytef *>(deflated.data());
    zs.avail_out = uInt(deflated.size());
    const int rc = deflate(&zs, Z_FINISH);
    deflated.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    if (rc != Z_STREAM_END)
        return {};
    out.append(deflated);

    // The reader skips the trailer; it holds what a gzip file would.
    AppendLittleEndian(out, quint32(crc32(crc32(0, nullptr, 0),
                                          reinterpret_cast<const Bytef *>(data.constData()),
                                          uInt(data.size()))));
    AppendLittleEndian(out, quint32(data.size()));
    return out;
}
