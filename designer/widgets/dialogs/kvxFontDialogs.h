#pragma once

#include <QFont>

class TkvxFont;

// A template font as the platform's font dialog shows it, and the dialog's
// answer written back: name, size and the four styles; the rest of the
// template font (colour, charset) stays.
QFont kvxToQFont(const TkvxFont &font);
void kvxFromQFont(const QFont &f, TkvxFont &font);
