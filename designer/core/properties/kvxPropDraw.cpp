// The pictures of owner-drawn values: colour swatches, brush patterns,
// check marks and frame-style samples, in the value cell and in list entries.

#include "designer/core/properties/kvxPropIdentTables.h"
#include "designer/core/properties/kvxPropIdents.h"
#include "designer/core/properties/kvxPropOrdinal.h"
#include "drawing/objects/kvxDrawCanvas.h"
#include "model/look/kvxFill.h"
#include "model/look/kvxFrame.h"

#include <QPaintDevice>
#include <QPainter>

namespace {
// The grey outline of value squares and frame-style boxes.
const QColor kGray(0x80, 0x80, 0x80);

// Exclusive bottom edge, one below QRect::bottom(), which is top + height - 1; a row at top 10,
// height 16 gives 26.
int bottomOf(const QRect &r)
{
    return r.top() + r.height();
}

// Shifts the check mark 2 pixels right and down on devices above 96 logical dpi; 0 otherwise, or
// when the painter has no device.
int dpiShift(const QPainter &painter)
{
    return painter.device() && painter.device()->logicalDpiY() > 96 ? 2 : 0;
}

// The square a value's picture sits in; grey outline, the brush inside.
void valueSquare(QPainter &painter, const QRect &r, const QBrush &brush)
{
    painter.setPen(kGray);
    painter.setBrush(brush);
    // The square's size follows the row height: for a row at top 0, height 16, it spans left to
    // left + 11 across and 1 to 12 down.
    kvxRectangle(&painter, r.left(), r.top() + 1, r.left() + r.height() - 5, bottomOf(r) - 4);
    // The brush is cleared so later shapes drawn with this painter are not filled.
    painter.setBrush(Qt::NoBrush);
}

// List-entry variant with a 2-pixel inset; it sets no pen, so it outlines with the grey pen the
// base entry drawing leaves behind.
void entrySquare(QPainter &painter, const QRect &r, const QBrush &brush)
{
    painter.setBrush(brush);
    kvxRectangle(&painter, r.left() + 2, r.top() + 2, r.left() + r.height() - 2, bottomOf(r) - 2);
    painter.setBrush(Qt::NoBrush);
}

// Three one-pixel polylines stacked on consecutive rows make a tick three pixels thick; d moves it
// diagonally.
void checkMark(QPainter &painter, int left, int top, int d)
{
    painter.setPen(QPen(Qt::black, 1));
    for (int dy = 0; dy < 3; ++dy) {
        const QPoint pts[] = {{left + d + 2, top + d + 5 + dy}, {left + d + 4, top + d + 7 + dy},
                              {left + d + 9, top + d + 2 + dy}};
        painter.drawPolyline(pts, 3);
    }
}

// Draws a 32-pixel sample across the vertical middle of r as two lines: on adjacent rows for
// ordinary styles, giving a two-pixel line in that style, and two rows apart for fsDouble.
void frameSample(QPainter &painter, int x, const QRect &r, int style)
{
    const int y = r.top() + r.height() / 2;
    QPen pen = kvxStylePen(clBlack, 1, TkvxFrameStyle(style));
    // Double is drawn as two solid lines rather than with the pen's own style.
    if (style == fsDouble)
        pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    const int gap = style == fsDouble ? 2 : 1;
    kvxLineTo(&painter, x, y - 1, x + 32, y - 1);
    kvxLineTo(&painter, x, y - 1 + gap, x + 32, y - 1 + gap);
    // Leaves a plain black pen for whatever the caller draws next.
    painter.setPen(QPen(Qt::black, 1));
}
}

void TkvxColorProperty::OnDrawItem(QPainter &painter, const QRect &rect)
{
    TkvxPropertyEditor::OnDrawItem(painter, rect);
    const TColor c = TColor(GetOrdValue());
    // clNone shows as an empty square; any other colour fills it.
    valueSquare(painter, rect, c == clNone ? QBrush(Qt::NoBrush) : QBrush(kvxQColor(c)));
}

void TkvxColorProperty::OnDrawLBItem(QPainter &painter, int index, const QRect &rect, bool selected)
{
    TkvxPropertyEditor::OnDrawLBItem(painter, index, rect, selected);
    TColor c = 0;
    // An entry text that kvxStringToColor cannot read gets no swatch, only its text.
    if (kvxStringToColor(Values().value(index), &c))
        entrySquare(painter, rect, c == clNone ? QBrush(Qt::NoBrush) : QBrush(kvxQColor(c)));
}

void TkvxBrushProperty::OnDrawItem(QPainter &painter, const QRect &rect)
{
    TkvxPropertyEditor::OnDrawItem(painter, rect);
    const auto style = TBrushStyle(GetOrdValue());
    // Solid fills black; every other style uses a black hatch brush.
    const QBrush brush = style == bsSolid ? QBrush(Qt::black) : kvxHatchBrush(style, Qt::black);
    valueSquare(painter, rect, brush);
}

void TkvxBrushProperty::OnDrawLBItem(QPainter &painter, int index, const QRect &rect, bool selected)
{
    TkvxPropertyEditor::OnDrawLBItem(painter, index, rect, selected);
    // The list index is taken as the brush style, so the entries must be listed in TBrushStyle
    // order.
    const auto style = TBrushStyle(index);
    entrySquare(painter, rect, style == bsSolid ? QBrush(Qt::black) : kvxHatchBrush(style, Qt::black));
}

void TkvxBooleanProperty::OnDrawItem(QPainter &painter, const QRect &rect)
{
    TkvxPropertyEditor::OnDrawItem(painter, rect);
    valueSquare(painter, rect, Qt::NoBrush);
    // Any nonzero value counts as true and gets a tick.
    if (GetOrdValue())
        checkMark(painter, rect.left(), rect.top(), dpiShift(painter));
}

void TkvxBooleanProperty::OnDrawLBItem(QPainter &painter, int index, const QRect &rect, bool selected)
{
    TkvxPropertyEditor::OnDrawLBItem(painter, index, rect, selected);
    entrySquare(painter, rect, QBrush(Qt::white));
    // Only entry 1 gets a tick, so the list is read as false first, then true.
    if (index == 1)
        checkMark(painter, rect.left() + 3, rect.top() + 1, dpiShift(painter));
}

void TkvxFrameStyleProperty::OnDrawItem(QPainter &painter, const QRect &rect)
{
    // The base drawing is not called here; the style name starts 38 pixels in, past the 34-pixel
    // sample box.
    const QFontMetrics fm(painter.font());
    painter.drawText(rect.left() + 38, rect.top() + fm.ascent(), GetValue());
    painter.setPen(kGray);
    painter.setBrush(Qt::white);
    kvxRectangle(&painter, rect.left(), rect.top() + 1, rect.left() + 34, bottomOf(rect) - 4);
    painter.setBrush(Qt::NoBrush);
    // The sample starts one pixel inside the box and uses the current value as the frame style.
    frameSample(painter, rect.left() + 1, QRect(rect.left(), rect.top() + 1, 34, rect.height() - 5),
                int(GetOrdValue()));
}

void TkvxFrameStyleProperty::OnDrawLBItem(QPainter &painter, int index, const QRect &rect, bool selected)
{
    // The whole entry is drawn here, with the same selection colours as the base entry drawing,
    // and the index is used as the frame style.
    painter.fillRect(rect, selected ? QColor(0x33, 0x99, 0xFF) : QColor(Qt::white));
    painter.setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
    const QFontMetrics fm(painter.font());
    painter.drawText(rect.left() + 40, rect.top() + 1 + fm.ascent(), Values().value(index));
    painter.setPen(kGray);
    painter.setBrush(Qt::white);
    kvxRectangle(&painter, rect.left() + 2, rect.top() + 2, rect.left() + 36, bottomOf(rect) - 2);
    painter.setBrush(Qt::NoBrush);
    frameSample(painter, rect.left() + 3, QRect(rect.left(), rect.top() + 2, 34, rect.height() - 4), index);
}
