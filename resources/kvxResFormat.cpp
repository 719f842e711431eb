/*
 * Substitutes values into the "%s" and "%d" places of table texts in one left-to-right pass.
 */
#include "resources/kvxRes.h"

QString kvxFormatText(const QString &format, const QStringList &values)
{
    QString out;
    out.reserve(format.size());
    qsizetype next = 0;
    // With "%s of %d%%" and {"3", "5"}, the result is "3 of 5%". A place without a value becomes
    // empty, extra values are ignored, and any other "%" is copied as it is.
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('%') && i + 1 < format.size()) {
            const QChar kind = format.at(i + 1);
            if (kind == QLatin1Char('%')) {
                out += c;
                ++i;
                continue;
            }
            if (kind == QLatin1Char('s') || kind == QLatin1Char('d')) {
                if (next < values.size())
                    out += values.at(next);
                ++next;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
