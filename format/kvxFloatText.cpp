/*
 * Turns doubles into text with up to 15 significant digits and a chosen decimal separator. It
 * reads numbers back whatever separator the user typed.
 */
#include "format/kvxFloatText.h"

#include <QLocale>

#include <cmath>
#include <cstdio>

QString kvxFloatToStr(double value, QChar sep)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    // The mantissa digits and the exponent come from this text, and trailing zeros are then
    // chopped: 1234.5 gives digits 12345 and exponent 3, printed as 1234.5.
    std::snprintf(buf, sizeof buf, "%.14e", value);   // 15 significant digits
    const QString s = QString::fromLatin1(buf);
    const bool negative = s.startsWith(QLatin1Char('-'));
    const int ePos = s.indexOf(QLatin1Char('e'));
    QString digits = s.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0)).remove(QLatin1Char('.'));
    int exponent = s.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString out;
    // Scientific form is used below 0.00001 or from 1E15 up, so 0.000001234 gives 1.234E-6. 0.05
    // (exponent -2) goes through the zero-padded branch, and 1200 (digits 12, exponent 3) is
    // padded to 1200.
    if (std::fabs(value) < 0.00001 || exponent >= 15) {
        out = digits.left(1);
        if (digits.size() > 1)
            out += sep + digits.mid(1);
        out += QLatin1Char('E');
        if (exponent < 0)
            out += QLatin1Char('-');
        out += QString::number(std::abs(exponent));
    } else if (exponent < 0) {
        out = QLatin1Char('0') + QString(sep) + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else if (digits.size() <= exponent + 1) {
        out = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    } else {
        out = digits.left(exponent + 1) + sep + digits.mid(exponent + 1);
    }
    return negative ? QLatin1Char('-') + out : out;
}

QChar kvxDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

bool kvxStrToFloat(const QString &text, double *value)
{
    // Spaces are dropped and a comma is read as a point before parsing in the C locale, so "1
    // 234,5" gives 1234.5. The value is written only on success.
    QString t;
    t.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        t += c == QLatin1Char(',') ? QLatin1Char('.') : c;
    }
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (ok && value)
        *value = v;
    return ok;
}
