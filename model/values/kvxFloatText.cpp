#include "model/values/kvxFloatText.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace {

int latinChars(const char *from, const char *to, char16_t *out)
{
    int n = 0;
    for (const char *p = from; p < to; ++p)
        out[n++] = char16_t(*p);
    return n;
}

// Values with a few decimals, as nearly all sizes and positions are: when the
// value is the double nearest to m / 10^k with m of at most 15 digits, that
// decimal is also its rounding to 15 significant digits, and its digits are
// those of m. Answers 0 for other values.
int shortDecimalChars(double value, char16_t sep, char16_t *out)
{
    static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    const double a = std::fabs(value);
    if (a < 0.00001 || a >= 1e9)
        return 0;
    for (int k = 1; k <= 6; ++k) {
        qint64 m = std::llround(a * kScale[k]);
        if (double(m) / kScale[k] != a)
            continue;
        int decimals = k;
        while (decimals > 0 && m % 10 == 0) {
            m /= 10;
            --decimals;
        }
        char digits[24];
        const int count = int(std::to_chars(digits, digits + sizeof digits, m).ptr - digits);
        int n = 0;
        if (value < 0)
            out[n++] = u'-';
        const int whole = count - decimals;
        if (whole <= 0) {
            out[n++] = u'0';
            out[n++] = sep;
            for (int i = whole; i < 0; ++i)
                out[n++] = u'0';
            return n + latinChars(digits, digits + count, out + n);
        }
        n += latinChars(digits, digits + whole, out + n);
        if (decimals > 0) {
            out[n++] = sep;
            n += latinChars(digits + whole, digits + count, out + n);
        }
        return n;
    }
    return 0;
}

} // namespace

QString kvxFloatToStr(double value, QChar sep)
{
    char16_t out[kvxFloatCharsMax];
    const int n = kvxFloatChars(value, sep.unicode(), out);
    return QString(reinterpret_cast<const QChar *>(out), n);
}

int kvxFloatChars(double value, char16_t sep, char16_t *out)
{
    if (std::isnan(value))
        return latinChars("NAN", "NAN" + 3, out);
    if (std::isinf(value))
        return value < 0 ? latinChars("-INF", "-INF" + 4, out) : latinChars("INF", "INF" + 3, out);
    if (value == 0) {
        out[0] = u'0';
        return 1;
    }
    // Whole numbers, most coordinates, have at most 15 digits below this and
    // come out as plain digits; the digits need no formatting and stripping.
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char whole[24];
        const auto end = std::to_chars(whole, whole + sizeof whole, qint64(value)).ptr;
        return latinChars(whole, end, out);
    }
    if (const int n = shortDecimalChars(value, sep, out))
        return n;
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

    int n = 0;
    if (negative)
        out[n++] = u'-';
    if (std::fabs(value) < 0.00001 || exponent >= 15) {
        out[n++] = char16_t(digits[0]);
        if (count > 1) {
            out[n++] = sep;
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
        out[n++] = sep;
        for (int i = 0; i < -exponent - 1; ++i)
            out[n++] = u'0';
        for (int i = 0; i < count; ++i)
            out[n++] = char16_t(digits[i]);
    } else {
        for (int i = 0; i < count || i <= exponent; ++i) {
            if (i == exponent + 1)
                out[n++] = sep;
            out[n++] = i < count ? char16_t(digits[i]) : u'0';
        }
    }
    return n;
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
