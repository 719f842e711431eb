#pragma once

#include "model/tree/kvxTypes.h"

// The RGB value of a colour; system colours resolve to the usual desktop
// values, "no colour" stays as it is.
TColor kvxColorToRGB(TColor color);
inline int kvxRed(TColor c) { return c & 0xFF; }
inline int kvxGreen(TColor c) { return (c >> 8) & 0xFF; }
inline int kvxBlue(TColor c) { return (c >> 16) & 0xFF; }
inline TColor kvxRGB(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
// a * b / c rounded to the nearest integer (halves away from zero).
int kvxMulDiv(int a, int b, int c);
