#include "model/kvxMemoView.h"

void TkvxCustomMemoView::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    PrepareDraw(canvas, scaleX, scaleY, offsetX, offsetY);
    PrepareTextRects(scaleX, scaleY, offsetX, offsetY);
    // Outside the designer the text may just have widened the object.
    if (AutoWidth() && !IsDesigning())
        PrepareDraw(canvas, scaleX, scaleY, offsetX, offsetY);
    if (!FVC) {
        PaintBackground();
        PaintFrame();
        PaintDesignCorners();
    }
    PaintText(canvas);
    // The editors' decorations lie on top of the text.
    PaintEditorDecorations();
}
