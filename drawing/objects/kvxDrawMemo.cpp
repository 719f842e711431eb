#include "drawing/text/kvxMemoText.h"
#include "drawing/objects/kvxViewPaint.h"

#include "model/objects/kvxMemoView.h"

void kvxPaintMemo(const TkvxCustomMemoView &memo, const TkvxPaintArgs &args)
{
    const TkvxViewPaint p(memo, args);
    if (!args.VC) {
        kvxPaintBackground(p);
        kvxPaintFrame(p);
        kvxPaintDesignCorners(p);
    }
    kvxPaintMemoText(memo, args);
    // The editors' decorations lie on top of the text.
    kvxPaintEditorDecorations(p);
}
