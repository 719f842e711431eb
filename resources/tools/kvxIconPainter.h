#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>

// Pixel-exact drawing on one strip cell. Coordinates are inclusive and the
// cell starts out olive, the colour the program makes transparent.
class TkvxIconPainter
{
public:
    explicit TkvxIconPainter(QImage &cell) : m_cell(cell) {}

    void Pixel(int x, int y, QColor color);
    void HLine(int x1, int x2, int y, QColor color);
    void VLine(int x, int y1, int y2, QColor color);
    void Line(int x1, int y1, int x2, int y2, QColor color);
    void DashedHLine(int x1, int x2, int y, QColor color, int period = 2);
    void DashedVLine(int x, int y1, int y2, QColor color, int period = 2);
    void Rect(int x1, int y1, int x2, int y2, QColor color);
    void Fill(int x1, int y1, int x2, int y2, QColor color);
    void Box(int x1, int y1, int x2, int y2, QColor border, QColor fill);
    void Ellipse(int x1, int y1, int x2, int y2, QColor border, QColor fill);
    void Polygon(const QList<QPoint> &points, QColor border, QColor fill);
    // Rows of characters; each character names a colour of the palette and
    // '.' or ' ' leaves the pixel as it is.
    void Art(int x, int y, std::initializer_list<const char *> rows);

    static QColor Palette(char c);

private:
    QImage &m_cell;
};

namespace kvxInk {
inline const QColor Black(0x20, 0x20, 0x20);
inline const QColor White(0xFF, 0xFF, 0xFF);
inline const QColor Grey(0x80, 0x80, 0x80);
inline const QColor LightGrey(0xC8, 0xC8, 0xC8);
inline const QColor DarkGrey(0x50, 0x50, 0x50);
inline const QColor Silver(0xE6, 0xE6, 0xE6);
inline const QColor Blue(0x1E, 0x5A, 0xC8);
inline const QColor LightBlue(0x8C, 0xB4, 0xF0);
inline const QColor Navy(0x10, 0x28, 0x70);
inline const QColor Red(0xD0, 0x28, 0x28);
inline const QColor Pink(0xF4, 0x9C, 0x9C);
inline const QColor Yellow(0xF0, 0xC8, 0x28);
inline const QColor LightYellow(0xFF, 0xF0, 0xA0);
inline const QColor Orange(0xC8, 0x7C, 0x18);
inline const QColor Brown(0x80, 0x50, 0x10);
inline const QColor Green(0x28, 0xA0, 0x28);
inline const QColor LightGreen(0xA0, 0xE0, 0xA0);
inline const QColor Purple(0x80, 0x40, 0xC0);
inline const QColor Cyan(0x20, 0xA0, 0xC0);
}
