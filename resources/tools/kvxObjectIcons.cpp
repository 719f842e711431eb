/*
 * Draws each cell of the object strip, picked by its strip index, by combining shared parts, Art
 * pictures and painter primitives on the olive 16 x 16 cell. The three local helpers serve the
 * line, arrow and text cases. An index with no case falls through to default and leaves the cell
 * olive, which the strip shows as transparent. Every case keeps off the bottom-left pixel (0, 15).
 */
#include "resources/kvxImageIndex.h"
#include "kvxIconParts.h"
#include "kvxStripIcons.h"

using namespace kvxInk;
using namespace kvxIconParts;

namespace {

// The tip is at (x, y), and two arms run three pixels back from it along each axis. For (13, 2, 1,
// -1) the arms end at (10, 2) and (13, 5), and the pixels (12, 3), (11, 3) and (12, 4) fill the
// corner between them.
void ArrowHead(TkvxIconPainter &p, int x, int y, int dx, int dy)
{
    // a small solid head pointing along (dx, dy), each -1 or 1
    p.Pixel(x, y, Black);
    p.HLine(x - dx * 3, x, y, Black);
    p.VLine(x, y - dy * 3, y, Black);
    p.Pixel(x - dx, y - dy, Black);
    p.Pixel(x - dx * 2, y - dy, Black);
    p.Pixel(x - dx, y - dy * 2, Black);
}

// Two neighbouring lines make a stroke two pixels thick from the bottom left to the top right. Its
// ends at (2, 13) and (13, 2) are where ArrowHead places its tips.
void Diagonal(TkvxIconPainter &p)
{
    p.Line(2, 13, 13, 2, Black);
    p.Line(2, 12, 12, 2, Black);
}

// Draws a framed box with a T-shaped glyph. Art fixes the glyph's colour, and letter only
// recolours its top row, row 4, from x = 4 to 11.
void TextGlyph(TkvxIconPainter &p, QColor box, QColor letter)
{
    p.Box(1, 2, 14, 13, DarkGrey, box);
    p.Art(4, 4, {"kkkkkkkk",
                 "kkkkkkkk",
                 "...kk...",
                 "...kk...",
                 "...kk...",
                 "...kk...",
                 "...kk...",
                 "...kk..."});
    p.HLine(4, 11, 4, letter);
}

}

void kvxDrawObjectIcon(int index, TkvxIconPainter &p)
{
    switch (index) {
    case kvoSelectTool:
        // The pointer starts at (4, 1) and runs 14 rows down to row 14.
        p.Art(4, 1, {"k.........",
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
        break;
    case kvoHandTool:
        Hand(p);
        break;
    case kvoText:
        TextGlyph(p, White, Black);
        break;
    case kvoPicture:
        p.Box(1, 2, 14, 13, DarkGrey, LightBlue);
        p.Ellipse(9, 4, 12, 7, Orange, Yellow);
        // Two triangles sit on the bottom row of the frame. The second, darker one is drawn last
        // so it lies in front of the first.
        p.Polygon({{2, 12}, {6, 6}, {10, 12}}, Green, Green);
        p.Polygon({{7, 12}, {10, 9}, {13, 12}}, QColor(0x18, 0x78, 0x18), QColor(0x18, 0x78, 0x18));
        break;
    case kvoSubreport:
        Page(p, 1, 1, 14, 14);
        p.Box(4, 6, 12, 12, Navy, Silver);
        p.HLine(5, 10, 8, Blue);
        p.HLine(5, 9, 10, Blue);
        // A grey line near the top of the page, above the inner box.
        p.HLine(3, 9, 3, Grey);
        break;
    case kvoLine:
        p.HLine(1, 14, 7, Black);
        p.HLine(1, 14, 8, Black);
        break;
    case kvoDrawCategory:
        p.Box(1, 1, 8, 8, Navy, LightBlue);
        p.Ellipse(6, 6, 15, 15, Brown, Yellow);
        p.Line(1, 14, 6, 9, Red);
        break;
    case kvoDiagonalLine:
        Diagonal(p);
        break;
    case kvoRectangle:
        p.Box(1, 3, 14, 12, Black, LightBlue);
        break;
    case kvoRoundRectangle:
        p.Box(1, 3, 14, 12, Black, LightBlue);
        // Rounds each corner of the box. The corner pixel and its two border neighbours go back to
        // olive, which makes them transparent, and the pixel diagonally inside becomes black. At
        // the top left this olives (1,3), (2,3) and (1,4) and blackens (2,4).
        p.Pixel(1, 3, QColor(0x80, 0x80, 0x00)), p.Pixel(2, 4, Black);
        p.Pixel(14, 3, QColor(0x80, 0x80, 0x00)), p.Pixel(13, 4, Black);
        p.Pixel(1, 12, QColor(0x80, 0x80, 0x00)), p.Pixel(2, 11, Black);
        p.Pixel(14, 12, QColor(0x80, 0x80, 0x00)), p.Pixel(13, 11, Black);
        p.Pixel(2, 3, QColor(0x80, 0x80, 0x00)), p.Pixel(1, 4, QColor(0x80, 0x80, 0x00));
        p.Pixel(13, 3, QColor(0x80, 0x80, 0x00)), p.Pixel(14, 4, QColor(0x80, 0x80, 0x00));
        p.Pixel(2, 12, QColor(0x80, 0x80, 0x00)), p.Pixel(1, 11, QColor(0x80, 0x80, 0x00));
        p.Pixel(13, 12, QColor(0x80, 0x80, 0x00)), p.Pixel(14, 11, QColor(0x80, 0x80, 0x00));
        break;
    case kvoEllipse:
        p.Ellipse(1, 3, 15, 13, Black, LightBlue);
        break;
    case kvoTriangle:
        p.Polygon({{7, 2}, {14, 13}, {1, 13}}, Black, LightBlue);
        break;
    case kvoZoomTool:
        // The lens box runs from 1 to 11, so the plus sign is centred on (6, 6) with arms from 4
        // to 8.
        Magnifier(p, 1, 1, 11);
        p.HLine(4, 8, 6, Black);
        p.VLine(6, 4, 8, Black);
        break;
    case kvoTextTool:
        p.Art(1, 2, {"kkkkkkk.......",
                     "k..k..k.......",
                     "...k..........",
                     "...k..........",
                     "...k..........",
                     "...k..........",
                     "..kkk........."});
        // The second picture is 10 rows tall, from row 3 to row 12, beside the first.
        p.Art(9, 3, {"kk.kk", "..k..", "..k..", "..k..", "..k..", "..k..", "..k..",
                     "..k..", "..k..", "kk.kk"});
        break;
    case kvoFormatTool:
        p.Box(3, 1, 14, 5, Navy, Yellow);
        // The connector leaves the box's right edge at row 3 and runs out to column 15. It then
        // goes down to row 7, back left to column 8 and down to row 9, where the brown fill
        // continues over rows 10 to 14.
        p.HLine(14, 15, 3, Navy);
        p.VLine(15, 3, 7, Navy);
        p.HLine(8, 15, 7, Navy);
        p.VLine(8, 7, 9, Navy);
        p.Fill(7, 10, 9, 14, Brown);
        break;
    case kvoBandTool:
        Band(p, 1, 2, 14, 7, LightBlue);
        Band(p, 1, 9, 14, 14, QColor(0xA0, 0xC8, 0xE8));
        // The 5 x 5 badge covers columns and rows 10 to 14, over the lower band.
        PlusBadge(p, 10, 10);
        break;
    case kvoDotMatrixCommand:
        p.Box(1, 2, 14, 13, DarkGrey, White);
        for (int y = 4; y <= 11; y += 2) {
            for (int x = 3; x <= 12; x += 2) {
                if ((x + y) % 4 == 0 || y == 4)
                    p.Pixel(x, y, Black);
            }
        }
        p.Art(3, 8, {"k.k.k", ".k.k.", "k.k.k"});
        break;
    case kvoDiamond:
        p.Polygon({{7, 1}, {14, 7}, {7, 14}, {1, 7}}, Black, LightBlue);
        break;
    case kvoSystemText:
        TextGlyph(p, LightYellow, Black);
        // The white square clears the glyph's lower right corner before the red 5 x 5 frame with a
        // centre dot is drawn over it.
        p.Fill(10, 9, 14, 13, White);
        p.Art(10, 9, {"rrrrr", "r...r", "r.r.r", "r...r", "rrrrr"});
        break;
    case kvoReport:
        // The back page is drawn first so the front page covers it where they overlap.
        Page(p, 3, 0, 14, 12);
        Page(p, 1, 2, 12, 14);
        p.Fill(3, 5, 9, 6, Blue);
        TextLines(p, 3, 9, 8, 12, Grey);
        break;
    case kvoReportPage:
        Page(p, 2, 1, 13, 14);
        p.Fill(4, 4, 10, 5, LightBlue);
        TextLines(p, 4, 10, 7, 12, Grey);
        break;
    case kvoDialogPage:
        Window(p, 1, 2, 14, 13);
        p.Box(3, 6, 8, 8, Grey, White);
        p.Box(9, 10, 12, 11, DarkGrey, Silver);
        break;
    case kvoDataPage:
        Page(p, 2, 1, 13, 14);
        // Cylinder(4, 5, 11, 12) gives end ellipses three rows tall at rows 5 to 8 and 9 to 12.
        Cylinder(p, 4, 5, 11, 12, Yellow, LightYellow);
        break;
    case kvoBand:
        Band(p, 1, 3, 14, 12, QColor(0xE0, 0xA7, 0x30));
        p.HLine(3, 9, 7, Grey);
        p.HLine(3, 7, 9, Grey);
        break;
    case kvoLineArrowEnd:
        Diagonal(p);
        // The head goes on the top-right end of the diagonal.
        ArrowHead(p, 13, 2, 1, -1);
        break;
    case kvoLineArrowStart:
        Diagonal(p);
        ArrowHead(p, 2, 13, -1, 1);
        break;
    case kvoLineArrows:
        Diagonal(p);
        ArrowHead(p, 13, 2, 1, -1);
        ArrowHead(p, 2, 13, -1, 1);
        break;
    case kvoOtherCategory:
        // Four 6 x 6 boxes, one in each quarter, separated by the two-pixel gap at columns and
        // rows 7 and 8.
        p.Box(1, 1, 6, 6, Navy, LightBlue);
        p.Box(9, 1, 14, 6, Brown, Yellow);
        p.Box(1, 9, 6, 14, QColor(0x18, 0x78, 0x18), LightGreen);
        p.Box(9, 9, 14, 14, Red, Pink);
        break;
    // An unknown index leaves the cell olive.
    default:
        break;
    }
}
