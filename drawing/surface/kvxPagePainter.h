#pragma once

#include "drawing/surface/kvxSurfacePaint.h"
#include "model/tree/kvxTypes.h"

#include <QImage>
#include <QMargins>
#include <QRect>

#include <functional>

class QPainter;
class TkvxComponent;
class TkvxPaintDecorator;
class TkvxReportPage;

// What the designer shows besides the page's own objects.
struct TkvxPageRenderOptions {
    bool ShowGrid = true;           // the 1 cm grid: light lines every 5 mm, dark every cm
    bool GridLCD = false;           // stronger grid colours
    bool ShowBandCaptions = true;   // the caption strip above each band
    bool ShowGuides = true;         // the page's guides
    bool ShowSelection = true;      // grips of the selected objects
    TColor Color = clWhite;         // the sheet and the surface
    // The designer's selection: which objects get grips, and whether one
    // object is selected alone (it then has eight grips).
    std::function<bool(const TkvxComponent *)> IsSelected;
    bool SingleSelection = true;
    const TkvxPaintDecorator *Decorator = nullptr;   // the in-place editors
};

// Where the parts of a page lie at a zoom, in device pixels from the sheet's corner.
struct TkvxPageLayout {
    QSize Sheet;      // the whole paper
    QRect Surface;    // the printable area, where bands and objects are painted
    double MarginLeft = 0;   // design pixels
    double MarginTop = 0;
};

TkvxPageLayout kvxPageLayout(const TkvxReportPage *page, double zoom);
// The same from the paper size and margins in design pixels, as the design
// surface is given them.
TkvxPageLayout kvxPageLayout(int width, int height, const QMargins &margins, double zoom);
// The caption strip above each band on the 1 cm grid: 5 mm.
constexpr double kvxBandCaptionHeight = 5 * 3.77953;

// Paints the page as the designer shows it, the sheet's top-left corner at
// the painter's origin: the sheet, then the surface (kvxPaintSurface) with
// the 1 cm grid, the page's guides and columns. Only reads the page: it is
// prepared beforehand (kvxPrepareDesignView, with the caption height the
// options show).
void kvxPaintPage(QPainter *painter, const TkvxReportPage *page, double zoom, const TkvxPageRenderOptions &options);
QImage kvxRenderPage(const TkvxReportPage *page, double zoom, const TkvxPageRenderOptions &options);
