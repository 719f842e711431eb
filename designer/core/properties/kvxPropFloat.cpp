/*
 * Converts floating-point property values between stored form and text: plain numbers, positions
 * and sizes kept in design pixels, and paper values kept in millimetres, the last two shown in the
 * designer's current units. Text goes through kvxParseUnitsNumber, is scaled to storage, checked
 * against a magnitude limit and written to every object through SetFloatValue. Unparsable,
 * non-finite or too large input raises the prInvProp error.
 */
#include "designer/core/properties/kvxPropFloat.h"

#include "model/values/kvxFloatText.h"
#include "model/tree/kvxGeometry.h"

#include <cmath>

namespace {
// Beyond these a value is a typing slip, not a report: the file, the text
// engine and the surface all stay well inside them.
constexpr double kMaxFloat = 1e15;
constexpr double kMaxDesignValue = 1e7;   // design pixels or millimetres, about 100 m

// kvxParseUnitsNumber has already refused non-finite text; only the magnitude is checked here.
double parseLimited(const QString &text, double limit)
{
    double v = kvxParseUnitsNumber(text);
    if (std::fabs(v) > limit)
        kvxInvalidPropValue();
    return v;
}

// The check follows unit scaling, which can push a parsed number out of range: 1e6 inches becomes
// 9.6e7 pixels and is refused.
void writeLimited(double value, double limit, const std::function<void(double)> &write)
{
    if (!std::isfinite(value) || std::fabs(value) > limit)
        kvxInvalidPropValue();
    write(value);
}
}

// 96 pixels in cm is the whole-free 2.54, shown "2.54"; 100 pixels in cm, about 2.6458, shows
// "2.65"; 2.0 shows through kvxFloatToStr without decimals.
QString kvxUnitsNumberText(double value)
{
    if (value == std::trunc(value))
        return kvxFloatToStr(value, kvxDecimalSeparator());
    QString s = QString::asprintf("%.2f", value);
    s.replace(QLatin1Char('.'), kvxDecimalSeparator());
    return s;
}

double kvxParseUnitsNumber(const QString &text)
{
    double v = 0;
    if (!kvxStrToFloat(text, &v) || !std::isfinite(v))
        kvxInvalidPropValue();
    return v;
}

QString TkvxFloatProperty::GetValue() const
{
    return kvxFloatToStr(GetFloatValue(), kvxDecimalSeparator());
}

void TkvxFloatProperty::SetValue(const QString &value)
{
    // Blanks are trimmed before parsing, and only kMaxFloat bounds a plain number.
    SetFloatValue(parseLimited(value.trimmed(), kMaxFloat));
}

double TkvxLocSizeXProperty::Ratio() const
{
    return kv1CharX;
}

double TkvxLocSizeYProperty::Ratio() const
{
    return kv1CharY;
}

// 96 pixels per inch: 96 px shows as 2.54 in cm, 1 in inches, 96 in pixels and 96 / Ratio() in
// characters.
QString TkvxLocSizeXProperty::GetValue() const
{
    const double px = GetFloatValue();
    switch (Units()) {
    case duCM:
        return kvxUnitsNumberText(px / 96 * 2.54);
    case duInches:
        return kvxUnitsNumberText(px / 96);
    case duPixels:
        return kvxUnitsNumberText(px);
    case duChars:
        return kvxUnitsNumberText(px / Ratio());
    }
    return QString();
}

// Inverse of GetValue: typing 1 in cm stores 96 / 2.54, about 37.8 pixels.
void TkvxLocSizeXProperty::SetValue(const QString &value)
{
    const double v = kvxParseUnitsNumber(value);
    double px = v;
    switch (Units()) {
    case duCM:
        px = v * 96 / 2.54;
        break;
    case duInches:
        px = v * 96;
        break;
    case duPixels:
        break;
    case duChars:
        px = v * Ratio();
        break;
    }
    writeLimited(px, kMaxDesignValue, [this](double x) { SetFloatValue(x); });
}

double TkvxPaperXProperty::Ratio() const
{
    return kv1CharX;
}

// The Y editor differs from X only in this ratio and inherits the unit conversion.
double TkvxPaperYProperty::Ratio() const
{
    return kv1CharY;
}

// 210 mm shows as 21 in cm, "8.27" in inches and "793.70" in pixels; characters go through pixels
// and divide by Ratio().
QString TkvxPaperXProperty::GetValue() const
{
    const double mm = GetFloatValue();
    switch (Units()) {
    case duCM:
        return kvxUnitsNumberText(mm / 10);
    case duInches:
        return kvxUnitsNumberText(mm / 25.4);
    case duPixels:
        return kvxUnitsNumberText(mm * 96 / 25.4);
    case duChars:
        return kvxUnitsNumberText(mm * 96 / 25.4 / Ratio());
    }
    return QString();
}

// Inverse of GetValue: 1 inch stores 25.4 mm; characters become v * Ratio() pixels, then
// millimetres at 25.4 per 96 pixels.
void TkvxPaperXProperty::SetValue(const QString &value)
{
    const double v = kvxParseUnitsNumber(value);
    double mm = v;
    switch (Units()) {
    case duCM:
        mm = v * 10;
        break;
    case duInches:
        mm = v * 25.4;
        break;
    case duPixels:
        mm = v * 25.4 / 96;
        break;
    case duChars:
        mm = v * Ratio() * 25.4 / 96;
        break;
    }
    writeLimited(mm, kMaxDesignValue, [this](double x) { SetFloatValue(x); });
}
