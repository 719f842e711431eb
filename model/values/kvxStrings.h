#pragma once

#include "model/tree/kvxPersistent.h"

#include <QStringList>
#include <functional>

// A list of text lines held as a property (script text, guides, memo lines).
class TkvxStrings : public TkvxPersistent
{
    KVX_CLASS
public:
    TkvxStrings() = default;
    explicit TkvxStrings(const QStringList &lines) : m_lines(lines) {}

    const QStringList &Lines() const { return m_lines; }
    void SetLines(const QStringList &lines);
    int Count() const { return int(m_lines.size()); }
    QString Strings(int index) const { return m_lines.at(index); }
    void Add(const QString &line);
    void Clear() { SetLines({}); }
    // Lines joined by CR LF, each line followed by one.
    QString Text() const;
    // Splits at CR LF, CR or LF; a final line break adds no empty line.
    // Raises the message of CheckLine for a line it refuses, keeping the lines.
    void SetText(const QString &text);
    void Assign(const TkvxStrings &other) { SetLines(other.m_lines); }
    // The lines are the value, not properties; wide and plain lists copy alike.
    void CopyFrom(const TkvxPersistent *source) override;

    std::function<void()> OnChange;
    // Checks the lines SetText brings in (from a file or an editor) for lists
    // whose lines have a meaning, such as numbers; gives a message for a line
    // it refuses and an empty text for one it accepts.
    using LineCheck = QString (*)(const QString &line);
    LineCheck CheckLine = nullptr;

    static QStringList SplitLines(const QString &text);

private:
    // Raises CheckLine's message for the first line it refuses.
    void checkLines(const QStringList &lines) const;

    QStringList m_lines;
};

// The same for wide text; never written as a sub-object (a text object's lines).
class TkvxWideStrings : public TkvxStrings
{
    KVX_CLASS
public:
    using TkvxStrings::TkvxStrings;
};
