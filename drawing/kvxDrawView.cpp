/*
 * Holds the drawing steps views share. PrepareDraw stores the canvas, scale and offset and
 * computes the device rectangle FX, FY, FX1, FY1 and its sizes; the Paint methods read that state,
 * so they must come after it. Draw runs background, frame and design corners in that order.
 */
#include "drawing/kvxDrawCanvas.h"

#include "model/kvxDataPage.h"
#include "model/kvxView.h"

#include <QPainter>

void TkvxView::PrepareDraw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    FCanvas = canvas;
    FScaleX = scaleX;
    FScaleY = scaleY;
    FOffsetX = offsetX;
    FOffsetY = offsetY;
    PrepareDrawRect(AbsLeft(), AbsTop(), Width(), Height());
}

void TkvxView::PrepareDrawRect(double absLeft, double absTop, double width, double height)
{
    // Each edge is rounded on its own, so FDX can differ by a pixel from the rounded scaled width.
    FX = int(kvxRound(FOffsetX + FScaleX * absLeft));
    FY = int(kvxRound(FOffsetY + FScaleY * absTop));
    FX1 = int(kvxRound(FOffsetX + FScaleX * (absLeft + width)));
    FY1 = int(kvxRound(FOffsetY + FScaleY * (absTop + height)));
    // A drop shadow is taken from the right and bottom, leaving room for it.
    if (Frame()->DropShadow()) {
        FX1 -= int(kvxRound(FScaleX * Frame()->ShadowWidth()));
        FY1 -= int(kvxRound(FScaleY * Frame()->ShadowWidth()));
    }
    FDX = FX1 - FX;
    FDY = FY1 - FY;
    FFrameWidth = int(kvxRound(FScaleX * Frame()->Width()));
}

void TkvxView::PaintBackground()
{
    // Skipped in metafile output unless fills are wanted there, and when drawing as a mask.
    if ((FObjAsMetafile && !FDrawFillOnMetaFile) || DrawAsMask())
        return;
    // The fill reaches the outer edge of thick frame lines.
    const TkvxFrameTypes typ = Frame()->Typ();
    const double w = Frame()->Width();
    const int wx = int(kvxRound(w * FScaleX));
    const int wy = int(kvxRound(w * FScaleY));
    const int x0 = typ.Contains(ftLeft) ? FX - int(kvxRound(w * FScaleX / 2)) : FX;
    const int y0 = typ.Contains(ftTop) ? FY - int(kvxRound(w * FScaleY / 2)) : FY;
    // wx % 2 adds one more pixel on the right and bottom when the scaled width is odd.
    const int x1 = typ.Contains(ftRight) ? FX1 + int(kvxRound(w * FScaleX / 2)) + wx % 2 : FX1;
    const int y1 = typ.Contains(ftBottom) ? FY1 + int(kvxRound(w * FScaleY / 2)) + wy % 2 : FY1;
    Fill()->Draw(FCanvas, x0, y0, x1, y1, FScaleX, FScaleY);
}

void TkvxView::PaintFrame()
{
    if (!FObjAsMetafile)
        Frame()->Draw(FCanvas, FX, FY, FX1, FY1, FScaleX, FScaleY);
    PaintEditorDecorations();
}

void TkvxView::PaintEditorDecorations()
{
    if (TkvxComponentEditorsManager *editors = ComponentEditors())
        editors->DrawCustomEditor(FCanvas, QRect(QPoint(FX, FY), QPoint(FX1, FY1)));
}

void TkvxView::PaintDesignCorners()
{
    // Only in the designer, never on a data page, and only when the frame lacks a side.
    if (!IsDesigning() || kvxCast<TkvxDataPage>(Page()))
        return;
    const TkvxFrameTypes all{ftLeft, ftRight, ftTop, ftBottom};
    if (Frame()->Typ() == all)
        return;
    QPen pen(Qt::black, 1);
    pen.setCapStyle(Qt::FlatCap);
    FCanvas->setPen(pen);
    // Each corner gets two short black strokes, marking the bounds of an object without a full
    // frame.
    kvxLineTo(FCanvas, FX, FY + 3, FX, FY);
    kvxLineTo(FCanvas, FX, FY, FX + 4, FY);
    kvxLineTo(FCanvas, FX, FY1 - 3, FX, FY1);
    kvxLineTo(FCanvas, FX, FY1, FX + 4, FY1);
    kvxLineTo(FCanvas, FX1 - 3, FY, FX1, FY);
    kvxLineTo(FCanvas, FX1, FY, FX1, FY + 4);
    kvxLineTo(FCanvas, FX1 - 3, FY1, FX1, FY1);
    kvxLineTo(FCanvas, FX1, FY1, FX1, FY1 - 4);
}

void TkvxView::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    PrepareDraw(canvas, scaleX, scaleY, offsetX, offsetY);
    PaintBackground();
    PaintFrame();
    PaintDesignCorners();
}

void TkvxView::DrawClipped(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    // Adds no clipping here; it draws exactly as Draw.
    Draw(canvas, scaleX, scaleY, offsetX, offsetY);
}
