#include "drawing/objects/kvxViewPaint.h"

#include "model/tree/kvxGeometry.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReportPage.h"

#include <QRect>

void kvxDrawPage(const TkvxPage &page, const TkvxPaintArgs &args)
{
    if (args.Decorator) {
        const QPoint topLeft(kvxRoundToInt(args.ScaleX * args.OffsetX), kvxRoundToInt(args.ScaleY * args.OffsetY));
        const QPoint bottomRight(kvxRoundToInt(args.ScaleX * (args.OffsetX + page.Width())),
                                 kvxRoundToInt(args.ScaleY * (args.OffsetY + page.Height())));
        args.Decorator->DrawCustomEditor(page, args.Canvas, QRect(topLeft, bottomRight));
    }
    auto reportPage = kvxCast<TkvxReportPage>(&page);
    if (!reportPage)
        return;
    // The background picture fills the printable area when stretched, else
    // shows at its own size; the page does not change for that.
    const TkvxPictureView *back = reportPage->BackPictureObject();
    double width, height;
    if (reportPage->BackPictureStretched()) {
        width = (reportPage->PaperWidth() - reportPage->LeftMargin() - reportPage->RightMargin()) * kv01cm;
        height = (reportPage->PaperHeight() - reportPage->TopMargin() - reportPage->BottomMargin()) * kv01cm;
    } else {
        width = back->Picture()->Width();
        height = back->Picture()->Height();
    }
    if (!reportPage->BackPictureVisible() || (page.IsPrinting() && !reportPage->BackPicturePrintable()))
        return;
    // The picture is the page's own part, never a designed object.
    TkvxPaintArgs at = kvxPaintArgs(*back, args);
    at.OffsetX = args.OffsetX + args.ScaleX * reportPage->LeftMargin() * kv01cm;
    at.OffsetY = args.OffsetY + args.ScaleY * reportPage->TopMargin() * kv01cm;
    kvxPaintPictureAt(*back, at, back->AbsLeft(), back->AbsTop(), width, height);
}
