/*
 * Declares the shared icon pieces that the object and preview strip drawers put together. Each
 * piece draws with the painter passed to it in that painter's cell coordinates. Only the pieces
 * that take an x and y position can be placed freely. The rest draw at a fixed place in a 16 x 16
 * cell.
 */
#pragma once

#include "kvxIconPainter.h"

// Pieces several icons share.
namespace kvxIconParts {
void Page(TkvxIconPainter &p, int x1, int y1, int x2, int y2);
void TextLines(TkvxIconPainter &p, int x1, int x2, int y1, int y2, QColor color);
// With open false it draws the closed folder; with true it draws the open one.
void Folder(TkvxIconPainter &p, bool open);
void Floppy(TkvxIconPainter &p, int x, int y);
void Magnifier(TkvxIconPainter &p, int x, int y, int size);
void Pencil(TkvxIconPainter &p, int x, int y);
void PlusBadge(TkvxIconPainter &p, int x, int y);
void CrossBadge(TkvxIconPainter &p, int x, int y);
void Cylinder(TkvxIconPainter &p, int x1, int y1, int x2, int y2, QColor fill, QColor top);
void Window(TkvxIconPainter &p, int x1, int y1, int x2, int y2);
void Gear(TkvxIconPainter &p, int x, int y);
void SmallGear(TkvxIconPainter &p, int x, int y);
void Scissors(TkvxIconPainter &p);
void Clipboard(TkvxIconPainter &p);
void TwoPages(TkvxIconPainter &p);
// mirrored draws the same arrow reflected left to right.
void UndoArrow(TkvxIconPainter &p, bool mirrored);
void LetterA(TkvxIconPainter &p, int x, int y, QColor color);
void Printer(TkvxIconPainter &p);
void Hand(TkvxIconPainter &p);
void Star(TkvxIconPainter &p, int x, int y);
void ArrowRight(TkvxIconPainter &p, int x, int y, QColor color);
void ArrowLeft(TkvxIconPainter &p, int x, int y, QColor color);
void ArrowUp(TkvxIconPainter &p, int x, int y, QColor color);
void ArrowDown(TkvxIconPainter &p, int x, int y, QColor color);
void Band(TkvxIconPainter &p, int x1, int y1, int x2, int y2, QColor color);
}
