/*
 * Builds error texts through an installed translator, falling back to the English text with its
 * numbered placeholders filled.
 */
#include "format/kvxMessages.h"

#include <atomic>

namespace {

std::atomic<TkvxMessageTranslator> &translator()
{
    // Atomic, so the translator can be installed and read from any thread.
    static std::atomic<TkvxMessageTranslator> t{nullptr};
    return t;
}

} // namespace

QString kvxMessage(const char *key, const char *english, const QStringList &values)
{
    if (const TkvxMessageTranslator t = translator().load()) {
        const QString text = t(key, values);
        if (!text.isEmpty())
            return text;
    }
    // In one pass, so that a value holding "%2" (a file name) stays as it is.
    const QString pattern = QString::fromLatin1(english);
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // Only %1 to %9 with a matching value are replaced, so "%1 %3" with one value keeps " %3"
        // as written.
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            const int n = pattern.at(i + 1).digitValue();
            if (n >= 1 && n <= values.size()) {
                text += values.at(n - 1);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

void kvxSetMessageTranslator(TkvxMessageTranslator t)
{
    translator().store(t);
}
