/*
 * Splits a value into significant decimal digits and a point position, then rounds them and reads
 * parts of them. The constructor and KeepDigits leave no trailing zeros, and empty Digits goes
 * with Point 0.
 */
#include "model/values/kvxDecimalDigits.h"

#include <cmath>
#include <cstdio>

TkvxDecimalDigits::TkvxDecimalDigits(double value)
{
    value = std::fabs(value);
    if (value == 0 || !std::isfinite(value))
        return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    // 2.675 prints as 2.67500000000000e+00, which gives Digits 2675 after trimming and Point 1.
    Digits = s.left(e).remove(QLatin1Char('.'));
    Point = s.mid(e + 1).toInt() + 1;
    trim();
}

void TkvxDecimalDigits::KeepDigits(int count)
{
    if (count >= Digits.size())
        return;
    // Here the value rounds to zero. With count 0 instead, 0.5 (Digits 5, Point 0) carries up to
    // 1.
    if (count < 0) {
        Digits.clear();
        Point = 0;
        return;
    }
    // 2675 kept to 3 digits sees a 5 and becomes 268. 995 kept to 2 carries through both nines to
    // 1, with Point one higher.
    const bool up = Digits.at(count) >= QLatin1Char('5');
    Digits.truncate(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && Digits.at(i) == QLatin1Char('9'))
            Digits[i--] = QLatin1Char('0');
        if (i < 0) {
            Digits.prepend(QLatin1Char('1'));
            ++Point;
        } else {
            Digits[i] = QChar(Digits.at(i).unicode() + 1);
        }
    }
    trim();
}

QString TkvxDecimalDigits::IntPart() const
{
    if (Point <= 0)
        return QString();
    return Digits.left(Point).leftJustified(Point, QLatin1Char('0'));
}

QString TkvxDecimalDigits::FracPart(int count) const
{
    QString s;
    for (int i = 0; i < count; ++i) {
        const int at = Point + i;
        // 0.05 (Digits 5, Point -1) with count 3 gives 050.
        s += at >= 0 && at < Digits.size() ? Digits.at(at) : QLatin1Char('0');
    }
    return s;
}

void TkvxDecimalDigits::trim()
{
    while (Digits.endsWith(QLatin1Char('0')))
        Digits.chop(1);
    if (Digits.isEmpty())
        Point = 0;
}

QString kvxGrouped(const QString &digits, QChar separator)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        out += digits.at(i);
        const qsizetype rest = digits.size() - 1 - i;
        if (rest > 0 && rest % 3 == 0)
            out += separator;
    }
    return out;
}
