#pragma once

#include "designer/core/document/kvxDesignerUnits.h"
#include "designer/core/inplace/kvxInteractive.h"
#include "model/tree/kvxGeometry.h"
#include "model/tree/kvxTypes.h"

// How the designer shows and snaps, in one place: the surface paints and
// snaps by it, the form's commands and toolbars change it, and the settings
// store keeps it between runs. Nothing here is part of a template.
struct TkvxDesignSettings {
    // Zoom, 1 = 100%.
    double Scale = 1;
    // The units positions are shown in, and the user's grid step for each
    // of centimetres, inches, pixels and the data page (their own units).
    TkvxDesignerUnits Units = duCM;
    double GridSize[4] = {0.1, 0.1, 4, 4};
    bool ShowGrid = true;
    bool GridAlign = true;
    bool GridLCD = false;
    // The grid the surface uses now, design pixels: follows the units, and
    // the data page's own grid while that page is shown.
    TkvxGridType GridType = gt1cm;
    double GridX = kv01cm;
    double GridY = kv01cm;

    // Bands.
    bool ShowBandCaptions = true;
    bool FreeBandsPlacement = false;
    int GapBetweenBands = 0;
    // Objects' edges and the page's guides.
    bool ShowEdges = true;
    bool ShowGuides = false;
    bool StickToGuides = true;
    bool GuidesAsAnchor = false;
    double StickAccuracy = 0.3;

    // The colour around the objects of the page shown.
    TColor WorkspaceColor = clWhite;
    // A new object's editor opens as soon as it is placed.
    bool EditAfterInsert = true;

    // The grid step of the given kind (1..4); 0 for no such kind.
    double GridStep(int which) const { return which >= 1 && which <= 4 ? GridSize[which - 1] : 0; }
};
