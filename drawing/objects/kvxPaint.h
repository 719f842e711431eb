#pragma once

#include "model/tree/kvxRendering.h"
#include "model/tree/kvxTypes.h"

class QPainter;
class QRect;
class TkvxComponent;
class TkvxPage;
class TkvxReportComponent;
class TkvxView;

// In-place editors draw over the objects they are attached to; the designer
// hands its editors to a paint.
class TkvxPaintDecorator
{
public:
    virtual void DrawCustomEditor(const TkvxComponent &object, QPainter *canvas, const QRect &rect) const = 0;

protected:
    ~TkvxPaintDecorator() = default;
};

// One paint: where it lands and how the objects are shown. Painting reads
// the objects and the arguments, nothing else.
struct TkvxPaintArgs : TkvxPaintPlace {
    bool Designing = false;   // as the designer shows objects (corner marks, captions, field names)
    const TkvxPaintDecorator *Decorator = nullptr;
    // Painting into a vector picture: frames are left out, the fill only when asked.
    bool AsMetafile = false;
    bool DrawFillOnMetafile = false;
    // A vector canvas that records the text output for export; text objects
    // then leave their background and frame out.
    QPainter *VC = nullptr;
};

// The arguments of a paint of the object as it is marked (designing or not).
TkvxPaintArgs kvxPaintArgs(const TkvxComponent &object, const TkvxPaintPlace &place);

// One object, without its children.
void kvxDraw(const TkvxReportComponent &object, const TkvxPaintArgs &args);
// The highlight overlay (views only) and, in the designer, the IndexTag badge.
void kvxDrawHighlight(const TkvxReportComponent &object, const TkvxPaintArgs &args, TColor color);
void kvxInteractiveDraw(const TkvxReportComponent &object, const TkvxPaintArgs &args, bool highlighted,
                        TColor color = clNone);
// The children that do not draw themselves, each as args say (designing or not).
void kvxDrawChilds(const TkvxReportComponent &object, const TkvxPaintArgs &args, bool highlighted);
// What belongs to the page itself: a report page's background picture.
void kvxDrawPage(const TkvxPage &page, const TkvxPaintArgs &args);
// The selection grips of a designing object, in XOR.
void kvxDrawSelectionMarks(const TkvxReportComponent &object, QPainter *canvas, double scale,
                           bool singleSelection);

// A view's rectangle on the device: left and top pixels, right and bottom
// just outside, less the drop shadow; the frame width in device pixels.
struct TkvxDeviceRect {
    int X = 0;
    int Y = 0;
    int X1 = 0;
    int Y1 = 0;
    int FrameWidth = 0;
    int DX() const { return X1 - X; }
    int DY() const { return Y1 - Y; }
};
TkvxDeviceRect kvxDeviceRect(const TkvxView &view, const TkvxPaintPlace &place);
// The same arithmetic for a design rectangle other than the view's own.
TkvxDeviceRect kvxDeviceRect(const TkvxView &view, const TkvxPaintPlace &place, double absLeft, double absTop,
                             double width, double height);

// Installs the drawing layer into the model (kvxRendering): the model's
// paint and measure operations reach it from then on. Done at start-up.
void kvxInstallDrawing();
