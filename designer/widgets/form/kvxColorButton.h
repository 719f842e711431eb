#pragma once

#include "model/tree/kvxTypes.h"

#include <QPixmap>

// The picture of a colour button: the designer image with a strip of the
// chosen colour along its bottom (columns 1 to 14, rows 13 to 15). The
// background stays transparent, so the button looks right on any theme.
QPixmap kvxPaintColorButton(int image, TColor color);
