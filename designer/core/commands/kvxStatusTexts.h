#pragma once

#include "designer/core/surface/kvxWorkspaceTypes.h"
#include "model/tree/kvxGeometry.h"

#include <QList>
#include <QString>

class QLocale;
class TkvxPersistent;

// The three coordinate texts of status panel 1: the position, the size, and
// the scale factors that stand in the size's place while scaling.
struct TkvxPositionTexts {
    QString First;
    QString Second;
    QString Third;
    bool operator==(const TkvxPositionTexts &) const = default;
};

// What the surface is doing when it reports a position.
struct TkvxPositionState {
    TkvxDesignMode1 Mode = TkvxDesignMode1::dmNone;
    // The mouse button is down on the surface.
    bool MouseDown = false;
    // The first selected object is the page itself.
    bool PageSelected = false;
};

// Two numbers as the status bar writes them: two decimals each, the
// locale's decimal separator, no digit grouping, "; " between ("1,50; 2,00").
QString kvxFormatCoordinates(double a, double b, const QLocale &locale);

// The texts for a position report already converted to the display units
// (kvxPositionToUnits): left and top, then width and height, or while
// scaling the two factors as percentages ("%150,00; %80,00"). During a drag
// other than moving, sizing, scaling or drawing nothing is shown; with the
// mouse up the page selected alone shows only its position.
TkvxPositionTexts kvxPositionTexts(const TkvxRect &units, const TkvxPositionState &state, const QLocale &locale);

// The description of status panel 2: empty unless exactly one object is
// selected; then its name, and for a view bound to a data field
// ": alias."field"", else for a text object ": " and the first 128
// characters of its text; for a data band with a data set ": alias"; for a
// group header ": condition".
QString kvxSelectionDescription(const QList<TkvxPersistent *> &selected);
