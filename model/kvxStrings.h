#pragma once

#include "model/kvxPersistent.h"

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
    void SetText(const QString &text);
    void Assign(const TkvxStrings &other) { SetLines(other.m_lines); }
    // The lines are the value, not properties; wide and plain lists copy alike.
    void CopyFrom(const TkvxPersistent *source) override;

    std::function<void()> OnChange;

    static QStringList SplitLines(const QString &text);

private:
    QStringList m_lines;
};

// The same for wide text; never written as a sub-object (a text object's lines).
class TkvxWideStrings : public TkvxStrings
{
    KVX_CLASS
public:
    using TkvxStrings::TkvxStrings;
};
