/*
 * Turns variant values into text for display formats. Helpers coerce a value to a number, a
 * Boolean or a date-time and answer nothing when it does not fit. kvxFormatValue dispatches on the
 * format kind to the picture, printf or date-time formatters, and numeric results then get the
 * format's separators. kvxValueText is the plain fallback.
 */
#include "model/look/kvxFormatData.h"

#include "model/values/kvxFloatText.h"
#include "model/look/kvxFormat.h"
#include "model/tree/kvxGeometry.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

// Only arithmetic metatypes count. Bool, character types and strings do not, so a Boolean gives
// nothing under a numeric format.
bool isNumberType(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

std::optional<double> toNumber(const QVariant &value)
{
    if (isNumberType(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString) {
        double v = 0;
        // Strings are trimmed and parsed; text that does not parse yields nothing.
        if (kvxStrToFloat(value.toString().trimmed(), &v))
            return v;
    }
    return std::nullopt;
}

std::optional<bool> toBoolean(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (isNumberType(value))
        return value.toDouble() != 0;
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString().trimmed();
        // Words match in any case, so the True and False that kvxValueText writes read back. Other
        // strings are taken as numbers, " 0 " giving false and "2.5" true.
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        if (const std::optional<double> v = toNumber(value))
            return *v != 0;
    }
    return std::nullopt;
}

// Numbers count days since 30 December 1899, the fraction being the time of day.
std::optional<QDateTime> toDateTime(const QVariant &value)
{
    static const QDate base(1899, 12, 30);
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        // A date alone becomes its midnight; a time alone is placed on the base day.
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(base, value.toTime());
    case QMetaType::QString: {
        const QString s = value.toString().trimmed();
        QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
        if (!dt.isValid())
            dt = QLocale::system().toDateTime(s, QLocale::ShortFormat);
        if (dt.isValid())
            return dt;
        return std::nullopt;
    }
    default:
        break;
    }
    if (!isNumberType(value))
        return std::nullopt;
    const double v = value.toDouble();
    // NaN, infinities and magnitudes above 3e6 days give nothing.
    if (!std::isfinite(v) || std::fabs(v) > 3e6)
        return std::nullopt;
    const double days = std::trunc(v);
    // Whole days are truncated toward zero and the fraction's absolute value is added as time
    // forward: 2.25 gives the base day plus two days at 06:00, and -1.5 gives the day before the
    // base at 12:00.
    const qint64 ms = qint64(std::llround(std::fabs(v - days) * 86400000.0));
    return QDateTime(base.addDays(qint64(days)), QTime(0, 0)).addMSecs(ms);
}

std::optional<QString> formatNumber(const QVariant &value, const TkvxFormat &format)
{
    const std::optional<double> v = toNumber(value);
    const QString picture = format.FormatStr();
    if (!v || picture.isEmpty())
        return std::nullopt;
    std::optional<QString> text;
    if (picture.contains(QLatin1Char('#')) || picture.startsWith(QLatin1Char('0'))) {
        text = kvxFormatFloat(picture, *v);
    } else if (kvxIsIntegerFormat(picture)) {
        const double n = kvxRound(*v);
        // The bound keeps the rounded value inside the qint64 range before the cast.
        if (!std::isfinite(n) || std::fabs(n) > 9.2e18)
            return std::nullopt;
        text = kvxFormatInteger(picture, qint64(n));
    } else {
        text = kvxFormatDouble(picture, *v);
    }
    if (!text)
        return std::nullopt;
    return kvxReplaceSeparators(*text, format.DecimalSeparator(), format.ThousandSeparator());
}

} // namespace

QChar kvxThousandSeparator()
{
    const QString group = QLocale::system().groupSeparator();
    return group.isEmpty() ? QLatin1Char(',') : group.at(0);
}

bool kvxIsZeroNumber(const QVariant &value)
{
    return isNumberType(value) && value.toDouble() == 0;
}

QString kvxValueText(const QVariant &value)
{
    // Invalid and null variants show as empty text.
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return kvxFloatToStr(value.toDouble(), kvxDecimalSeparator());
    case QMetaType::QDateTime:
        return QLocale::system().toString(value.toDateTime(), QLocale::ShortFormat);
    case QMetaType::QDate:
        return QLocale::system().toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QTime:
        return QLocale::system().toString(value.toTime(), QLocale::LongFormat);
    default:
        return value.toString();
    }
}

std::optional<QString> kvxFormatValue(const QVariant &value, const TkvxFormat &format)
{
    // Text formats, and values that do not suit the kind, give nothing.
    switch (format.Kind()) {
    case fkNumeric:
        return formatNumber(value, format);
    case fkDateTime:
        if (const std::optional<QDateTime> dt = toDateTime(value))
            return kvxFormatDateTime(format.FormatStr(), *dt);
        return std::nullopt;
    case fkBoolean:
        if (const std::optional<bool> b = toBoolean(value)) {
            const QString s = format.FormatStr();
            // The picture splits at its first comma, so "Yes,No" shows Yes or No. Without a comma,
            // true shows the whole picture and false shows empty text; any later commas stay in
            // the false text.
            const qsizetype comma = s.indexOf(QLatin1Char(','));
            if (comma < 0)
                return *b ? s : QString();
            return *b ? s.left(comma) : s.mid(comma + 1);
        }
        return std::nullopt;
    case fkText:
        break;
    }
    return std::nullopt;
}

QString kvxReplaceSeparators(const QString &text, const QString &decimal, const QString &thousand)
{
    // Only the last occurrence of the user's decimal separator is replaced. With user separators
    // "." and ",", decimal "," and thousands ".", the text "1,234.50" becomes "1.234,50".
    const QChar userDecimal = kvxDecimalSeparator();
    const QChar userThousand = kvxThousandSeparator();
    const bool newDecimal = decimal.size() == 1 && decimal.at(0) != userDecimal;
    const bool newThousand = thousand.size() == 1 && thousand.at(0) != userThousand;
    // Both replacements look at the original text, so that a new decimal
    // separator equal to the user's thousands separator is not replaced again.
    const qsizetype decimalAt = newDecimal ? text.lastIndexOf(userDecimal) : -1;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == decimalAt)
            out += decimal;
        else if (newThousand && text.at(i) == userThousand)
            out += thousand;
        else
            out += text.at(i);
    }
    return out;
}
