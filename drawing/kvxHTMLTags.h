#pragma once

#include "model/kvxFont.h"

#include <QString>

#include <memory>
#include <vector>

enum TSubStyle { ssNormal, ssSubscript, ssSuperscript };

// The attributes of one visible character of a text with markup.
struct TkvxHTMLTag
{
    int Position = 0;   // 1-based index in the source text, markup and line breaks counted
    int Size = 0;       // points
    int AddY = 0;       // 1 for subscript: drawn Size × zoom pixels lower
    TFontStyles Style;
    TColor Color = clBlack;
    bool Default = false;   // same attributes as the character before: no font change here
    bool Small = false;     // sub- or superscript: measured advance divided by 1.5
    bool DontWRAP = false;
    TSubStyle SubType = ssNormal;

    // Copies every attribute except the no-wrap flag.
    void Assign(const TkvxHTMLTag &tag);
};

// The records of one wrapped line, one per character.
class TkvxHTMLTags
{
public:
    int Count() const { return int(m_items.size()); }
    TkvxHTMLTag &Items(int index) { return m_items[size_t(index)]; }
    const TkvxHTMLTag &Items(int index) const { return m_items[size_t(index)]; }
    TkvxHTMLTag &Last() { return m_items.back(); }
    void Add(const TkvxHTMLTag &tag) { m_items.push_back(tag); }
    void Clear() { m_items.clear(); }
    // Moves the records of other from index on to the end of this line.
    void TakeFrom(TkvxHTMLTags &other, int index);

private:
    std::vector<TkvxHTMLTag> m_items;
};

// The attributes in force while markup is read, and their defaults.
struct TkvxTagState
{
    TFontStyles Style;
    TColor Color = clBlack;
    int Size = 10;
    int AddY = 0;
    bool DontWRAP = false;
    TSubStyle SubStyle = ssNormal;
    TColor DefColor = clBlack;
    int DefSize = 10;
    TFontStyles DefStyle;
};

// The length of the markup tag starting with the "<" at s[i], its effect
// applied to the state; 0 when the "<" starts no tag.
int kvxReadHTMLTag(const QString &s, int i, TkvxTagState &state);
// A standard colour by its name ("clRed", any case).
bool kvxColorByName(const QString &name, TColor &color);
// The text without the markup that would be recognised in it.
QString kvxDeleteHTMLTags(const QString &text);

// Grows a width array to at least count entries. The old block is released
// before the new one is taken; when that fails the capacity is 0 and the
// allocation error propagates.
void kvxGrowWidthArray(std::unique_ptr<int[]> &array, int &capacity, int count);
constexpr int kvxInitialWidthArraySize = 32768;

// The records of all wrapped lines of a text, and the markup reader that
// makes them.
class TkvxHTMLTagsList
{
public:
    TkvxHTMLTagsList();

    void Clear() { Truncate(0); }
    // Defaults and current attributes, sub-style normal, Position 1, no lines.
    void SetDefaults(TColor defColor, int defSize, TFontStyles defStyle);
    // Removes the markup from s and appends one record per remaining
    // character to the last line; an empty result becomes a single space.
    void ExpandHTMLTags(QString &s);

    int Count() const { return m_count; }
    TkvxHTMLTags &Items(int index) { return m_lines[size_t(index)]; }
    const TkvxHTMLTags &Items(int index) const { return m_lines[size_t(index)]; }
    TkvxHTMLTags &Last() { return m_lines[size_t(m_count - 1)]; }
    TkvxHTMLTags &NewLine();
    // Moves the records of the last line from index on into a new last line.
    TkvxHTMLTags &SplitLast(int index);
    void Truncate(int count);

    bool AllowTags() const { return m_allowTags; }
    void SetAllowTags(bool value) { m_allowTags = value; }
    int Position() const { return m_position; }
    void SetPosition(int value) { m_position = value; }
    TFontStyles DefStyle() const { return m_state.DefStyle; }
    void SetDefStyle(TFontStyles value) { m_state.DefStyle = value; }
    const TkvxTagState &State() const { return m_state; }

    // The list's own width array, at least count entries long.
    int *TempArray(int count);
    int TempArraySize() const { return m_tempArraySize; }

private:
    void addRecord();

    // Lines beyond m_count are kept empty with their storage, for the next text.
    std::vector<TkvxHTMLTags> m_lines;
    int m_count = 0;
    bool m_allowTags = true;
    TkvxTagState m_state;
    int m_position = 1;
    std::unique_ptr<int[]> m_tempArray;
    int m_tempArraySize = 0;
};
