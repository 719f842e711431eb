#include "model/kvxFloatText.h"

#include <QLocale>

#include <charconv>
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
    // Whole numbers, most coordinates, have at most 15 digits below this and
    // come out as plain digits; the digits need no formatting and stripping.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);   // 15 significant digits
    const QString s = QString::fromLatin1(buf);
    const bool negative = s.startsWith(QLatin1Char('-'));
    const int ePos = s.indexOf(QLatin1Char('e'));
    QString digits = s.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0)).remove(QLatin1Char('.'));
    int exponent = s.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString out;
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

namespace {

// Plain decimals as files hold them ("-12.5", "302", "0.75"): an optional
// minus, digits without a leading zero, an optional fraction, not too long to
// be read exactly. These are read directly; anything else goes to the locale.
bool readPlainDecimal(QStringView t, double *value)
{
    constexpr qsizetype kMaxLength = 24;
    if (t.size() > kMaxLength)
        return false;
    char bytes[kMaxLength];
    qsizetype i = 0;
    qsizetype n = 0;
    if (t.startsWith(u'-')) {
        bytes[n++] = '-';
        ++i;
    }
    const qsizetype intStart = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
        bytes[n++] = char(t[i++].unicode());
    const qsizetype intLength = i - intStart;
    if (intLength == 0 || (intLength > 1 && t[intStart] == u'0'))
        return false;
    if (i < t.size()) {
        if (t[i] != u'.')
            return false;
        bytes[n++] = '.';
        const qsizetype fracStart = ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            bytes[n++] = char(t[i++].unicode());
        if (i == fracStart || i != t.size())
            return false;
    }
    double v = 0;
    const auto result = std::from_chars(bytes, bytes + n, v);
    if (result.ec != std::errc() || result.ptr != bytes + n)
        return false;
    if (value)
        *value = v;
    return true;
}

} // namespace

bool kvxStrToFloat(const QString &text, double *value)
{
    QString t;
    t.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        t += c == QLatin1Char(',') ? QLatin1Char('.') : c;
    }
    if (t.isEmpty())
        return false;
    if (readPlainDecimal(t, value))
        return true;
    // The locale also reads "nan" and "inf" in any case; a value that is not
    // finite would be saved back as such and break every computation with it.
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}
