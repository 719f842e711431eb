#pragma once

#include <QChar>

// The visual order, left to right, of the characters s[0..n) of a paragraph
// read left to right or right to left: right-to-left letters read from the
// right, numbers and left-to-right text keep their own order, and
// punctuation between two runs joins them when both read the same way, else
// follows the paragraph. order receives n logical indexes.
void kvxVisualOrder(const QChar *s, int n, bool rightToLeft, int *order);
