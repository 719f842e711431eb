#pragma once

#include "drawing/surface/kvxSurfacePaint.h"

#include <QList>
#include <QRect>
#include <QRegion>
#include <QSize>

class TkvxComponent;
class TkvxPage;

// What the surface shows, reduced to what decides which pixels change: the
// settings that touch every pixel, and for each object its geometry, the
// device pixels it can paint and its grips. Two states taken before and
// after a change give the part of the surface to repaint, so that a drag
// step repaints the moved object's old and new place and not the page.
//
// Only geometry, selection, the marks of a gesture and the object under the
// pointer are compared: a change of an object's content (text, colour,
// font) is not seen here, and whoever makes one repaints the whole surface.
struct TkvxSurfaceState {
    struct Entry {
        const TkvxComponent *Object = nullptr;
        const TkvxComponent *Parent = nullptr;
        double Left = 0, Top = 0, Width = 0, Height = 0;
        QRect Bounds;   // what it paints, device pixels of the surface
        QRect Grips;    // its selection grips, empty when it has none
        // A view without alignment that is not a line: moving or sizing it
        // changes nothing else on the page.
        bool Free = false;
        bool operator==(const Entry &) const = default;
    };

    // Settings that change every pixel.
    struct Settings {
        const TkvxPage *Page = nullptr;
        QSize SurfaceSize;
        double Scale = 0, OffsetX = 0, OffsetY = 0;
        TColor Color = 0;
        bool ShowGrid = false, GridLCD = false, PaintObjects = false, ShowGuides = false, SingleSelection = false;
        int GridType = 0;
        double GridX = 0, GridY = 0, BandHeader = 0, VIndicator = 0, HIndicator = 0;
        QList<double> HGuides, VGuides, Columns;
        bool operator==(const Settings &) const = default;
    };

    bool Valid = false;
    Settings Shown;
    // Per object, in paint order.
    QList<Entry> Entries;
    // The rubber band, insertion preview, line start and alignment segments.
    QRegion Marks;
    // The object under the pointer and the one pressed: in-place editors
    // draw on them.
    QRect Pointed;
    const TkvxComponent *PointedObject = nullptr;

    // Whether the change between the two states needs the page laid out
    // again: another object list, or a band, a line, an aligned view or a
    // parent that changed. Free views moved or sized do not.
    bool NeedsLayout(const TkvxSurfaceState &other) const;
};

// The state of a page painted with the options; `pointed` are the objects
// under the pointer and pressed (either may be none).
TkvxSurfaceState kvxSurfaceState(const TkvxPage *page, const QSize &surfaceSize,
                                 const TkvxSurfacePaintOptions &options, const TkvxComponent *pointed,
                                 const TkvxComponent *pressed);

// The device pixels of the marks of a gesture in the options.
QRegion kvxSurfaceMarks(const TkvxSurfacePaintOptions &options);

// The part of the surface that differs between two states: all of it when a
// setting, the page or the object list changed; otherwise the old and new
// pixels of every object that moved, resized or gained or lost its grips, of
// changed marks, and of the objects under the pointer. Clipped to the surface.
QRegion kvxSurfaceDamage(const TkvxSurfaceState &before, const TkvxSurfaceState &after);
