#pragma once

#include "model/look/kvxFormat.h"
#include "model/look/kvxHighlight.h"
#include "model/objects/kvxView.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class TkvxStyleItem;
class TkvxWideStrings;

enum TkvxHAlign { haLeft, haRight, haCenter, haBlock };
enum TkvxVAlign { vaTop, vaBottom, vaCenter };
enum TkvxDuplicateMerge { dmShow, dmHide, dmClear, dmMerge };
enum TkvxUnderlinesTextMode { ulmNone, ulmUnderlinesAll, ulmUnderlinesText, ulmUnderlinesTextAndEmptyLines };
KVX_DECLARE_ENUM(TkvxHAlign)
KVX_DECLARE_ENUM(TkvxVAlign)
KVX_DECLARE_ENUM(TkvxDuplicateMerge)
KVX_DECLARE_ENUM(TkvxUnderlinesTextMode)

// A rectangle of whole device pixels; right and bottom lie just outside it.
struct TkvxIntRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TkvxIntRect &) const = default;
};

// Gives the value of one bracketed expression; evaluation itself belongs to
// the script engine.
using TkvxEvaluate = std::function<QVariant(const QString &expression)>;

// A multi-line text that may hold bracketed expressions, with display
// formats, conditional highlights and a named style.
class TkvxCustomMemoView : public TkvxStretcheable
{
    KVX_CLASS
public:
    explicit TkvxCustomMemoView(TkvxComponent *owner = nullptr);
    ~TkvxCustomMemoView() override;

    // The text: the lines joined with CR LF; setting splits at CR LF, CR or LF.
    bool StoresText() const override { return true; }
    QString Text() const override;
    void SetText(const QString &text) override;
    // The text in the font's character set, and back.
    QByteArray AnsiText() const;
    void SetAnsiText(const QByteArray &text);
    TkvxWideStrings *Memo() const { return m_memo.get(); }
    void SetMemo(const TkvxWideStrings *lines);
    TkvxWideStrings *Lines() const { return m_memo.get(); }
    void SetLines(const TkvxWideStrings *lines) { SetMemo(lines); }
    QVariant Value() const { return m_value; }
    void SetValue(const QVariant &value) { m_value = value; }

    TkvxFormatCollection *Formats() const { return m_formats.get(); }
    void SetFormats(const TkvxFormatCollection *formats);
    TkvxHighlightCollection *Highlights() const { return m_highlights.get(); }
    void SetHighlights(const TkvxHighlightCollection *highlights);
    // The first item of its list, added on first read when the list is empty.
    TkvxFormat *DisplayFormat() const;
    void SetDisplayFormat(const TkvxFormat *format);
    TkvxHighlight *Highlight() const;
    void SetHighlight(const TkvxHighlight *highlight);

    bool AllowExpressions() const { return m_allowExpressions; }
    void SetAllowExpressions(bool v) { m_allowExpressions = v; }
    bool AllowHTMLTags() const { return m_allowHTMLTags; }
    void SetAllowHTMLTags(bool v) { m_allowHTMLTags = v; }
    bool AutoWidth() const { return m_autoWidth; }
    void SetAutoWidth(bool v) { m_autoWidth = v; }
    double CharSpacing() const { return m_charSpacing; }
    void SetCharSpacing(double v) { m_charSpacing = v; }
    bool Clipped() const { return m_clipped; }
    void SetClipped(bool v) { m_clipped = v; }
    QString ExpressionDelimiters() const { return m_expressionDelimiters; }
    void SetExpressionDelimiters(const QString &v) { m_expressionDelimiters = v; }
    TkvxCustomMemoView *FlowTo() const { return m_flowTo; }
    void SetFlowTo(TkvxCustomMemoView *v);
    bool FirstParaBreak() const { return m_firstParaBreak; }
    void SetFirstParaBreak(bool v) { m_firstParaBreak = v; }
    double GapX() const { return m_gapX; }
    void SetGapX(double v) { m_gapX = v; }
    double GapY() const { return m_gapY; }
    void SetGapY(double v) { m_gapY = v; }
    TkvxHAlign HAlign() const { return m_hAlign; }
    void SetHAlign(TkvxHAlign v) { m_hAlign = v; }
    bool HideZeros() const { return m_hideZeros; }
    void SetHideZeros(bool v) { m_hideZeros = v; }
    bool LastParaBreak() const { return m_lastParaBreak; }
    void SetLastParaBreak(bool v) { m_lastParaBreak = v; }
    double LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(double v) { m_lineSpacing = v; }
    double ParagraphGap() const { return m_paragraphGap; }
    void SetParagraphGap(double v) { m_paragraphGap = v; }
    // Degrees; the value is kept modulo 360 with its sign.
    int Rotation() const { return m_rotation; }
    void SetRotation(int v) { m_rotation = v % 360; }
    // Rotation taken into 0..359.
    int ReducedAngle() const { return m_rotation < 0 ? m_rotation + 360 : m_rotation; }
    bool RTLReading() const { return m_rtlReading; }
    void SetRTLReading(bool v) { m_rtlReading = v; }
    QString Style() const { return m_style; }
    // Stores the name and applies the report's style of that name, if any.
    void SetStyle(const QString &v);
    bool SuppressRepeated() const { return m_suppressRepeated; }
    void SetSuppressRepeated(bool v) { m_suppressRepeated = v; }
    TkvxDuplicateMerge Duplicates() const { return m_duplicates; }
    void SetDuplicates(TkvxDuplicateMerge v) { m_duplicates = v; }
    bool Underlines() const { return m_underlinesTextMode != ulmNone; }
    void SetUnderlines(bool v);
    TkvxUnderlinesTextMode UnderlinesTextMode() const { return m_underlinesTextMode; }
    void SetUnderlinesTextMode(TkvxUnderlinesTextMode v) { m_underlinesTextMode = v; }
    bool UseDefaultCharset() const { return m_useDefaultCharset; }
    void SetUseDefaultCharset(bool v) { m_useDefaultCharset = v; }
    TkvxVAlign VAlign() const { return m_vAlign; }
    void SetVAlign(TkvxVAlign v) { m_vAlign = v; }
    bool WordBreak() const { return m_wordBreak; }
    void SetWordBreak(bool v) { m_wordBreak = v; }
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool v) { m_wordWrap = v; }
    bool Wysiwyg() const { return m_wysiwyg; }
    void SetWysiwyg(bool v) { m_wysiwyg = v; }

    // Stored rules.
    bool IsCharSpacingStored() const { return m_charSpacing != 0; }
    bool IsExpressionDelimitersStored() const { return m_expressionDelimiters != QLatin1String("[,]"); }
    bool IsGapXStored() const { return m_gapX != 2; }
    bool IsGapYStored() const { return m_gapY != 1; }
    bool IsLineSpacingStored() const { return m_lineSpacing != 2; }
    bool IsParagraphGapStored() const { return m_paragraphGap != 0; }
    bool IsDisplayFormatStored() const;
    bool IsHighlightStored() const;

    // Looks.
    void ApplyStyle(const TkvxStyleItem *style);
    void ReapplyStyle(const TkvxStyles *styles) override;
    void ApplyHighlight(const TkvxHighlight *highlight);
    void ApplyPreviewHighlight();

    // Values and expressions, as the report engine uses them.
    // The value as the format shows it; the DisplayFormat when none is given.
    QString FormatData(const QVariant &value, const TkvxFormat *format = nullptr) const;
    // The format that serves the expression with the given 0-based number;
    // one empty format is added when there is none.
    TkvxFormat *FormatOfExpression(int index);
    // The text with every delimited expression replaced by its formatted value.
    QString ExpandExpressions(const QString &text, const TkvxEvaluate &evaluate);
    // The text, with the first "[TOTALPAGES]" replaced by the recorded page count.
    QString GetComponentText() override;
    int TotalPages() const { return m_totalPages; }
    void SetTotalPages(int value) { m_totalPages = value; }
    // Forgets the last value used by SuppressRepeated.
    void ResetSuppress() { m_lastValue = QVariant(); }
    QVariant LastValue() const { return m_lastValue; }
    void SetLastValue(const QVariant &value) { m_lastValue = value; }

    // The text of the template is kept while a copy is printed.
    void BeforePrint() override;
    void AfterPrint() override;

    // Text measuring, through the drawing layer's text engine (kvxRendering).
    double CalcHeight() const override;
    virtual double CalcWidth() const;
    // The text as wrapped lines, or with its markup removed; paraText
    // receives the lines and paraFlags their paragraph flags.
    QString WrapText(bool wrapWords, QStringList *paraText = nullptr, QList<int> *paraFlags = nullptr) const;
    // Outside the designer an auto-width object takes the width of its text,
    // keeping the edge its alignment names. The engine runs it after filling
    // in the text; painting never does. Nothing happens while designing.
    void ApplyAutoWidth();
    // The extra scale of printer canvases while printing.
    double PrintScale() const { return m_printScale; }
    void SetPrintScale(double value) { m_printScale = value; }

    QString GetDescription() const override;
    void LoadFromStream(QIODevice *stream) override;
    void WriteNestedProperties(TkvxXMLItem *item, TkvxComponent *ancestor = nullptr) override;
    bool ReadNestedProperty(TkvxXMLItem *item) override;

protected:
    void Notification(TkvxComponent *component) override;

private:
    bool m_allowExpressions = true;
    bool m_allowHTMLTags = false;
    bool m_autoWidth = false;
    double m_charSpacing = 0;
    bool m_clipped = true;
    std::unique_ptr<TkvxFormatCollection> m_formats;
    QString m_expressionDelimiters = QStringLiteral("[,]");
    TkvxCustomMemoView *m_flowTo = nullptr;
    bool m_firstParaBreak = false;
    double m_gapX = 2;
    double m_gapY = 1;
    TkvxHAlign m_hAlign = haLeft;
    bool m_hideZeros = false;
    std::unique_ptr<TkvxHighlightCollection> m_highlights;
    bool m_lastParaBreak = false;
    double m_lineSpacing = 2;
    std::unique_ptr<TkvxWideStrings> m_memo;
    double m_paragraphGap = 0;
    int m_rotation = 0;
    bool m_rtlReading = false;
    QString m_style;
    bool m_suppressRepeated = false;
    TkvxDuplicateMerge m_duplicates = dmShow;
    TkvxUnderlinesTextMode m_underlinesTextMode = ulmNone;
    TkvxVAlign m_vAlign = vaTop;
    QVariant m_value;
    bool m_wordBreak = false;
    bool m_wordWrap = true;
    bool m_wysiwyg = true;
    bool m_useDefaultCharset = false;

    // Engine state.
    std::optional<QString> m_tempMemo;
    double m_printScale = 1;
    QVariant m_lastValue;
    int m_totalPages = 0;
};

// The text object of a template.
class TkvxMemoView : public TkvxCustomMemoView
{
    KVX_CLASS
public:
    explicit TkvxMemoView(TkvxComponent *owner = nullptr) : TkvxCustomMemoView(owner) {}
};

// A system text: date, time, page numbers or a total.
class TkvxSysMemoView : public TkvxCustomMemoView
{
    KVX_CLASS
public:
    explicit TkvxSysMemoView(TkvxComponent *owner = nullptr) : TkvxCustomMemoView(owner) {}
    QString GetDescription() const override;
};
