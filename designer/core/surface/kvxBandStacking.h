#pragma once

#include "designer/core/inplace/kvxInteractive.h"

#include <QList>
#include <QString>

class TkvxBand;
class TkvxComponent;
class TkvxPage;

// The surface settings band stacking depends on; lengths in design pixels.
struct TkvxBandStackParams {
    double BandHeader = 0;          // caption strip above each band (0 when captions are hidden)
    double GapBetweenBands = 0;     // extra space between stacked bands
    double GridY = 3.77953;         // vertical grid step the band tops are rounded to
    TkvxGridType GridType = gt1cm;  // decides the gap between band groups
    bool FreeBandsPlacement = false; // bands stay where they are (objects still re-parent)
};

// Height of the caption strip above each band for a grid: 5 mm on the
// centimetre grid, 0.2 inch on the inch grid, one character line on the
// character grid, 16 otherwise; 0 when captions are hidden.
double kvxBandHeaderHeight(TkvxGridType gridType, bool showCaptions);

// Extra space put between the top bands (page header, report title, column
// header) and the middle ones, and between the middle ones and the bottom
// bands (column footer, report summary, page footer).
double kvxBandGroupGap(TkvxGridType gridType);

// The text key bands are ordered by: fixed keys for the page-level bands, the
// absolute Top for the others, formatted "%9.2f" and compared as text.
QString kvxBandOrderKey(const TkvxBand *band, bool titleBeforeHeader);

// Stacks the horizontal bands of `objects` down the page (ordered by their
// key, each child band right after the band it belongs to, placed on the grid
// with group gaps unless FreeBandsPlacement), gives every object of
// `selected` the innermost object under (its left + 1, its top + 1) as parent
// keeping its place on the page (an object that accepts children takes the
// siblings it now covers), and rebuilds `objects`: the bands first in their
// previous order, then every other object of the page depth-first.
// Runs in time about linear in the number of objects. Never writes a value
// that is not finite; bands that are not on the page are left alone.
void kvxAdjustBands(TkvxPage *page, const TkvxBandStackParams &params, const QList<TkvxComponent *> &selected,
                    QList<TkvxComponent *> &objects);

// Grows the band to the vertical span of its children (children aligned to
// the bottom or to the whole client area do not count); when a child lies
// above the band's top, all children move down by that amount.
void kvxFitBandToObjects(TkvxBand *band);
