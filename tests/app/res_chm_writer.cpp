/*
 * Builds a compiled-help file in memory for tests. Each file's bytes are laid end to end in one
 * uncompressed content area, and each file's name is listed in a single directory chunk. The fixed
 * headers then record offsets that are computed from the sizes of the pieces built before them.
 * Small helpers write little-endian integers, 16-byte identifiers and variable-length integers.
 * kvxTestChmSystem builds a short record body that a caller can store as one of the files.
 */
#include "res_chm_writer.h"

#include <QtEndian>

namespace {

// These sizes match the bytes the code writes. The ITSF header is 4 + 5×4 + 2×16 + 5×8 = 96 bytes,
// and section 0 is 4+4+8+4+4 = 24. The ITSP header is 4 + 12×4 + 16 + 4×4 = 84, and the PMGL
// header is 4 + 4×4 = 20. Changing a write without changing its constant moves every later offset.
constexpr int kItsfLength = 0x60;
constexpr int kSection0Length = 0x18;
constexpr int kItspLength = 0x54;
constexpr int kChunkLength = 0x1000;
constexpr int kPmglHeaderLength = 20;

void Put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void Put64(QByteArray &out, quint64 v)
{
    char b[8];
    qToLittleEndian(v, b);
    out.append(b, 8);
}

// Writes 16 bytes: the given first 32 bits in little-endian order, then a fixed 12-byte tail that
// is the same for every call.
void PutGuid(QByteArray &out, quint32 first)
{
    Put32(out, first);
    out.append("\xAA\x7B\xD0\x11\x9E\x0C\x00\xA0\xC9\x22\xE6\xEC", 12);
}

// Writes 7-bit groups, most significant first, with the high bit set on every group but the last.
// For example, 300 gives the groups 0x02, 0x2C, which are written as 0x82 0x2C. Zero still writes
// one 0x00 byte because of the do-while.
void PutEncInt(QByteArray &out, quint64 v)
{
    QByteArray groups;
    do {
        groups.prepend(char(v & 0x7F));
        v >>= 7;
    } while (v);
    for (qsizetype i = 0; i + 1 < groups.size(); ++i)
        groups[i] = char(groups[i] | 0x80);
    out.append(groups);
}

}

QByteArray kvxTestChmSystem(const QByteArray &defaultTopic)
{
    QByteArray system;
    Put32(system, 3);
    const QByteArray topic = defaultTopic + '\0';
    char b[2];
    qToLittleEndian(quint16(2), b);
    system.append(b, 2);
    // The length counts the added terminating NUL, so "/a.htm" is recorded as 7.
    qToLittleEndian(quint16(topic.size()), b);
    system.append(b, 2);
    system.append(topic);
    return system;
}

QByteArray kvxTestChm(const QList<QPair<QString, QByteArray>> &files)
{
    QByteArray entries, content;
    for (const auto &file : files) {
        const QByteArray name = file.first.toUtf8();
        PutEncInt(entries, quint64(name.size()));
        entries.append(name);
        PutEncInt(entries, 0);   // uncompressed section
        // The offset is relative to the start of the content area, so the first file is at 0 and
        // the next one starts at the first file's size.
        PutEncInt(entries, quint64(content.size()));
        PutEncInt(entries, quint64(file.second.size()));
        content.append(file.second);
    }

    QByteArray chunk("PMGL", 4);
    // This field holds the free space left in the 4096-byte chunk after its 20-byte header and all
    // the entries; every entry has to fit in this one chunk.
    Put32(chunk, quint32(kChunkLength - kPmglHeaderLength - entries.size()));
    Put32(chunk, 0);
    Put32(chunk, 0xFFFFFFFF);
    Put32(chunk, 0xFFFFFFFF);
    chunk.append(entries);
    chunk.append(kChunkLength - chunk.size(), '\0');
    // The entry count goes in the chunk's last two bytes, inside the zero padding.
    qToLittleEndian(quint16(files.size()), chunk.data() + kChunkLength - 2);

    QByteArray directory("ITSP", 4);
    for (quint32 v : {1u, quint32(kItspLength), 10u, quint32(kChunkLength), 2u, 1u, 0xFFFFFFFFu,
                      0u, 0u, 0xFFFFFFFFu, 1u, 0x409u})
        Put32(directory, v);
    PutGuid(directory, 0x5D02926A);
    for (quint32 v : {quint32(kItspLength), 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu})
        Put32(directory, v);
    directory.append(chunk);

    // Worked offsets: section 0 starts at 96 and the directory at 120. The directory is 84 + 4096
    // = 4180 bytes, so the content starts at 4300, and the total size is 4300 plus the content
    // size.
    const quint64 section0 = kItsfLength;
    const quint64 directoryOffset = section0 + kSection0Length;
    const quint64 contentOffset = directoryOffset + quint64(directory.size());
    const quint64 total = contentOffset + quint64(content.size());

    QByteArray out("ITSF", 4);
    for (quint32 v : {3u, quint32(kItsfLength), 1u, 0u, 0x409u})
        Put32(out, v);
    PutGuid(out, 0x7C01FD10);
    PutGuid(out, 0x7C01FD11);
    Put64(out, section0);
    Put64(out, kSection0Length);
    Put64(out, directoryOffset);
    Put64(out, quint64(directory.size()));
    Put64(out, contentOffset);

    Put32(out, 0x01FE);
    Put32(out, 0);
    Put64(out, total);
    Put32(out, 0);
    Put32(out, 0);

    out.append(directory);
    out.append(content);
    return out;
}
