/*
 * Checks the image lists, glyphs and cursors built from packed strips. Each shipped strip is
 * unpacked, split into square cells and greyed into a disabled twin. The tests cover counts and
 * sizes, that only used cells are drawn and no two repeat, how olive becomes transparent, and how
 * a glyph joins a picture with its greyed copy. They also cover how the Set…Images calls replace
 * or extend lists, and that the committed files match what the generator draws.
 */
#include "resources/kvxCursors.h"
#include "resources/kvxImageIndex.h"
#include "resources/kvxRes.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The glyph test expects olive behind transparent pixels, and the strip test fills its cells with
// it.
const QRgb kOlive = qRgb(0x80, 0x80, 0x00);

// A picture counts as blank when every pixel has alpha zero; an image with no pixels is blank as
// well.
bool IsBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// A missing file or a failed unpack gives a null image, which the caller treats as failure.
QImage ReadStrip(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QImage::fromData(kvxUnpackImageResource(file.readAll()), "BMP");
}

}

// Each list must hold exactly its enum count of square cells: 16 pixels for buttons and objects,
// 32 for wizard pages.
TEST(ResImages, ShippedListsHaveTheirImages)
{
    struct Row { const char *name; TkvxImageList &list; int count; int size; };
    TkvxResources res;
    const Row rows[] = {
        {"MainButtonImages", res.MainButtonImages(), kviCount, 16},
        {"DisabledButtonImages", res.DisabledButtonImages(), kviCount, 16},
        {"ObjectImages", res.ObjectImages(), kvoCount, 16},
        {"PreviewButtonImages", res.PreviewButtonImages(), kvpCount, 16},
        {"WizardImages", res.WizardImages(), kvwCount, 32},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.list.Count(), row.count) << row.name;
        EXPECT_EQ(row.list.Width(), row.size) << row.name;
        for (int i = 0; i < row.list.Count(); ++i)
            EXPECT_EQ(row.list.Image(i).size(), QSize(row.size, row.size)) << row.name << i;
        // An index one past the end or below zero gives a null image rather than failing.
        EXPECT_TRUE(row.list.Image(row.count).isNull()) << row.name;
        EXPECT_TRUE(row.list.Image(-1).isNull()) << row.name;
    }
}

// Every picture a command or tool uses is drawn, and no two look alike.
TEST(ResImages, NamedPicturesAreDrawnAndDistinct)
{
    TkvxResources res;
    // The object strip has cells that no command uses, so only these indexes may be drawn there;
    // the other lists use every cell.
    const QList<int> objects = {kvoSelectTool, kvoHandTool, kvoText, kvoPicture, kvoSubreport, kvoLine,
                                kvoDrawCategory, kvoDiagonalLine, kvoRectangle, kvoRoundRectangle,
                                kvoEllipse, kvoTriangle, kvoZoomTool, kvoTextTool, kvoFormatTool,
                                kvoBandTool, kvoDotMatrixCommand, kvoDiamond, kvoSystemText, kvoReport,
                                kvoReportPage, kvoDialogPage, kvoDataPage, kvoBand, kvoLineArrowEnd,
                                kvoLineArrowStart, kvoLineArrows, kvoOtherCategory};
    struct Row { const char *name; TkvxImageList &list; QList<int> used; };
    QList<int> main, preview, wizard;
    for (int i = 0; i < kviCount; ++i)
        main.append(i);
    for (int i = 0; i < kvpCount; ++i)
        preview.append(i);
    for (int i = 0; i < kvwCount; ++i)
        wizard.append(i);
    const Row rows[] = {
        {"designer", res.MainButtonImages(), main},
        {"objects", res.ObjectImages(), objects},
        {"preview", res.PreviewButtonImages(), preview},
        {"wizards", res.WizardImages(), wizard},
    };
    for (const Row &row : rows) {
        QSet<QByteArray> seen;
        for (int i = 0; i < row.list.Count(); ++i) {
            const QImage image = row.list.Image(i);
            const bool used = row.used.contains(i);
            // Used cells must be drawn and unused ones blank. Drawn cells are compared byte for
            // byte, so cells differing in even one pixel count as distinct.
            EXPECT_EQ(IsBlank(image), !used) << row.name << " " << i;
            if (!used)
                continue;
            const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
            EXPECT_FALSE(seen.contains(pixels)) << row.name << " " << i << " repeats another picture";
            seen.insert(pixels);
        }
    }
}

TEST(ResImages, OliveIsTransparentAndStaysSoWhenGreyed)
{
    TkvxResources res;
    for (int i : {kviOpen, kviFontColor, kviFillColor, kviFrameColor, kviPosition, kviSize}) {
        const QImage image = res.MainButtonImages().Image(i);
        const QImage grey = res.DisabledButtonImages().Image(i);
        // The bottom-left pixel of each of these pictures is olive background, so it must be
        // transparent.
        EXPECT_EQ(qAlpha(image.pixel(0, 15)), 0) << i;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb p = image.pixel(x, y), g = grey.pixel(x, y);
                ASSERT_EQ(qAlpha(p), qAlpha(g)) << i << " at " << x << "," << y;
                if (qAlpha(p) == 0)
                    continue;
                // Greyed pixels follow min(255, (average + 1) / 3 + 150) in integer arithmetic,
                // where average = (r + g + b) / 3. For pure red the average is 85, giving 86 / 3 +
                // 150 = 178.
                const int average = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
                EXPECT_EQ(qRed(g), qMin(255, (average + 1) / 3 + 150));
                EXPECT_EQ(qRed(g), qGreen(g));
                EXPECT_EQ(qRed(g), qBlue(g));
            }
        }
    }
}

TEST(ResImages, GlyphShowsImageAndGreyedImageOnOlive)
{
    TkvxResources res;
    // The glyph is 32 by 16: the picture on the left and its greyed copy on the right, each with
    // olive where the source is transparent.
    const QImage glyph = res.Glyph(kviSave);
    ASSERT_EQ(glyph.size(), QSize(32, 16));
    const QImage image = res.MainButtonImages().Image(kviSave);
    const QImage grey = res.DisabledButtonImages().Image(kviSave);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb left = qAlpha(image.pixel(x, y)) ? image.pixel(x, y) : kOlive;
            const QRgb right = qAlpha(grey.pixel(x, y)) ? grey.pixel(x, y) : kOlive;
            ASSERT_EQ(glyph.pixel(x, y), left) << x << "," << y;
            ASSERT_EQ(glyph.pixel(16 + x, y), right) << x << "," << y;
        }
    }
    EXPECT_EQ(glyph.pixel(0, 15), kOlive);
    // An index outside the list gives a null glyph.
    EXPECT_TRUE(res.Glyph(kviCount).isNull());
    EXPECT_TRUE(res.Glyph(-1).isNull());
}

TEST(ResImages, StripsReplaceOrExtendLists)
{
    // A 48 by 16 strip holds three 16-pixel cells; its olive turns transparent and the single red
    // pixel stays.
    QImage strip(48, 16, QImage::Format_RGB32);
    strip.fill(kOlive);
    strip.setPixel(5, 5, qRgb(255, 0, 0));

    TkvxResources res;
    // Without the second argument, the cells are appended to the shipped list, and the disabled
    // list grows to match.
    res.SetButtonImages(strip);
    EXPECT_EQ(res.MainButtonImages().Count(), kviCount + 3);
    EXPECT_EQ(res.DisabledButtonImages().Count(), kviCount + 3);
    res.SetButtonImages(strip, true);
    EXPECT_EQ(res.MainButtonImages().Count(), 3);
    EXPECT_EQ(res.DisabledButtonImages().Count(), 3);
    EXPECT_EQ(res.MainButtonImages().Image(0).pixel(5, 5), qRgb(255, 0, 0));
    // The disabled copy of the red pixel is grey 178 (average 85, then 86 / 3 + 150).
    EXPECT_EQ(res.DisabledButtonImages().Image(0).pixel(5, 5), qRgb(178, 178, 178));

    res.SetObjectImages(strip);
    EXPECT_EQ(res.ObjectImages().Count(), kvoCount + 3);
    res.SetPreviewButtonImages(strip, true);
    EXPECT_EQ(res.PreviewButtonImages().Count(), 3);
    // Wizard cells are 32 pixels square, so a strip 16 pixels high yields none.
    res.SetWizardImages(strip, true);
    EXPECT_EQ(res.WizardImages().Count(), 0);   // a strip lower than one cell has none
}

// A damaged strip leaves an empty list rather than failing.
TEST(ResImages, DamagedStripsGiveEmptyLists)
{
    // One payload unpacks but is not a bitmap. In the other, flipping byte 20 damages the packed
    // data so unpacking gives nothing. The plain junk is not packed at all. Each leads to a null
    // image.
    const QByteArray notBitmap = kvxPackImageResource("not a bitmap at all");
    QByteArray damaged = kvxPackImageResource(QByteArray(4000, 'B'));
    damaged[20] = char(damaged[20] ^ 0xFF);
    for (const QByteArray &packed : {notBitmap, damaged, QByteArray("junk")}) {
        TkvxResources res;
        // Replacing with a null image empties both lists, and Glyph on an empty list gives a null
        // image.
        res.SetButtonImages(QImage::fromData(kvxUnpackImageResource(packed), "BMP"), true);
        EXPECT_EQ(res.MainButtonImages().Count(), 0);
        EXPECT_EQ(res.DisabledButtonImages().Count(), 0);
        EXPECT_TRUE(res.Glyph(0).isNull());
    }
}

TEST(ResImages, CursorsByNumberAndName)
{
    struct Row { int number; const char *name; QPoint hotSpot; };
    const Row rows[] = {
        {crHand, "kvxHAND", {8, 1}},
        {crZoom, "kvxZOOM", {6, 6}},
        {crFormat, "kvxFORMAT", {0, 0}},
        {crPencil, "kvxPENCIL", {0, 15}},
    };
    // kvxLoadCursors must run before kvxCursor can find these cursors.
    kvxLoadCursors();
    for (const Row &row : rows) {
        const QCursor cursor = kvxCursor(row.number);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << row.name;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << row.name;
        EXPECT_EQ(cursor.hotSpot(), row.hotSpot) << row.name;
        const QImage image = cursor.pixmap().toImage();
        // The hot spot must sit on a drawn pixel of the 32 by 32 cursor. Lookup by name must also
        // work with the name in lower case.
        EXPECT_GT(qAlpha(image.pixel(row.hotSpot)), 0) << row.name << " points at nothing";
        EXPECT_EQ(kvxCursor(QString::fromLatin1(row.name).toLower()).hotSpot(), row.hotSpot) << row.name;
    }
    // An unknown number or name falls back to the arrow cursor.
    EXPECT_EQ(kvxCursor(149).shape(), Qt::ArrowCursor);
    EXPECT_EQ(kvxCursor(QStringLiteral("kvxNONE")).shape(), Qt::ArrowCursor);
}

// The committed strips and cursors are exactly what the generator draws.
TEST(ResImages, ShippedStripsMatchTheGenerator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("images")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("cursors")));
    QProcess generator;
    // KVX_MAKE_STRIPS gives the generator's path. The generator writes into the images and cursors
    // folders made above and must finish within 60 seconds with exit code zero.
    generator.start(QStringLiteral(KVX_MAKE_STRIPS), {dir.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QDir shipped(QStringLiteral(KVX_RESOURCES_DIR));
    for (const char *strip : {"DesgnButtons", "PreviewButtons", "ObjectButtons", "WizardButtons"}) {
        const QString file = QStringLiteral("images/%1.bin").arg(QLatin1String(strip));
        const QImage made = ReadStrip(QDir(dir.path()).filePath(file));
        ASSERT_FALSE(made.isNull()) << strip;
        // Strips are compared as decoded images, so only their pixels must match, not their packed
        // bytes.
        EXPECT_EQ(ReadStrip(shipped.filePath(file)), made)
            << strip << ": run the kvx_strips target and commit resources/images";
    }
    for (const char *cursor : {"kvxHAND", "kvxZOOM", "kvxFORMAT", "kvxPENCIL"}) {
        const QString file = QStringLiteral("cursors/%1.png").arg(QLatin1String(cursor));
        EXPECT_EQ(QImage(shipped.filePath(file)), QImage(QDir(dir.path()).filePath(file))) << cursor;
    }
}
