/*
 * Cuts bitmap strips into equal cells whose bottom-left colour becomes transparent, and makes the
 * greyed form of an image for disabled buttons.
 */
#include "resources/kvxRes.h"

namespace {

// Grey level of a disabled button pixel: the integer average of red, green and
// blue, divided by 3 and rounded, lifted by 150. Thirds never round a half.
int GreyLevel(QRgb pixel)
{
    // White averages 255 and gives 256 / 3 + 150 = 235. Black gives 150. An average of 100 gives
    // 101 / 3 + 150 = 183.
    const int average = (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
    return qMin(255, (average + 1) / 3 + 150);
}

}

QImage kvxGreyedImage(const QImage &image)
{
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            // Fully transparent pixels are left alone; the others keep their alpha and take the
            // grey level.
            if (alpha == 0)
                continue;
            const int level = GreyLevel(line[x]);
            line[x] = qRgba(level, level, level, alpha);
        }
    }
    return grey;
}

QList<QImage> kvxSplitImageStrip(const QImage &strip, int width, int height)
{
    QList<QImage> cells;
    if (strip.isNull() || width <= 0 || height <= 0)
        return cells;
    // Only whole cells are cut: a 50-pixel-wide strip in 16-pixel cells gives 3 columns and drops
    // the last 2 pixels.
    const int columns = strip.width() / width;
    const int rows = strip.height() / height;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QImage cell = strip.copy(column * width, row * height, width, height)
                              .convertToFormat(QImage::Format_ARGB32);
            // The key colour is compared on red, green and blue only, and matching pixels become
            // 0, which is fully transparent.
            const QRgb transparent = cell.pixel(0, height - 1) & RGB_MASK;
            for (int y = 0; y < height; ++y) {
                auto *line = reinterpret_cast<QRgb *>(cell.scanLine(y));
                for (int x = 0; x < width; ++x) {
                    if ((line[x] & RGB_MASK) == transparent)
                        line[x] = 0;
                }
            }
            cells.append(cell);
        }
    }
    return cells;
}
