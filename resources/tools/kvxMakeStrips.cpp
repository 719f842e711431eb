// Draws the program's image strips and cursors and writes them into the
// resources folder: kvx_make_strips <resources folder> [--preview <png>]
#include "resources/kvxImageIndex.h"
#include "resources/kvxRes.h"
#include "kvxIconPainter.h"
#include "kvxStripIcons.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>
#include <functional>

namespace {

// This must match the colour each cell starts with. BuildStrip compares every cell's bottom-left
// pixel against it.
const QColor kOlive(0x80, 0x80, 0x00);

// name is the base for both the packed .bin file and the .bmp name inside it. Cells are cellSize
// pixels square, and draw is called once per index from 0 to count - 1, each time on a fresh olive
// cell.
struct TkvxStrip
{
    const char *name;
    int cellSize;
    int count;
    std::function<void(int, QImage &)> draw;
};

// Returns false so that callers can report and bail out in one statement.
bool Fail(const QString &message)
{
    QTextStream(stderr) << message << '\n';
    return false;
}

// Builds a strip cellSize * count pixels wide and cellSize pixels high. For 16-pixel cells and 20
// icons that is 320 x 16. Each cell is drawn on its own image, so no drawing can spill into a
// neighbour. The first cell that paints its bottom-left pixel stops the build.
bool BuildStrip(const TkvxStrip &strip, QImage &out)
{
    const int s = strip.cellSize;
    out = QImage(s * strip.count, s, QImage::Format_RGB32);
    out.fill(kOlive);
    QPainter painter(&out);
    for (int i = 0; i < strip.count; ++i) {
        QImage cell(s, s, QImage::Format_RGB32);
        cell.fill(kOlive);
        strip.draw(i, cell);
        // the program takes the transparent colour from this pixel
        if (cell.pixel(0, s - 1) != kOlive.rgb())
            return Fail(QStringLiteral("%1: cell %2 paints its bottom-left pixel")
                            .arg(QLatin1String(strip.name)).arg(i));
        // Cell i goes to x = i * s, so the strip's order matches the index order.
        painter.drawImage(i * s, 0, cell);
    }
    return true;
}

bool WriteFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // A short write counts as a failure, the same as failing to open the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return Fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

// The strip is encoded as BMP in memory and packed with kvxPackImageResource under "<name>.bmp".
// It is written to "<name>.bin" in folder, so for example DesgnButtons gives DesgnButtons.bin.
bool WriteStrip(const QString &folder, const TkvxStrip &strip, const QImage &image)
{
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        return Fail(QStringLiteral("cannot encode %1").arg(QLatin1String(strip.name)));
    const QByteArray name = QByteArray(strip.name) + ".bmp";
    return WriteFile(QDir(folder).filePath(QLatin1String(strip.name) + QLatin1String(".bin")),
                     kvxPackImageResource(bmp, name));
}

// Every strip enlarged four times, sixteen cells a row, on a light checker so
// that transparent places show.
QImage Preview(const QList<QImage> &strips, const QList<int> &sizes)
{
    // The sheet is sized for 32-pixel cells at every zoom, at 4 * 32 + 4 = 132 pixels per column
    // and 2112 pixels wide. Smaller cells leave gaps.
    constexpr int zoom = 4, perRow = 16, gap = 24;
    int height = 0;
    for (qsizetype i = 0; i < strips.size(); ++i) {
        const int cells = strips[i].width() / sizes[i];
        // Each strip takes ceil(cells / 16) rows of (cell size * 4 + 14) pixels, which allows 12
        // for the number label, plus a gap of 24. A 16-pixel strip of 20 cells therefore takes 2 *
        // 78 + 24 = 180 pixels.
        height += ((cells + perRow - 1) / perRow) * (sizes[i] * zoom + 14) + gap;
    }
    QImage sheet(perRow * (32 * zoom + 4), height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    int top = 0;
    for (qsizetype i = 0; i < strips.size(); ++i) {
        const int s = sizes[i], cells = strips[i].width() / s, w = s * zoom;
        const QList<QImage> images = kvxSplitImageStrip(strips[i], s, s);
        for (int c = 0; c < cells; ++c) {
            const int x = (c % perRow) * (32 * zoom + 4), y = top + (c / perRow) * (w + 14);
            // This lays 8 x 8 squares under the cell, alternating on the parity of (cx + cy) / 8.
            for (int cy = 0; cy < w; cy += 8) {
                for (int cx = 0; cx < w; cx += 8)
                    painter.fillRect(x + cx, y + 12 + cy, 8, 8,
                                     ((cx + cy) / 8) % 2 ? QColor(225, 225, 225) : Qt::white);
            }
            painter.drawImage(QRect(x, y + 12, w, w), images[c]);
            painter.setPen(Qt::black);
            painter.drawText(x + 2, y + 10, QString::number(c));
        }
        // This must advance by the same amount that the height loop above added for this strip, or
        // the sheet would be too short.
        top += ((cells + perRow - 1) / perRow) * (w + 14) + gap;
    }
    return sheet;
}

}

int main(int argc, char **argv)
{
    // The preview draws text with QPainter, and Qt needs a QGuiApplication for fonts.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        Fail(QStringLiteral("usage: kvx_make_strips <resources folder> [--preview <png>]"));
        return 2;
    }
    const QString folder = args.at(1);
    for (const char *sub : {"images", "cursors"})
        QDir(folder).mkpath(QLatin1String(sub));
    // indexOf gives -1 when the flag is absent. Index 0 is the program itself, which is why the
    // check below requires a value greater than 0.
    const int previewArg = int(args.indexOf(QStringLiteral("--preview")));

    // Adapts a drawing function that works through a painter to the strip's cell-image callback.
    // It wraps each cell in its own TkvxIconPainter.
    auto small = [](void (*draw)(int, TkvxIconPainter &)) {
        return [draw](int index, QImage &cell) {
            TkvxIconPainter painter(cell);
            draw(index, painter);
        };
    };
    // The three 16-pixel strips draw through TkvxIconPainter. The 32-pixel wizard strip gets the
    // raw cell, because it paints with a smooth QPainter.
    const TkvxStrip strips[] = {
        {"DesgnButtons", 16, kviCount, small(kvxDrawDesignerIcon)},
        {"PreviewButtons", 16, kvpCount, small(kvxDrawPreviewIcon)},
        {"ObjectButtons", 16, kvoCount, small(kvxDrawObjectIcon)},
        {"WizardButtons", 32, kvwCount, kvxDrawWizardIcon},
    };

    QList<QImage> images;
    QList<int> sizes;
    // The first strip that fails to build or write ends the run with exit code 1. Strips written
    // before it stay on disk.
    for (const TkvxStrip &strip : strips) {
        QImage image;
        if (!BuildStrip(strip, image) || !WriteStrip(QDir(folder).filePath(QStringLiteral("images")), strip, image))
            return 1;
        images.append(image);
        sizes.append(strip.cellSize);
    }

    // Cursors are saved as plain PNG files in the cursors subfolder, not packed like the strips.
    for (const char *name : {"kvxHAND", "kvxZOOM", "kvxFORMAT", "kvxPENCIL"}) {
        const QString path = QDir(folder).filePath(QStringLiteral("cursors/%1.png").arg(QLatin1String(name)));
        if (!kvxDrawCursor(name).save(path, "PNG")) {
            Fail(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
    }

    // The preview is written only when a file name follows --preview.
    if (previewArg > 0 && previewArg + 1 < args.size())
        Preview(images, sizes).save(args.at(previewArg + 1), "PNG");
    return 0;
}
