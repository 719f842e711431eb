/*
 * Connects the model to this drawing layer. TkvxDrawing implements the model's rendering interface
 * by forwarding each call to the drawing functions, building paint arguments from the object and
 * the place it is given. kvxInstallDrawing registers one static instance with kvxSetRendering,
 * after which the model's paint, measure and text-wrapping requests arrive here.
 */
#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/text/kvxGraphicUtils.h"
#include "drawing/text/kvxMemoText.h"
#include "drawing/objects/kvxPaint.h"

#include "model/report/kvxPage.h"

namespace {

// The model's paint and measure operations, answered by this layer.
class TkvxDrawing final : public TkvxRendering
{
public:
    void Draw(const TkvxReportComponent &object, const TkvxPaintPlace &place) override
    {
        kvxDraw(object, kvxPaintArgs(object, place));
    }
    void DrawHighlight(const TkvxReportComponent &object, const TkvxPaintPlace &place, TColor color) override
    {
        kvxDrawHighlight(object, kvxPaintArgs(object, place), color);
    }
    void DrawPage(const TkvxPage &page, const TkvxPaintPlace &place) override
    {
        kvxDrawPage(page, kvxPaintArgs(page, place));
    }
    void DrawChilds(const TkvxReportComponent &object, const TkvxPaintPlace &place, bool highlighted,
                    bool designing) override
    {
        // The caller's designing flag replaces the one kvxPaintArgs takes from the object, so the
        // children are shown as the caller asks whatever their own state.
        TkvxPaintArgs args = kvxPaintArgs(object, place);
        args.Designing = designing;
        kvxDrawChilds(object, args, highlighted);
    }
    void DrawSelectionMarks(const TkvxReportComponent &object, QPainter *canvas, double scale,
                            bool singleSelection) override
    {
        kvxDrawSelectionMarks(object, canvas, scale, singleSelection);
    }
    void DrawFrame(const TkvxFrame &frame, QPainter *canvas, int x, int y, int x1, int y1, double scaleX,
                   double scaleY) override
    {
        kvxDrawFrame(frame, canvas, x, y, x1, y1, scaleX, scaleY);
    }
    // The two scale arguments are not used; the fill covers the device rectangle as given.
    void DrawFill(const TkvxCustomFill &fill, QPainter *canvas, int x, int y, int x1, int y1, double,
                  double) override
    {
        kvxDrawFill(fill, canvas, x, y, x1, y1);
    }
    double CalcHeight(const TkvxCustomMemoView &memo) override { return kvxMemoCalcHeight(memo); }
    double CalcWidth(const TkvxCustomMemoView &memo) override { return kvxMemoCalcWidth(memo); }
    QString WrapText(const TkvxCustomMemoView &memo, bool wrapWords, QStringList *paraText,
                     QList<int> *paraFlags) override
    {
        return kvxMemoWrapText(memo, wrapWords, paraText, paraFlags);
    }
    // Each call makes a new engine the caller owns, while SharedTextEngine hands out the single
    // one kvxDrawText returns.
    std::unique_ptr<TkvxTextEngine> CreateTextEngine() override { return std::make_unique<TkvxDrawText>(); }
    TkvxTextEngine *SharedTextEngine() override { return &kvxDrawText(); }
};

} // namespace

void kvxInstallDrawing()
{
    // The static instance lives to program end, so the pointer handed to the model stays valid; a
    // second call registers the same object again.
    static TkvxDrawing drawing;
    kvxSetRendering(&drawing);
}
