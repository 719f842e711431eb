#pragma once

// Cursor numbers of the program's own mouse cursors, for code that names a
// cursor without loading one.
constexpr int crHand = 150;
constexpr int crZoom = 151;
constexpr int crFormat = 152;
constexpr int crPencil = 153;
