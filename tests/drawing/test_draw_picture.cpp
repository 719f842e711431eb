/*
 * Tests TkvxPictureView drawing. Cases cover where a 20 x 10 red image lands for each mix of
 * stretch, aspect and centring, and how transparency shows the view colour. An empty picture must
 * show a placeholder only while designing. Metafiles are drawn from their SVG conversion or, when
 * they cannot be converted, as a grey framed cross. Two small metafiles are built in little-endian
 * order, records first so that the headers can carry the total sizes.
 */
#include "test_draw_support.h"

#include "resources/kvxRes.h"
#include "drawing/objects/kvxMetafile.h"
#include "model/objects/kvxPictureView.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

namespace {

// A picture of w x h red pixels.
QImage redImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// The span of red pixels on the canvas: left, top, right, bottom (inclusive).
QRect redArea(TestCanvas &canvas)
{
    // The union of 1 x 1 rectangles stays an empty QRect when no pixel is red, so a missing
    // picture compares unequal to any expected area.
    const QImage &image = canvas.finish();
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000)
                area |= QRect(x, y, 1, 1);
    return area;
}

struct PlacementCase {
    const char *Name;
    double Width, Height;   // the box, design pixels
    bool Stretched, KeepAspect, Center;
    double Scale;
    QRect Expected;         // where the 20 x 10 picture lands
};

TEST(PictureView, PlacesTheGraphicByStretchAspectAndCentre)
{
    // Worked example: aspectCentredTall fits 20 x 10 into 100 x 100 at five times, 100 x 50,
    // leaving (100 - 50) / 2 = 25 above; naturalCentredZoom2 has a 200 x 200 box and a 40 x 20
    // image, so (200 - 40) / 2 = 80 and (200 - 20) / 2 = 90.
    const PlacementCase cases[] = {
        // Taller box: full width, centred vertically.
        {"aspectCentredTall", 100, 100, true, true, true, 1, QRect(0, 25, 100, 50)},
        // Wide box: centred horizontally with its full height.
        {"aspectCentredWide", 200, 50, true, true, true, 1, QRect(50, 0, 100, 50)},
        {"aspectTopLeft", 200, 50, true, true, false, 1, QRect(0, 0, 100, 50)},
        {"stretchedWhole", 120, 70, true, false, false, 1, QRect(0, 0, 120, 70)},
        {"naturalCentred", 100, 100, false, true, true, 1, QRect(40, 45, 20, 10)},
        {"naturalCentredZoom2", 100, 100, false, true, true, 2, QRect(80, 90, 40, 20)},
        {"naturalTopLeft", 100, 100, false, true, false, 1, QRect(0, 0, 20, 10)},
        // Larger than its box: clipped to it.
        {"naturalClipped", 12, 6, false, false, false, 1, QRect(0, 0, 12, 6)},
    };
    for (const PlacementCase &c : cases) {
        TkvxPictureView view;
        view.SetBounds(0, 0, c.Width, c.Height);
        view.Picture()->SetImage(redImage(20, 10));
        view.SetStretched(c.Stretched);
        view.SetKeepAspectRatio(c.KeepAspect);
        view.SetCenter(c.Center);
        TestCanvas canvas(260, 220);
        // The same scale on both axes and no offset, so the box starts at the canvas origin.
        view.Draw(&canvas.painter, c.Scale, c.Scale, 0, 0);
        EXPECT_EQ(redArea(canvas), c.Expected) << c.Name;
    }
}

TEST(PictureView, TransparentColourLetsTheBackgroundThrough)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The red pixel stays red in both passes, while the white at (1, 1) shows the lime view colour
    // only with transparency on.
    image.setPixel(5, 5, qRgb(255, 0, 0));
    for (bool transparent : {false, true}) {
        TkvxPictureView view;
        view.SetBounds(0, 0, 10, 10);
        view.Picture()->SetImage(image);
        view.SetColor(clLime);
        view.SetTransparent(transparent);
        // High quality is set in both passes, so only the transparency setting varies.
        view.SetHightQuality(true);
        TestCanvas canvas(20, 20);
        view.Draw(&canvas.painter, 1, 1, 0, 0);
        EXPECT_EQ(canvas.at(5, 5), 0xFF0000u);
        EXPECT_EQ(canvas.at(1, 1), transparent ? rgbOf(clLime) : kWhite) << transparent;
    }
}

TEST(PictureView, EmptyPictureShowsTheObjectImageInTheDesignerOnly)
{
    // Object image 3 from the resources is the expected placeholder; the test stops if it is
    // missing.
    const QImage placeholder = kvxResources().ObjectImages().Image(3).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(placeholder.isNull());
    for (bool designing : {true, false}) {
        TkvxPictureView view;
        view.SetBounds(10, 10, 60, 40);
        view.SetIsDesigning(designing);
        TestCanvas canvas(100, 80);
        view.Draw(&canvas.painter, 1, 1, 0, 0);
        // The placeholder is expected 1 pixel right and 2 pixels down from the view's corner at
        // (10, 10).
        const QImage drawn = canvas.finish().copy(11, 12, placeholder.width(), placeholder.height());
        QImage expected(placeholder.size(), QImage::Format_RGB32);
        // Drawn over white like the canvas, so any alpha in the resource image blends the same way
        // in both.
        expected.fill(Qt::white);
        QPainter(&expected).drawImage(0, 0, kvxResources().ObjectImages().Image(3));
        // A match only when designing shows that an empty picture outside the designer draws no
        // placeholder.
        EXPECT_EQ(drawn == expected, designing);
    }
}

// Writes 16- and 32-bit values truncated to their width; the byte order comes from each stream's
// setting.
void put16(QDataStream &s, int v) { s << quint16(v); }
void put32(QDataStream &s, qint64 v) { s << quint32(v); }

// An enhanced metafile of 100 x 50 device units holding one red rectangle.
QByteArray redEnhancedMetafile()
{
    QByteArray records;
    {
        QDataStream s(&records, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        // Each record's second word is its size in bytes: 6, 3, 6 and 5 words of 4 bytes give 24,
        // 12, 24 and 20.
        put32(s, 39), put32(s, 24), put32(s, 1), put32(s, 0), put32(s, 0x0000FF), put32(s, 0);   // brush
        put32(s, 37), put32(s, 12), put32(s, 1);                                                   // select
        put32(s, 43), put32(s, 24), put32(s, 0), put32(s, 0), put32(s, 99), put32(s, 49);         // rectangle
        put32(s, 14), put32(s, 20), put32(s, 0), put32(s, 16), put32(s, 20);                      // end
    }
    // The header is written after the records exist, so one of its fields can be 108 +
    // records.size().
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // The header's fields add up to 108 bytes, the value written second.
    put32(s, 1), put32(s, 108);
    put32(s, 0), put32(s, 0), put32(s, 99), put32(s, 49);          // bounds
    put32(s, 0), put32(s, 0), put32(s, 2646), put32(s, 1323);      // frame, 0.01 mm
    put32(s, 0x464D4520), put32(s, 0x10000), put32(s, 108 + records.size()), put32(s, 5);
    put16(s, 2), put16(s, 0), put32(s, 0), put32(s, 0), put32(s, 0);
    put32(s, 1024), put32(s, 768), put32(s, 271), put32(s, 203);  // device pixels and millimetres
    put32(s, 0), put32(s, 0), put32(s, 0), put32(s, 270933), put32(s, 203200);
    bytes.append(records);
    return bytes;
}

// A placeable old metafile of 100 x 50 units at 96 per inch with one red rectangle.
QByteArray redPlaceableMetafile()
{
    QByteArray records;
    {
        QDataStream s(&records, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        // Each record starts with its size in 16-bit words: 4 + 3 x 2 = 10 bytes is 5 words, and
        // the others give 7, 4, 7 and 3 in the same way.
        put32(s, 5), put16(s, 0x020B), put16(s, 0), put16(s, 0);                                 // window origin
        put32(s, 5), put16(s, 0x020C), put16(s, 50), put16(s, 100);                              // window extent
        put32(s, 7), put16(s, 0x02FC), put16(s, 0), put32(s, 0x0000FF), put16(s, 0);             // brush
        put32(s, 4), put16(s, 0x012D), put16(s, 0);                                              // select
        put32(s, 7), put16(s, 0x041B), put16(s, 50), put16(s, 100), put16(s, 0), put16(s, 0);    // rectangle
        put32(s, 3), put16(s, 0);                                                                // end
    }
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // Ten 16-bit header words; the word written after them is their XOR.
    const quint16 head[10] = {0xCDD7, 0x9AC6, 0, 0, 0, 100, 50, 96, 0, 0};
    quint16 checksum = 0;
    for (quint16 w : head) {
        put16(s, w);
        checksum ^= w;
    }
    put16(s, checksum);
    // (18 + records.size()) / 2 counts the 18 bytes written by this statement plus the records, in
    // 16-bit words.
    put16(s, 1), put16(s, 9), put16(s, 0x0300), put32(s, (18 + records.size()) / 2), put16(s, 1), put32(s, 7),
        put16(s, 0);
    bytes.append(records);
    return bytes;
}

TEST(PictureView, MetafilesAreDrawnThroughTheirSvgRendering)
{
    const struct {
        const char *Name;
        QByteArray Bytes;
    } cases[] = {{"enhanced", redEnhancedMetafile()}, {"placeable", redPlaceableMetafile()}};
    for (const auto &c : cases) {
        // The conversion alone must succeed before the view loads the bytes.
        EXPECT_FALSE(kvxMetafileToSvg(c.Bytes).isEmpty()) << c.Name;
        TkvxPictureView view;
        view.SetBounds(0, 0, 100, 50);
        view.SetKeepAspectRatio(false);
        QBuffer buffer;
        buffer.setData(c.Bytes);
        buffer.open(QIODevice::ReadOnly);
        // Loading through a stream must return 0 and recognise the bytes as a metafile rather than
        // an image.
        ASSERT_EQ(view.LoadPictureFromStream(&buffer), 0) << c.Name;
        ASSERT_EQ(view.Picture()->Kind(), gkMetafile) << c.Name;
        TestCanvas canvas(120, 70);
        view.Draw(&canvas.painter, 1, 1, 0, 0);
        // The red rectangle covers the middle of the 100 x 50 box, and (110, 60), outside the box,
        // stays white.
        EXPECT_EQ(canvas.at(50, 25), 0xFF0000u) << c.Name;
        EXPECT_EQ(canvas.at(110, 60), kWhite) << c.Name;
    }
}

TEST(PictureView, AMetafileThatCannotBeReadShowsAFramedPlaceholder)
{
    // A placeable header in front of an old metafile header that is not one.
    QByteArray bytes = redPlaceableMetafile();
    // The placeable part is ten words and a checksum, 22 bytes, so these two writes hit the low
    // bytes of the first two words after it, turning 1 and 9 into 7 and 0.
    bytes[22] = 7;
    bytes[24] = 0;
    EXPECT_TRUE(kvxMetafileToSvg(bytes).isEmpty());
    TkvxPictureView view;
    view.SetBounds(0, 0, 100, 50);
    view.SetKeepAspectRatio(false);
    // Set directly as a metafile graphic, so the draw itself must cope with bytes that do not
    // convert.
    view.Picture()->SetGraphic(gkMetafile, bytes);
    TestCanvas canvas(120, 70);
    view.Draw(&canvas.painter, 1, 1, 0, 0);
    // A grey frame with its two diagonals, crossing at the middle.
    EXPECT_EQ(canvas.at(0, 25), 0x808080u);
    EXPECT_EQ(canvas.at(99, 25), 0x808080u);
    EXPECT_EQ(canvas.at(50, 0), 0x808080u);
    // The diagonals cross near (50, 25); four rows are checked so the exact rounding of the lines
    // does not matter.
    int crossing = 0;
    for (int y = 23; y <= 26; ++y)
        crossing += canvas.at(50, y) == 0x808080u;
    EXPECT_GE(crossing, 1);
    EXPECT_EQ(canvas.at(50, 10), kWhite);
}

} // namespace
