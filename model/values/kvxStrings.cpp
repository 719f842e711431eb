/*
 * Holds a property's lines as its value. After construction, only SetLines and Add change m_lines
 * and call OnChange, and Clear, Assign, SetText and CopyFrom all go through SetLines. SetText and
 * CopyFrom first pass every line through CheckLine, so a refused value throws before anything
 * changes. The two class descriptions give the plain and wide lists their own names and flags,
 * which CopyFrom tests.
 */
#include "model/values/kvxStrings.h"

#include "format/kvxException.h"

const TkvxClassInfo *TkvxStrings::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TStrings"), TkvxPersistent::StaticClassInfo(), {}, cfStrings);
    return &info;
}

const TkvxClassInfo *TkvxWideStrings::StaticClassInfo()
{
    // Not derived from the string-list description: wide lists are never
    // written as "Property.Text".
    static const TkvxClassInfo info(QStringLiteral("TWideStrings"), TkvxPersistent::StaticClassInfo(), {}, cfWideStrings);
    return &info;
}

void TkvxStrings::SetLines(const QStringList &lines)
{
    // Equal lists return early, so setting the same lines again raises no OnChange.
    if (m_lines == lines)
        return;
    m_lines = lines;
    if (OnChange)
        OnChange();
}

void TkvxStrings::Add(const QString &line)
{
    m_lines.append(line);
    if (OnChange)
        OnChange();
}

QString TkvxStrings::Text() const
{
    QString text;
    for (const QString &line : m_lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

void TkvxStrings::SetText(const QString &text)
{
    const QStringList lines = SplitLines(text);
    checkLines(lines);
    SetLines(lines);
}

void TkvxStrings::checkLines(const QStringList &lines) const
{
    if (CheckLine)
        for (const QString &line : lines)
            if (const QString message = CheckLine(line); !message.isEmpty())
                throw EKvxException(message);
}

QStringList TkvxStrings::SplitLines(const QString &text)
{
    QStringList lines;
    const int n = int(text.size());
    int start = 0;
    int i = 0;
    // A CR LF pair counts as one break. So "a\r\nb\n" gives "a" and "b", "a\n\nb" gives "a", ""
    // and "b", and an empty text gives no lines.
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

void TkvxStrings::CopyFrom(const TkvxPersistent *source)
{
    // A null source, or one whose class carries neither string flag, is ignored and leaves the
    // lines and OnChange untouched.
    if (!source || !(source->ClassInfo()->Flags & (cfStrings | cfWideStrings)))
        return;
    // Lines given as a value (the inspector, a copy) are held to the same
    // rule as lines read from a file.
    const QStringList &lines = static_cast<const TkvxStrings *>(source)->m_lines;
    checkLines(lines);
    SetLines(lines);
}
