#pragma once

#include "drawing/objects/kvxPaint.h"

class TkvxBand;
class TkvxCustomLineView;
class TkvxCustomMemoView;
class TkvxPictureView;
class TkvxShapeView;
class TkvxSubreport;

// One paint of one view: the arguments and the view's device rectangle,
// computed once and handed to every step.
struct TkvxViewPaint {
    TkvxViewPaint(const TkvxView &view, const TkvxPaintArgs &args);
    const TkvxView &View;
    const TkvxPaintArgs &Args;
    TkvxDeviceRect R;
    QPainter *Canvas() const { return Args.Canvas; }
};

// The steps every view paints with.
void kvxPaintBackground(const TkvxViewPaint &p);
// The frame, then the in-place editors' decorations.
void kvxPaintFrame(const TkvxViewPaint &p);
void kvxPaintDesignCorners(const TkvxViewPaint &p);
void kvxPaintEditorDecorations(const TkvxViewPaint &p);

// The painters of the object kinds.
void kvxPaintView(const TkvxView &view, const TkvxPaintArgs &args);
void kvxPaintMemo(const TkvxCustomMemoView &memo, const TkvxPaintArgs &args);
void kvxPaintLine(const TkvxCustomLineView &line, const TkvxPaintArgs &args);
void kvxPaintPicture(const TkvxPictureView &picture, const TkvxPaintArgs &args);
// A picture placed at another design rectangle than its own (a page's background).
void kvxPaintPictureAt(const TkvxPictureView &picture, const TkvxPaintArgs &args, double absLeft, double absTop,
                       double width, double height);
void kvxPaintShape(const TkvxShapeView &shape, const TkvxPaintArgs &args);
void kvxPaintSubreport(const TkvxSubreport &subreport, const TkvxPaintArgs &args);
void kvxPaintBand(const TkvxBand &band, const TkvxPaintArgs &args);
void kvxPaintViewHighlight(const TkvxView &view, const TkvxPaintArgs &args, TColor color);
