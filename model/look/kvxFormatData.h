#pragma once

#include <QChar>
#include <QString>
#include <QVariant>
#include <optional>

class QDateTime;
class TkvxFormat;

// Display formats of text objects. Each formatter answers nothing when the
// value does not suit the format; the caller then shows the value as text.

// A value of a numeric, date-time or Boolean format (text formats give none).
std::optional<QString> kvxFormatValue(const QVariant &value, const TkvxFormat &format);
// The value as plain text.
QString kvxValueText(const QVariant &value);

// Number pictures: "0" digit, "#" optional digit, "." decimal point, "," thousands
// grouping, "E+00" exponent, quoted literals, up to three ";" sections
// (positive; negative; zero). The user's separators are used.
std::optional<QString> kvxFormatFloat(const QString &picture, double value);
// printf-style formats with one argument: %d %u %x for integers, %e %f %g %n %m
// for floating point; "%[index:][-][width][.precision]type".
std::optional<QString> kvxFormatInteger(const QString &format, qint64 value);
// Whether a printf-style format converts an integer: one of its specifiers is
// %d or %u. Letters of the surrounding text do not count.
bool kvxIsIntegerFormat(const QString &format);
std::optional<QString> kvxFormatDouble(const QString &format, double value);
// Date-time pictures: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes after
// an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm, "/" and
// ":" as the user's separators, quoted literals.
QString kvxFormatDateTime(const QString &picture, const QDateTime &value);

// Puts a one-character decimal and thousands separator in place of the user's
// ones; separators that are empty, longer or equal to the user's change nothing.
QString kvxReplaceSeparators(const QString &text, const QString &decimal, const QString &thousand);
QChar kvxThousandSeparator();

// A number variant that equals 0.
bool kvxIsZeroNumber(const QVariant &value);
