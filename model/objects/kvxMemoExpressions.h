#pragma once

#include "model/look/kvxFormat.h"

#include <QString>
#include <QStringList>

// The syntax of expressions inside a text object's text. Evaluating them is
// the script engine's part; these helpers find them and read their formats.

// The opening and closing delimiter of "[,]"-style delimiters: the part before
// the first comma and the part after it. Either one empty means no expressions.
struct TkvxDelimiters {
    QString Open;
    QString Close;
};
TkvxDelimiters kvxSplitDelimiters(const QString &delimiters);

// A delimited expression in a text, delimiters included.
struct TkvxExpressionSpan {
    qsizetype Start = -1;
    qsizetype Length = 0;
    bool IsValid() const { return Start >= 0; }
};

// The first expression whose opening delimiter stands at or after `from`,
// read up to its matching closing delimiter: nested pairs are counted and
// delimiters inside single- or double-quoted strings are ignored. An opening
// delimiter without its closing one ends the search.
TkvxExpressionSpan kvxFindExpression(const QString &text, qsizetype from, const TkvxDelimiters &delimiters);
// The expressions of a text in order, without their delimiters.
QStringList kvxExpressions(const QString &text, const TkvxDelimiters &delimiters);

// An expression may end with " #" and a format: the first character picks the
// kind (N numeric; D or T date/time; B Boolean; any other text), the rest is
// the format string. A numeric format takes its last ",", "-" or "." as the
// decimal separator and uses "." there. A part after " #" holding ")" is not
// a format but belongs to the expression.
struct TkvxInlineFormat {
    QString Expression;
    bool HasFormat = false;
    TkvxFormatKind Kind = fkText;
    QString FormatStr;
    QString DecimalSeparator;
};
TkvxInlineFormat kvxSplitInlineFormat(const QString &expression);

// "[TotalPages#]" for TOTALPAGES#, "[CopyName#]" for COPYNAME# (any case):
// placeholders a later pass fills in. Empty for any other expression.
QString kvxExpressionPlaceholder(const QString &expression);
