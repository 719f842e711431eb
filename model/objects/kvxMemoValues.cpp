/*
 * Turns values into display text and expands the delimited expressions in a text object's text.
 * ExpandExpressions walks the text with kvxFindExpression and copies the plain stretches between
 * spans. Each expression becomes a placeholder, or is evaluated through the caller's TkvxEvaluate
 * and formatted by FormatData. That formatting uses either the expression's inline " #" format or
 * the collection format that FormatOfExpression picks by the expression's position.
 */
#include "model/objects/kvxMemoView.h"

#include "format/kvxXML.h"
#include "model/values/kvxCharset.h"
#include "model/look/kvxFormatData.h"
#include "model/objects/kvxMemoExpressions.h"

QString TkvxCustomMemoView::FormatData(const QVariant &value, const TkvxFormat *format) const
{
    // A default format used when the list is empty, so reading it adds no item, unlike
    // DisplayFormat.
    static const TkvxFormat plain;
    if (!format)
        format = m_formats->Count() > 0 ? m_formats->Items(0) : &plain;
    if (!value.isValid() || value.isNull())
        return QString();
    // A non-text format is tried first; when kvxFormatValue gives no text, the plain value text is
    // used instead.
    if (format->Kind() != fkText)
        if (const std::optional<QString> text = kvxFormatValue(value, *format))
            return *text;
    const QString text = kvxValueText(value);
    const int charset = Font()->Charset();
    // Text that came through the system's code page is read in the font's one.
    if (charset != DEFAULT_CHARSET && !m_useDefaultCharset)
        return kvxCharsetToUnicode(kvxToAnsi(text), charset);
    return text;
}

QString TkvxCustomMemoView::ExpandExpressions(const QString &text, const TkvxEvaluate &evaluate)
{
    // When expansion is off or no evaluator is given, the text comes back unchanged, delimiters
    // included.
    if (!m_allowExpressions || !evaluate)
        return text;
    const TkvxDelimiters delimiters = kvxSplitDelimiters(m_expressionDelimiters);
    QString out;
    qsizetype from = 0;
    // index is bumped in the loop step, which also runs after each continue, so placeholders and
    // hidden zeros still use up a number: the third expression always asks for format 2.
    int index = 0;
    for (TkvxExpressionSpan span = kvxFindExpression(text, from, delimiters); span.IsValid();
         span = kvxFindExpression(text, from, delimiters), ++index) {
        // Copies the plain text between the previous span and this one.
        out += QStringView(text).sliced(from, span.Start - from);
        from = span.Start + span.Length;
        const QString expression = text.mid(span.Start + delimiters.Open.size(),
                                            span.Length - delimiters.Open.size() - delimiters.Close.size());
        const QString placeholder = kvxExpressionPlaceholder(expression);
        if (!placeholder.isEmpty()) {
            out += placeholder;
            continue;
        }
        const TkvxInlineFormat inlineFormat = kvxSplitInlineFormat(expression);
        const QVariant value = evaluate(inlineFormat.Expression);
        // A hidden zero appends nothing at all, delimiters included.
        if (m_hideZeros && kvxIsZeroNumber(value))
            continue;
        if (inlineFormat.HasFormat) {
            TkvxFormat format;
            format.SetKind(inlineFormat.Kind);
            format.SetFormatStr(inlineFormat.FormatStr);
            format.SetDecimalSeparator(inlineFormat.DecimalSeparator);
            out += FormatData(value, &format);
        } else {
            out += FormatData(value, FormatOfExpression(index));
        }
    }
    // The rest after the last span: the whole text when none was found, or the text from an
    // unclosed opening delimiter onward.
    out += QStringView(text).sliced(from);
    return out;
}
