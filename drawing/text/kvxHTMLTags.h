#pragma once

#include "model/values/kvxFont.h"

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

// The records of one wrapped line, one per character: a view into the
// storage of a TkvxHTMLTagsList, valid until the list changes. A line that
// ends in a hyphen has one record more, the hyphen's own.
template <typename Tag>
class TkvxHTMLTagsView
{
public:
    TkvxHTMLTagsView() = default;
    TkvxHTMLTagsView(Tag *items, int count, Tag *hyphen) : m_items(items), m_count(count), m_hyphen(hyphen) {}

    int Count() const { return m_count + (m_hyphen ? 1 : 0); }
    Tag &Items(int index) const { return index < m_count ? m_items[index] : *m_hyphen; }
    Tag &Last() const { return Items(Count() - 1); }

private:
    Tag *m_items = nullptr;
    int m_count = 0;
    Tag *m_hyphen = nullptr;
};

using TkvxHTMLTags = TkvxHTMLTagsView<TkvxHTMLTag>;
using TkvxConstHTMLTags = TkvxHTMLTagsView<const TkvxHTMLTag>;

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

// What reading the markup of one text has found so far, so that the tags of a
// long text do not search its rest again for each of them. Only for one text.
struct TkvxTagScan
{
    qsizetype EqualsFrom = -1;   // a search for "=" from here found Equals
    qsizetype Equals = -1;
    qsizetype SpacesAfter = -1;  // the value after the "=" here starts at ValueFrom
    qsizetype ValueFrom = -1;
    qsizetype CloseFrom = -1;    // a search for ">" from here found Close
    qsizetype Close = -1;
    qsizetype ValueAt = -1;      // the colour value s[ValueAt..ValueEnd) names Value, if ValueKnown
    qsizetype ValueEnd = -1;
    bool ValueKnown = false;
    TColor Value = clBlack;
};

// The length of the markup tag starting with the "<" at s[i], its effect
// applied to the state; 0 when the "<" starts no tag. A scan, when given,
// must have been used on s alone.
int kvxReadHTMLTag(const QString &s, int i, TkvxTagState &state, TkvxTagScan *scan = nullptr);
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
// makes them. The records of all lines lie in one array in line order, each
// line a range of it, so that breaking a paragraph into lines moves nothing.
class TkvxHTMLTagsList
{
public:
    // Removes all lines; their storage is kept for the next text.
    void Clear();
    // Gives back storage that a much longer text left behind.
    void ReleaseSpare();
    // Defaults and current attributes, sub-style normal, Position 1, no lines.
    void SetDefaults(TColor defColor, int defSize, TFontStyles defStyle);
    // Removes the markup from s and appends one record per remaining
    // character to the last line; an empty result becomes a single space.
    void ExpandHTMLTags(QString &s);

    int Count() const { return int(m_lines.size()); }
    TkvxHTMLTags Items(int index);
    TkvxConstHTMLTags Items(int index) const;
    TkvxHTMLTags Last() { return Items(Count() - 1); }
    void NewLine();
    // Ends the last line after its first index records; the rest become a
    // new last line.
    void SplitLast(int index);
    // Gives a line that is not the last one more record, a copy of its last:
    // the record of the hyphen that ends it.
    void RepeatLast(int line);
    void Truncate(int count);

    bool AllowTags() const { return m_allowTags; }
    void SetAllowTags(bool value) { m_allowTags = value; }
    int Position() const { return m_position; }
    void SetPosition(int value) { m_position = value; }
    TFontStyles DefStyle() const { return m_state.DefStyle; }
    void SetDefStyle(TFontStyles value) { m_state.DefStyle = value; }
    const TkvxTagState &State() const { return m_state; }

private:
    struct Line
    {
        int First = 0;     // index of the first record
        int Count = 0;
        int Hyphen = -1;   // index into m_hyphens
    };

    void addRecord();

    std::vector<TkvxHTMLTag> m_records;
    std::vector<TkvxHTMLTag> m_hyphens;
    std::vector<Line> m_lines;
    bool m_allowTags = true;
    TkvxTagState m_state;
    int m_position = 1;
};
