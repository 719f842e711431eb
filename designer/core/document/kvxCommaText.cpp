/*
 * Turns a string list into one comma-separated line and back, quoting entries that would otherwise
 * be split, trimmed or lost.
 */
#include "designer/core/document/kvxCommaText.h"

namespace {

bool needsQuotes(const QString &item)
{
    // An empty entry is written as two quotes. Without them, a list holding only one empty entry
    // would become an empty line, and an empty line reads back as no entries.
    if (item.isEmpty())
        return true;
    for (const QChar c : item)
        if (c.unicode() <= ' ' || c == QLatin1Char(',') || c == QLatin1Char('"'))
            return true;
    return false;
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char(',') || (c.unicode() <= ' ' && c.unicode() != 0);
}

} // namespace

QString kvxToCommaText(const QStringList &items)
{
    QStringList parts;
    parts.reserve(items.size());
    for (const QString &item : items) {
        if (!needsQuotes(item)) {
            parts.append(item);
            continue;
        }
        QString quoted = item;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        parts.append(QLatin1Char('"') + quoted + QLatin1Char('"'));
    }
    return parts.join(QLatin1Char(','));
}

QStringList kvxFromCommaText(const QString &text)
{
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text.at(i).unicode() <= ' ')
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    // A doubled quote inside quotes stands for one quote. A lone quote closes the
                    // entry, and an unclosed quote runs to the end of the text.
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
        } else {
            // Unquoted entries also end at a blank or control character, so the text a b reads
            // back as two entries, a and b.
            while (i < n && !isSeparator(text.at(i)))
                item += text.at(i++);
        }
        items.append(item);
        skipBlanks();
        if (i < n && text.at(i) == QLatin1Char(',')) {
            ++i;
            skipBlanks();
            // A comma at the very end still ends an (empty) entry.
            if (i == n)
                items.append(QString());
        }
    }
    return items;
}
