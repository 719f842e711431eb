#pragma once

#include "designer/core/document/kvxDesignerUnits.h"

#include <QString>

// Numbers as the page settings fields show them: a whole number without a
// fraction, anything else with two decimals.
QString kvxPageNumberText(double value);
// Reads "." or "," as the separator and ignores blanks; false for a text
// that is not a number.
bool kvxPageNumberValue(const QString &text, double *value);

// What a length field was filled with: the exact millimetres beside the text,
// so that a field the user leaves alone gives the page back its own value
// rather than the value rounded to two decimals in the display units.
struct TkvxShownLength {
    double Mm = 0;
    QString Text;
};
TkvxShownLength kvxShowLength(double mm, TkvxDesignerUnits units, bool horizontal);
// Millimetres of a field's text; false when it is not a number.
bool kvxReadLength(const QString &text, const TkvxShownLength &shown, TkvxDesignerUnits units, bool horizontal,
                   double *mm);
