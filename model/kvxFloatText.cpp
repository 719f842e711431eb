#include "model/kvxFloatText.h"

#include <QLocale>

#include <charconv>
#include <cmath>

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
    // 15 significant digits, rounded as printf's "%.14e" rounds them, laid out
    // in place: this runs for every fractional value a template holds.
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
    const char *p = sci;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[16];
    int count = 0;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;

    char16_t out[64];
    int n = 0;
    if (negative)
        out[n++] = u'-';
    if (std::fabs(value) < 0.00001 || exponent >= 15) {
        out[n++] = char16_t(digits[0]);
        if (count > 1) {
            out[n++] = sep.unicode();
            for (int i = 1; i < count; ++i)
                out[n++] = char16_t(digits[i]);
        }
        out[n++] = u'E';
        if (exponent < 0)
            out[n++] = u'-';
        char e[8];
        const auto er = std::to_chars(e, e + sizeof e, std::abs(exponent));
        for (const char *q = e; q < er.ptr; ++q)
            out[n++] = char16_t(*q);
    } else if (exponent < 0) {
        out[n++] = u'0';
        out[n++] = sep.unicode();
        for (int i = 0; i < -exponent - 1; ++i)
            out[n++] = u'0';
        for (int i = 0; i < count; ++i)
            out[n++] = char16_t(digits[i]);
    } else {
        for (int i = 0; i < count || i <= exponent; ++i) {
            if (i == exponent + 1)
                out[n++] = sep.unicode();
            out[n++] = i < count ? char16_t(digits[i]) : u'0';
        }
    }
    return QString(reinterpret_cast<const QChar *>(out), n);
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
