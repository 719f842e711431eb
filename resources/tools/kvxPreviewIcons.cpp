/*
 * Draws each cell of the preview strip, picked by its strip index, mostly from shared parts placed
 * at fixed spots on the 16 x 16 cell. The page-moving icons use a local Triangle helper that grows
 * a solid triangle column by column. An index with no case leaves the cell olive.
 */
#include "resources/kvxImageIndex.h"
#include "kvxIconParts.h"
#include "kvxStripIcons.h"

using namespace kvxInk;
using namespace kvxIconParts;

namespace {

// Walks from the tip column to the base column inclusive. Each column's half-height grows by one
// and is capped at 5. Triangle(6, 11) paints column 6 on rows 7 to 8 and column 11 on rows 2 to
// 13. When tipX equals baseX it paints one two-pixel column.
void Triangle(TkvxIconPainter &p, int tipX, int baseX, QColor color)
{
    // a solid triangle pointing left or right between two columns, rows 3 to 12
    const int step = tipX < baseX ? 1 : -1;
    for (int x = tipX, half = 0; x != baseX + step; x += step, ++half)
        p.VLine(x, 7 - qMin(half, 5), 8 + qMin(half, 5), color);
}

}

void kvxDrawPreviewIcon(int index, TkvxIconPainter &p)
{
    switch (index) {
    case kvpPrint:
        Printer(p);
        break;
    case kvpOpen:
        Folder(p, true);
        break;
    case kvpSave:
        Floppy(p, 1, 1);
        break;
    case kvpExport:
        Page(p, 1, 1, 10, 14);
        TextLines(p, 3, 7, 5, 11, Grey);
        // The arrow's tip is at (14, 9). The extra line carries the shaft back onto the page.
        ArrowRight(p, 8, 6, Green);
        p.HLine(6, 9, 9, Green);
        break;
    case kvpZoom:
        Magnifier(p, 1, 1, 11);
        p.HLine(4, 8, 6, Black);
        p.VLine(6, 4, 8, Black);
        break;
    case kvpFind:
        Magnifier(p, 1, 1, 10);
        break;
    case kvpOutline:
        p.Box(1, 1, 14, 14, DarkGrey, White);
        p.VLine(5, 2, 13, Grey);
        p.HLine(2, 4, 4, Blue), p.HLine(2, 4, 7, Blue), p.HLine(2, 4, 10, Blue);
        TextLines(p, 7, 13, 3, 12, LightGrey);
        break;
    case kvpPageSetup:
        Page(p, 2, 1, 13, 14);
        // The dashed rectangle on rows 4 and 12 and columns 4 and 11 marks the margins inside the
        // page.
        p.DashedHLine(4, 11, 4, Blue);
        p.DashedHLine(4, 11, 12, Blue);
        p.DashedVLine(4, 4, 12, Blue);
        p.DashedVLine(11, 4, 12, Blue);
        break;
    case kvpTools:
        Gear(p, 1, 1);
        break;
    case kvpEdit:
        Page(p, 1, 1, 11, 14);
        TextLines(p, 3, 8, 5, 11, Grey);
        Pencil(p, 5, 3);
        break;
    case kvpFirstPage:
        p.Fill(3, 3, 4, 12, Navy);
        // The bar fills columns 3 to 4, and the triangle's tip is at column 6, leaving one blank
        // column between them.
        Triangle(p, 6, 11, Navy);
        break;
    case kvpPriorPage:
        Triangle(p, 5, 10, Navy);
        break;
    case kvpNextPage:
        Triangle(p, 10, 5, Navy);
        break;
    case kvpLastPage:
        Triangle(p, 9, 4, Navy);
        // This mirrors kvpFirstPage: the triangle's base is at column 4, and the bar is at columns
        // 11 to 12.
        p.Fill(11, 3, 12, 12, Navy);
        break;
    case kvpClose:
        p.Box(1, 1, 14, 14, DarkGrey, Silver);
        CrossBadge(p, 4, 4);
        break;
    default:
        break;
    }
}
