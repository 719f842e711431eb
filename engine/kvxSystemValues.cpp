/*
 * Replaces the expressions of a text that name the run's date, time or page numbers with their
 * values. It scans with the memo expression helpers and leaves every other expression as written.
 */
#include "engine/kvxSystemValues.h"

#include "model/objects/kvxMemoExpressions.h"

#include <QLocale>

namespace {

bool valueOf(const QString &expression, const TkvxSystemValues &values, QString *out)
{
    // Any inline format is dropped and the name is compared trimmed and in upper case, so " page#
    // " matches PAGE#.
    const QString name = kvxSplitInlineFormat(expression).Expression.trimmed().toUpper();
    if (name == QLatin1String("DATE"))
        *out = kvxDateText(values.Now.date());
    else if (name == QLatin1String("TIME"))
        *out = values.Now.time().toString(QStringLiteral("HH:mm:ss"));
    else if (name == QLatin1String("PAGE#"))
        *out = QString::number(values.Page);
    else if (name == QLatin1String("TOTALPAGES#"))
        *out = QString::number(values.TotalPages);
    else if (name == QLatin1String("LINE#"))
        *out = QString::number(values.Line);
    else
        return false;
    return true;
}

} // namespace

QString kvxDateText(const QDate &date)
{
    // Without a language of its own (the "C" locale) a date reads as
    // 2026-12-13, never with English month names.
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return date.toString(Qt::ISODate);
    return locale.toString(date, QLocale::ShortFormat);
}

QString kvxFillSystemValues(const QString &text, const QString &delimiters, const TkvxSystemValues &values)
{
    const TkvxDelimiters d = kvxSplitDelimiters(delimiters);
    // Without both delimiters no expression can be found, so the text comes back as it is.
    if (d.Open.isEmpty() || d.Close.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        // With [ and ] as delimiters and Page 2, "Page [PAGE#] of [X]" becomes "Page 2 of [X]":
        // text between spans is copied, known names are replaced and others are kept whole.
        const TkvxExpressionSpan span = kvxFindExpression(text, from, d);
        if (!span.IsValid())
            break;
        result += text.mid(from, span.Start - from);
        const QString whole = text.mid(span.Start, span.Length);
        const QString inner = whole.mid(d.Open.size(), whole.size() - d.Open.size() - d.Close.size());
        QString value;
        result += valueOf(inner, values, &value) ? value : whole;
        from = span.Start + span.Length;
    }
    return result + text.mid(from);
}
