/*
 * Draws the picture pieces that several strip icons share, each through the TkvxIconPainter it is
 * handed, so a piece only ever touches that painter's cell. Coordinates are inclusive cell pixels.
 * Pieces that take a position draw relative to it, and the ones without a position fill a fixed
 * place in a 16 x 16 cell. The fixed ones all stop above row 15, which keeps the bottom-left pixel
 * olive as BuildStrip demands. Callers stack pieces and primitives in order, so later drawing
 * covers earlier drawing, and no piece keeps state between calls.
 */
#include "kvxIconParts.h"

using namespace kvxInk;

namespace kvxIconParts {

void Page(TkvxIconPainter &p, int x1, int y1, int x2, int y2)
{
    // The page body comes first; the corner steps after it cut into it, so they must follow.
    p.Box(x1, y1, x2, y2, Grey, White);
    // dog-ear in the top right corner
    p.Fill(x2 - 2, y1, x2, y1 + 2, QColor(0x80, 0x80, 0x00));
    // With the olive 3 x 3 corner in place, this diagonal splits it. For x2 = 14 and y1 = 1 it
    // runs (11,1), (12,2), (13,3), (14,4), so the pixels above it stay olive and become
    // transparent in the strip.
    p.Line(x2 - 3, y1, x2, y1 + 3, Grey);
    // This line and the next close the folded triangle with corners (x2-3, y1), (x2-3, y1+3) and
    // (x2, y1+3).
    p.VLine(x2 - 3, y1, y1 + 3, Grey);
    p.HLine(x2 - 3, x2, y1 + 3, Grey);
    // This is the one olive pixel that falls below the diagonal, inside the fold. Shading it keeps
    // the fold from showing a transparent hole.
    p.Pixel(x2 - 2, y1 + 2, LightGrey);
}

// Rules a line on every second row from y1 to y2 inclusive. Every third line is two pixels shorter
// to look like ragged text.
void TextLines(TkvxIconPainter &p, int x1, int x2, int y1, int y2, QColor color)
{
    // Counts the lines drawn. For y1 = 5 and y2 = 11 the rows are 5, 7, 9 and 11 with n = 0 to 3,
    // so only row 9 ends at x2 - 2.
    int n = 0;
    for (int y = y1; y <= y2; y += 2, ++n)
        p.HLine(x1, n % 3 == 2 ? x2 - 2 : x2, y, color);
}

// Both pictures start at row 2 and are 12 rows tall, so they cover rows 2 to 13 and leave rows 14
// and 15 olive.
void Folder(TkvxIconPainter &p, bool open)
{
    if (!open) {
        p.Art(0, 2, {".OOOO...........",
                     "OYYYYO..........",
                     "OYYYYYOOOOOOOOO.",
                     "OYYYYYYYYYYYYYO.",
                     "OyyyyyyyyyyyyyO.",
                     "OyyyyyyyyyyyyyO.",
                     "OyyyyyyyyyyyyyO.",
                     "OyyyyyyyyyyyyyO.",
                     "OyyyyyyyyyyyyyO.",
                     "OyyyyyyyyyyyyyO.",
                     "OyyyyyyyyyyyyyO.",
                     "OOOOOOOOOOOOOOO."});
        return;
    }
    // The open picture uses the same outline rows as the closed one for its top two rows and then
    // draws a slanted front.
    p.Art(0, 2, {".OOOO...........",
                 "OYYYYO..........",
                 "OYYYYYOOOOOOO...",
                 "OYYYYYYYYYYYO...",
                 "OYYYOOOOOOOOOOOO",
                 "OYYOyyyyyyyyyyyO",
                 "OYYOyyyyyyyyyyO.",
                 "OYOyyyyyyyyyyyO.",
                 "OYOyyyyyyyyyyO..",
                 "OOyyyyyyyyyyyO..",
                 "OOyyyyyyyyyyO...",
                 "OOOOOOOOOOOOO..."});
}

// A 14 x 14 picture with its top-left corner at (x, y). A 16-pixel cell needs x and y of at most
// 2.
void Floppy(TkvxIconPainter &p, int x, int y)
{
    p.Art(x, y, {"nnnnnnnnnnnnnn",
                 "nbwwwwwwwwwwbn",
                 "nbwwwwwwwwwwbn",
                 "nbwggggggggwbn",
                 "nbwwwwwwwwwwbn",
                 "nbwggggggggwbn",
                 "nbwwwwwwwwwwbn",
                 "nbbbbbbbbbbbbn",
                 "nbbGGGGGGGbbbn",
                 "nbbGGkkGGGbbbn",
                 "nbbGGkkGGGbbbn",
                 "nbbGGkkGGGbbbn",
                 "nbbGGGGGGGbbbn",
                 "nnnnnnnnnnnnnn"});
}

// The handle reaches past the lens box by up to six pixels. Magnifier(1, 1, 11) gives hx = hy =
// 10, and the last step i = 4 paints (14,14), (15,14) and (14,15), so x + size must be at most 12
// in a 16-pixel cell.
void Magnifier(TkvxIconPainter &p, int x, int y, int size)
{
    // lens of the given diameter with the handle towards the bottom right
    p.Ellipse(x, y, x + size - 1, y + size - 1, Black, LightBlue);
    // These two pixels sit just inside the top-left of the rim as a highlight. They assume size is
    // large enough that they land inside the lens.
    p.Pixel(x + 2, y + 3, White);
    p.Pixel(x + 3, y + 2, White);
    const int hx = x + size - 2, hy = y + size - 2;
    // Each step paints the diagonal pixel plus the pixels to its right and below it, which gives a
    // handle two pixels thick.
    for (int i = 0; i < 5; ++i) {
        p.Pixel(hx + i, hy + i, Brown);
        p.Pixel(hx + i + 1, hy + i, Brown);
        p.Pixel(hx + i, hy + i + 1, Brown);
    }
}

// An 11 x 11 picture with its top-left corner at (x, y).
void Pencil(TkvxIconPainter &p, int x, int y)
{
    p.Art(x, y, {"........kk.",
                 ".......kRRk",
                 "......kGkRk",
                 ".....kyyGk.",
                 "....kyyyk..",
                 "...kyyyk...",
                 "..kyyyk....",
                 ".kYyyk.....",
                 ".kYYk......",
                 "kdkk.......",
                 "kk........."});
}

void PlusBadge(TkvxIconPainter &p, int x, int y)
{
    // A 5 x 5 badge placed with its top-left corner at (x, y).
    p.Art(x, y, {".kkk.",
                 "kkekk",
                 "keeek",
                 "kkekk",
                 ".kkk."});
    p.Art(x, y, {".....",
                 "..e..",
                 ".eee.",
                 "..e..",
                 "....."});
}

void CrossBadge(TkvxIconPainter &p, int x, int y)
{
    // A 7 x 7 cross at (x, y). Its dot pixels leave the icon beneath showing between the arms.
    p.Art(x, y, {"rr...rr",
                 "rrr.rrr",
                 ".rrrrr.",
                 "..rrr..",
                 ".rrrrr.",
                 "rrr.rrr",
                 "rr...rr"});
}

// The height h of each end ellipse is a third of the box and at least 3. For Cylinder(4, 5, 11,
// 12) it gives h = max(3, 7 / 3) = 3, so the bottom ellipse spans rows 9 to 12, the body rows 6 to
// 11 and the top ellipse rows 5 to 8.
void Cylinder(TkvxIconPainter &p, int x1, int y1, int x2, int y2, QColor fill, QColor top)
{
    const int h = qMax(3, (y2 - y1) / 3);
    p.Ellipse(x1, y2 - h, x2, y2, DarkGrey, fill);
    // The body fill covers the upper half of the bottom ellipse, so only that ellipse's lower
    // curve stays visible. For this reason the bottom ellipse must be drawn before the body.
    p.Fill(x1, y1 + h / 2, x2, y2 - h / 2, fill);
    p.VLine(x1, y1 + h / 2, y2 - h / 2, DarkGrey);
    p.VLine(x2, y1 + h / 2, y2 - h / 2, DarkGrey);
    // The top ellipse is drawn last so that its whole rim lies over the body and the side lines.
    p.Ellipse(x1, y1, x2, y1 + h, DarkGrey, top);
}

void Window(TkvxIconPainter &p, int x1, int y1, int x2, int y2)
{
    // The two blue rows just under the top border form the title bar. A white pixel near its right
    // end stands for a button.
    p.Box(x1, y1, x2, y2, Navy, White);
    p.Fill(x1 + 1, y1 + 1, x2 - 1, y1 + 2, Blue);
    p.Pixel(x2 - 2, y1 + 1, White);
}

void Gear(TkvxIconPainter &p, int x, int y)
{
    // A 14 x 14 picture at (x, y), placed like Floppy.
    p.Art(x, y, {"......dd......",
                 "..d..dddd..d..",
                 ".dddddGGddddd.",
                 "..ddGGGGGGdd..",
                 "..dGGGGGGGGd..",
                 "ddGGGGddGGGGdd",
                 "ddGGGd..dGGGdd",
                 "ddGGGd..dGGGdd",
                 "ddGGGGddGGGGdd",
                 "..dGGGGGGGGd..",
                 "..ddGGGGGGdd..",
                 ".dddddGGddddd.",
                 "..d..dddd..d..",
                 "......dd......"});
}

void SmallGear(TkvxIconPainter &p, int x, int y)
{
    // The 7 x 7 version at (x, y). Its centre pixel is left as a hole.
    p.Art(x, y, {"..d.d..",
                 ".ddddd.",
                 "ddGGGdd",
                 ".dG.Gd.",
                 "ddGGGdd",
                 ".ddddd.",
                 "..d.d.."});
}

void Scissors(TkvxIconPainter &p)
{
    // The picture spans all 16 columns and rows 1 to 14.
    p.Art(0, 1, {"...k.......k....",
                 "...k.......k....",
                 "...kk.....kk....",
                 "....k.....k.....",
                 "....kk...kk.....",
                 ".....k...k......",
                 ".....kk.kk......",
                 "......kkk.......",
                 "......rkr.......",
                 "....rrr.rrr.....",
                 "...r..r.r..r....",
                 "...r..r.r..r....",
                 "...r..r.r..r....",
                 "....rr...rr....."});
}

void Clipboard(TkvxIconPainter &p)
{
    // This uses the same fixed frame as Scissors: rows 1 to 14, full width.
    p.Art(0, 1, {"....kkkkk.......",
                 ".OOOkGGGkOOOO...",
                 ".OyykkkkkyyyO...",
                 ".OyyyyyyyyyyO...",
                 ".OyyyyyyyyyyO...",
                 ".Oyyyygggggggg..",
                 ".Oyyyygwwwwwwg..",
                 ".Oyyyygwbbbbwg..",
                 ".Oyyyygwwwwwwg..",
                 ".Oyyyygwbbbbwg..",
                 ".Oyyyygwwwwwwg..",
                 ".Oyyyygwbbbwwg..",
                 ".OOOOOgwwwwwwg..",
                 "......gggggggg.."});
}

void TwoPages(TkvxIconPainter &p)
{
    // The back sheet is at the top left and the front sheet at the bottom right. The front sheet's
    // border and content overwrite the back sheet where they overlap.
    p.Art(0, 1, {".gggggggg.......",
                 ".gwwwwwwg.......",
                 ".gwbbbbwg.......",
                 ".gwwwwwwg.......",
                 ".gwbbbbgggggggg.",
                 ".gwwwwwgwwwwwwg.",
                 ".gwbbbbgwbbbbwg.",
                 ".gwwwwwgwwwwwwg.",
                 ".gggggggwbbbbwg.",
                 ".......gwwwwwwg.",
                 ".......gwbbbbwg.",
                 ".......gwwwwwwg.",
                 ".......gwbbbwwg.",
                 ".......gggggggg."});
}

void UndoArrow(TkvxIconPainter &p, bool mirrored)
{
    // The arrow is copied pixel by pixel in Blue rather than through Art. This lets it flip
    // horizontally. Each row must be exactly 16 characters because the loop reads columns 0 to 15.
    const char *rows[] = {"....b...........",
                          "...bb...........",
                          "..bbbbbbbbb.....",
                          ".bbbbbbbbbbbb...",
                          "..bbbbbbbbbbbb..",
                          "...bb......bbb..",
                          "....b.......bb..",
                          "............bb..",
                          "...........bbb..",
                          ".........bbbb...",
                          ".......bbbb....."};
    // The 11 rows land on rows 3 to 13 of the cell.
    int y = 3;
    for (const char *row : rows) {
        for (int x = 0; x < 16; ++x) {
            // Only 'b' marks a pixel; any other character leaves the cell unchanged. With mirrored
            // set, column x is drawn at 15 - x, the left-right reflection in a 16-pixel cell.
            if (row[x] == 'b')
                p.Pixel(mirrored ? 15 - x : x, y, Blue);
        }
        ++y;
    }
}

void LetterA(TkvxIconPainter &p, int x, int y, QColor color)
{
    // A 9 x 9 mask rather than an Art picture, because the caller picks the colour: every 'k' is
    // painted in color.
    const char *rows[] = {"....k....",
                          "...kkk...",
                          "...kkk...",
                          "..kk.kk..",
                          "..kk.kk..",
                          ".kkkkkkk.",
                          ".kk...kk.",
                          "kk.....kk",
                          "kk.....kk"};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (rows[r][c] == 'k')
                p.Pixel(x + c, y + r, color);
        }
    }
}

void Printer(TkvxIconPainter &p)
{
    // A full-width picture on rows 1 to 13.
    p.Art(0, 1, {"....gggggggg....",
                 "....gwwwwwwg....",
                 "....gwkkkkwg....",
                 "....gwwwwwwg....",
                 "..dddddddddddd..",
                 ".dGGGGGGGGGGGGd.",
                 ".dGGGGGGGGGeeGd.",
                 ".dGGGGGGGGGGGGd.",
                 ".dddddddddddddd.",
                 ".dGgwwwwwwwwgGd.",
                 ".dGgwkkkkkkwgGd.",
                 "..dgwwwwwwwwgd..",
                 "...gggggggggg..."});
}

void Hand(TkvxIconPainter &p)
{
    // A full-width picture on rows 1 to 14. kvxObjectIcons uses it for the hand tool.
    p.Art(0, 1, {".......kk.......",
                 "...kk.kwwk.kk...",
                 "..kwwkkwwkkwwk..",
                 "..kwwkkwwkkwwk..",
                 "..kwwkkwwkkwwkk.",
                 "..kwwkkwwkkwwkwk",
                 "..kwwwwwwwwwwkwk",
                 "kkkwwwwwwwwwwwwk",
                 "kwwkwwwwwwwwwwwk",
                 "kwwwwwwwwwwwwwk.",
                 ".kwwwwwwwwwwwwk.",
                 "..kwwwwwwwwwwk..",
                 "...kwwwwwwwwk...",
                 "....kwwwwwwwk..."});
}

void Star(TkvxIconPainter &p, int x, int y)
{
    // A 7 x 7 picture at (x, y), centred on (x + 3, y + 3).
    p.Art(x, y, {"...y...",
                 "...y...",
                 "..yYy..",
                 "yyYYYyy",
                 "..yYy..",
                 "...y...",
                 "...y..."});
}

void ArrowRight(TkvxIconPainter &p, int x, int y, QColor color)
{
    // a 7 x 7 arrow whose tip is at (x + 6, y + 3)
    p.HLine(x, x + 5, y + 3, color);
    // The head is three columns of 7, 5 and 3 pixels centred on the shaft row y + 3. Together with
    // the tip pixel it forms a triangle.
    p.VLine(x + 3, y, y + 6, color);
    p.VLine(x + 4, y + 1, y + 5, color);
    p.VLine(x + 5, y + 2, y + 4, color);
    p.Pixel(x + 6, y + 3, color);
}

void ArrowLeft(TkvxIconPainter &p, int x, int y, QColor color)
{
    // ArrowLeft mirrors ArrowRight: the shaft runs from x + 1 to x + 6, and the tip is at (x, y +
    // 3).
    p.HLine(x + 1, x + 6, y + 3, color);
    p.VLine(x + 3, y, y + 6, color);
    p.VLine(x + 2, y + 1, y + 5, color);
    p.VLine(x + 1, y + 2, y + 4, color);
    p.Pixel(x, y + 3, color);
}

void ArrowUp(TkvxIconPainter &p, int x, int y, QColor color)
{
    // The arrow points up with its tip at (x + 3, y). The head rows y + 1 to y + 3 are 3, 5 and 7
    // pixels wide.
    p.VLine(x + 3, y + 1, y + 6, color);
    p.HLine(x, x + 6, y + 3, color);
    p.HLine(x + 1, x + 5, y + 2, color);
    p.HLine(x + 2, x + 4, y + 1, color);
    p.Pixel(x + 3, y, color);
}

void ArrowDown(TkvxIconPainter &p, int x, int y, QColor color)
{
    // ArrowDown mirrors ArrowUp, with its tip at (x + 3, y + 6).
    p.VLine(x + 3, y, y + 5, color);
    p.HLine(x, x + 6, y + 3, color);
    p.HLine(x + 1, x + 5, y + 4, color);
    p.HLine(x + 2, x + 4, y + 5, color);
    p.Pixel(x + 3, y + 6, color);
}

void Band(TkvxIconPainter &p, int x1, int y1, int x2, int y2, QColor color)
{
    // A white box with a coloured strip across its first two inner rows, y1 + 1 and y1 + 2. The
    // strip needs the box to be at least four rows tall.
    p.Box(x1, y1, x2, y2, Grey, White);
    p.Fill(x1 + 1, y1 + 1, x2 - 1, y1 + 2, color);
}

}
