#pragma once

#include <QChar>
#include <QString>

// The decimal digits of |value| taken from its 15-significant-digit form, so
// that 2.675 rounds to 2.68 as it is written. The value is 0.Digits x 10^Point;
// zero has no digits. Shared by number pictures and printf-style formats.
class TkvxDecimalDigits
{
public:
    explicit TkvxDecimalDigits(double value);

    bool IsZero() const { return Digits.isEmpty(); }
    // Keeps `count` leading digits, rounding half away from zero.
    void KeepDigits(int count);
    void RoundToDecimals(int decimals) { KeepDigits(Point + decimals); }
    // Digits before the point ("" for values below 1).
    QString IntPart() const;
    // `count` digits after the point, padded with zeros.
    QString FracPart(int count) const;

    QString Digits;
    int Point = 0;

private:
    void trim();
};

// Digits with a separator between groups of three, counted from the right.
QString kvxGrouped(const QString &digits, QChar separator);
