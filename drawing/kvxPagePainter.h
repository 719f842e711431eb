#pragma once

#include "model/kvxTypes.h"

#include <QImage>
#include <QRect>

class QPainter;
class TkvxReportPage;

// What the designer shows besides the page's own objects.
struct TkvxPageRenderOptions {
    bool ShowGrid = true;           // the 1 cm grid: light lines every 5 mm, dark every cm
    bool GridLCD = false;           // stronger grid colours
    bool ShowBandCaptions = true;   // the caption strip above each band
    bool ShowGuides = true;         // the page's guides
    bool ShowSelection = true;      // grips of the selected objects
    TColor Color = clWhite;         // the sheet and the surface
};

// Where the parts of a page lie at a zoom, in device pixels from the sheet's corner.
struct TkvxPageLayout {
    QSize Sheet;      // the whole paper
    QRect Surface;    // the printable area, where bands and objects are painted
    double MarginLeft = 0;   // design pixels
    double MarginTop = 0;
};

TkvxPageLayout kvxPageLayout(TkvxReportPage *page, double zoom);
// Paints the page as the designer shows it, the sheet's top-left corner at
// the painter's origin. Bands and objects are marked as designing and bands
// get their caption height.
void kvxPaintPage(QPainter *painter, TkvxReportPage *page, double zoom, const TkvxPageRenderOptions &options);
QImage kvxRenderPage(TkvxReportPage *page, double zoom, const TkvxPageRenderOptions &options);
