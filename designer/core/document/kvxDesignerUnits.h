#pragma once

#include "designer/core/inplace/kvxInteractive.h"
#include "model/tree/kvxGeometry.h"

#include <QString>

// The units of the rulers, the grid and the status bar's coordinates.
enum TkvxDesignerUnits { duCM, duInches, duPixels, duChars };

// Resource key of the units' name in status panel 0 ("dsCm", "dsInch",
// "dsPix", "dsChars"), and the localized name itself.
QString kvxUnitsResourceKey(TkvxDesignerUnits units);
QString kvxUnitsText(TkvxDesignerUnits units);

// The surface's grid for the units of a report page: kind and steps in design
// pixels at scale 1. gridSize1 is in centimetres, gridSize2 in inches,
// gridSize3 in pixels; character units always use one character cell.
struct TkvxUnitsGrid {
    TkvxGridType Type = gt1cm;
    double StepX = 0;
    double StepY = 0;
};
TkvxUnitsGrid kvxUnitsGrid(TkvxDesignerUnits units, double gridSize1, double gridSize2, double gridSize3);

// Width and height (design pixels) of an object placed by a single click.
TkvxPoint kvxGetDefaultObjectSize(TkvxDesignerUnits units);

// Millimetres to the units and back; character units count whole cells
// (horizontal cells are kv1CharX wide, vertical ones kv1CharY high).
double kvxMmToUnits(TkvxDesignerUnits units, double mm, bool horizontal);
double kvxUnitsToMm(TkvxDesignerUnits units, double value, bool horizontal);

// What a double click on the units panel switches to: centimetres, inches,
// pixels and round again. Character units, and a surface showing a dialog
// or character grid, keep the units they have.
TkvxDesignerUnits kvxNextUnits(TkvxDesignerUnits units, TkvxGridType surfaceGrid);

// The surface's position report (left, top, width, height in design pixels,
// in the fields Left, Top, Right, Bottom) in the units shown to the user.
// While scaling, Right and Bottom are scale factors and stay as they are.
// Character units count whole cells, truncated.
TkvxRect kvxPositionToUnits(const TkvxRect &position, TkvxDesignerUnits units, bool scaling);
