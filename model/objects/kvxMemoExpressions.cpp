/*
 * Reads the syntax of expressions embedded in text. It splits a delimiter setting into its opening
 * and closing parts and scans text for balanced, quote-aware delimited spans. It also lists the
 * expressions, separates an inline " #" format from an expression, and maps two page-related names
 * to placeholders. kvxExpressions calls kvxFindExpression over and over, each time resuming just
 * after the previous span. No state is kept between calls.
 */
#include "model/objects/kvxMemoExpressions.h"

TkvxDelimiters kvxSplitDelimiters(const QString &delimiters)
{
    // Only the first comma splits: "[,]" gives "[" and "]", and "a,b,c" gives "a" and "b,c".
    // Without a comma the whole string becomes Open and Close is empty.
    const qsizetype comma = delimiters.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {delimiters, QString()};
    return {delimiters.left(comma), delimiters.mid(comma + 1)};
}

TkvxExpressionSpan kvxFindExpression(const QString &text, qsizetype from, const TkvxDelimiters &d)
{
    if (d.Open.isEmpty() || d.Close.isEmpty())
        return {};
    // A negative `from` is clamped to 0.
    const qsizetype start = text.indexOf(d.Open, qMax<qsizetype>(from, 0));
    if (start < 0)
        return {};
    // depth counts the unclosed opening delimiters, and quote holds the open quote character (null
    // outside quotes). For "[a[b]c]", depth rises to 2 at index 2, falls to 1 at index 4 and to 0
    // at index 6, giving {0, 7}. For "['x]']", the quoted "]" is skipped, giving {0, 6}.
    int depth = 1;
    QChar quote;
    qsizetype i = start + d.Open.size();
    while (i < text.size()) {
        const QChar c = text.at(i);
        // Inside quotes only the same quote character ends the string, so an apostrophe within
        // double quotes is plain text.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            ++i;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            ++i;
        } else if (QStringView(text).sliced(i).startsWith(d.Close)) {
            // Tested before the opening one, so equal delimiters close.
            i += d.Close.size();
            if (--depth == 0)
                return {start, i - start};
        } else if (QStringView(text).sliced(i).startsWith(d.Open)) {
            ++depth;
            i += d.Open.size();
        } else {
            ++i;
        }
    }
    // The text ended while depth was above 0 or a quote was still open; the invalid span stops
    // callers' loops.
    return {};
}

QStringList kvxExpressions(const QString &text, const TkvxDelimiters &d)
{
    QStringList list;
    qsizetype from = 0;
    for (TkvxExpressionSpan span = kvxFindExpression(text, from, d); span.IsValid();
         span = kvxFindExpression(text, from, d)) {
        // For "[abc]" at s, with length 5, this takes mid(s+1, 3), which is "abc".
        list.append(text.mid(span.Start + d.Open.size(), span.Length - d.Open.size() - d.Close.size()));
        // Resuming after the outer closing delimiter means nested expressions appear only inside
        // their outer one.
        from = span.Start + span.Length;
    }
    return list;
}

TkvxInlineFormat kvxSplitInlineFormat(const QString &expression)
{
    TkvxInlineFormat result;
    result.Expression = expression;
    // The last " #" is used. For example, "Sum #N#.##0,00" splits into the expression "Sum" and
    // the tail "N#.##0,00".
    const qsizetype at = expression.lastIndexOf(QLatin1String(" #"));
    if (at < 0)
        return result;
    const QString tail = expression.mid(at + 2);
    // A ")" in the tail, as in "Foo(a #1)", means the " #" is inside a call, so the whole text
    // stays the expression.
    if (tail.contains(QLatin1Char(')')))
        return result;
    result.Expression = expression.left(at);
    result.HasFormat = true;
    // An expression ending in " #" gives an empty tail: it still has a format, of kind text with
    // an empty format string.
    const QChar kind = tail.isEmpty() ? QChar() : tail.at(0).toUpper();
    result.FormatStr = tail.mid(1);
    if (kind == QLatin1Char('N')) {
        result.Kind = fkNumeric;
        qsizetype sep = -1;
        // Taking the largest index picks the rightmost of the three characters. In "#.##0,00", the
        // "," at index 5 beats the "." at index 1, so DecimalSeparator becomes "," and FormatStr
        // becomes "#.##0.00".
        for (QChar c : {QLatin1Char(','), QLatin1Char('-'), QLatin1Char('.')})
            sep = qMax(sep, result.FormatStr.lastIndexOf(c));
        if (sep >= 0) {
            result.DecimalSeparator = result.FormatStr.at(sep);
            result.FormatStr[sep] = QLatin1Char('.');
        }
    } else if (kind == QLatin1Char('D') || kind == QLatin1Char('T')) {
        result.Kind = fkDateTime;
    } else if (kind == QLatin1Char('B')) {
        result.Kind = fkBoolean;
    } else {
        result.Kind = fkText;
    }
    return result;
}

QString kvxExpressionPlaceholder(const QString &expression)
{
    // Surrounding blanks and case are ignored, so " totalpages# " yields "[TotalPages#]".
    const QString name = expression.trimmed();
    if (name.compare(QLatin1String("TOTALPAGES#"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("[TotalPages#]");
    if (name.compare(QLatin1String("COPYNAME#"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("[CopyName#]");
    return QString();
}
