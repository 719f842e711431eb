/*
 * Lays out and paints the text of memo views through a shared text engine. PrepareTextRects fixes
 * the scale and two text rectangles, one in device pixels and one unzoomed, which
 * prepareTextEngine hands to the engine before PaintText draws; CalcHeight, CalcWidth and WrapText
 * set the engine up on their own. Each use of the engine is held under a TkvxDrawTextLocker for
 * its whole span. With AutoWidth, and when not designing, the width and left change before
 * painting.
 */
#include "drawing/kvxGraphicUtils.h"

#include "model/kvxColors.h"
#include "model/kvxDataSet.h"
#include "model/kvxFrame.h"
#include "model/kvxMemoView.h"
#include "model/kvxStrings.h"

#include <QPainter>

#include <optional>

namespace {

int roundInt(double v)
{
    return int(kvxRound(v));
}

// A 10000-pixel square used as room without bounds when measuring.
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
    double padding = 2 * gap;
    // The left or top line adds (width - 1) / 2 and the right or bottom line width / 2; width 3 on
    // both sides with gap 2 gives 4 + 1 + 1.5 = 6.5.
    if (frame->Typ().Contains(first))
        padding += (fw - 1) / 2;
    if (frame->Typ().Contains(second))
        padding += fw / 2;
    if (frame->DropShadow())
        padding += frame->ShadowWidth();
    return padding;
}

}

TkvxIntRect TkvxCustomMemoView::textRectAt(double scaleX, double scaleY, double offsetX, double offsetY) const
{
    const TkvxFrame *frame = Frame();
    const double fw = frame->Width();
    const TkvxFrameTypes typ = frame->Typ();
    const double shadow = frame->DropShadow() ? frame->ShadowWidth() : 0;
    const int l = roundInt(offsetX + scaleX * AbsLeft());
    const int t = roundInt(offsetY + scaleY * AbsTop());
    // The shadow comes off the width and height before the frame and gaps are removed.
    const int r = l + roundInt(scaleX * (Width() - shadow));
    const int b = t + roundInt(scaleY * (Height() - shadow));
    const int gx = roundInt(scaleX * GapX());
    const int gy = roundInt(scaleY * GapY());
    TkvxIntRect rect;
    // At scale 1, with a left frame of width 3 and gap 2, Left becomes l + 2 + 1.
    rect.Left = l + gx + (typ.Contains(ftLeft) ? roundInt((scaleX * fw - 1) / 2) : 0);
    rect.Top = t + gy + (typ.Contains(ftTop) ? roundInt((scaleY * fw - 1) / 2) : 0);
    rect.Right = r - (typ.Contains(ftRight) ? roundInt(scaleX * fw / 2) : 0) - gx + 1;
    rect.Bottom = b - (typ.Contains(ftBottom) ? roundInt(scaleY * fw / 2) : 0) - gy + 1;
    return rect;
}

double TkvxCustomMemoView::horizontalPadding() const
{
    return framePadding(Frame(), GapX(), ftLeft, ftRight);
}

double TkvxCustomMemoView::verticalPadding() const
{
    return framePadding(Frame(), GapY(), ftTop, ftBottom);
}

QStringList TkvxCustomMemoView::paintLines() const
{
    // The designer shows a field-bound object by the field it prints.
    if (IsDesigning() && IsDataField())
        return {QLatin1Char('[') + DataSet()->UserName() + QLatin1String(".\"") + DataField() + QLatin1String("\"]")};
    return Memo()->Lines();
}

void TkvxCustomMemoView::setTextFormat(TkvxDrawText &engine) const
{
    engine.SetFont(*Font());
    engine.SetOptions(WordWrap(), AllowHTMLTags(), RTLReading(), WordBreak(), Clipped(), Wysiwyg(), Rotation());
    engine.SetGaps(ParagraphGap(), CharSpacing(), LineSpacing());
}

void TkvxCustomMemoView::prepareTextEngine(TkvxDrawText &engine, const QStringList &lines)
{
    engine.SetUseDefaultCharset(UseDefaultCharset());
    engine.SetUseMonoFont(DrawAsMask());
    setTextFormat(engine);
    engine.SetDimensions(m_textScaleX, m_textScaleY, IsPrinting() ? m_printScale : 1, m_textRect, m_scaledRect);
    engine.SetText(lines, FirstParaBreak());
    engine.SetParaBreaks(FirstParaBreak(), LastParaBreak());
}

void TkvxCustomMemoView::applyAutoWidth()
{
    const double width = CalcWidth();
    const double old = Width();
    if (width == old)
        return;
    // The edge named by the alignment stays put: shrinking from 100 to 80 moves Left by 20 when
    // right-aligned and by 10 when centred.
    if (HAlign() == haRight)
        SetLeft(Left() + old - width);
    else if (HAlign() == haCenter)
        SetLeft(Left() + (old - width) / 2);
    SetWidth(width);
    // The parent realigns its children, which may move this object, before the rectangle is
    // recomputed.
    if (Parent())
        Parent()->AlignChildren();
    // The device rectangle of this paint follows the new geometry.
    PrepareDrawRect(AbsLeft(), AbsTop(), Width(), Height());
}

void TkvxCustomMemoView::PrepareTextRects(double scaleX, double scaleY, double offsetX, double offsetY)
{
    if (AutoWidth() && !IsDesigning())
        applyAutoWidth();
    m_textScaleX = scaleX;
    m_textScaleY = scaleY;
    m_scaledRect = textRectAt(scaleX, scaleY, offsetX, offsetY);
    m_textRect = textRectAt(1, 1, 0, 0);
}

void TkvxCustomMemoView::PaintText(QPainter *canvas)
{
    if (!canvas)
        return;
    const QStringList lines = paintLines();
    TkvxDrawTextLocker locker;
    TkvxDrawText &engine = *GetDrawTextObject();
    prepareTextEngine(engine, lines);
    // Underlines are set up only for unrotated text; their pen follows the frame colour and width,
    // at least 1 pixel.
    if (UnderlinesTextMode() != ulmNone && ReducedAngle() == 0) {
        const TColor color = Frame()->Color();
        if (color == clNone) {
            canvas->setPen(Qt::NoPen);
        } else {
            const TColor rgb = kvxColorToRGB(color);
            QPen pen(QColor(kvxRed(rgb), kvxGreen(rgb), kvxBlue(rgb)), qMax(1, roundInt(m_textScaleX * Frame()->Width())));
            pen.setCapStyle(Qt::FlatCap);
            canvas->setPen(pen);
        }
        canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // With a vector canvas the engine records through a recorder that lives to the end of this
    // call, and is detached before the recorder is destroyed.
    std::optional<TkvxPainterVectorCanvas> recorder;
    if (FVC) {
        recorder.emplace(FVC);
        engine.SetVC(&*recorder);
    }
    engine.DrawText(canvas, HAlign(), VAlign(), UnderlinesTextMode());
    engine.SetVC(nullptr);
}

double TkvxCustomMemoView::CalcHeight()
{
    TkvxDrawTextLocker locker;
    TkvxDrawText &engine = *GetDrawTextObject();
    setTextFormat(engine);
    const bool sideways = isSideways(ReducedAngle());
    // Sideways or auto-width text is measured without bounds; otherwise wrapping uses the unzoomed
    // text rectangle.
    if (sideways || AutoWidth()) {
        engine.SetDimensions(1, 1, 1, kUnbounded, kUnbounded);
    } else {
        m_textRect = textRectAt(1, 1, 0, 0);
        engine.SetDimensions(1, 1, 1, m_textRect, m_textRect);
    }
    engine.SetText(Memo()->Lines(), false);
    // At 90 or 270 degrees, the engine's width is the object's height.
    return kvxRound((sideways ? engine.CalcWidth() : engine.CalcHeight()) + verticalPadding());
}

double TkvxCustomMemoView::CalcWidth()
{
    TkvxDrawTextLocker locker;
    TkvxDrawText &engine = *GetDrawTextObject();
    setTextFormat(engine);
    const bool sideways = isSideways(ReducedAngle());
    // Sideways, the bounded rectangle limits the run, and the engine's height becomes the object's
    // width.
    if (sideways) {
        m_textRect = textRectAt(1, 1, 0, 0);
        engine.SetDimensions(1, 1, 1, m_textRect, m_textRect);
    } else {
        engine.SetDimensions(1, 1, 1, kUnbounded, kUnbounded);
    }
    engine.SetText(Memo()->Lines(), false);
    return kvxRound((sideways ? engine.CalcHeight() : engine.CalcWidth()) + horizontalPadding());
}

QString TkvxCustomMemoView::WrapText(bool wrapWords, QStringList *paraText, QList<int> *paraFlags)
{
    TkvxDrawTextLocker locker;
    TkvxDrawText &engine = *GetDrawTextObject();
    m_textScaleX = 1;
    m_textScaleY = 1;
    m_textRect = textRectAt(1, 1, 0, 0);
    m_scaledRect = m_textRect;
    prepareTextEngine(engine, Memo()->Lines());
    // Without word wrapping, the text comes back with only its markup removed.
    const QString result = wrapWords ? engine.WrappedText() : engine.DeleteTags(Text());
    if (paraText) {
        *paraText = result.split(QStringLiteral("\r\n"));
        if (paraFlags) {
            paraFlags->clear();
            // Flags are filled only when the split yields as many paragraphs as the engine has
            // lines; otherwise they stay empty.
            if (paraText->size() == engine.Lines().size()) {
                for (int i = 0; i < paraText->size(); ++i)
                    paraFlags->append(engine.LineFlags(i));
            }
        }
    }
    return result;
}
