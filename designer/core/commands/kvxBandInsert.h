#pragma once

#include "designer/core/document/kvxDesignerUnits.h"

#include <QList>

class TkvxBand;
class TkvxDesignerWorkspace;
class TkvxPage;
struct TkvxClassInfo;

// The band popup of the objects toolbar and the band it inserts.

// One entry of the band popup: its tag (the kind's number, plus 100 for a
// vertical band) and the string-table number of its caption.
struct TkvxBandEntry {
    int Tag;
    int Caption;
};
// The horizontal kinds, tags 0 to 17, top to bottom.
const QList<TkvxBandEntry> &kvxHorizontalBandEntries();
// The kinds under "Vertical bands": tags 104 to 108 and 112 to 114.
const QList<TkvxBandEntry> &kvxVerticalBandEntries();
// Caption of the submenu of vertical bands.
constexpr int kvxVerticalBandsCaption = 2447;

// The band class of a tag (its number modulo 100); none for a number that
// names no kind.
const TkvxClassInfo *kvxBandClass(int tag);

// Whether the popup offers the entry on the page: report title and summary,
// page header and footer, column header and footer exist once per page, so
// their entries are off when the page holds one.
bool kvxBandEntryEnabled(const TkvxPage *page, int tag);

// The surface settings a new band's place depends on (design pixels).
struct TkvxBandInsertParams {
    TkvxDesignerUnits Units = duCM;
    bool FreeBands = false;   // bands stay where they are put
    double BandHeader = 0;    // the surface's caption strip above each band
    double GridY = 0;         // the vertical grid step
};

// The surface's settings in the designer's units.
TkvxBandInsertParams kvxBandInsertParams(const TkvxDesignerWorkspace &workspace, TkvxDesignerUnits units);

// Below the lowest horizontal band of the page, with room for a caption
// strip and a small gap, on the vertical grid.
double kvxLowestBandBottom(const TkvxPage *page, double bandHeader, double gridY);

// The default height of a new band (its width and left when vertical).
double kvxNewBandSize(TkvxDesignerUnits units);

// Makes the band of the popup entry `tag` on a report page, with a unique
// name: a horizontal band below the others (with FreeBands) or at 10000 for
// the surface's stacking to place, a vertical band at the left. None when
// the page is not a report page, the tag names no kind, or the entry is off
// on this page. The caller adds it to its lists and selects it.
TkvxBand *kvxInsertBand(TkvxPage *page, int tag, const TkvxBandInsertParams &params);

// Whether a band may get a child band put after it: not a column footer or
// an overlay.
bool kvxCanAddChildBand(const TkvxBand *band);
// Inserts a child band (as kvxInsertBand does) between the band and its
// present child. None when the band may not take one.
TkvxBand *kvxInsertChildBand(TkvxBand *band, const TkvxBandInsertParams &params);
