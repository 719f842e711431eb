/*
 * Maps system colours to fixed RGB values through a table indexed by the colour's low byte, and
 * scales integers through doubles with rounding.
 */
#include "model/values/kvxColors.h"

#include <cmath>

TColor kvxColorToRGB(TColor color)
{
    if ((quint32(color) & 0xFF000000u) != 0xFF000000u)
        return color;
    static const TColor system[] = {
        0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
        0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
        0xE1FFFF,
    };
    const int index = color & 0xFF;
    return index < int(sizeof system / sizeof *system) ? system[index] : clBlack;
}

int kvxMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // Going through double keeps a*b from overflowing int; kvxMulDiv(13, 72, 96) is 9.75, which
    // rounds to 10.
    return int(std::lround(double(a) * double(b) / double(c)));
}
