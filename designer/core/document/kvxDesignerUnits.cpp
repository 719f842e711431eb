/*
 * Converts between the designer's display units and design pixels or millimetres. Each function
 * switches over the four units and falls back to an empty or unchanged value for anything outside
 * the enum. Centimetres and inches scale by kv1cm and kv1in, pixels pass through, and character
 * units work in whole cells of kv1CharX by kv1CharY. The grid, default size, unit cycling and
 * position report all take the units the form keeps in its settings.
 */
#include "designer/core/document/kvxDesignerUnits.h"

#include "resources/kvxRes.h"

#include <cmath>

QString kvxUnitsResourceKey(TkvxDesignerUnits units)
{
    // An unknown value gives an empty key, and kvxUnitsText then looks up that empty key.
    switch (units) {
    case duCM: return QStringLiteral("dsCm");
    case duInches: return QStringLiteral("dsInch");
    case duPixels: return QStringLiteral("dsPix");
    case duChars: return QStringLiteral("dsChars");
    }
    return QString();
}

QString kvxUnitsText(TkvxDesignerUnits units)
{
    return kvxResources().Get(kvxUnitsResourceKey(units));
}

TkvxUnitsGrid kvxUnitsGrid(TkvxDesignerUnits units, double gridSize1, double gridSize2, double gridSize3)
{
    switch (units) {
    // The user's step is counted in centimetres, so 0.1 gives a step of 0.1 * kv1cm design pixels
    // on both axes.
    case duCM: return {gt1cm, gridSize1 * kv1cm, gridSize1 * kv1cm};
    case duInches: return {gt1in, gridSize2 * kv1in, gridSize2 * kv1in};
    // Pixel steps are already design pixels and pass through unchanged.
    case duPixels: return {gt1pt, gridSize3, gridSize3};
    // The three grid sizes are ignored here: the step is always one character cell.
    case duChars: return {gtChar, kv1CharX, double(kv1CharY)};
    }
    return {};
}

TkvxPoint kvxGetDefaultObjectSize(TkvxDesignerUnits units)
{
    switch (units) {
    case duCM: return {2.5 * kv1cm, 0.5 * kv1cm};
    case duInches: return {double(kv1in), 0.2 * kv1in};
    case duPixels: return {80, 16};
    case duChars: return {10 * kv1CharX, double(kv1CharY)};
    }
    return {};
}

double kvxMmToUnits(TkvxDesignerUnits units, double mm, bool horizontal)
{
    switch (units) {
    case duCM: return mm / 10;
    case duInches: return mm / 25.4;
    // 96 pixels to the inch: 25.4 mm gives 96, and 10 mm gives about 37.8.
    case duPixels: return mm * 96 / 25.4;
    // Character units round to a whole count of cells after converting millimetres through kv01cm.
    case duChars: return kvxRound(mm * kv01cm / (horizontal ? kv1CharX : kv1CharY));
    }
    return mm;
}

double kvxUnitsToMm(TkvxDesignerUnits units, double value, bool horizontal)
{
    switch (units) {
    case duCM: return value * 10;
    case duInches: return value * 25.4;
    case duPixels: return value / 96 * 25.4;
    // The value is rounded to whole cells before being turned back into millimetres.
    case duChars: return kvxRound(value) * (horizontal ? kv1CharX : kv1CharY) / kv01cm;
    }
    return value;
}

TkvxDesignerUnits kvxNextUnits(TkvxDesignerUnits units, TkvxGridType surfaceGrid)
{
    // A dialog or character grid pins the units, whatever they are now.
    if (surfaceGrid == gtDialog || surfaceGrid == gtChar)
        return units;
    switch (units) {
    case duCM: return duInches;
    case duInches: return duPixels;
    case duPixels: return duCM;
    case duChars: return duChars;
    }
    return units;
}

TkvxRect kvxPositionToUnits(const TkvxRect &position, TkvxDesignerUnits units, bool scaling)
{
    auto convert = [units](double v, bool horizontal) {
        switch (units) {
        // Design pixels are counted at 96 to the inch: 96 gives 2.54 cm and 1 inch.
        case duCM: return v * 2.54 / 96;
        case duInches: return v / 96;
        case duPixels: return v;
        // Truncation, not rounding: 1.9 cells shows as 1.
        case duChars: return std::trunc(v / (horizontal ? kv1CharX : kv1CharY));
        }
        return v;
    };
    TkvxRect r;
    r.Left = convert(position.Left, true);
    r.Top = convert(position.Top, false);
    // While scaling, Right and Bottom hold scale factors, which carry no units.
    r.Right = scaling ? position.Right : convert(position.Right, true);
    r.Bottom = scaling ? position.Bottom : convert(position.Bottom, false);
    return r;
}
