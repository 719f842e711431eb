/*
 * Implements the inspector editors that show an integer property by name: colours, character sets,
 * dialog results, cursors, shortcuts and paper sizes. It also implements the editors for date-time
 * values, stored as a day count with a time-of-day fraction. Each name editor turns the stored
 * ordinal into text in GetValue, parses typed text back in SetValue (reporting unreadable text
 * through kvxInvalidPropValue) and fills its drop-down list in GetValues. Identifier tables come
 * from kvxPropIdentTables and paper names from the current printer layer. The date-time editors
 * share one conversion around day zero, and their subclasses only pick the part shown.
 */
#include "designer/core/properties/kvxPropIdents.h"

#include "designer/core/properties/kvxPropDialogs.h"
#include "designer/core/properties/kvxPropIdentTables.h"
#include "model/report/kvxPrinters.h"
#include "resources/kvxRes.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

TkvxPropertyAttribute TkvxColorProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList, paOwnerDraw};
}

QString TkvxColorProperty::GetValue() const
{
    return kvxColorToString(TColor(GetOrdValue()));
}

void TkvxColorProperty::SetValue(const QString &value)
{
    TColor c = 0;
    if (!kvxStringToColor(value, &c))
        kvxInvalidPropValue();
    SetOrdValue(c);
}

void TkvxColorProperty::GetValues()
{
    ValuesList() = kvxColorIdents();
}

// Opens the colour dialog only when one is registered and the editor has a component. A cancelled
// dialog gives no value, leaves the property unchanged and returns false.
bool TkvxColorProperty::Edit()
{
    const auto &ask = kvxPropDialogs().ChooseColor;
    if (!ask || !Component())
        return false;
    const std::optional<TColor> chosen = ask(TColor(GetOrdValue()));
    if (!chosen)
        return false;
    SetOrdValue(*chosen);
    return true;
}

TkvxPropertyAttribute TkvxFontCharsetProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList, paSortList};
}

QString TkvxFontCharsetProperty::GetValue() const
{
    return kvxCharsetToString(int(GetOrdValue()));
}

void TkvxFontCharsetProperty::SetValue(const QString &value)
{
    int v = 0;
    if (!kvxStringToCharset(value, &v))
        kvxInvalidPropValue();
    SetOrdValue(v);
}

void TkvxFontCharsetProperty::GetValues()
{
    ValuesList() = kvxCharsetIdents();
}

namespace {
// A modal result is its position in this list, so mrNone is 0, mrOk is 1 and mrYesToAll is 14.
const QStringList &modalResults()
{
    static const QStringList names = {
        QStringLiteral("mrNone"), QStringLiteral("mrOk"), QStringLiteral("mrCancel"), QStringLiteral("mrAbort"),
        QStringLiteral("mrRetry"), QStringLiteral("mrIgnore"), QStringLiteral("mrYes"), QStringLiteral("mrNo"),
        QStringLiteral("mrClose"), QStringLiteral("mrHelp"), QStringLiteral("mrTryAgain"),
        QStringLiteral("mrContinue"), QStringLiteral("mrAll"), QStringLiteral("mrNoToAll"),
        QStringLiteral("mrYesToAll")};
    return names;
}
}

TkvxPropertyAttribute TkvxModalResultProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList};
}

QString TkvxModalResultProperty::GetValue() const
{
    const qint64 v = GetOrdValue();
    // Values outside 0 to 14 are shown as plain numbers; for example, 20 shows as "20".
    return v >= 0 && v < modalResults().size() ? modalResults().at(int(v)) : QString::number(v);
}

void TkvxModalResultProperty::SetValue(const QString &value)
{
    // Blank text means mrNone. Names match in any case and store their index, and any other text
    // must read as an integer.
    const QString t = value.trimmed().isEmpty() ? QStringLiteral("0") : value.trimmed();
    for (int i = 0; i < modalResults().size(); ++i)
        if (t.compare(modalResults().at(i), Qt::CaseInsensitive) == 0)
            return SetOrdValue(i);
    qint64 v = 0;
    if (!kvxPropStrToInt(t, &v))
        kvxInvalidPropValue();
    SetOrdValue(v);
}

void TkvxModalResultProperty::GetValues()
{
    ValuesList() = modalResults();
}

TkvxPropertyAttribute TkvxShortCutProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList};
}

QString TkvxShortCutProperty::GetValue() const
{
    const int v = int(GetOrdValue());
    // 0 is the empty shortcut and shows as "(None)".
    return v == 0 ? QStringLiteral("(None)") : kvxShortCutToText(v);
}

void TkvxShortCutProperty::SetValue(const QString &value)
{
    const QString t = value.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("(None)"), Qt::CaseInsensitive) == 0)
        return SetOrdValue(0);
    int v = 0;
    if (!kvxTextToShortCut(t, &v))
        kvxInvalidPropValue();
    SetOrdValue(v);
}

void TkvxShortCutProperty::GetValues()
{
    // The list starts with "(None)", which SetValue maps back to 0, followed by each choice in
    // kvxShortCutChoices order.
    ValuesList().append(QStringLiteral("(None)"));
    for (int s : kvxShortCutChoices())
        ValuesList().append(kvxShortCutToText(s));
}

TkvxPropertyAttribute TkvxCursorProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList, paSortList};
}

QString TkvxCursorProperty::GetValue() const
{
    return kvxCursorToString(int(GetOrdValue()));
}

void TkvxCursorProperty::SetValue(const QString &value)
{
    int v = 0;
    if (!kvxStringToCursor(value, &v))
        kvxInvalidPropValue();
    SetOrdValue(v);
}

void TkvxCursorProperty::GetValues()
{
    ValuesList() = kvxCursorIdents();
}

namespace {
const QDateTime &dayZero()
{
    // Day zero of the stored numbers: the value 0 is midnight on this date.
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    return zero;
}

// The user's short date form with the full year: a two-digit year would read
// back a century early.
QString dateFormat()
{
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    if (!f.contains(QLatin1String("yyyy")))
        f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return f;
}

QString timeFormat()
{
    // Removes the time-zone field "t", with its leading space when present, from the locale's long
    // time form. The stored number holds only a day count and a time of day.
    return QLocale().timeFormat(QLocale::LongFormat).remove(QLatin1String(" t")).remove(QLatin1Char('t')).trimmed();
}
}

QString TkvxDateTimeProperty::GetValue() const
{
    const double v = GetFloatValue();
    // 0 is the empty value. Non-finite numbers and values beyond 3e6 days are also shown empty
    // rather than converted.
    if (v == 0 || !std::isfinite(v) || std::fabs(v) > 3e6)
        return QString();
    // Whole days and the fraction are split with floor, so negative values count back from day
    // zero. For example, 1.5 is 31 Dec 1899 12:00, and -0.25 is -1 day plus 0.75, giving 29 Dec
    // 1899 18:00.
    const double days = std::floor(v);
    const qint64 ms = qRound64((v - days) * 86400000.0);
    const QDateTime at = dayZero().addDays(qint64(days)).addMSecs(ms);
    const QLocale locale;
    switch (Shows()) {
    case Part::Date:
        return locale.toString(at.date(), dateFormat());
    case Part::Time:
        return locale.toString(at.time(), timeFormat());
    case Part::DateTime:
        break;
    }
    // In the combined form a midnight time is left out, so 2.0 shows only its date.
    if (at.time() == QTime(0, 0))
        return locale.toString(at.date(), dateFormat());
    return locale.toString(at, dateFormat() + QLatin1Char(' ') + timeFormat());
}

void TkvxDateTimeProperty::SetValue(const QString &value)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        return WriteAll(QVariant(0.0));
    const QLocale locale;
    // Tries the full date-and-time form first, then a date alone at midnight, then a time alone on
    // day zero. A time alone stores just the fraction, so "06:00" becomes 0.25.
    QDateTime at = locale.toDateTime(t, dateFormat() + QLatin1Char(' ') + timeFormat());
    if (!at.isValid()) {
        const QDate d = locale.toDate(t, dateFormat());
        if (d.isValid())
            at = QDateTime(d, QTime(0, 0));
    }
    if (!at.isValid()) {
        const QTime tm = locale.toTime(t, timeFormat());
        if (tm.isValid())
            at = QDateTime(dayZero().date(), tm);
    }
    if (!at.isValid())
        kvxInvalidPropValue();
    // Example: 1 Jan 1900 12:00 is 2 days after day zero plus 43200000 / 86400000, so 2.5 is
    // written. Day zero at midnight also gives 0, the empty value.
    const double days = double(dayZero().date().daysTo(at.date()));
    const double fraction = at.time().msecsSinceStartOfDay() / 86400000.0;
    WriteAll(QVariant(days + fraction));
}

QString TkvxPaperProperty::GetValue() const
{
    const TkvxPrinterLayer &printers = kvxPrinters();
    const QStringList names = printers.PaperNames();
    // A paper number the printer does not list falls back to the custom paper's entry. If that
    // entry is missing too, names.value gives empty text.
    int at = printers.PaperIndex(int(GetOrdValue()));
    if (at < 0)
        at = printers.PaperIndex(kvxCustomPaper);
    return names.value(at);
}

void TkvxPaperProperty::SetValue(const QString &value)
{
    // The name must be one PaperNumber recognises; a negative result means no paper has that name.
    const int number = kvxPrinters().PaperNumber(value);
    if (number < 0)
        kvxInvalidPropValue();
    SetOrdValue(number);
}

void TkvxPaperProperty::GetValues()
{
    ValuesList() = kvxPrinters().PaperNames();
}
