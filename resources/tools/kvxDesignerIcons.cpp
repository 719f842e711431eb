/*
 * Draws each designer toolbar picture into a painter, chosen by image index. kvxDrawDesignerIcon
 * switches on the index and builds the picture from painter primitives, shared parts from
 * kvxIconParts and the local helpers for frame samples, text alignment, grid dots, bars and colour
 * strips. Coordinates run from 0 to 15, and later calls paint over earlier ones. Colours come from
 * kvxInk. An index with no case leaves the painter untouched.
 */
#include "resources/kvxImageIndex.h"
#include "kvxIconParts.h"
#include "kvxStripIcons.h"

using namespace kvxInk;
using namespace kvxIconParts;

namespace {

// Draws a dashed grey square with a light grey dashed cross inside it. Each side whose flag is set
// then becomes a solid black edge two pixels thick, for example rows 1 and 2 for top. With all
// four flags false, only the dashed sample remains.
void FrameSample(TkvxIconPainter &p, bool top, bool bottom, bool left, bool right)
{
    p.DashedHLine(2, 13, 2, Grey);
    p.DashedHLine(2, 13, 13, Grey);
    p.DashedVLine(2, 2, 13, Grey);
    p.DashedVLine(13, 2, 13, Grey);
    p.DashedHLine(4, 12, 7, LightGrey);
    p.DashedVLine(7, 4, 12, LightGrey);
    if (top)
        p.HLine(1, 14, 1, Black), p.HLine(1, 14, 2, Black);
    if (bottom)
        p.HLine(1, 14, 13, Black), p.HLine(1, 14, 14, Black);
    if (left)
        p.VLine(1, 1, 14, Black), p.VLine(2, 1, 14, Black);
    if (right)
        p.VLine(13, 1, 14, Black), p.VLine(14, 1, 14, Black);
}

// Draws six lines at rows 2, 4, ..., 12. Unless block is set, the odd-numbered lines (rows 4, 8
// and 12) are shortened by align: 0 gives x 1..9, 1 gives x 4..11, and any other value gives x
// 6..14. With block set, every line runs the full x 1..14 and align is ignored.
void HorizontalText(TkvxIconPainter &p, int align, bool block)
{
    for (int i = 0; i < 6; ++i) {
        const int y = 2 + 2 * i;
        const bool shortLine = !block && (i % 2 == 1);
        int x1 = 1, x2 = 14;
        if (shortLine) {
            if (align == 0)
                x2 = 9;
            else if (align == 1)
                x1 = 4, x2 = 11;
            else
                x1 = 6;
        }
        p.HLine(x1, x2, y, Black);
    }
}

// Draws a grey frame with three lines two rows apart, starting at row first. The middle line stops
// at x 10. For example, first 3 gives rows 3, 5 and 7, and first 8 gives rows 8, 10 and 12.
void VerticalText(TkvxIconPainter &p, int first)
{
    p.Rect(1, 1, 14, 14, Grey);
    for (int i = 0; i < 3; ++i)
        p.HLine(3, i == 1 ? 10 : 12, first + 2 * i, Black);
}

// Places a dot every third pixel at 1, 4, 7, 10 and 13 on both axes, 25 dots in all. Those
// positions are the snap points the grid pictures below line up with.
void GridDots(TkvxIconPainter &p, QColor color)
{
    for (int y = 1; y <= 14; y += 3) {
        for (int x = 1; x <= 14; x += 3)
            p.Pixel(x, y, color);
    }
}

// This is the shared navy-bordered light blue block used by the align, spacing and size pictures.
void Bar(TkvxIconPainter &p, int x1, int y1, int x2, int y2)
{
    p.Box(x1, y1, x2, y2, Navy, LightBlue);
}

// Paints a strip over rows 13..15 from x 1 to 15, covering whatever was drawn there before.
void ColourBar(TkvxIconPainter &p, QColor color)
{
    p.Fill(1, 13, 15, 15, color);
}

void Bold(TkvxIconPainter &p)
{
    p.Art(4, 3, {"kkkkkk.",
                 "kk...kk",
                 "kk...kk",
                 "kk..kk.",
                 "kkkkk..",
                 "kk..kk.",
                 "kk...kk",
                 "kk...kk",
                 "kkkkkk."});
}

void Italic(TkvxIconPainter &p)
{
    p.Art(4, 3, {"...kkkkk",
                 ".....kk.",
                 ".....kk.",
                 "....kk..",
                 "....kk..",
                 "...kk...",
                 "...kk...",
                 "..kk....",
                 "kkkkk..."});
}

void Underline(TkvxIconPainter &p)
{
    // The art covers rows 2..12, and its last row is a bar from x 4 to 10.
    p.Art(4, 2, {"kk...kk",
                 "kk...kk",
                 "kk...kk",
                 "kk...kk",
                 "kk...kk",
                 "kk...kk",
                 "kk...kk",
                 ".kkkkk.",
                 ".......",
                 ".......",
                 "kkkkkkk"});
    // Widens that row-12 bar to x 2..13.
    p.HLine(2, 13, 12, Black);
}

void CircleBadge(TkvxIconPainter &p, QColor fill)
{
    // QColor::darker(140) divides the brightness by 1.4, so the outline is a darker shade of the
    // same fill.
    p.Ellipse(1, 1, 14, 14, fill.darker(140), fill);
}

}

void kvxDrawDesignerIcon(int index, TkvxIconPainter &p)
{
    // Each case only adds pixels to what p already holds; nothing is cleared first.
    switch (index) {
    case kviNewReport:
        Page(p, 2, 1, 12, 14);
        TextLines(p, 4, 9, 6, 12, LightGrey);
        Star(p, 9, 0);
        break;
    case kviOpen:
        Folder(p, true);
        break;
    case kviSave:
        Floppy(p, 1, 1);
        break;
    case kviPreview:
        Page(p, 1, 1, 11, 14);
        TextLines(p, 3, 9, 5, 11, Grey);
        Magnifier(p, 6, 6, 7);
        break;
    case kviPageSettings:
        Page(p, 2, 1, 13, 14);
        // A dashed blue rectangle from (4,4) to (11,12) sits inside the page, with grey text lines
        // inside it.
        p.DashedHLine(4, 11, 4, Blue);
        p.DashedHLine(4, 11, 12, Blue);
        p.DashedVLine(4, 4, 12, Blue);
        p.DashedVLine(11, 4, 12, Blue);
        TextLines(p, 6, 9, 6, 10, Grey);
        break;
    case kviCut:
        Scissors(p);
        break;
    case kviCopy:
        TwoPages(p);
        break;
    case kviPaste:
        Clipboard(p);
        break;
    case kviUndo:
        UndoArrow(p, false);
        break;
    case kviRedo:
        UndoArrow(p, true);
        break;
    case kviDelete:
        // Twelve red rows starting at (1,2) form two thick diagonals that cross in the middle.
        p.Art(1, 2, {"rr........rr",
                     "rrr......rrr",
                     ".rrr....rrr.",
                     "..rrr..rrr..",
                     "...rrrrrr...",
                     "....rrrr....",
                     "....rrrr....",
                     "...rrrrrr...",
                     "..rrr..rrr..",
                     ".rrr....rrr.",
                     "rrr......rrr",
                     "rr........rr"});
        break;
    case kviSelectAll:
        // A dashed outline runs round the cell edge. The circle is drawn after the square, so it
        // covers the square's lower right corner.
        p.DashedHLine(1, 14, 1, Black);
        p.DashedHLine(1, 14, 14, Black);
        p.DashedVLine(1, 1, 14, Black);
        p.DashedVLine(14, 1, 14, Black);
        p.Box(3, 3, 8, 8, Navy, LightBlue);
        p.Ellipse(7, 7, 12, 12, Brown, Yellow);
        break;
    case kviGroup:
        p.Box(3, 3, 8, 8, Navy, LightBlue);
        p.Ellipse(7, 7, 13, 13, Brown, Yellow);
        // Black outline round both shapes, with filled black corner handles added on top of it.
        p.Rect(1, 1, 14, 14, Black);
        p.Fill(0, 0, 2, 2, Black);
        p.Fill(13, 0, 15, 2, Black);
        p.Fill(13, 13, 15, 15, Black);
        p.Fill(1, 13, 2, 15, Black);
        break;
    case kviUngroup:
        // The square and circle sit in opposite corners, with a dashed grey cross at x 8 and row 8
        // between them.
        p.Box(1, 1, 6, 6, Navy, LightBlue);
        p.Ellipse(9, 9, 15, 15, Brown, Yellow);
        p.DashedHLine(1, 14, 8, Grey);
        p.DashedVLine(8, 1, 14, Grey);
        break;
    case kviNewPage:
        Page(p, 1, 1, 11, 14);
        TextLines(p, 3, 8, 5, 9, LightGrey);
        PlusBadge(p, 9, 9);
        break;
    case kviNewDialog:
        Window(p, 1, 2, 12, 12);
        p.Box(3, 6, 7, 8, Grey, Silver);
        PlusBadge(p, 10, 10);
        break;
    case kviDeletePage:
        Page(p, 1, 1, 11, 14);
        TextLines(p, 3, 8, 5, 9, LightGrey);
        CrossBadge(p, 8, 8);
        break;
    case kviBold:
        Bold(p);
        break;
    case kviItalic:
        Italic(p);
        break;
    case kviUnderline:
        Underline(p);
        break;
    case kviTextAlignLeft:
        HorizontalText(p, 0, false);
        break;
    case kviTextAlignCenter:
        HorizontalText(p, 1, false);
        break;
    case kviTextAlignRight:
        HorizontalText(p, 2, false);
        break;
    case kviTextAlignBlock:
        // Align 0 is passed here, but block=true makes every line full width, so align has no
        // effect.
        HorizontalText(p, 0, true);
        break;
    case kviFontColor:
        // LetterA with a red ColourBar under it. The same strip helper marks kviFillColor in
        // yellow and kviFrameColor in blue.
        LetterA(p, 3, 1, Black);
        ColourBar(p, Red);
        break;
    case kviTextAlignTop:
        // The first rows 3, 6 and 8 put the three lines near the top, middle and bottom of the
        // frame.
        VerticalText(p, 3);
        break;
    case kviTextAlignMiddle:
        VerticalText(p, 6);
        break;
    case kviTextAlignBottom:
        VerticalText(p, 8);
        break;
    case kviHighlight:
        p.Box(1, 2, 14, 13, Red, LightYellow);
        LetterA(p, 3, 3, Black);
        // A red bar over rows 4..7 at x 12, a gap at row 8, then a single dot at row 9.
        p.Art(12, 4, {"r", "r", "r", "r", ".", "r"});
        break;
    case kviRotate:
        // A blue arc across rows 1..8 with ends that turn down at both sides.
        p.Art(1, 1, {"....bbbbb.....",
                     "..bb.....bb...",
                     ".b.........b..",
                     ".b.........b..",
                     "b..........bbb",
                     "b...........b.",
                     "b.............",
                     ".b............"});
        // A black T at (4,6), two rows across and a two-pixel stem, which overlaps the lower part
        // of the arc.
        p.Art(4, 6, {"kkkkkkkk",
                     "kkkkkkkk",
                     "...kk...",
                     "...kk...",
                     "...kk...",
                     "...kk...",
                     "...kk...",
                     "...kk..."});
        break;
    case kviStyle:
        p.Box(1, 1, 14, 14, Navy, LightBlue);
        p.Art(4, 3, {".kkkkk.",
                     "kk...kk",
                     "kk.....",
                     ".kkkk..",
                     "....kk.",
                     ".....kk",
                     "kk...kk",
                     ".kkkkk."});
        break;
    case kviFind:
        Magnifier(p, 1, 1, 10);
        break;
    case kviFrameTop:
        // The five frame pictures below differ only in which sides FrameSample makes solid.
        // kviFrameNone keeps only the dashed sample.
        FrameSample(p, true, false, false, false);
        break;
    case kviFrameBottom:
        FrameSample(p, false, true, false, false);
        break;
    case kviFrameLeft:
        FrameSample(p, false, false, true, false);
        break;
    case kviFrameRight:
        FrameSample(p, false, false, false, true);
        break;
    case kviFrameAll:
        FrameSample(p, true, true, true, true);
        break;
    case kviFrameNone:
        FrameSample(p, false, false, false, false);
        break;
    case kviFillColor:
        p.Art(1, 0, {".....kk.......",
                     "....k..k......",
                     "....k..kk.....",
                     "...kk.kwwk....",
                     "..kwwkwwwwk...",
                     ".kwwwwwwwwwk..",
                     "kwwwwwwwwwwkb.",
                     ".kwwwwwwwwkbbb",
                     "..kwwwwwwkbbbb",
                     "...kwwwwk.bbbb",
                     "....kwwk...bb.",
                     ".....kk......."});
        ColourBar(p, Yellow);
        break;
    case kviFrameColor:
        Pencil(p, 3, 1);
        ColourBar(p, Blue);
        break;
    case kviFrameStyle:
        p.HLine(1, 14, 2, Black);
        p.HLine(1, 14, 3, Black);
        // Four line samples in pairs of rows. Rows 2..3 are solid. Rows 6..7 skip x 4, 8 and 12
        // (x%4 == 0). Rows 10..11 keep odd x only. Row 14 keeps x%6 in {0,1,2,4}, so x 1..12 gives
        // on,on,off,on,off,on,on,on,off,on,off,on.
        for (int x = 1; x <= 14; ++x) {
            if (x % 4 != 0)
                p.Pixel(x, 6, Black), p.Pixel(x, 7, Black);
            if (x % 2 == 1)
                p.Pixel(x, 10, Black), p.Pixel(x, 11, Black);
            if (x % 6 < 3 || x % 6 == 4)
                p.Pixel(x, 14, Black);
        }
        break;
    case kviFrameWidth:
        // Four bands of growing thickness: 1 row at row 1, then 2 rows (3..4), 3 rows (7..9) and 4
        // rows (11..14).
        p.HLine(1, 14, 1, Black);
        p.Fill(1, 3, 14, 4, Black);
        p.Fill(1, 7, 14, 9, Black);
        p.Fill(1, 11, 14, 14, Black);
        break;
    case kviFrameEdit:
        p.Rect(1, 4, 10, 14, Black);
        p.Rect(2, 5, 9, 13, Black);
        Pencil(p, 5, 0);
        break;
    case kviFillEdit:
        // Ten one-pixel columns whose colour rises with x. x 1 gives (0x2A,0x64,0xCB) and x 10
        // gives (0x96,0xBE,0xE6), so every channel stays within 0..255.
        for (int x = 1; x <= 10; ++x)
            p.VLine(x, 4, 14, QColor(0x1E + x * 12, 0x5A + x * 10, 0xC8 + x * 3));
        // The navy outline is drawn after the gradient so it covers the end columns and the top
        // and bottom rows.
        p.Rect(1, 4, 10, 14, Navy);
        Pencil(p, 5, 0);
        break;
    case kviShowGrid:
        GridDots(p, Black);
        break;
    case kviAlignToGrid:
        GridDots(p, Grey);
        // The box corners (4,4) and (10,10) fall on grid dot positions, and the two red pixels
        // mark them.
        p.Box(4, 4, 10, 10, Navy, LightBlue);
        p.Pixel(4, 4, Red), p.Pixel(10, 10, Red);
        break;
    case kviSetToGrid:
        GridDots(p, Grey);
        // The box spans x 4..13 and y 4..10, all grid positions. Each 3 by 3 black handle below is
        // centred on one of its corners.
        p.Box(4, 4, 13, 10, Navy, LightBlue);
        p.Fill(3, 3, 5, 5, Black);
        p.Fill(12, 3, 14, 5, Black);
        p.Fill(3, 9, 5, 11, Black);
        p.Fill(12, 9, 14, 11, Black);
        break;
    case kviAlignLefts:
        // Each align picture draws a line along the edge being aligned, then two bars of different
        // length that touch it.
        p.VLine(1, 1, 14, Black);
        Bar(p, 2, 2, 12, 6);
        Bar(p, 2, 9, 8, 13);
        break;
    case kviAlignHorzCenters:
        Bar(p, 2, 2, 13, 6);
        Bar(p, 4, 9, 11, 13);
        // Two dashed lines side by side form the centre guide. The second starts one row later, so
        // its dots fall between those of the first.
        p.DashedVLine(7, 0, 15, Black);
        p.DashedVLine(8, 1, 15, Black);
        break;
    case kviAlignRights:
        p.VLine(14, 1, 14, Black);
        Bar(p, 3, 2, 13, 6);
        Bar(p, 7, 9, 13, 13);
        break;
    case kviAlignTops:
        p.HLine(1, 14, 1, Black);
        Bar(p, 2, 2, 6, 12);
        Bar(p, 9, 2, 13, 8);
        break;
    case kviAlignVertCenters:
        Bar(p, 2, 2, 6, 13);
        Bar(p, 9, 4, 13, 11);
        // Same pairing as the horizontal centre guide, turned on its side: the second dashed line
        // starts one column later.
        p.DashedHLine(1, 15, 7, Black);
        p.DashedHLine(2, 15, 8, Black);
        break;
    case kviAlignBottoms:
        p.HLine(1, 14, 14, Black);
        Bar(p, 2, 3, 6, 13);
        Bar(p, 9, 7, 13, 13);
        break;
    case kviDataSet:
        Cylinder(p, 2, 1, 13, 14, Yellow, LightYellow);
        break;
    case kviSpaceHorz:
        // Three bars with equal gaps at x 4..6 and 10..12. Short red lines at row 7 mark each gap.
        Bar(p, 1, 2, 3, 13);
        Bar(p, 7, 2, 9, 13);
        Bar(p, 13, 2, 15, 13);
        p.HLine(4, 6, 7, Red);
        p.HLine(10, 12, 7, Red);
        break;
    case kviCancel:
        CircleBadge(p, Red);
        // A white cross drawn over the red disc from CircleBadge.
        p.Art(4, 4, {"ww....ww",
                     "www..www",
                     ".wwwwww.",
                     "..wwww..",
                     "..wwww..",
                     ".wwwwww.",
                     "www..www",
                     "ww....ww"});
        break;
    case kviOk:
        // A thick green tick, short stroke on the left and long stroke rising to the upper right.
        p.Art(1, 2, {"............ee",
                     "...........eee",
                     "..........eee.",
                     ".........eee..",
                     "........eee...",
                     "e......eee....",
                     "ee....eee.....",
                     "eee..eee......",
                     ".eeeeee.......",
                     "..eeee........",
                     "...ee........."});
        break;
    case kviSpaceVert:
        // Vertical counterpart of kviSpaceHorz: three bars, with red marks at x 7 over rows 4..6
        // and 10..12.
        Bar(p, 2, 1, 13, 3);
        Bar(p, 2, 7, 13, 9);
        Bar(p, 2, 13, 13, 15);
        p.VLine(7, 4, 6, Red);
        p.VLine(7, 10, 12, Red);
        break;
    case kviCenterHorz:
        p.Rect(1, 2, 14, 13, Grey);
        Bar(p, 5, 5, 10, 10);
        // On each side of the bar, at row 7 between frame and bar, a red line of three pixels plus
        // one pixel above and one below its middle forms a small cross.
        p.HLine(2, 4, 7, Red), p.Pixel(3, 6, Red), p.Pixel(3, 8, Red);
        p.HLine(11, 13, 7, Red), p.Pixel(12, 6, Red), p.Pixel(12, 8, Red);
        break;
    case kviFont:
        LetterA(p, 1, 3, Navy);
        p.Art(10, 7, {".bbb.",
                      "....b",
                      ".bbbb",
                      "b...b",
                      ".bbbb"});
        break;
    case kviCenterVert:
        p.Rect(2, 1, 13, 14, Grey);
        Bar(p, 5, 5, 10, 10);
        // Vertical counterpart of kviCenterHorz: small red crosses above and below the bar at
        // column 7.
        p.VLine(7, 2, 4, Red), p.Pixel(6, 3, Red), p.Pixel(8, 3, Red);
        p.VLine(7, 11, 13, Red), p.Pixel(6, 12, Red), p.Pixel(8, 12, Red);
        break;
    case kviSameWidth:
        Bar(p, 2, 1, 13, 5);
        Bar(p, 2, 10, 13, 14);
        // A red line at row 7 spans the shared width x 2..13 of both bars. Ticks at x 3 and 12
        // over rows 6..8 mark its ends.
        p.HLine(2, 13, 7, Red);
        p.VLine(3, 6, 8, Red), p.VLine(12, 6, 8, Red);
        break;
    case kviPosition:
        p.HLine(1, 14, 7, Black);
        p.VLine(7, 1, 14, Black);
        // The fully transparent brush leaves the crosshair visible inside the red circle. The red
        // pixel marks the crossing at (7,7).
        p.Ellipse(3, 3, 12, 12, Red, QColor(0, 0, 0, 0));
        p.Pixel(7, 7, Red);
        break;
    case kviSize:
        p.Box(1, 1, 14, 14, Navy, LightBlue);
        // A diagonal from (4,11) to (11,4). The two short line pairs after it put corner hooks on
        // both ends, at the lower left and the upper right.
        p.Line(4, 11, 11, 4, Black);
        p.HLine(4, 6, 11, Black), p.VLine(4, 9, 11, Black);
        p.HLine(9, 11, 4, Black), p.VLine(11, 4, 6, Black);
        break;
    case kviSameHeight:
        Bar(p, 1, 2, 5, 13);
        Bar(p, 10, 2, 14, 13);
        p.VLine(7, 2, 13, Red);
        p.HLine(6, 8, 3, Red), p.HLine(6, 8, 12, Red);
        break;
    case kviBringToFront:
        // The same three boxes are drawn in both order cases. Here the blue box comes last, so it
        // covers the grey ones.
        p.Box(1, 1, 7, 7, DarkGrey, Silver);
        p.Box(8, 8, 14, 14, DarkGrey, Silver);
        p.Box(4, 4, 11, 11, Navy, Blue);
        break;
    case kviSendToBack:
        // The blue box is drawn first here, so the grey boxes cover its corners.
        p.Box(4, 4, 11, 11, Navy, Blue);
        p.Box(1, 1, 7, 7, DarkGrey, Silver);
        p.Box(8, 8, 14, 14, DarkGrey, Silver);
        break;
    case kviReplace:
        p.Box(1, 1, 7, 7, Grey, White);
        p.Art(2, 2, {".kkk.", "k...k", "kkkkk", "k...k", "k...k"});
        p.Box(8, 8, 14, 14, Grey, White);
        p.Art(9, 9, {"bbbb.", "b...b", "bbbb.", "b...b", "bbbb."});
        // The red diagonal with its hook at (12,6) leads from the upper right toward the lower
        // box. The green one with its hook at (3,9) leads back toward the upper box.
        p.Line(9, 2, 12, 5, Red);
        p.VLine(12, 3, 6, Red);
        p.HLine(9, 12, 6, Red);
        p.Line(6, 13, 3, 10, Green);
        p.VLine(3, 9, 12, Green);
        p.HLine(3, 6, 9, Green);
        break;
    case kviFindNext:
        Magnifier(p, 1, 1, 8);
        ArrowRight(p, 8, 8, Green);
        break;
    case kviEdit:
        Pencil(p, 3, 2);
        p.HLine(1, 8, 14, Grey);
        break;
    case kviRulers:
        p.Box(1, 1, 14, 4, Brown, LightYellow);
        p.Box(1, 1, 4, 14, Brown, LightYellow);
        // Ticks at 6, 8, 10 and 12 along both rulers. Row and column 2 are always black. Row and
        // column 3 are black only when i%4 == 2 (6 and 10) and are otherwise repainted light
        // yellow, so long and short ticks alternate.
        for (int i = 6; i <= 13; i += 2) {
            p.Pixel(i, 2, Black), p.Pixel(i, 3, i % 4 == 2 ? Black : LightYellow);
            p.Pixel(2, i, Black), p.Pixel(3, i, i % 4 == 2 ? Black : LightYellow);
        }
        break;
    case kviGuides:
        Page(p, 1, 1, 14, 14);
        p.DashedHLine(2, 13, 6, Blue);
        p.DashedVLine(9, 2, 13, Blue);
        // Small blue markers on the top and left edges line up with the dashed guides at column 9
        // and row 6.
        p.Art(8, 0, {"bbb", ".b."});
        p.Art(0, 5, {"b.", "bb", "b."});
        break;
    case kviDeleteGuides:
        Page(p, 1, 1, 12, 12);
        p.DashedHLine(2, 11, 5, Blue);
        p.DashedVLine(7, 2, 11, Blue);
        CrossBadge(p, 8, 8);
        break;
    case kviOptions:
        Gear(p, 1, 1);
        break;
    case kviInspector:
        Window(p, 1, 1, 14, 14);
        // Light grey lines at rows 6..12 and column 7 split the window into two columns. Short
        // black lines go on the left of column 7 and blue lines on the right, at rows 5, 7 and 9.
        for (int y = 6; y <= 12; y += 2)
            p.HLine(2, 13, y, LightGrey);
        p.VLine(7, 4, 13, LightGrey);
        p.HLine(3, 5, 5, Black), p.HLine(3, 6, 7, Black), p.HLine(3, 5, 9, Black);
        p.HLine(9, 12, 5, Blue), p.HLine(9, 11, 7, Blue), p.HLine(9, 12, 9, Blue);
        break;
    case kviReportTree:
        p.Box(1, 1, 5, 4, Navy, LightBlue);
        // A grey connector runs down column 3 from the top box, with branches at rows 8 and 12
        // reaching the two boxes on the right.
        p.VLine(3, 5, 12, Grey);
        p.HLine(4, 7, 8, Grey);
        p.HLine(4, 7, 12, Grey);
        p.Box(8, 6, 13, 9, DarkGrey, White);
        p.Box(8, 10, 13, 13, DarkGrey, White);
        break;
    case kviDataTree:
        Cylinder(p, 1, 1, 6, 6, Yellow, LightYellow);
        // Same tree layout as kviReportTree, with a Cylinder as the root and light green leaves at
        // rows 8..10 and 12..14.
        p.VLine(3, 7, 13, Grey);
        p.HLine(4, 7, 9, Grey);
        p.HLine(4, 7, 13, Grey);
        p.Box(8, 8, 13, 10, DarkGrey, LightGreen);
        p.Box(8, 12, 13, 14, DarkGrey, LightGreen);
        break;
    case kviHelp:
        CircleBadge(p, Blue);
        p.Art(5, 3, {".www.",
                     "ww.ww",
                     "...ww",
                     "..ww.",
                     "..w..",
                     ".....",
                     "..w..",
                     "..w.."});
        break;
    case kviAbout:
        CircleBadge(p, Blue);
        p.Art(6, 3, {".ww.",
                     ".ww.",
                     "....",
                     "www.",
                     ".ww.",
                     ".ww.",
                     ".ww.",
                     "wwww"});
        break;
    case kviExit:
        p.Box(2, 1, 10, 14, Brown, Orange);
        p.Pixel(8, 8, Yellow);
        ArrowRight(p, 8, 4, Green);
        p.HLine(6, 9, 7, Green);
        break;
    case kviSaveAs:
        // Letters map through Palette: n navy, b blue, w white, g grey, G light grey, k black.
        // Pencil is drawn afterwards, so it overlaps the top of this picture.
        p.Art(0, 3, {"nnnnnnnnnnn",
                     "nbwwwwwwwbn",
                     "nbwggggggbn",
                     "nbwwwwwwwbn",
                     "nbbbbbbbbbn",
                     "nbbGGGGGbbn",
                     "nbbGGkkGbbn",
                     "nbbGGkkGbbn",
                     "nbbGGGGGbbn",
                     "nnnnnnnnnnn"});
        Pencil(p, 5, 0);
        break;
    case kviCopyContent:
        TwoPages(p);
        // Clears a white patch over the right part of the TwoPages picture before the letter is
        // drawn into it.
        p.Fill(8, 6, 13, 13, White);
        p.Art(8, 7, {".kkk.", "k...k", "kkkkk", "k...k", "k...k", "k...k"});
        break;
    case kviClear:
        // R is pink in Palette, so the upper right part is pink with a black outline and the lower
        // left part is white.
        p.Art(1, 3, {".......kkkkkk.",
                     "......kRRRRRkk",
                     ".....kRRRRRkRk",
                     "....kRRRRRkRRk",
                     "...kwwwwwkRRk.",
                     "..kwwwwwkRRk..",
                     ".kwwwwwkRRk...",
                     "kwwwwwkkRk....",
                     "kkwwwkkkk.....",
                     ".kkkkk........"});
        p.HLine(8, 14, 13, Grey);
        break;
    case kviVariables:
        p.Art(1, 2, {"..bb......bb...",
                     ".b..........b..",
                     ".b..........b..",
                     ".b..k...k...b..",
                     ".b...k.k....b..",
                     "b.....k......b.",
                     ".b...k.k....b..",
                     ".b..k...k...b..",
                     ".b..........b..",
                     ".b..........b..",
                     "..bb......bb..."});
        break;
    case kviStyles:
        // Brown outline (O) around a light yellow field (Y), with spots of red, blue, green and
        // yellow, and a two by two hole of unpainted pixels at x 5..6, rows 7..8.
        p.Art(1, 2, {"....OOOOOO....",
                     "..OOYYYYYYOO..",
                     ".OYrrYYYbbYYO.",
                     "OYYrrYYYbbYYYO",
                     "OYYYYYYYYYYeeO",
                     "OYYYY..YYYYeeO",
                     "OYYYO..OYYYYYO",
                     ".OYYYOOYyyYYO.",
                     "..OOYYYYyyYO..",
                     "....OOOOOOO..."});
        break;
    case kviReportOptions:
        Page(p, 1, 1, 11, 14);
        TextLines(p, 3, 8, 5, 9, Grey);
        SmallGear(p, 8, 8);
        break;
    case kviReportData:
        Page(p, 5, 1, 14, 14);
        TextLines(p, 7, 12, 5, 9, Grey);
        Cylinder(p, 1, 7, 8, 14, Yellow, LightYellow);
        break;
    case kviToolbars:
        Window(p, 1, 1, 14, 14);
        // A silver strip across rows 4..6 carries three small coloured boxes.
        p.Fill(2, 4, 13, 6, Silver);
        p.Box(3, 4, 5, 6, DarkGrey, LightBlue);
        p.Box(7, 4, 9, 6, DarkGrey, Yellow);
        p.Box(11, 4, 13, 6, DarkGrey, LightGreen);
        break;
    case kviNewItem:
        // Two adjacent diagonals make a stroke two pixels wide from the lower left up to (9,6) and
        // (10,6). White pixels sit at its tip, and the Star and yellow dots are added around it.
        p.Line(2, 13, 9, 6, Black);
        p.Line(3, 13, 10, 6, Black);
        p.Pixel(9, 5, White), p.Pixel(10, 5, White), p.Pixel(10, 6, White), p.Pixel(11, 5, White);
        Star(p, 8, 0);
        p.Pixel(3, 3, Yellow), p.Pixel(5, 1, Yellow), p.Pixel(13, 10, Yellow);
        break;
    case kviSelectSameType:
        p.Box(2, 2, 7, 7, Navy, LightBlue);
        p.Box(9, 9, 14, 14, Navy, LightBlue);
        // Each box gets 2 by 2 black handles on its upper left and lower right corners. The
        // handles at (7,7)..(9,9) sit between the two boxes.
        p.Fill(1, 1, 2, 2, Black), p.Fill(7, 7, 8, 8, Black);
        p.Fill(8, 8, 9, 9, Black), p.Fill(14, 14, 15, 15, Black);
        break;
    case kviAddChildBand:
        Band(p, 1, 1, 14, 6, LightBlue);
        Band(p, 4, 9, 14, 14, LightGreen);
        // A grey elbow down column 2 and along row 11 links the upper band to the lower, indented
        // band.
        p.VLine(2, 7, 11, Grey);
        p.HLine(2, 3, 11, Grey);
        PlusBadge(p, 7, 9);
        break;
    case kviTabOrder:
        p.HLine(1, 10, 7, Black);
        // A black line at row 7 ends in the arrowhead at x 7..10, followed by a black bar at x
        // 12..13. The blue art at row 12 is drawn underneath.
        p.Art(7, 4, {"k...", "kk..", "kkk.", "kkkk", "kkk.", "kk..", "k..."});
        p.Fill(12, 3, 13, 11, Black);
        p.Art(1, 12, {"b.bb.bbb", "b...b..b"});
        break;
    case kviLanguage:
        CircleBadge(p, LightBlue);
        p.Art(3, 3, {"..ee......",
                     ".eeee..e..",
                     "eeeee.ee..",
                     ".eeee.....",
                     "..ee...ee.",
                     "......eeee",
                     ".....eeee.",
                     "......ee.."});
        break;
    case kviEditorsConfig:
        Window(p, 1, 1, 12, 12);
        p.HLine(3, 9, 6, Grey), p.HLine(3, 7, 8, Grey);
        SmallGear(p, 8, 8);
        break;
    case kviResetToParent:
        p.Box(1, 1, 6, 6, Navy, Blue);
        p.Box(9, 9, 14, 14, DarkGrey, Silver);
        // A red diagonal from the grey box's corner (9,9) to (5,5). The two short red lines on the
        // next rows form a hook at (5,5) against the blue box.
        p.Line(9, 9, 5, 5, Red);
        p.HLine(5, 8, 5, Red);
        p.VLine(5, 5, 8, Red);
        break;
    case kviZoom:
        Magnifier(p, 1, 1, 11);
        // A plus at the centre of the lens, with arms from 4 to 8 crossing at (6,6).
        p.HLine(4, 8, 6, Black);
        p.VLine(6, 4, 8, Black);
        break;
    case kviExtraTools:
        p.Box(1, 6, 14, 14, Brown, Red);
        p.HLine(1, 14, 9, Brown);
        p.Rect(5, 3, 10, 6, DarkGrey);
        p.Fill(7, 8, 8, 10, LightGrey);
        break;
    case kviConnections:
        Cylinder(p, 1, 1, 8, 9, Yellow, LightYellow);
        // A green elbow from under the cylinder, down column 5 and along row 12, leads to the grey
        // box. The short dark lines on its right edge stick out at rows 11 and 13.
        p.HLine(5, 10, 12, Green);
        p.VLine(5, 10, 12, Green);
        p.Box(10, 10, 14, 14, DarkGrey, LightGrey);
        p.HLine(14, 15, 11, DarkGrey), p.HLine(14, 15, 13, DarkGrey);
        break;
    case kviExpression:
        // Black brackets on the outer columns enclose red and blue strokes.
        p.Art(1, 1, {"kkk........kkk",
                     "kk..........kk",
                     "kk..........kk",
                     "kk...rrrr...kk",
                     "kk...r......kk",
                     "kk...rrr....kk",
                     "kk...r......kk",
                     "kk...r..b.b.kk",
                     "kk...r...b..kk",
                     "kk......b.b.kk",
                     "kk..........kk",
                     "kk..........kk",
                     "kkk........kkk"});
        break;
    case kviAggregate:
        // Black strokes stepping in and back out between full-width top and bottom bars.
        p.Art(3, 2, {"kkkkkkkkk",
                     "kk.....kk",
                     ".kk......",
                     "..kk.....",
                     "...kk....",
                     "....kk...",
                     "...kk....",
                     "..kk.....",
                     ".kk......",
                     "kk.....kk",
                     "kkkkkkkkk"});
        break;
    case kviUp:
        // A seven-point arrow: tip at (7,2), head across x 2..13 at row 8, and shaft x 5..10 down
        // to row 13. kviDown mirrors it vertically, with its tip at row 13.
        p.Polygon({{7, 2}, {13, 8}, {10, 8}, {10, 13}, {5, 13}, {5, 8}, {2, 8}}, Navy, Blue);
        break;
    case kviDown:
        p.Polygon({{7, 13}, {13, 7}, {10, 7}, {10, 2}, {5, 2}, {5, 7}, {2, 7}}, Navy, Blue);
        break;
    case kviWordWrap:
        p.HLine(1, 11, 3, Black);
        // A blue return path runs down x 12..13 from row 3 to row 8, then left along row 8 to the
        // arrowhead at x 3..5, rows 6..10. The black line at row 12 is the wrapped text.
        p.VLine(12, 3, 8, Blue);
        p.VLine(13, 3, 8, Blue);
        p.HLine(5, 13, 8, Blue);
        p.Art(3, 6, {"..b", ".bb", "bbb", ".bb", "..b"});
        p.HLine(1, 8, 12, Black);
        break;
    default:
        // Unknown indexes draw nothing.
        break;
    }
}
