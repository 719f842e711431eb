/*
 * Registers the text object classes and implements their text storage, formats, highlights,
 * styles, print-time state and measuring. TkvxMemoView publishes every property in memoProps,
 * TkvxSysMemoView a picked subset, and the custom base none of its own. The text lives as lines in
 * m_memo: Text joins them with CR LF and SetText splits them again. DisplayFormat and Highlight
 * are the first items of their collections, added on demand. BeforePrint saves a non-data-field
 * text and AfterPrint puts it back. Measuring goes to kvxRendering when it exists, and falls back
 * to the current size otherwise.
 */
#include "model/objects/kvxMemoView.h"

#include "resources/kvxRes.h"
#include "model/values/kvxCharset.h"
#include "model/report/kvxDataSet.h"
#include "model/tree/kvxRendering.h"
#include "model/report/kvxReport.h"
#include "model/values/kvxStrings.h"
#include "model/look/kvxStyles.h"

KVX_DEFINE_ENUM(TkvxHAlign, "haLeft,haRight,haCenter,haBlock")
KVX_DEFINE_ENUM(TkvxVAlign, "vaTop,vaBottom,vaCenter")
KVX_DEFINE_ENUM(TkvxDuplicateMerge, "dmShow,dmHide,dmClear,dmMerge")
KVX_DEFINE_ENUM(TkvxUnderlinesTextMode, "ulmNone,ulmUnderlinesAll,ulmUnderlinesText,ulmUnderlinesTextAndEmptyLines")

namespace {

using M = TkvxCustomMemoView;
using P = TkvxProps<M>;

// Every published property of a text object, in the order the text object
// declares them; the system text publishes a subset.
const QList<TkvxPropInfo> &memoProps()
{
    // Built once, on the first call. The defaults here match the member initializers, for example
    // WordWrap true and Clipped true. URL, BrushStyle and Color are published but never written,
    // and the StoredIf properties are written only when their Is...Stored check holds.
    static const QList<TkvxPropInfo> props = {
        P::Prop("FirstParaBreak", &M::FirstParaBreak, &M::SetFirstParaBreak, false).Hidden(),
        P::Prop("LastParaBreak", &M::LastParaBreak, &M::SetLastParaBreak, false).Hidden(),
        P::Prop("Cursor", &M::Cursor, &M::SetCursor, 0).OfType(kvxTypeCursor()),
        P::Prop("TagStr", &M::TagStr, &M::SetTagStr),
        P::Prop("URL", &M::URL, &M::SetURL).NotStored().Hidden(),
        P::Prop("CanShrink", &M::CanShrink, &M::SetCanShrink, false),
        P::Prop("StretchMode", &M::StretchMode, &M::SetStretchMode, smDontStretch),
        P::Prop("AutoWidth", &M::AutoWidth, &M::SetAutoWidth, false),
        P::Prop("AllowExpressions", &M::AllowExpressions, &M::SetAllowExpressions, true),
        P::Prop("AllowHTMLTags", &M::AllowHTMLTags, &M::SetAllowHTMLTags, false),
        P::Prop("BrushStyle", &M::BrushStyle, &M::SetBrushStyle).NotStored().Hidden(),
        P::Prop("CharSpacing", &M::CharSpacing, &M::SetCharSpacing).StoredIf(kvxStored(&M::IsCharSpacingStored)),
        P::Prop("Clipped", &M::Clipped, &M::SetClipped, true),
        P::Prop("Color", &M::Color, &M::SetColor).OfType(kvxTypeColor()).NotStored(),
        P::Prop("DataField", &M::DataField, &M::SetDataField),
        P::Ref("DataSet", &M::DataSet, &M::SetDataSet),
        P::Prop("DataSetName", &M::DataSetName, &M::SetDataSetName).Hidden(),
        P::Sub("DisplayFormat", &M::DisplayFormat).StoredIf(kvxStored(&M::IsDisplayFormatStored)),
        P::Prop("ExpressionDelimiters", &M::ExpressionDelimiters, &M::SetExpressionDelimiters)
            .StoredIf(kvxStored(&M::IsExpressionDelimitersStored)),
        P::Ref("FlowTo", &M::FlowTo, &M::SetFlowTo),
        P::Sub("Font", &M::Font, &M::SetFont).StoredIf(kvxStored(&M::IsFontStored)),
        P::Sub("Frame", &M::Frame),
        P::Prop("FillType", &M::FillType, &M::SetFillType, ftBrush),
        P::Sub("Fill", &M::Fill, &M::SetFill),
        P::Prop("GapX", &M::GapX, &M::SetGapX).StoredIf(kvxStored(&M::IsGapXStored)),
        P::Prop("GapY", &M::GapY, &M::SetGapY).StoredIf(kvxStored(&M::IsGapYStored)),
        P::Prop("HAlign", &M::HAlign, &M::SetHAlign, haLeft),
        P::Prop("HideZeros", &M::HideZeros, &M::SetHideZeros, false),
        P::Sub("Highlight", &M::Highlight).StoredIf(kvxStored(&M::IsHighlightStored)),
        P::Prop("LineSpacing", &M::LineSpacing, &M::SetLineSpacing).StoredIf(kvxStored(&M::IsLineSpacingStored)),
        P::Sub("Memo", &M::Memo),
        P::Prop("ParagraphGap", &M::ParagraphGap, &M::SetParagraphGap).StoredIf(kvxStored(&M::IsParagraphGapStored)),
        P::Prop("ParentFont", &M::ParentFont, &M::SetParentFont, true),
        P::Sub("Processing", &M::Processing),
        P::Prop("Rotation", &M::Rotation, &M::SetRotation, 0),
        P::Prop("RTLReading", &M::RTLReading, &M::SetRTLReading, false),
        P::Prop("Style", &M::Style, &M::SetStyle),
        P::Prop("SuppressRepeated", &M::SuppressRepeated, &M::SetSuppressRepeated, false),
        P::Prop("Duplicates", &M::Duplicates, &M::SetDuplicates, dmShow),
        P::Prop("Underlines", &M::Underlines, &M::SetUnderlines, false),
        P::Prop("UnderlinesTextMode", &M::UnderlinesTextMode, &M::SetUnderlinesTextMode, ulmNone),
        P::Prop("UseDefaultCharset", &M::UseDefaultCharset, &M::SetUseDefaultCharset, false),
        P::Prop("WordBreak", &M::WordBreak, &M::SetWordBreak, false),
        P::Prop("WordWrap", &M::WordWrap, &M::SetWordWrap, true),
        P::Prop("Wysiwyg", &M::Wysiwyg, &M::SetWysiwyg, true),
        P::Prop("VAlign", &M::VAlign, &M::SetVAlign, vaTop),
    };
    return props;
}

QList<TkvxPropInfo> pickMemoProps(std::initializer_list<const char *> names)
{
    // The result follows the order of `names`, not that of memoProps; a name with no match is
    // skipped without notice.
    QList<TkvxPropInfo> picked;
    for (const char *name : names)
        for (const TkvxPropInfo &p : memoProps())
            if (p.Name == QLatin1String(name))
                picked.append(p);
    return picked;
}

// Exact inverse of joining with CR LF: a final line break keeps its empty line.
QStringList splitLines(const QString &text)
{
    // Examples: "a\r\nb\n" gives ["a", "b", ""], "a\rb" gives ["a", "b"], and "a\n\rb" gives ["a",
    // "", "b"], since only CR followed by LF counts as one break. Empty text gives no lines, so
    // Text() returns "" again.
    QStringList lines;
    if (text.isEmpty())
        return lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

} // namespace

const TkvxClassInfo *TkvxCustomMemoView::StaticClassInfo()
{
    // No properties of its own; each subclass publishes its own list.
    static const TkvxClassInfo info(QStringLiteral("TkvxCustomMemoView"), TkvxStretcheable::StaticClassInfo(), {});
    return &info;
}

const TkvxClassInfo *TkvxMemoView::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TkvxMemoView"), TkvxCustomMemoView::StaticClassInfo(),
                                    memoProps(), 0, kvxCreator<TkvxMemoView>());
    return &info;
}

const TkvxClassInfo *TkvxSysMemoView::StaticClassInfo()
{
    static const TkvxClassInfo info(
        QStringLiteral("TkvxSysMemoView"), TkvxCustomMemoView::StaticClassInfo(),
        pickMemoProps({"AutoWidth", "CharSpacing", "Color", "DisplayFormat", "Font", "Frame", "FillType", "Fill",
                       "GapX", "GapY", "HAlign", "HideZeros", "Highlight", "Memo", "ParentFont", "Rotation",
                       "RTLReading", "Style", "SuppressRepeated", "Duplicates", "VAlign", "WordWrap"}),
        0, kvxCreator<TkvxSysMemoView>());
    return &info;
}

// The three owned lists are made in the initializer list, so every method may dereference them.
TkvxCustomMemoView::TkvxCustomMemoView(TkvxComponent *owner)
    : TkvxStretcheable(owner), m_formats(std::make_unique<TkvxFormatCollection>()),
      m_highlights(std::make_unique<TkvxHighlightCollection>()), m_memo(std::make_unique<TkvxWideStrings>())
{
    m_componentStyle.Exclude(csDefaultDiff);
    m_componentStyle.Include(csHandlesNestedProperties);
    SetParentFont(true);
}

TkvxCustomMemoView::~TkvxCustomMemoView() = default;

QString TkvxCustomMemoView::GetDescription() const
{
    return kvxResources().Get(QStringLiteral("obText"));
}

QString TkvxSysMemoView::GetDescription() const
{
    return kvxResources().Get(QStringLiteral("obSysText"));
}

// ---- text ----

QString TkvxCustomMemoView::Text() const
{
    // Joined with CR LF; splitLines undoes this exactly, so SetText(Text()) keeps the same lines.
    return m_memo->Lines().join(QLatin1String("\r\n"));
}

void TkvxCustomMemoView::SetText(const QString &text)
{
    m_memo->SetLines(splitLines(text));
}

QByteArray TkvxCustomMemoView::AnsiText() const
{
    // The conversion uses the charset of the current font, so changing the font changes these
    // bytes.
    return kvxUnicodeToCharset(Text(), Font()->Charset());
}

void TkvxCustomMemoView::SetAnsiText(const QByteArray &text)
{
    SetText(kvxCharsetToUnicode(text, Font()->Charset()));
}

void TkvxCustomMemoView::SetMemo(const TkvxWideStrings *lines)
{
    // A null list, or the object's own list, leaves the lines as they are.
    if (lines && lines != m_memo.get())
        m_memo->Assign(*lines);
}

// ---- formats and highlights ----

void TkvxCustomMemoView::SetFormats(const TkvxFormatCollection *formats)
{
    m_formats->Assign(formats);
}

void TkvxCustomMemoView::SetHighlights(const TkvxHighlightCollection *highlights)
{
    m_highlights->Assign(highlights);
}

TkvxFormat *TkvxCustomMemoView::DisplayFormat() const
{
    // Although the method is const, reading it on an empty list adds an item, which raises Count
    // from 0 to 1 and so makes IsDisplayFormatStored true.
    if (m_formats->Count() == 0)
        m_formats->Add();
    return m_formats->Items(0);
}

void TkvxCustomMemoView::SetDisplayFormat(const TkvxFormat *format)
{
    // A null format changes nothing; otherwise it is copied into the first item, which is created
    // if needed.
    if (format)
        DisplayFormat()->CopyFrom(format);
}

TkvxHighlight *TkvxCustomMemoView::Highlight() const
{
    if (m_highlights->Count() == 0)
        m_highlights->Add();
    return m_highlights->Items(0);
}

void TkvxCustomMemoView::SetHighlight(const TkvxHighlight *highlight)
{
    if (highlight)
        Highlight()->CopyFrom(highlight);
}

bool TkvxCustomMemoView::IsDisplayFormatStored() const
{
    // Exactly one format is written as DisplayFormat; WriteNestedProperties writes a list of two
    // or more as Formats, and none is written when the list is empty.
    return m_formats->Count() == 1;
}

bool TkvxCustomMemoView::IsHighlightStored() const
{
    // A lone highlight whose condition is empty or only blanks is not written.
    return m_highlights->Count() == 1 && !m_highlights->Items(0)->Condition().trimmed().isEmpty();
}

TkvxFormat *TkvxCustomMemoView::FormatOfExpression(int index)
{
    if (m_formats->Count() == 0)
        m_formats->Add();
    // The index is clamped: with formats [A, B], index 0 gives A, 1 and 5 give B, and -1 gives A.
    return m_formats->Items(qBound(0, index, m_formats->Count() - 1));
}

// ---- other properties ----

void TkvxCustomMemoView::SetFlowTo(TkvxCustomMemoView *v)
{
    // Registering a free notification on the new target and removing it from the old one lets
    // Notification clear m_flowTo when the target is destroyed.
    if (v == this)
        v = nullptr;   // the text that does not fit cannot flow into itself
    if (v == m_flowTo)
        return;
    if (m_flowTo)
        m_flowTo->RemoveFreeNotification(this);
    m_flowTo = v;
    if (m_flowTo)
        m_flowTo->FreeNotification(this);
}

void TkvxCustomMemoView::Notification(TkvxComponent *component)
{
    // Cleared before the base handles the notification, so the pointer never outlives its target.
    if (component == m_flowTo)
        m_flowTo = nullptr;
    TkvxStretcheable::Notification(component);
}

void TkvxCustomMemoView::SetUnderlines(bool v)
{
    // True keeps an existing mode such as ulmUnderlinesText and picks ulmUnderlinesAll only when
    // none is set.
    if (!v)
        m_underlinesTextMode = ulmNone;
    else if (m_underlinesTextMode == ulmNone)
        m_underlinesTextMode = ulmUnderlinesAll;
}

// ---- looks ----

void TkvxCustomMemoView::SetStyle(const QString &v)
{
    m_style = v;
    // An empty name clears the style; it never picks an unnamed one.
    if (v.isEmpty())
        return;
    // The name is kept even without a report or a matching style; ApplyStyle ignores the null that
    // Find then gives.
    if (TkvxReport *report = Report())
        ApplyStyle(report->Styles()->Find(v));
}

void TkvxCustomMemoView::ApplyStyle(const TkvxStyleItem *style)
{
    if (!style)
        return;
    // Only the parts the style flags are applied, in the order fill, font, frame.
    if (style->ApplyFill())
        SetFill(style->Fill());
    if (style->ApplyFont())
        SetFont(style->Font());
    if (style->ApplyFrame())
        SetFrame(style->Frame());
}

void TkvxCustomMemoView::ReapplyStyle(const TkvxStyles *styles)
{
    if (m_style.isEmpty())
        return;
    // Unlike SetStyle, a name missing from `styles` (or a null `styles`) is cleared.
    if (const TkvxStyleItem *style = styles ? styles->Find(m_style) : nullptr)
        ApplyStyle(style);
    else
        m_style.clear();
}

void TkvxCustomMemoView::ApplyHighlight(const TkvxHighlight *highlight)
{
    if (!highlight)
        return;
    if (highlight->ApplyFont())
        SetFont(highlight->Font());
    if (highlight->ApplyFill())
        SetFill(highlight->Fill());
    if (highlight->ApplyFrame())
        SetFrame(highlight->Frame());
    // Visibility is always taken from the highlight, whatever its Apply flags say.
    SetVisible(highlight->Visible());
}

void TkvxCustomMemoView::ApplyPreviewHighlight()
{
    // Only the first highlight is used, and only when it is active.
    if (m_highlights->Count() > 0 && m_highlights->Items(0)->Active())
        ApplyHighlight(m_highlights->Items(0));
}

// ---- printing ----

QString TkvxCustomMemoView::GetComponentText()
{
    QString text = Text();
    if (m_allowExpressions) {
        // Searched in the text itself: upper-casing may change its length.
        static const QString placeholder = QStringLiteral("[TOTALPAGES]");
        // Only the first match is replaced, case-insensitively: "Of [TotalPages]" with 12 recorded
        // pages becomes "Of 12", and with none recorded it becomes "Of 0".
        const qsizetype at = text.indexOf(placeholder, 0, Qt::CaseInsensitive);
        if (at >= 0)
            text.replace(at, placeholder.size(), QString::number(m_totalPages));
    }
    return text;
}

void TkvxCustomMemoView::BeforePrint()
{
    TkvxStretcheable::BeforePrint();
    // The base runs first; only an object that is not a data field saves its template text.
    if (!IsDataField())
        m_tempMemo = Text();
}

void TkvxCustomMemoView::AfterPrint()
{
    // The saved text is restored before the base runs and then dropped, so a second AfterPrint
    // changes nothing.
    if (m_tempMemo) {
        SetText(*m_tempMemo);
        m_tempMemo.reset();
    }
    TkvxStretcheable::AfterPrint();
}

// ---- measuring, through the drawing layer ----

double TkvxCustomMemoView::CalcHeight() const
{
    TkvxRendering *r = kvxRendering();
    // Without a drawing layer the current height is returned unchanged.
    return r ? r->CalcHeight(*this) : Height();
}

double TkvxCustomMemoView::CalcWidth() const
{
    TkvxRendering *r = kvxRendering();
    return r ? r->CalcWidth(*this) : Width();
}

QString TkvxCustomMemoView::WrapText(bool wrapWords, QStringList *paraText, QList<int> *paraFlags) const
{
    if (TkvxRendering *r = kvxRendering())
        return r->WrapText(*this, wrapWords, paraText, paraFlags);
    // The fallback wraps nothing: the lines are returned as stored, with no paragraph flags,
    // together with the joined text.
    if (paraText)
        *paraText = Memo()->Lines();
    if (paraFlags)
        paraFlags->clear();
    return Text();
}

void TkvxCustomMemoView::ApplyAutoWidth()
{
    if (!AutoWidth() || IsDesigning())
        return;
    const double width = CalcWidth();
    const double old = Width();
    if (width == old)
        return;
    // For example, with left 100, old width 80 and new width 50, right alignment gives left 130
    // and keeps the right edge at 180; center alignment gives left 115; any other alignment keeps
    // the left edge.
    if (HAlign() == haRight)
        SetLeft(Left() + old - width);
    else if (HAlign() == haCenter)
        SetLeft(Left() + (old - width) / 2);
    SetWidth(width);
    // Resizing can change the layout of the siblings, so the parent lines up its children again.
    if (Parent())
        Parent()->AlignChildren();
}
