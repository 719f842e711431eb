/*
 * Checks the packed image-resource format and the two image helpers that go with it.
 * kvxPackImageResource writes a gzip-style header, an optional zero-ended file name and deflate
 * data; kvxUnpackImageResource reverses this, or gives an empty array on any damage.
 * kvxGreyedImage maps each pixel to a grey level and keeps its alpha. kvxSplitImageStrip cuts a
 * strip into cells, each with its own transparent colour.
 */
#include "resources/kvxRes.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// The seeded generator makes the noise repeatable, so a failing row sees the same bytes on every
// run.
QByteArray Noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray data(size, Qt::Uninitialized);
    for (char &c : data)
        c = char(random.bounded(256));
    return data;
}

// Reads four bytes starting at position at, most significant byte first.
quint32 BigEndian(const QByteArray &b, int at)
{
    return quint32(uchar(b[at])) << 24 | quint32(uchar(b[at + 1])) << 16
           | quint32(uchar(b[at + 2])) << 8 | quint32(uchar(b[at + 3]));
}

}

TEST(ResPack, RoundTripCarriesChecksumAndName)
{
    struct Row { const char *name; QByteArray data; QByteArray fileName; };
    const Row rows[] = {
        {"empty", QByteArray(), QByteArray()},
        {"short", QByteArrayLiteral("BM strip"), QByteArray()},
        {"named", QByteArrayLiteral("BM strip"), QByteArrayLiteral("DesgnButtons.bmp")},
        {"repetitive", QByteArray(200000, 'x'), QByteArrayLiteral("a.bmp")},
        {"noise", Noise(70000, 42), QByteArray()},
    };
    for (const Row &row : rows) {
        const QByteArray packed = kvxPackImageResource(row.data, row.fileName);
        // Even empty data packs to at least 18 bytes: a 10-byte header plus an 8-byte trailer.
        ASSERT_GE(packed.size(), 18) << row.name;
        // Bytes 0 to 2 are the gzip magic and the deflate method. Bit 3 of byte 3 is set only when
        // a file name is stored.
        EXPECT_EQ(uchar(packed[0]), 31) << row.name;
        EXPECT_EQ(uchar(packed[1]), 139) << row.name;
        EXPECT_EQ(uchar(packed[2]), 8) << row.name;
        EXPECT_EQ(bool(uchar(packed[3]) & 8), !row.fileName.isEmpty()) << row.name;
        // Bytes 4 to 7 must hold the Adler-32 of the unpacked data, big-endian, computed here with
        // zlib from its initial value.
        const quint32 adler = quint32(adler32(adler32(0, nullptr, 0),
                                              reinterpret_cast<const Bytef *>(row.data.constData()),
                                              uInt(row.data.size())));
        EXPECT_EQ(BigEndian(packed, 4), adler) << row.name;
        if (!row.fileName.isEmpty()) {
            // The name follows directly after the 10-byte header and ends with a zero byte.
            EXPECT_EQ(packed.mid(10, row.fileName.size() + 1), row.fileName + '\0') << row.name;
        }
        EXPECT_EQ(kvxUnpackImageResource(packed), row.data) << row.name;
    }
}

TEST(ResPack, DamagedInputGivesNothing)
{
    const QByteArray data = Noise(5000, 7) + QByteArray(5000, 'a');
    const QByteArray good = kvxPackImageResource(data, "strip.bmp");
    ASSERT_EQ(kvxUnpackImageResource(good), data);

    auto flipped = [&](int at) {
        QByteArray b = good;
        b[at] = char(b[at] ^ 0x55);
        return b;
    };
    // The name flag is set, but the 40 bytes after the header have no zero byte, so the name never
    // ends.
    QByteArray unterminated = good.left(10) + QByteArray(40, 'n');
    unterminated[3] = char(8);
    QByteArray nameFlagCleared = good;
    nameFlagCleared[3] = char(0);   // the name is then read as deflate data

    struct Row { const char *name; QByteArray packed; };
    // Every kind of damage must give an empty result. This covers short input, wrong magic or
    // method, a changed checksum byte, changed or cut deflate data, and a well-formed header
    // followed only by eight zero bytes.
    const Row rows[] = {
        {"empty", QByteArray()},
        {"header only", good.left(10)},
        {"shorter than header and trailer", good.left(17)},
        {"wrong magic", flipped(0)},
        {"wrong method", flipped(2)},
        {"checksum", flipped(5)},
        {"deflate data", flipped(40)},
        {"cut in the deflate data", good.left(good.size() / 2)},
        {"name never ends", unterminated},
        {"name flag lost", nameFlagCleared},
        {"junk", Noise(3000, 99)},
        {"plain gzip text", QByteArrayLiteral("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03")
                                + QByteArray(8, '\0')},
    };
    for (const Row &row : rows)
        EXPECT_TRUE(kvxUnpackImageResource(row.packed).isEmpty()) << row.name;
}

TEST(ResPack, GreyLevels)
{
    struct Row { QRgb in; int alpha; int grey; };
    const Row rows[] = {
        {qRgb(0, 0, 0), 255, 150},
        {qRgb(255, 255, 255), 255, 235},
        {qRgb(0x80, 0x80, 0x00), 255, 178},   // olive: average 85, 85 / 3 = 28.3
        {qRgb(1, 1, 2), 255, 150},             // average 1 -> 0.33 rounds down
        {qRgb(2, 2, 2), 255, 151},             // 0.67 rounds up
        {qRgb(4, 4, 5), 255, 151},             // average 4 (integer) -> 1.33
        {qRgb(5, 5, 5), 255, 152},
        {qRgb(100, 150, 200), 255, 200},
        {qRgb(255, 0, 0), 255, 178},
        {qRgb(10, 20, 30), 128, 157},          // alpha kept
    };
    QImage image(int(std::size(rows)), 1, QImage::Format_ARGB32);
    // Each pixel takes its colour and alpha from one row, so a single greyed image checks every
    // row.
    for (int i = 0; i < int(std::size(rows)); ++i)
        image.setPixel(i, 0, (rows[i].in & RGB_MASK) | (uint(rows[i].alpha) << 24));
    const QImage grey = kvxGreyedImage(image);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const QRgb p = grey.pixel(i, 0);
        // The grey level is min(255, (average + 1) / 3 + 150), with integer average (r + g + b) /
        // 3. For (100,150,200) the average is 150, giving 151 / 3 + 150 = 200.
        EXPECT_EQ(qRed(p), rows[i].grey) << i;
        EXPECT_EQ(qGreen(p), rows[i].grey) << i;
        EXPECT_EQ(qBlue(p), rows[i].grey) << i;
        EXPECT_EQ(qAlpha(p), rows[i].alpha) << i;
    }
}

TEST(ResPack, TransparentPixelsStayTransparentWhenGreyed)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0);
    image.setPixel(1, 0, qRgb(10, 10, 10));
    const QImage grey = kvxGreyedImage(image);
    // A fully transparent input pixel stays at alpha zero. (10,10,10) has average 10, giving 11 /
    // 3 + 150 = 153.
    EXPECT_EQ(qAlpha(grey.pixel(0, 0)), 0);
    EXPECT_EQ(grey.pixel(1, 0), qRgb(153, 153, 153));
}

TEST(ResPack, StripCellsGoLeftToRightThenDown)
{
    // three by two cells of 4 x 4 plus a partial column and row that are ignored
    QImage strip(14, 10, QImage::Format_RGB32);
    strip.fill(Qt::white);
    const QRgb olive = qRgb(0x80, 0x80, 0x00);
    for (int cell = 0; cell < 6; ++cell) {
        // Cell n starts at column (n % 3) * 4 and row (n / 3) * 4, so cells run left to right
        // across three columns, then down.
        const int x0 = (cell % 3) * 4, y0 = (cell / 3) * 4;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x)
                strip.setPixel(x0 + x, y0 + y, olive);
        }
        strip.setPixel(x0 + 1, y0 + 1, qRgb(cell * 10, 0, 0));
    }
    strip.setPixel(3 + 4, 3, qRgb(1, 2, 3));   // cell 1 uses another colour at its bottom left
    strip.setPixel(4, 3, qRgb(1, 2, 3));

    // A 14 by 10 strip holds only three whole columns and two whole rows of 4 by 4 cells; the
    // leftover pixels are dropped.
    const QList<QImage> cells = kvxSplitImageStrip(strip, 4, 4);
    ASSERT_EQ(cells.size(), 6);
    for (int cell = 0; cell < 6; ++cell) {
        EXPECT_EQ(cells[cell].size(), QSize(4, 4));
        EXPECT_EQ(cells[cell].pixel(1, 1), qRgb(cell * 10, 0, 0)) << cell;
    }
    // Cell 0 has olive at its bottom left, so olive is its transparent colour and both its left
    // corners are cleared.
    EXPECT_EQ(qAlpha(cells[0].pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(cells[0].pixel(0, 3)), 0);
    // in cell 1 olive is an ordinary colour; its bottom-left colour is the transparent one
    EXPECT_EQ(cells[1].pixel(0, 0), olive);
    EXPECT_EQ(qAlpha(cells[1].pixel(0, 3)), 0);
    // The bottom right of cell 1 has the same colour as its bottom left, so it is cleared too.
    EXPECT_EQ(qAlpha(cells[1].pixel(3, 3)), 0);

    // A null strip, a zero cell width or a cell larger than the strip gives no cells.
    EXPECT_TRUE(kvxSplitImageStrip(QImage(), 16, 16).isEmpty());
    EXPECT_TRUE(kvxSplitImageStrip(strip, 0, 4).isEmpty());
    EXPECT_TRUE(kvxSplitImageStrip(strip, 16, 16).isEmpty());
}
