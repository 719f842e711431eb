/*
 * Tests for the picture object and the picture view that shows it. Small helpers build the inputs:
 * images encoded by Qt, a length-prefixed frame around an image, and bare placeable and enhanced
 * metafile headers. The tests check how a metafile's size is read from its header, the view's
 * construction values and property order, and which properties are written. They also cover
 * AutoSize, loading from a stream or a linked file, vector export, and a save-and-load round trip
 * through a whole report. Every test builds its own objects, so no state is shared between tests
 * except the class registrations made in the last one.
 */
#include "test_memo_support.h"
#include "resources/kvxRes.h"
#include "model/files/kvxXMLSerializer.h"
#include "model/objects/kvxBands.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/files/kvxStreamBytes.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <limits>

namespace {

QByteArray imageBytes(const char *format, int width = 120, int height = 40)
{
    // Fills a solid image and encodes it through QBuffer in the named Qt format, so the bytes
    // match what that format's reader expects; for example, a 120 by 40 PNG gives a picture whose
    // size is 120 by 40.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray framed(const QByteArray &picture, quint32 length)
{
    // An eight-byte little-endian header made of two 16-bit words and a 32-bit length, followed by
    // the picture. Callers pass either the picture's exact size or one more, to check that a
    // length that does not match the bytes after it is refused.
    uchar header[8];
    qToLittleEndian<quint16>(1, header);
    qToLittleEndian<quint16>(256, header + 2);
    qToLittleEndian<quint32>(length, header + 4);
    return QByteArray(reinterpret_cast<const char *>(header), 8) + picture;
}

// A placeable metafile header: key, handle, bounding box, units per inch.
QByteArray placeableMetafile()
{
    // 22 bytes, with the key at offset 0. The bounding box runs from a zero left and top to right
    // 96 (offset 10) and bottom 48 (offset 12), and there are 96 units per inch at offset 14, so
    // the box is one inch by half an inch.
    QByteArray bytes(22, '\0');
    auto *b = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian<quint32>(0x9AC6CDD7u, b);
    qToLittleEndian<qint16>(96, b + 10);
    qToLittleEndian<qint16>(48, b + 12);
    qToLittleEndian<quint16>(96, b + 14);
    return bytes;
}

// An enhanced metafile header: the frame rectangle in hundredths of a millimetre
// and the signature.
QByteArray enhancedMetafile(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    // 108 bytes: the value 1 at offset 0, the frame's left, top, right and bottom as signed 32-bit
    // values at offsets 24 to 36, and the signature at offset 40. All other bytes stay zero.
    QByteArray bytes(108, '\0');
    auto *b = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian<quint32>(1, b);
    qToLittleEndian<qint32>(left, b + 24);
    qToLittleEndian<qint32>(top, b + 28);
    qToLittleEndian<qint32>(right, b + 32);
    qToLittleEndian<qint32>(bottom, b + 36);
    qToLittleEndian<quint32>(0x464D4520u, b + 40);
    return bytes;
}

// The first three rows describe a box of one inch by half an inch, and all three expect 96 by 48,
// so the rows expect 96 pixels per inch. In the enhanced rows, 2540 hundredths of a millimetre is
// one inch. The backwards frame gives the same size, so its width and height are taken regardless
// of corner order.
TEST(Picture, AMetafileMeasuresWhatItsHeaderSays)
{
    constexpr qint32 kMin = std::numeric_limits<qint32>::min();
    // With corners at the int minimum and maximum, the span is 4294967295 hundredths of a
    // millimetre, which does not fit an int. Scaled by 96/2540 it is about 162329472.6, and the
    // row expects 162329473.
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    const struct {
        const char *what;
        QByteArray bytes;
        QSize size;
    } rows[] = {
        {"placeable, at 96 units per inch", placeableMetafile(), QSize(96, 48)},
        {"enhanced, a frame of 2540 by 1270", enhancedMetafile(0, 0, 2540, 1270), QSize(96, 48)},
        {"enhanced, a frame drawn backwards", enhancedMetafile(2540, 1270, 0, 0), QSize(96, 48)},
        {"enhanced, a frame wider than an int", enhancedMetafile(kMin, kMin, kMax, kMax), QSize(162329473, 162329473)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // ASSERT stops the row here when the bytes are not recognised as a metafile, so SetGraphic
        // is never given a kind that does not match its bytes.
        ASSERT_EQ(TkvxPicture::RecognizeFormat(row.bytes), gkMetafile);
        TkvxPicture picture;
        picture.SetGraphic(gkMetafile, row.bytes);
        EXPECT_EQ(picture.Size(), row.size);
    }
}

TEST(PictureView, ConstructionValues)
{
    TkvxPictureView picture;
    EXPECT_TRUE(picture.KeepAspectRatio());
    EXPECT_TRUE(picture.Stretched());
    EXPECT_EQ(picture.TransparentColor(), clWhite);
    EXPECT_FALSE(picture.Transparent());
    EXPECT_FALSE(picture.HightQuality());
    EXPECT_TRUE(picture.IsPictureStored());
    EXPECT_FALSE(picture.IsImageIndexStored());
    EXPECT_FALSE(picture.Picture()->HasGraphic());
    EXPECT_FALSE(picture.kvComponentStyle().Contains(csDefaultDiff));
    EXPECT_TRUE(picture.kvComponentStyle().Contains(csPreviewVisible));
    EXPECT_EQ(picture.GetDescription(), kvxResources().Get(QStringLiteral("obPicture")));
}

TEST(PictureView, PublishesItsPropertiesAfterTheViewsOwn)
{
    // Props() lists the inherited properties first. The slice after TkvxView's count is compared
    // in order, so reordering the view's own published properties fails this test.
    const auto &props = TkvxPictureView::StaticClassInfo()->Props();
    const int inherited = int(TkvxView::StaticClassInfo()->Props().size());
    QStringList own;
    for (int i = inherited; i < props.size(); ++i)
        own.append(props.at(i)->Name);
    EXPECT_EQ(own, (QStringList{"Cursor", "AutoSize", "Center", "DataField", "DataSet", "DataSetName", "Frame",
                                "FillType", "Fill", "FileLink", "ImageIndex", "KeepAspectRatio", "Picture",
                                "Stretched", "TagStr", "URL", "HightQuality", "Transparent", "TransparentColor"}));
}

TEST(PictureView, AFreshPictureWritesItsUndefaultedPropertiesAndItsPicture)
{
    TkvxPictureView picture;
    const QString text = attributes(&picture);
    // The picture's own attributes hold one quoted value; section(1, 1) takes the text between the
    // first and second quote, which the view must write as its Picture.PropData.
    const QString data = attributes(picture.Picture()).section(u'"', 1, 1);
    // HightQuality, Transparent and TransparentColor are written even when they hold their
    // construction values, and they must come last, straight after the picture data.
    EXPECT_TRUE(text.endsWith(QStringLiteral(" Picture.PropData=\"") + data
                              + QStringLiteral("\" HightQuality=\"False\" Transparent=\"False\" TransparentColor=\"16777215\"")))
        << text.toStdString();
    // These properties still hold their construction values, so none of them may be written.
    for (const char *absent : {"ImageIndex", "KeepAspectRatio", "Stretched", "AutoSize", "Center", "Cursor",
                               "FillType", "URL", "FileLink"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
}

TEST(PictureView, StorageFlagsChooseBetweenPictureAndNumber)
{
    struct Row {
        bool pictureStored, indexStored;
        int index;
        bool writesPicture, writesIndex;
    };
    // Traced: row three stores the index flag but has index 0, and nothing is written, so an index
    // of zero is left out. Row four writes both the picture and the index. With both flags off,
    // neither is written.
    const Row rows[] = {
        {true, false, 3, true, false},
        {false, true, 3, false, true},
        {false, true, 0, false, false},
        {true, true, 2, true, true},
        {false, false, 2, false, false},
    };
    for (const Row &row : rows) {
        TkvxPictureView picture;
        picture.SetIsPictureStored(row.pictureStored);
        picture.SetIsImageIndexStored(row.indexStored);
        picture.SetImageIndex(row.index);
        const QString text = attributes(&picture);
        EXPECT_EQ(text.contains(QStringLiteral("Picture.PropData=")), row.writesPicture) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral(" ImageIndex=\"%1\"").arg(row.index)), row.writesIndex) << text.toStdString();
    }
}

TEST(PictureView, ChangedDefaultsAreWritten)
{
    TkvxPictureView picture;
    picture.SetCursor(crHand);
    picture.SetCenter(true);
    picture.SetKeepAspectRatio(false);
    picture.SetStretched(false);
    picture.SetFileLink(QStringLiteral("logo.png"));
    picture.SetTagStr(QStringLiteral("t"));
    picture.SetFillType(ftGradient);
    picture.SetDataField(QStringLiteral("Photo"));
    picture.SetDataSetName(QStringLiteral("Goods"));
    picture.SetURL(QStringLiteral("#top"));
    const QString text = attributes(&picture);
    // Each fragment fixes both the written value and the order of its neighbours, for example
    // Cursor, Center, DataField and DataSetName in one run.
    for (const char *expected : {" Cursor=\"150\" Center=\"True\" DataField=\"Photo\" DataSetName=\"Goods\"",
                                 " FillType=\"ftGradient\"", " FileLink=\"logo.png\"", " KeepAspectRatio=\"False\"",
                                 " Stretched=\"False\" TagStr=\"t\" HightQuality"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n in " << text.toStdString();
    // The URL set above is not written itself. It fills Hyperlink, whose kind becomes an anchor
    // for a value beginning with '#'.
    EXPECT_FALSE(text.contains(QStringLiteral("URL"))) << "legacy input only";
    EXPECT_EQ(picture.Hyperlink()->Kind, hkAnchor);
}

TEST(PictureView, AutoSizeTakesThePixelSizePastRestrictions)
{
    TkvxPictureView picture;
    // rfDontSize and designing mode would hold the size fixed; AutoSize must resize anyway.
    picture.SetBounds(0, 0, 10, 10);
    picture.SetRestrictions({rfDontSize});
    picture.SetIsDesigning(true);
    picture.SetAutoSize(true);
    // With no graphic to measure, AutoSize keeps the 10 by 10 bounds.
    EXPECT_EQ(picture.Width(), 10) << "no graphic, no size";

    TkvxPicture bitmap;
    bitmap.SetGraphic(gkBitmap, imageBytes("BMP"));
    picture.SetPicture(&bitmap);
    EXPECT_EQ(picture.Width(), 120);
    EXPECT_EQ(picture.Height(), 40);
    EXPECT_TRUE(picture.PictureChanged());

    // With AutoSize off, a new 30 by 20 picture leaves the 120 by 40 size alone. Turning AutoSize
    // back on resizes the view at once, without another SetPicture.
    picture.SetAutoSize(false);
    bitmap.SetGraphic(gkPNG, imageBytes("PNG", 30, 20));
    picture.SetPicture(&bitmap);
    EXPECT_EQ(picture.Width(), 120) << "without AutoSize the size stays";
    picture.SetAutoSize(true);
    EXPECT_EQ(picture.Width(), 30);
    EXPECT_EQ(picture.Height(), 20);
}

TEST(PictureView, LoadPictureFromStreamRecognisesTheFormat)
{
    const QByteArray png = imageBytes("PNG");
    const QByteArray jpeg = imageBytes("JPEG");
    const QByteArray bmp = imageBytes("BMP");
    struct Row {
        const char *what;
        QByteArray bytes;
        qint64 position;
        bool reset;
        int result;
        TkvxGraphicKind kind;
        QByteArray stored;
    };
    // Columns: bytes, start position, reset flag, expected result, expected kind and stored bytes.
    // Failed rows expect gkNone and no bytes, so a failed load clears the old JPEG rather than
    // keeping it.
    const Row rows[] = {
        {"PNG", png, 0, true, 0, gkPNG, png},
        {"JPEG", jpeg, 0, true, 0, gkJPEG, jpeg},
        {"bitmap", bmp, 0, true, 0, gkBitmap, bmp},
        {"metafile", placeableMetafile(), 0, true, 0, gkMetafile, placeableMetafile()},
        {"header before a PNG", framed(png, quint32(png.size())), 0, true, 0, gkPNG, png},
        {"header with a wrong length", framed(png, quint32(png.size() + 1)), 0, true, kvxInvalidArgument, gkNone, {}},
        {"five bytes", QByteArray("\x89PNG\r", 5), 0, true, kvxInvalidArgument, gkNone, {}},
        {"empty", QByteArray(), 0, true, kvxInvalidArgument, gkNone, {}},
        {"from the current position", QByteArray("junk") + png, 4, false, 0, gkPNG, png},
        {"a header at the current position", QByteArray("junk") + framed(png, quint32(png.size())), 4, false, 0, gkPNG, png},
        {"reset to the start", QByteArray("junk") + png, 4, true, kvxInvalidArgument, gkNone, {}},
    };
    for (const Row &row : rows) {
        TkvxPictureView picture;
        // Every row starts from a JPEG with the change flag cleared, so the final check proves
        // that every load sets PictureChanged, including loads that fail.
        TkvxPicture previous;
        previous.SetGraphic(gkJPEG, jpeg);
        picture.SetPicture(&previous);
        picture.SetPictureChanged(false);
        QBuffer buffer;
        buffer.setData(row.bytes);
        buffer.open(QIODevice::ReadOnly);
        buffer.seek(row.position);
        EXPECT_EQ(picture.LoadPictureFromStream(&buffer, row.reset), row.result) << row.what;
        EXPECT_EQ(picture.Picture()->Kind(), row.kind) << row.what;
        EXPECT_EQ(picture.Picture()->Bytes(), row.stored) << row.what;
        EXPECT_TRUE(picture.PictureChanged()) << row.what;
    }
}

TEST(PictureView, OnlyAMetafileExportsAsVectors)
{
    TkvxPictureView picture;
    QBuffer buffer;
    buffer.setData(placeableMetafile());
    buffer.open(QIODevice::ReadOnly);
    // Called without a reset argument, the load reads from the buffer's start position, 0.
    ASSERT_EQ(picture.LoadPictureFromStream(&buffer), 0);
    // IsEMFExportable needs both a metafile graphic and AllowVectorExport; a PNG is refused even
    // with export allowed.
    EXPECT_TRUE(picture.IsEMFExportable());
    picture.SetAllowVectorExport(false);
    EXPECT_FALSE(picture.IsEMFExportable());
    picture.SetAllowVectorExport(true);
    TkvxPicture png;
    png.SetGraphic(gkPNG, imageBytes("PNG"));
    picture.SetPicture(&png);
    EXPECT_FALSE(picture.IsEMFExportable());
}

TEST(PictureView, GetDataLoadsTheLinkedFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray png = imageBytes("PNG", 7, 5);
    QFile file(dir.filePath(QStringLiteral("logo.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
    file.close();

    TkvxPictureView picture;
    picture.SetAutoSize(true);
    picture.SetFileLink(file.fileName());
    // GetData reads the linked file into the picture, and AutoSize then applies its 7-pixel width.
    picture.GetData();
    EXPECT_EQ(picture.Picture()->Bytes(), png);
    EXPECT_EQ(picture.Width(), 7);

    picture.SetFileLink(dir.filePath(QStringLiteral("missing.png")));
    picture.GetData();
    // A link to a file that does not exist empties the picture instead of keeping the earlier PNG.
    EXPECT_FALSE(picture.Picture()->HasGraphic()) << "a missing file clears the picture";

    picture.SetPicture(nullptr);
    TkvxPicture kept;
    kept.SetGraphic(gkPNG, png);
    picture.SetPicture(&kept);
    // With an empty link, GetData does not touch the picture that was set directly.
    picture.SetFileLink(QString());
    picture.GetData();
    EXPECT_TRUE(picture.Picture()->HasGraphic()) << "no link leaves the picture alone";
}

TEST(PictureView, APictureRoundTripsThroughTheTemplate)
{
    // The loader creates objects by class name, so each class in the template is registered first.
    for (const TkvxClassInfo *cls : {TkvxReport::StaticClassInfo(), TkvxReportPage::StaticClassInfo(),
                                     TkvxReportTitle::StaticClassInfo(), TkvxPictureView::StaticClassInfo()})
        kvxRegisterClass(cls);
    TkvxReport report;
    auto *page = new TkvxReportPage(&report);
    page->SetName(QStringLiteral("Page1"));
    auto *band = new TkvxReportTitle(page);
    band->SetName(QStringLiteral("ReportTitle1"));
    auto *picture = new TkvxPictureView(band);
    // The view is the first picture in the report, so it is named Picture1, which is the name
    // FindObject looks up in the loaded copy.
    picture->CreateUniqueName();
    EXPECT_EQ(picture->Name(), QStringLiteral("Picture1"));
    picture->SetBounds(4, 5, 120, 40);
    TkvxPicture jpeg;
    jpeg.SetGraphic(gkJPEG, imageBytes("JPEG"));
    picture->SetPicture(&jpeg);
    picture->SetTransparent(true);
    picture->SetTransparentColor(clRed);
    picture->SetHightQuality(true);
    picture->SetCenter(true);

    TkvxReport copy;
    // The report is saved to bytes and loaded into a fresh report; any load error is printed
    // before the values are compared.
    kvxLoadFromBytes(&copy, kvxSaveToBytes(&report));
    ASSERT_TRUE(copy.Errors().IsEmpty()) << copy.Errors().Text().toStdString();
    auto *loaded = kvxCast<TkvxPictureView>(copy.FindObject(QStringLiteral("Picture1")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Picture()->Kind(), gkJPEG);
    EXPECT_EQ(loaded->Picture()->Bytes(), jpeg.Bytes());
    EXPECT_TRUE(loaded->Transparent());
    EXPECT_EQ(loaded->TransparentColor(), clRed);
    EXPECT_TRUE(loaded->HightQuality());
    EXPECT_TRUE(loaded->Center());
    EXPECT_EQ(loaded->Width(), 120);
    EXPECT_EQ(loaded->Top(), 5);
}

} // namespace
