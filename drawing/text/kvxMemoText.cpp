/*
 * Connects memo views to the text engine. It picks the engine for an object and computes the text
 * rectangle left inside the frame, gaps and shadow. It then drives the engine for painting, for
 * measuring height and width, and for wrapping. Each entry point holds the shared engine lock
 * while it uses the engine, and sets the engine up in the required order: font, options and gaps,
 * then dimensions, then text. Measuring works at scale 1 and adds the padding back; painting
 * passes both the unscaled and the device rectangle.
 */
#include "drawing/text/kvxMemoText.h"

#include "drawing/text/kvxGraphicUtils.h"
#include "drawing/objects/kvxPaint.h"

#include "model/values/kvxColors.h"
#include "model/report/kvxDataSet.h"
#include "model/look/kvxFrame.h"
#include "model/objects/kvxMemoView.h"
#include "model/values/kvxStrings.h"

#include <QPainter>

#include <optional>

namespace {

int roundInt(double v)
{
    return kvxRoundToInt(v);
}

// Used where the text must not wrap against an edge, when measuring along the direction that grows
// with the text.
const TkvxIntRect kUnbounded{0, 0, 10000, 10000};

bool isSideways(int reducedAngle)
{
    return reducedAngle == 90 || reducedAngle == 270;
}

// The room that the gaps, the frame lines on the two sides and the shadow take
// from the text across one direction.
double framePadding(const TkvxFrame *frame, double gap, TkvxFrameType first, TkvxFrameType second)
{
    const double fw = frame->Width();
    // For example, gap 2 and a frame of width 3 on both sides with no shadow give 4 + 1 + 1.5 =
    // 6.5.
    double padding = 2 * gap;
    if (frame->Typ().Contains(first))
        padding += (fw - 1) / 2;
    if (frame->Typ().Contains(second))
        padding += fw / 2;
    if (frame->DropShadow())
        padding += frame->ShadowWidth();
    return padding;
}

TkvxIntRect textRectAt(const TkvxCustomMemoView &memo, double scaleX, double scaleY, double offsetX, double offsetY)
{
    const TkvxFrame *frame = memo.Frame();
    const double fw = frame->Width();
    const TkvxFrameTypes typ = frame->Typ();
    const double shadow = frame->DropShadow() ? frame->ShadowWidth() : 0;
    const int l = roundInt(offsetX + scaleX * memo.AbsLeft());
    const int t = roundInt(offsetY + scaleY * memo.AbsTop());
    // The shadow is taken off the object's size before scaling.
    const int r = l + roundInt(scaleX * (memo.Width() - shadow));
    const int b = t + roundInt(scaleY * (memo.Height() - shadow));
    const int gx = roundInt(scaleX * memo.GapX());
    const int gy = roundInt(scaleY * memo.GapY());
    TkvxIntRect rect;
    // Gaps and half of each present frame line are taken off on the inside, and right and bottom
    // lie one past the last pixel. With scale 1, no frame or shadow, left 10, width 100 and gap 2,
    // Left is 12 and Right is 109.
    rect.Left = l + gx + (typ.Contains(ftLeft) ? roundInt((scaleX * fw - 1) / 2) : 0);
    rect.Top = t + gy + (typ.Contains(ftTop) ? roundInt((scaleY * fw - 1) / 2) : 0);
    rect.Right = r - (typ.Contains(ftRight) ? roundInt(scaleX * fw / 2) : 0) - gx + 1;
    rect.Bottom = b - (typ.Contains(ftBottom) ? roundInt(scaleY * fw / 2) : 0) - gy + 1;
    return rect;
}

double horizontalPadding(const TkvxCustomMemoView &memo)
{
    return framePadding(memo.Frame(), memo.GapX(), ftLeft, ftRight);
}

double verticalPadding(const TkvxCustomMemoView &memo)
{
    return framePadding(memo.Frame(), memo.GapY(), ftTop, ftBottom);
}

QStringList paintLines(const TkvxCustomMemoView &memo, bool designing)
{
    // The designer shows a field-bound object by the field it prints.
    if (designing && memo.IsDataField())
        return {QLatin1Char('[') + memo.DataSet()->UserName() + QLatin1String(".\"") + memo.DataField()
                + QLatin1String("\"]")};
    return memo.Memo()->Lines();
}

// Font, options and spacing: what measuring and painting both give the engine.
void setTextFormat(const TkvxCustomMemoView &memo, TkvxDrawText &engine)
{
    engine.SetFont(*memo.Font());
    engine.SetOptions(memo.WordWrap(), memo.AllowHTMLTags(), memo.RTLReading(), memo.WordBreak(), memo.Clipped(),
                      memo.Wysiwyg(), memo.Rotation());
    engine.SetGaps(memo.ParagraphGap(), memo.CharSpacing(), memo.LineSpacing());
}

void prepareTextEngine(const TkvxCustomMemoView &memo, TkvxDrawText &engine, const QStringList &lines,
                       double scaleX, double scaleY, const TkvxIntRect &textRect, const TkvxIntRect &scaledRect)
{
    engine.SetUseDefaultCharset(memo.UseDefaultCharset());
    engine.SetUseMonoFont(memo.DrawAsMask());
    setTextFormat(memo, engine);
    // The print scale is applied only while printing; otherwise it is 1.
    engine.SetDimensions(scaleX, scaleY, memo.IsPrinting() ? memo.PrintScale() : 1, textRect, scaledRect);
    // SetText comes after the dimensions, and the paragraph breaks come after the text.
    engine.SetText(lines, memo.FirstParaBreak());
    engine.SetParaBreaks(memo.FirstParaBreak(), memo.LastParaBreak());
}

} // namespace

TkvxDrawText &kvxTextEngineOf(const TkvxComponent &object)
{
    // Engines are made by this layer only, so the model's handle is one of ours.
    TkvxTextEngine *engine = object.GetDrawTextObject();
    // Objects without an engine of their own share the global one.
    return engine ? static_cast<TkvxDrawText &>(*engine) : kvxDrawText();
}

TkvxIntRect kvxMemoTextRect(const TkvxCustomMemoView &memo, const TkvxPaintPlace &place)
{
    return textRectAt(memo, place.ScaleX, place.ScaleY, place.OffsetX, place.OffsetY);
}

void kvxPaintMemoText(const TkvxCustomMemoView &memo, const TkvxPaintArgs &args)
{
    QPainter *canvas = args.Canvas;
    if (!canvas)
        return;
    // The lines are gathered before the lock is taken, and the locker holds it until the function
    // returns.
    const QStringList lines = paintLines(memo, args.Designing);
    TkvxDrawTextLocker locker;
    TkvxDrawText &engine = kvxTextEngineOf(memo);
    // The engine gets both the text rectangle at scale 1 and the scaled one on the device.
    prepareTextEngine(memo, engine, lines, args.ScaleX, args.ScaleY, textRectAt(memo, 1, 1, 0, 0),
                      kvxMemoTextRect(memo, args));
    // Ruled underlines are set up only for unrotated text, with the frame's colour and its scaled
    // width of at least one pixel. A frame colour of clNone leaves them with no pen.
    if (memo.UnderlinesTextMode() != ulmNone && memo.ReducedAngle() == 0) {
        const TColor color = memo.Frame()->Color();
        if (color == clNone) {
            canvas->setPen(Qt::NoPen);
        } else {
            const TColor rgb = kvxColorToRGB(color);
            QPen pen(QColor(kvxRed(rgb), kvxGreen(rgb), kvxBlue(rgb)),
                     qMax(1, roundInt(args.ScaleX * memo.Frame()->Width())));
            pen.setCapStyle(Qt::FlatCap);
            canvas->setPen(pen);
        }
        canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // The recorder lives until the function returns. The engine's pointer to it is cleared right
    // after painting, so the engine never keeps it past the recorder's life.
    std::optional<TkvxPainterVectorCanvas> recorder;
    if (args.VC) {
        recorder.emplace(args.VC);
        engine.SetVC(&*recorder);
    }
    engine.DrawText(canvas, memo.HAlign(), memo.VAlign(), memo.UnderlinesTextMode());
    engine.SetVC(nullptr);
}

double kvxMemoCalcHeight(const TkvxCustomMemoView &memo)
{
    TkvxDrawTextLocker locker;
    TkvxDrawText &engine = kvxTextEngineOf(memo);
    setTextFormat(memo, engine);
    // For text turned by 90 or 270 degrees, the height on the page is the text's width, so the two
    // measures swap.
    const bool sideways = isSideways(memo.ReducedAngle());
    // Auto-width objects are measured unbounded as well, so they do not wrap at their current
    // width.
    if (sideways || memo.AutoWidth()) {
        engine.SetDimensions(1, 1, 1, kUnbounded, kUnbounded);
    } else {
        const TkvxIntRect rect = textRectAt(memo, 1, 1, 0, 0);
        engine.SetDimensions(1, 1, 1, rect, rect);
    }
    engine.SetText(memo.Memo()->Lines(), false);
    // The vertical padding is added to the text's own extent before rounding.
    return kvxRound((sideways ? engine.CalcWidth() : engine.CalcHeight()) + verticalPadding(memo));
}

double kvxMemoCalcWidth(const TkvxCustomMemoView &memo)
{
    TkvxDrawTextLocker locker;
    TkvxDrawText &engine = kvxTextEngineOf(memo);
    setTextFormat(memo, engine);
    const bool sideways = isSideways(memo.ReducedAngle());
    // Sideways text wraps within its rectangle, and the height of its lines gives the width on the
    // page; upright text is measured unbounded.
    if (sideways) {
        const TkvxIntRect rect = textRectAt(memo, 1, 1, 0, 0);
        engine.SetDimensions(1, 1, 1, rect, rect);
    } else {
        engine.SetDimensions(1, 1, 1, kUnbounded, kUnbounded);
    }
    engine.SetText(memo.Memo()->Lines(), false);
    return kvxRound((sideways ? engine.CalcHeight() : engine.CalcWidth()) + horizontalPadding(memo));
}

QString kvxMemoWrapText(const TkvxCustomMemoView &memo, bool wrapWords, QStringList *paraText, QList<int> *paraFlags)
{
    TkvxDrawTextLocker locker;
    TkvxDrawText &engine = kvxTextEngineOf(memo);
    const TkvxIntRect rect = textRectAt(memo, 1, 1, 0, 0);
    prepareTextEngine(memo, engine, memo.Memo()->Lines(), 1, 1, rect, rect);
    // Without word wrapping the whole text comes back with its markup removed, not broken into
    // lines.
    const QString result = wrapWords ? engine.WrappedText() : engine.DeleteTags(memo.Text());
    if (paraText) {
        *paraText = result.split(QStringLiteral("\r\n"));
        if (paraFlags) {
            paraFlags->clear();
            // Flags are given only when the returned lines match the engine's lines one to one;
            // otherwise the list stays empty.
            if (paraText->size() == engine.Lines().size()) {
                for (int i = 0; i < paraText->size(); ++i)
                    paraFlags->append(engine.LineFlags(i));
            }
        }
    }
    return result;
}
