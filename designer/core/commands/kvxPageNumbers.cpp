/*
 * Formats and reads the numbers of the page settings fields. It also keeps a length field's exact
 * millimetres beside its shown text, so a field the user does not touch loses no precision.
 */
#include "designer/core/commands/kvxPageNumbers.h"

#include "model/values/kvxFloatText.h"

#include <cmath>

QString kvxPageNumberText(double value)
{
    const QChar separator = kvxDecimalSeparator();
    // A whole value is printed with no decimals, so 12.0 gives "12". Otherwise two decimals are
    // kept: 12.345 gives "12.35", with "." swapped for the locale's separator.
    if (value == std::trunc(value))
        return QString::number(value, 'f', 0);
    QString text = QString::number(value, 'f', 2);
    if (separator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

bool kvxPageNumberValue(const QString &text, double *value)
{
    QString compact = text;
    // The three blank characters are removed wherever they occur, so "1 234" becomes "1234" before
    // kvxStrToFloat parses it.
    compact.remove(QLatin1Char(' '));
    compact.remove(QLatin1Char('\t'));
    compact.remove(QChar(0x3000));
    return kvxStrToFloat(compact, value);
}

TkvxShownLength kvxShowLength(double mm, TkvxDesignerUnits units, bool horizontal)
{
    return TkvxShownLength{mm, kvxPageNumberText(kvxMmToUnits(units, mm, horizontal))};
}

bool kvxReadLength(const QString &text, const TkvxShownLength &shown, TkvxDesignerUnits units, bool horizontal,
                   double *mm)
{
    // An unchanged text returns the stored millimetres rather than reading back the rounded
    // display value. For example, a field showing "10.12" for 10.123 mm gives 10.123.
    if (text == shown.Text) {
        *mm = shown.Mm;
        return true;
    }
    double value = 0;
    if (!kvxPageNumberValue(text, &value))
        return false;
    *mm = kvxUnitsToMm(units, value, horizontal);
    return true;
}
