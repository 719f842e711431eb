/*
 * Renders a date-time through a letter picture in one left-to-right pass. Quoted runs are copied,
 * am/pm markers are matched before letter runs, and each run of one letter, measured without
 * regard to case, maps to a field by its length. Names, long and short forms and the "/" and ":"
 * separators come from the system locale. A flag remembers whether the last field was an hour,
 * which makes a following "m" mean minutes.
 */
#include "model/look/kvxFormatData.h"

#include <QDateTime>
#include <QLocale>

namespace {

// The first punctuation of one of the user's formats, e.g. "/" in "yyyy/M/d".
QChar separatorOf(const QString &format, QChar fallback)
{
    for (QChar c : format)
        if (!c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return fallback;
}

// Number of times `c` repeats from position i, ignoring case.
int runLength(const QString &s, qsizetype i, QChar c)
{
    // Compares lowered characters with c, so c must be given in lower case.
    int n = 0;
    while (i + n < s.size() && s.at(i + n).toLower() == c)
        ++n;
    return n;
}

bool startsWithNoCase(const QString &s, qsizetype i, QLatin1String what)
{
    return QStringView(s).sliced(i).startsWith(what, Qt::CaseInsensitive);
}

bool usesTwelveHours(const QString &picture)
{
    // Markers inside quoted text are skipped, so a literal "am/pm" does not switch the hour to
    // twelve-hour form; an unclosed quote runs to the end.
    QChar quote;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar c = picture.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (startsWithNoCase(picture, i, QLatin1String("am/pm")) || startsWithNoCase(picture, i, QLatin1String("a/p"))
                   || startsWithNoCase(picture, i, QLatin1String("ampm"))) {
            return true;
        }
    }
    return false;
}

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString kvxFormatDateTime(const QString &picture, const QDateTime &value)
{
    const QLocale locale = QLocale::system();
    // An empty picture renders as "c".
    if (picture.isEmpty())
        return kvxFormatDateTime(QStringLiteral("c"), value);
    const QDate date = value.date();
    const QTime time = value.time();
    const bool twelve = usesTwelveHours(picture);
    // Twelve-hour form maps 0 and 12 to 12 and maps 13 to 1.
    const int hour = twelve ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();

    QString out;
    bool afterHour = false;   // "m" right after an hour means minutes
    qsizetype i = 0;
    while (i < picture.size()) {
        const QChar c = picture.at(i);
        const QChar l = c.toLower();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // An unclosed quote copies to the end and moves i past the size, which ends the loop.
            const qsizetype end = picture.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? picture.size() : end;
            out += picture.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (startsWithNoCase(picture, i, QLatin1String("am/pm"))) {
            const bool am = time.hour() < 12;
            const QString s = am ? QStringLiteral("am") : QStringLiteral("pm");
            // The case of the marker's first letter sets the output case: "AM/PM" gives AM or PM,
            // and "am/pm" gives am or pm.
            out += picture.at(i).isUpper() ? s.toUpper() : s;
            i += 5;
            continue;
        }
        if (startsWithNoCase(picture, i, QLatin1String("a/p"))) {
            const QChar s = time.hour() < 12 ? QLatin1Char('a') : QLatin1Char('p');
            out += picture.at(i).isUpper() ? s.toUpper() : s;
            i += 3;
            continue;
        }
        if (startsWithNoCase(picture, i, QLatin1String("ampm"))) {
            out += time.hour() < 12 ? locale.amText() : locale.pmText();
            i += 4;
            continue;
        }
        const int n = runLength(picture, i, l);
        if (l == QLatin1Char('d')) {
            // Lengths over six count as six and the whole run is consumed: five letters give the
            // short date, six or more the long date.
            switch (qMin(n, 6)) {
            case 1: out += QString::number(date.day()); break;
            case 2: out += twoDigits(date.day()); break;
            case 3: out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat); break;
            case 4: out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat); break;
            case 5: out += locale.toString(date, QLocale::ShortFormat); break;
            default: out += locale.toString(date, QLocale::LongFormat); break;
            }
            i += n;
            afterHour = false;
        } else if (l == QLatin1Char('m')) {
            // Separators and literals leave the flag alone, so "hh:mm" gives minutes while "dd/mm"
            // gives the month; three or more m after an hour still give a month name.
            if (afterHour && n <= 2) {
                out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            } else {
                switch (qMin(n, 4)) {
                case 1: out += QString::number(date.month()); break;
                case 2: out += twoDigits(date.month()); break;
                case 3: out += locale.monthName(date.month(), QLocale::ShortFormat); break;
                default: out += locale.monthName(date.month(), QLocale::LongFormat); break;
                }
            }
            i += n;
            afterHour = false;
        } else if (l == QLatin1Char('y')) {
            // Up to two letters give the year modulo 100, padded to two digits; three or more give
            // the full year padded to four.
            out += n <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
            i += n;
            afterHour = false;
        } else if (l == QLatin1Char('h')) {
            out += n == 1 ? QString::number(hour) : twoDigits(hour);
            // At most two letters are used, so "hhh" reads as "hh" then "h" and prints the hour
            // twice.
            i += qMin(n, 2);
            afterHour = true;
        } else if (l == QLatin1Char('n')) {
            out += n == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            i += qMin(n, 2);
            afterHour = false;
        } else if (l == QLatin1Char('s')) {
            out += n == 1 ? QString::number(time.second()) : twoDigits(time.second());
            i += qMin(n, 2);
            afterHour = false;
        } else if (l == QLatin1Char('z')) {
            // One or two letters consume one and print unpadded milliseconds, so "zz" prints them
            // twice; three or more consume three and pad, 7 ms giving 007.
            out += n >= 3 ? QString::number(time.msec()).rightJustified(3, QLatin1Char('0')) : QString::number(time.msec());
            i += n >= 3 ? 3 : 1;
            afterHour = false;
        } else if (l == QLatin1Char('t')) {
            out += locale.toString(time, n >= 2 ? QLocale::LongFormat : QLocale::ShortFormat);
            i += qMin(n, 2);
            afterHour = false;
        } else if (l == QLatin1Char('c')) {
            // The time part is added only when it is not midnight.
            out += locale.toString(date, QLocale::ShortFormat);
            if (time != QTime(0, 0))
                out += QLatin1Char(' ') + locale.toString(time, QLocale::LongFormat);
            i += 1;
            afterHour = false;
        } else if (c == QLatin1Char('/')) {
            // The separator comes from the locale's short date format, "." for a "dd.MM.yy"
            // format, and defaults to "/".
            out += separatorOf(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
            ++i;
        } else if (c == QLatin1Char(':')) {
            out += separatorOf(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
            ++i;
        } else {
            // Any other character, including letters with no meaning here, is copied unchanged.
            out += c;
            ++i;
        }
    }
    return out;
}
