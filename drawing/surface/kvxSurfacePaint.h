#pragma once

#include "model/tree/kvxGeometry.h"
#include "model/tree/kvxTypes.h"

#include <QList>
#include <QRect>
#include <QRegion>

#include <optional>

class QPainter;
class TkvxComponent;
class TkvxPage;
class TkvxPaintDecorator;
class TkvxReportComponent;
class TkvxReportPage;

// The grids the design surface can show, in the order of the designer's own
// grid types, so that one converts to the other by its position.
enum TkvxSurfaceGrid { sg1pt, sg1cm, sg1in, sgDialog, sgChar, sgNone };

// Everything the design surface shows besides the page itself. Lengths are
// design pixels (96 per inch) in the page's coordinates unless said otherwise;
// the surface's device pixels count from the top-left corner of the printable
// area, at design position × Scale.
struct TkvxSurfacePaintOptions {
    double Scale = 1;
    // Added to the device position of every object (not of the grid or the marks).
    double OffsetX = 0;
    double OffsetY = 0;
    TColor Color = clWhite;   // the surface's background

    bool ShowGrid = true;
    TkvxSurfaceGrid GridType = sg1cm;
    double GridX = kv01cm;   // steps of the dot grids
    double GridY = kv01cm;
    bool GridLCD = false;     // stronger colours of the line grids

    // False while the designer suspends updates: only background and grid.
    bool PaintObjects = true;
    // The height of the caption strip above each band; the page was prepared
    // with it (kvxPrepareDesignView). Event marks of horizontal bands sit in it.
    double BandHeader = 5 * kv01cm;
    // The objects in paint order, as the designer keeps them (bands first,
    // then everything else); none: the page's own, in that order.
    const QList<TkvxComponent *> *Objects = nullptr;
    const TkvxPaintDecorator *Decorator = nullptr;   // the in-place editors

    // The selection's grips: none while the mouse button is held.
    bool ShowSelection = true;
    QList<const TkvxReportComponent *> Selection;
    bool SingleSelection = true;   // one object alone: eight grips

    // Column lines of a page with several columns, in millimetres from the
    // surface's left edge (0 is not drawn).
    QList<double> Columns;
    bool ShowGuides = true;
    QList<double> HGuides;   // y of each horizontal guide
    QList<double> VGuides;   // x of each vertical guide
    // The two indicator lines the rulers set (0: none): a vertical line at
    // VIndicator, a horizontal one at HIndicator.
    double VIndicator = 0;
    double HIndicator = 0;
    // Alignment segments of the current drag (Left, Top, Right, Bottom).
    QList<TkvxRect> VirtualGuides;

    // The rubber band, in surface device pixels from its start to the mouse.
    std::optional<QRect> RubberBand;
    // The rectangle of a pending object insertion (Left, Top, Right, Bottom).
    std::optional<TkvxRect> InsertionPreview;
    // The start point of a pending line insertion, and the line being drawn.
    std::optional<TkvxPoint> LineStart;
    std::optional<TkvxRect> InsertionLine;
};

// The guides and column lines a report page shows, copied into the options.
void kvxTakePageLines(const TkvxReportPage &page, TkvxSurfacePaintOptions &options);

// Paints the surface (the printable area) over the exposed region only,
// device pixels from the surface's top-left corner: background, grid, the
// page and its objects (those whose device bounds miss the region are
// skipped), columns, guides, indicator lines, grips and the insertion and
// rubber-band marks. Only reads the page.
void kvxPaintSurface(QPainter *painter, const TkvxPage &page, const TkvxSurfacePaintOptions &options,
                     const QRegion &region);

// The device pixels an object can paint on the surface at these options:
// its rectangle, its frame, shadow and arrows, its event and inherited marks,
// its band caption. What cannot be bounded is reported as unbounded (very
// large), so that it is always painted.
QRect kvxSurfaceBounds(const TkvxReportComponent &object, const TkvxSurfacePaintOptions &options);

// The grid alone, over the rectangle of the surface.
void kvxPaintSurfaceGrid(QPainter *painter, const TkvxSurfacePaintOptions &options, const QRect &rect);

// The sheet behind the surface (the margins panel): paper of the given size in
// device pixels, the printable area at `surface` within it.
void kvxPaintSheet(QPainter *painter, const QSize &sheet, const QRect &surface, TColor color);

// The marks the designer draws over the surface, each alone.
void kvxPaintRubberBand(QPainter *painter, const QRect &band);   // dotted silver, in XOR
void kvxPaintInsertionPreview(QPainter *painter, const TkvxRect &rect, double scale);   // dotted black
void kvxPaintLineStart(QPainter *painter, const TkvxPoint &point, double scale);     // small cross, in XOR
void kvxPaintInsertionLine(QPainter *painter, const TkvxRect &line, double scale);   // in XOR

// The side of a selection grip in device pixels at a zoom: 3 below 0.7,
// 5 up to 1.7, 7 above; grips keep their size whatever the zoom.
int kvxSelectionHandleSide(double scale);
// The grips of an object as its selection marks paint them: squares of that
// side centred on its corners (lines: their two ends only) and, when it is
// selected alone, its edge middles.
QList<QRect> kvxSelectionHandleRects(const TkvxReportComponent &object, double scale, bool singleSelection);
