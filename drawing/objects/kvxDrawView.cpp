/*
 * Turns a view's design rectangle into device pixels and paints the parts every view shares.
 * kvxPaintView builds one TkvxViewPaint, whose rectangle is computed once. It passes it through
 * background, then frame with editor decorations, then design corner marks, so each later step
 * draws over the earlier ones.
 */
#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/objects/kvxViewPaint.h"

#include "model/report/kvxDataPage.h"
#include "model/objects/kvxView.h"

#include <QPainter>
#include <QRect>

TkvxDeviceRect kvxDeviceRect(const TkvxView &view, const TkvxPaintPlace &place)
{
    return kvxDeviceRect(view, place, view.AbsLeft(), view.AbsTop(), view.Width(), view.Height());
}

// Each edge is rounded on its own from offset plus scale times position, so views that touch in
// design also touch on the device. With offset 10, scale 2, left 5 and width 20, X is 20 and X1 is
// 60, and a drop shadow of 3 pulls X1 back to 54.
TkvxDeviceRect kvxDeviceRect(const TkvxView &view, const TkvxPaintPlace &place, double absLeft, double absTop,
                             double width, double height)
{
    TkvxDeviceRect r;
    r.X = kvxRoundToInt(place.OffsetX + place.ScaleX * absLeft);
    r.Y = kvxRoundToInt(place.OffsetY + place.ScaleY * absTop);
    r.X1 = kvxRoundToInt(place.OffsetX + place.ScaleX * (absLeft + width));
    r.Y1 = kvxRoundToInt(place.OffsetY + place.ScaleY * (absTop + height));
    const TkvxFrame *frame = view.Frame();
    if (frame->DropShadow()) {
        r.X1 -= kvxRoundToInt(place.ScaleX * frame->ShadowWidth());
        r.Y1 -= kvxRoundToInt(place.ScaleY * frame->ShadowWidth());
    }
    // The frame width is scaled along x only.
    r.FrameWidth = kvxRoundToInt(place.ScaleX * frame->Width());
    return r;
}

TkvxViewPaint::TkvxViewPaint(const TkvxView &view, const TkvxPaintArgs &args)
    : View(view), Args(args), R(kvxDeviceRect(view, args))
{
}

void kvxPaintBackground(const TkvxViewPaint &p)
{
    // Nothing is filled in a vector picture unless the fill is asked for, nor for a view drawn as
    // a mask.
    if ((p.Args.AsMetafile && !p.Args.DrawFillOnMetafile) || p.View.DrawAsMask())
        return;
    // The fill reaches the outer edge of thick frame lines.
    const TkvxFrame *frame = p.View.Frame();
    const TkvxFrameTypes typ = frame->Typ();
    const double w = frame->Width();
    const double sx = p.Args.ScaleX;
    const double sy = p.Args.ScaleY;
    const int wx = kvxRoundToInt(w * sx);
    const int wy = kvxRoundToInt(w * sy);
    const TkvxDeviceRect &r = p.R;
    const int x0 = typ.Contains(ftLeft) ? r.X - kvxRoundToInt(w * sx / 2) : r.X;
    const int y0 = typ.Contains(ftTop) ? r.Y - kvxRoundToInt(w * sy / 2) : r.Y;
    // With a frame width of 2 and scale 1, each framed side moves out by 1 pixel; when the scaled
    // width is odd, wx % 2 adds one more pixel on the right and bottom sides.
    const int x1 = typ.Contains(ftRight) ? r.X1 + kvxRoundToInt(w * sx / 2) + wx % 2 : r.X1;
    const int y1 = typ.Contains(ftBottom) ? r.Y1 + kvxRoundToInt(w * sy / 2) + wy % 2 : r.Y1;
    kvxDrawFill(*p.View.Fill(), p.Canvas(), x0, y0, x1, y1);
}

void kvxPaintFrame(const TkvxViewPaint &p)
{
    if (!p.Args.AsMetafile)
        kvxDrawFrame(*p.View.Frame(), p.Canvas(), p.R.X, p.R.Y, p.R.X1, p.R.Y1, p.Args.ScaleX, p.Args.ScaleY);
    kvxPaintEditorDecorations(p);
}

void kvxPaintEditorDecorations(const TkvxViewPaint &p)
{
    if (p.Args.Decorator)
        p.Args.Decorator->DrawCustomEditor(p.View, p.Canvas(), QRect(QPoint(p.R.X, p.R.Y), QPoint(p.R.X1, p.R.Y1)));
}

void kvxPaintDesignCorners(const TkvxViewPaint &p)
{
    // Corner marks show the bounds of views whose frame lacks at least one side, and only in the
    // designer outside data pages.
    if (!p.Args.Designing || kvxCast<TkvxDataPage>(p.View.Page()))
        return;
    const TkvxFrameTypes all{ftLeft, ftRight, ftTop, ftBottom};
    if (p.View.Frame()->Typ() == all)
        return;
    QPainter *canvas = p.Canvas();
    const int x = p.R.X, y = p.R.Y, x1 = p.R.X1, y1 = p.R.Y1;
    QPen pen(Qt::black, 1);
    pen.setCapStyle(Qt::FlatCap);
    canvas->setPen(pen);
    kvxLineTo(canvas, x, y + 3, x, y);
    kvxLineTo(canvas, x, y, x + 4, y);
    kvxLineTo(canvas, x, y1 - 3, x, y1);
    kvxLineTo(canvas, x, y1, x + 4, y1);
    kvxLineTo(canvas, x1 - 3, y, x1, y);
    kvxLineTo(canvas, x1, y, x1, y + 4);
    kvxLineTo(canvas, x1 - 3, y1, x1, y1);
    kvxLineTo(canvas, x1, y1, x1, y1 - 4);
}

void kvxPaintView(const TkvxView &view, const TkvxPaintArgs &args)
{
    const TkvxViewPaint p(view, args);
    kvxPaintBackground(p);
    kvxPaintFrame(p);
    kvxPaintDesignCorners(p);
}
