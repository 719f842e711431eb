#pragma once

#include "model/tree/kvxTypes.h"

#include <QImage>
#include <QPainter>
#include <QString>

// A white RGB32 canvas without antialiasing, as the pixel rules are fixed.
class TestCanvas
{
public:
    explicit TestCanvas(int width = 160, int height = 120) : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    ~TestCanvas() { finish(); }
    // Ends painting; pixels are read after this.
    QImage &finish()
    {
        if (painter.isActive())
            painter.end();
        return image;
    }
    QRgb at(int x, int y)
    {
        finish();
        return image.pixel(x, y) & 0xFFFFFF;
    }

    QImage image;
    QPainter painter;
};

// A template colour (0x00BBGGRR) as the pixel value it paints.
inline QRgb rgbOf(TColor color)
{
    return QRgb(((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF));
}

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;

// Loads the fixed font files the rendering tests measure with, so that the
// results never depend on the fonts a machine happens to have.
void loadTestFonts();
