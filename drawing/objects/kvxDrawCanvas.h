#pragma once

#include "model/look/kvxFill.h"
#include "model/look/kvxFrame.h"
#include "model/tree/kvxTypes.h"

#include <QColor>
#include <QPen>

class QPainter;

// Device primitives with the pixel rules report objects are laid out by:
// a rectangle (l, t, r, b) covers columns l..r-1 and rows t..b-1 with its
// outline, one pixel less with the pen cleared; a line leaves out its end
// point; wide pens spread -(w div 2) .. (w - 1) div 2 across the line.

QColor kvxQColor(TColor color);
// A pen of the given width with flat ends; dash styles apply to one-pixel pens.
QPen kvxStylePen(TColor color, int width, TkvxFrameStyle style);
// A line with the painter's pen.
void kvxLineTo(QPainter *canvas, int x1, int y1, int x2, int y2);
// w one-pixel lines side by side with the painter's pen (w = 0 counts as 1).
void kvxDrawThickLine(QPainter *canvas, int x1, int y1, int x2, int y2, int w);
void kvxRectangle(QPainter *canvas, int l, int t, int r, int b);
void kvxEllipse(QPainter *canvas, int l, int t, int r, int b);
// A rectangle with corners rounded by an ellipse of d x d pixels.
void kvxRoundRect(QPainter *canvas, int l, int t, int r, int b, int d);
// Columns l..r-1, rows t..b-1.
void kvxFillRect(QPainter *canvas, int l, int t, int r, int b, const QColor &color);
// The brush of a hatch style (none for solid and clear).
QBrush kvxHatchBrush(TBrushStyle style, const QColor &color);
bool kvxIsHatch(TBrushStyle style);
// A hatch laid over (l, t, r, b) like a rectangle with the pen cleared:
// transparent background, columns l..r-2, rows t..b-2.
void kvxHatchRect(QPainter *canvas, TBrushStyle style, TColor color, int l, int t, int r, int b);

// A fill of any kind over (x, y, x1, y1), right and bottom edges excluded.
void kvxDrawFill(const TkvxCustomFill &fill, QPainter *canvas, int x, int y, int x1, int y1);
// A frame's drop shadow and side lines around the device rectangle.
void kvxDrawFrame(const TkvxFrame &frame, QPainter *canvas, int x, int y, int x1, int y1, double scaleX,
                  double scaleY);
