/*
 * Draws pixel-level pictures on the image held in m_cell. Pixel is the one bounds-checked write
 * used by the lines, rectangles, dashed lines and Art, so any coordinate outside the image is
 * dropped. Ellipse and Polygon fill the same image through QPainter with antialiasing off. Palette
 * turns Art's one-letter codes into kvxInk colours.
 */
#include "kvxIconPainter.h"

#include <QPainter>
#include <QPolygon>
#include <cstdlib>

void TkvxIconPainter::Pixel(int x, int y, QColor color)
{
    if (x >= 0 && y >= 0 && x < m_cell.width() && y < m_cell.height())
        m_cell.setPixel(x, y, color.rgb());
}

void TkvxIconPainter::HLine(int x1, int x2, int y, QColor color)
{
    // The endpoints may come in either order, and both ends are drawn.
    for (int x = qMin(x1, x2); x <= qMax(x1, x2); ++x)
        Pixel(x, y, color);
}

void TkvxIconPainter::VLine(int x, int y1, int y2, QColor color)
{
    for (int y = qMin(y1, y2); y <= qMax(y1, y2); ++y)
        Pixel(x, y, color);
}

void TkvxIconPainter::Line(int x1, int y1, int x2, int y2, QColor color)
{
    // Integer line stepping. err holds dx+dy with dy negative. Each step moves x when 2*err >= dy
    // and moves y when 2*err <= dx, so both can move on one step. For example, (0,0) to (2,1)
    // plots (0,0), (1,1) and (2,1).
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Pixel(x1, y1, color);
        if (x1 == x2 && y1 == y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void TkvxIconPainter::DashedHLine(int x1, int x2, int y, QColor color, int period)
{
    // Unlike HLine, the range must run low to high; when x1 > x2 nothing is drawn. Dots fall at
    // x1, x1+period, and so on. For example, x1 2, x2 13 and period 3 give 2, 5, 8 and 11.
    for (int x = x1; x <= x2; ++x) {
        if ((x - x1) % period == 0)
            Pixel(x, y, color);
    }
}

void TkvxIconPainter::DashedVLine(int x, int y1, int y2, QColor color, int period)
{
    for (int y = y1; y <= y2; ++y) {
        if ((y - y1) % period == 0)
            Pixel(x, y, color);
    }
}

void TkvxIconPainter::Rect(int x1, int y1, int x2, int y2, QColor color)
{
    HLine(x1, x2, y1, color);
    HLine(x1, x2, y2, color);
    VLine(x1, y1, y2, color);
    VLine(x2, y1, y2, color);
}

void TkvxIconPainter::Fill(int x1, int y1, int x2, int y2, QColor color)
{
    for (int y = y1; y <= y2; ++y)
        HLine(x1, x2, y, color);
}

void TkvxIconPainter::Box(int x1, int y1, int x2, int y2, QColor border, QColor fill)
{
    // The fill goes first and the border over it, so the outline always shows on top.
    Fill(x1, y1, x2, y2, fill);
    Rect(x1, y1, x2, y2, border);
}

void TkvxIconPainter::Ellipse(int x1, int y1, int x2, int y2, QColor border, QColor fill)
{
    QPainter painter(&m_cell);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(border);
    painter.setBrush(fill);
    painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void TkvxIconPainter::Polygon(const QList<QPoint> &points, QColor border, QColor fill)
{
    {
        // The inner scope ends this QPainter before Line writes to the same image directly through
        // Pixel.
        QPainter painter(&m_cell);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPolygon(QPolygon(points));
    }
    for (qsizetype i = 0; i < points.size(); ++i) {
        // (i+1) % size wraps the last point back to the first, which closes the outline.
        const QPoint a = points.at(i), b = points.at((i + 1) % points.size());
        Line(a.x(), a.y(), b.x(), b.y(), border);
    }
}

void TkvxIconPainter::Art(int x, int y, std::initializer_list<const char *> rows)
{
    int row = y;
    for (const char *line : rows) {
        // Each row stops at its terminating NUL, so rows may differ in length. '.' and space leave
        // the pixel unchanged.
        for (int column = 0; line[column]; ++column) {
            const char c = line[column];
            if (c != '.' && c != ' ')
                Pixel(x + column, row, Palette(c));
        }
        ++row;
    }
}

QColor TkvxIconPainter::Palette(char c)
{
    using namespace kvxInk;
    switch (c) {
    case 'k': return Black;
    case 'w': return White;
    case 'g': return Grey;
    case 'G': return LightGrey;
    case 'd': return DarkGrey;
    case 's': return Silver;
    case 'b': return Blue;
    case 'B': return LightBlue;
    case 'n': return Navy;
    case 'r': return Red;
    case 'R': return Pink;
    case 'y': return Yellow;
    case 'Y': return LightYellow;
    case 'o': return Orange;
    case 'O': return Brown;
    case 'e': return Green;
    case 'E': return LightGreen;
    case 'p': return Purple;
    case 'c': return Cyan;
    // Any letter not listed draws black.
    default: return Black;
    }
}
