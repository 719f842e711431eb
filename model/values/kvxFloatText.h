#pragma once

#include <QChar>
#include <QString>

// Floating-point values as files and designer fields write them: the shortest
// text with at most 15 significant digits, no trailing zeros, exponent form
// only below 0.00001 or with more than 15 integer digits.
QString kvxFloatToStr(double value, QChar decimalSeparator = QLatin1Char('.'));
// The same text written into out, which holds kvxFloatCharsMax characters;
// answers how many it wrote. For writers that put numbers straight into text.
constexpr int kvxFloatCharsMax = 40;
int kvxFloatChars(double value, char16_t decimalSeparator, char16_t *out);
// The user's decimal separator.
QChar kvxDecimalSeparator();
// Accepts "." or "," as separator and ignores spaces; false when not a
// number, and for values that are not finite (NaN, infinities, overflow).
bool kvxStrToFloat(const QString &text, double *value);
