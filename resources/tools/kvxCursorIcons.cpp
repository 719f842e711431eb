/*
 * Builds 32 by 32 cursor images from a name. kvxDrawCursor fills an RGB cell with olive and draws
 * on it with TkvxIconPainter. Finish then converts the cell to ARGB and makes the olive ground
 * transparent. A name that matches no branch leaves the cell plain olive, so the result is fully
 * transparent.
 */
#include "kvxIconParts.h"
#include "kvxStripIcons.h"

#include <cstring>

using namespace kvxInk;

namespace {

// Cursors are drawn with the cell tools on an olive square and the olive is
// then cleared, so they match the button pictures pixel for pixel.
QImage Finish(QImage cell)
{
    QImage cursor = cell.convertToFormat(QImage::Format_ARGB32);
    const QRgb olive = qRgb(0x80, 0x80, 0x00);
    for (int y = 0; y < cursor.height(); ++y) {
        for (int x = 0; x < cursor.width(); ++x) {
            // Only an exact match is cleared, and any pixel drawn in this exact olive is cleared
            // along with the background.
            if (cursor.pixel(x, y) == olive)
                cursor.setPixel(x, y, 0);
        }
    }
    return cursor;
}

}

QImage kvxDrawCursor(const char *name)
{
    QImage cell(32, 32, QImage::Format_RGB32);
    cell.fill(QColor(0x80, 0x80, 0x00));
    TkvxIconPainter p(cell);
    // Matching uses strcmp, so name must be a non-null, NUL-terminated string.
    if (std::strcmp(name, "kvxHAND") == 0) {
        kvxIconParts::Hand(p);
    } else if (std::strcmp(name, "kvxZOOM") == 0) {
        p.Ellipse(1, 1, 12, 12, Black, White);
        // A second ring just inside the first, with a fully transparent brush, thickens the lens
        // outline without covering the white inside.
        p.Ellipse(2, 2, 11, 11, Black, QColor(0, 0, 0, 0));
        p.HLine(4, 9, 6, Black);
        p.VLine(6, 4, 9, Black);
        // Each of the six steps sets (11+i,11+i) and its right and lower neighbours, giving a
        // thick diagonal handle that reaches (17,16) and (16,17).
        for (int i = 0; i < 6; ++i) {
            p.Pixel(11 + i, 11 + i, Black);
            p.Pixel(12 + i, 11 + i, Black);
            p.Pixel(11 + i, 12 + i, Black);
        }
    } else if (std::strcmp(name, "kvxFORMAT") == 0) {
        // the arrow with the format painter's roller beside it
        p.Art(0, 0, {"k.........",
                     "kk........",
                     "kwk.......",
                     "kwwk......",
                     "kwwwk.....",
                     "kwwwwk....",
                     "kwwwwwk...",
                     "kwwwwwwk..",
                     "kwwwwkkkk.",
                     "kwkwwk....",
                     "kk.kwwk...",
                     "k..kwwk...",
                     "....kwwk..",
                     "....kkk..."});
        // The second picture starts at (10,9), so it overlaps the lower right of the arrow.
        p.Art(10, 9, {"kkkkkkkk..",
                      "kYYYYYYkk.",
                      "kYYYYYYk.k",
                      "kkkkkkkk.k",
                      ".........k",
                      ".....kkkkk",
                      ".....k....",
                      "....kOk...",
                      "....kOk...",
                      "....kOk...",
                      "....kkk..."});
    } else if (std::strcmp(name, "kvxPENCIL") == 0) {
        kvxIconParts::Pencil(p, 0, 5);
    }
    return Finish(cell);
}
