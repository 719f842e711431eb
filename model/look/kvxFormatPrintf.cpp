/*
 * Formats one integer or one floating-point value through a printf-like pattern whose specifiers
 * take the form %[index:][-][width][.precision]type. formatPrintf copies literal text, turns %%
 * into %, parses each specifier into a TSpec and hands it to renderSpec. renderSpec picks the
 * type: d, u and x need an integer, while e, f, g, n and m need a finite double. The fixed,
 * scientific and general helpers build float text from TkvxDecimalDigits, using the program's
 * decimal and thousand separators. Any malformed or unsupported specifier, or one that mismatches
 * the argument, makes the whole result std::nullopt instead of partial text.
 */
#include "model/look/kvxFormatData.h"

#include "model/values/kvxFloatText.h"
#include "model/values/kvxDecimalDigits.h"

#include <QLocale>

#include <cmath>

namespace {

// One parsed specifier; Width and Precision stay -1 when the pattern gives none, meaning no
// padding and the type's default precision.
struct TSpec {
    bool LeftAlign = false;
    int Width = -1;
    int Precision = -1;
    QChar Type;
};

// Fixed-point digits of |value| with `decimals` places.
QString fixed(double value, int decimals, bool grouping)
{
    TkvxDecimalDigits d(value);
    d.RoundToDecimals(decimals);
    QString intPart = d.IntPart();
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    QString s = grouping ? kvxGrouped(intPart, kvxThousandSeparator()) : intPart;
    if (decimals > 0)
        s += kvxDecimalSeparator() + d.FracPart(decimals);
    return s;
}

// The mantissa has `precision` significant digits, right-padded with zeros, and the exponent
// always carries a sign; e.g. Digits "12346" with Point 3 and precision 5 gives "1.2346E+002" with
// a '.' separator.
QString scientific(double value, int precision)
{
    TkvxDecimalDigits d(value);
    d.KeepDigits(precision);
    const int exponent = d.IsZero() ? 0 : d.Point - 1;
    const QString digits = d.Digits.leftJustified(precision, QLatin1Char('0'));
    QString s = digits.left(1);
    if (precision > 1)
        s += kvxDecimalSeparator() + digits.mid(1);
    s += QLatin1Char('E');
    s += exponent < 0 ? QLatin1Char('-') : QLatin1Char('+');
    // The exponent is padded to at least three digits, so 5 becomes "005" and 1234 stays "1234".
    s += QString::number(std::abs(exponent)).rightJustified(3, QLatin1Char('0'));
    return s;
}

// The shortest text with at most `precision` significant digits.
QString general(double value, int precision)
{
    TkvxDecimalDigits d(value);
    d.KeepDigits(precision);
    if (d.IsZero())
        return QStringLiteral("0");
    const int exponent = d.Point - 1;
    // Exponent form is used when the integer digits would exceed the precision or the magnitude is
    // below 0.00001; e.g. Digits "123" with Point 7 and precision 3 gives exponent 6 and "1.23E6",
    // with no plus sign and no padding.
    if (exponent >= precision || std::fabs(value) < 0.00001) {
        QString s = d.Digits.left(1);
        if (d.Digits.size() > 1)
            s += kvxDecimalSeparator() + d.Digits.mid(1);
        s += QLatin1Char('E');
        if (exponent < 0)
            s += QLatin1Char('-');
        return s + QString::number(std::abs(exponent));
    }
    QString intPart = d.IntPart();
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    // Only digits beyond the point become decimals; Digits "12345" with Point 2 gives 3 decimals,
    // "12.345".
    const int decimals = qMax(0, int(d.Digits.size()) - d.Point);
    return decimals > 0 ? intPart + kvxDecimalSeparator() + d.FracPart(decimals) : intPart;
}

// One argument, used by every specifier: an integer or a floating-point value.
struct TArg {
    // Selects which of Integer or Float holds the value; kvxFormatInteger and kvxFormatDouble set
    // the other one to zero.
    bool IsInteger;
    qint64 Integer;
    double Float;
};

// The type letter is matched case-insensitively; an unknown letter, a float argument for d/u/x, or
// an integer or non-finite argument for e/f/g/n/m yields std::nullopt.
std::optional<QString> renderSpec(const TSpec &spec, const TArg &arg)
{
    const QChar type = spec.Type.toLower();
    QString body;
    bool negative = false;
    if (type == QLatin1Char('d') || type == QLatin1Char('u') || type == QLatin1Char('x')) {
        if (!arg.IsInteger)
            return std::nullopt;
        qint64 v = arg.Integer;
        if (type == QLatin1Char('d')) {
            negative = v < 0;
            // The magnitude is taken in unsigned arithmetic so INT64_MIN negates without overflow;
            // the sign is added back at the end.
            body = QString::number(v < 0 ? -quint64(v) : quint64(v));
        } else {
            // Negative values show as their 32-bit two's complement.
            if (v < 0 && v >= INT32_MIN)
                v = qint64(quint32(qint32(v)));
            else if (v < 0)
                return std::nullopt;
            // x gives upper-case hex and u gives decimal; e.g. -1 with %x becomes FFFFFFFF, while
            // values below INT32_MIN were refused above.
            body = type == QLatin1Char('x') ? QString::number(v, 16).toUpper() : QString::number(v);
        }
        // For integers the precision is a minimum digit count applied before the sign, so -42 with
        // %.5d gives "-00042".
        if (spec.Precision > body.size())
            body = body.rightJustified(spec.Precision, QLatin1Char('0'));
    } else if (QStringLiteral("efgnm").contains(type)) {
        if (arg.IsInteger || !std::isfinite(arg.Float))
            return std::nullopt;
        const double v = arg.Float;
        negative = v < 0;
        if (type == QLatin1Char('e')) {
            // Without a precision, e and g use 15 significant digits and f, n and m use 2
            // decimals; every value is clamped to 18, with a floor of 1 for significant digits and
            // 0 for decimals.
            body = scientific(v, qBound(1, spec.Precision < 0 ? 15 : spec.Precision, 18));
        } else if (type == QLatin1Char('f')) {
            body = fixed(v, qBound(0, spec.Precision < 0 ? 2 : spec.Precision, 18), false);
        } else if (type == QLatin1Char('g')) {
            body = general(v, qBound(1, spec.Precision < 0 ? 15 : spec.Precision, 18));
        } else if (type == QLatin1Char('n')) {
            body = fixed(v, qBound(0, spec.Precision < 0 ? 2 : spec.Precision, 18), true);
        } else {
            // The m type uses the system locale's currency symbol and layout rather than the
            // program's own separators.
            const QLocale locale = QLocale::system();
            body = locale.toCurrencyString(v, locale.currencySymbol(), qBound(0, spec.Precision < 0 ? 2 : spec.Precision, 18));
            negative = false;   // the currency form carries its own sign
        }
        // The body is all zeros and separators when the value rounds to zero, e.g. -0.001 with
        // %.2f gives "0.00".
        if (negative && body.count(QLatin1Char('0')) + body.count(kvxDecimalSeparator()) + body.count(kvxThousandSeparator())
                            == body.size())
            negative = false;   // no "-0.00"
    } else {
        return std::nullopt;
    }
    if (negative)
        body.prepend(QLatin1Char('-'));
    // The width pads with spaces around the already signed text and never truncates a longer body.
    if (spec.Width > body.size())
        body = spec.LeftAlign ? body.leftJustified(spec.Width) : body.rightJustified(spec.Width);
    return body;
}

// Only argument 0 exists, so "%d %d" fails because the second specifier takes index 1, while "%0:d
// %0:d" repeats the one value.
std::optional<QString> formatPrintf(const QString &format, const TArg &arg)
{
    QString out;
    int nextArg = 0;
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        // A pattern that ends with a lone % is refused.
        if (++i >= n)
            return std::nullopt;
        if (format.at(i) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        // Reads decimal digits at i and advances past them, returning -1 when there are none;
        // accumulation stops at the 1000000 bound.
        auto number = [&]() -> int {
            int v = -1;
            while (i < n && format.at(i).isDigit() && v < 1000000)
                v = qMax(v, 0) * 10 + format.at(i++).digitValue();
            return v;
        };
        TSpec spec;
        int index = -1;
        // A leading number followed by ':' is the argument index, otherwise it is the width:
        // "%0:8.2f" gives index 0, width 8 and precision 2, while "%8.2f" gives width 8.
        int first = number();
        if (i < n && format.at(i) == QLatin1Char(':')) {
            index = first;
            ++i;
            first = -1;
        }
        // A '-' is taken only when no width number came before it.
        if (first < 0 && i < n && format.at(i) == QLatin1Char('-')) {
            spec.LeftAlign = true;
            ++i;
        }
        if (i < n && format.at(i) == QLatin1Char('*'))
            return std::nullopt;   // a width argument is never given
        spec.Width = first >= 0 ? first : number();
        if (i < n && format.at(i) == QLatin1Char('.')) {
            ++i;
            if (i < n && format.at(i) == QLatin1Char('*'))
                return std::nullopt;
            // A '.' with no digits after it means precision 0.
            spec.Precision = qMax(number(), 0);
        }
        if (i >= n)
            return std::nullopt;
        spec.Type = format.at(i);
        if (index < 0)
            index = nextArg;
        if (index != 0)
            return std::nullopt;   // only one argument exists
        nextArg = index + 1;
        const std::optional<QString> part = renderSpec(spec, arg);
        if (!part)
            return std::nullopt;
        out += *part;
    }
    return out;
}

} // namespace

// Returns true when any specifier's type letter is d or u in either case, skipping the digits and
// ":-.*" between the % and the letter; x does not count.
bool kvxIsIntegerFormat(const QString &format)
{
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) != QLatin1Char('%'))
            continue;
        ++i;
        while (i < format.size() && (format.at(i).isDigit() || QStringLiteral(":-.*").contains(format.at(i))))
            ++i;
        if (i < format.size() && (format.at(i).toLower() == QLatin1Char('d') || format.at(i).toLower() == QLatin1Char('u')))
            return true;
    }
    return false;
}

std::optional<QString> kvxFormatInteger(const QString &format, qint64 value)
{
    // Wraps the value as the integer argument; a float specifier in the format then fails.
    return formatPrintf(format, TArg{true, value, 0});
}

// Wraps the value as the float argument; d, u or x in the format then fails.
std::optional<QString> kvxFormatDouble(const QString &format, double value)
{
    return formatPrintf(format, TArg{false, 0, value});
}
