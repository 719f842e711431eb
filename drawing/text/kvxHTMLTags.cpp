/*
 * Reads the small markup of memo text and records the attributes of each visible character.
 * kvxReadHTMLTag recognises one tag at a "<" and applies it to a TkvxTagState. kvxDeleteHTMLTags
 * and TkvxHTMLTagsList::ExpandHTMLTags walk a text with it, and the list appends one record per
 * kept character to its last line. All lines are ranges of one record array, so splitting, adding
 * hyphen records and truncating never move records. A TkvxTagScan carries the "=" and ">" searches
 * across the tags of one text, so they are not repeated.
 */
#include "drawing/text/kvxHTMLTags.h"

#include "model/tree/kvxGeometry.h"

#include <QHash>

#include <new>

void TkvxHTMLTag::Assign(const TkvxHTMLTag &tag)
{
    // The flag is saved and put back around the copy, so the target keeps its own no-wrap flag.
    const bool dontWrap = DontWRAP;
    *this = tag;
    DontWRAP = dontWrap;
}

namespace {

bool startsWithUpper(const QString &s, int from, QLatin1StringView word)
{
    // A range that starts before the text or runs past its end returns false, so callers can probe
    // near the end without their own checks.
    if (from < 0 || from + word.size() > s.size())
        return false;
    return QStringView(s).mid(from, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

QChar at(const QString &s, int i)
{
    // Past either end this returns a null QChar, which equals none of the characters the tag
    // reader compares it with.
    return i >= 0 && i < s.size() ? s[i] : QChar();
}

void setFlag(TFontStyles &style, QChar letter, bool on, bool &known)
{
    TFontStyle flag;
    switch (letter.toUpper().unicode()) {
    case 'B': flag = fsBold; break;
    case 'I': flag = fsItalic; break;
    case 'U': flag = fsUnderline; break;
    default: known = false; return;
    }
    known = true;
    if (on)
        style.Include(flag);
    else
        style.Exclude(flag);
}

const QHash<QString, TColor> &colorNames()
{
    static const QHash<QString, TColor> names = [] {
        const struct { const char *Name; TColor Value; } table[] = {
            {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
            {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
            {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
            {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
            {"clLtGray", clSilver}, {"clDkGray", clGray}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
            {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0}, {"clNone", clNone}, {"clDefault", 0x20000000},
            {"clScrollBar", clScrollBar}, {"clBackground", clBackground}, {"clActiveCaption", clActiveCaption},
            {"clInactiveCaption", clInactiveCaption}, {"clMenu", clMenu}, {"clWindow", clWindow},
            {"clWindowFrame", clWindowFrame}, {"clMenuText", clMenuText}, {"clWindowText", clWindowText},
            {"clCaptionText", clCaptionText}, {"clActiveBorder", clActiveBorder},
            {"clInactiveBorder", clInactiveBorder}, {"clAppWorkSpace", clAppWorkSpace},
            {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText}, {"clBtnFace", clBtnFace},
            {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText}, {"clBtnText", clBtnText},
            {"clInactiveCaptionText", clInactiveCaptionText}, {"clBtnHighlight", clBtnHighlight},
            {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight}, {"clInfoText", clInfoText},
            {"clInfoBk", clInfoBk},
        };
        // Keys are stored in lower case, so a lookup only has to lower-case the name to match in
        // any case.
        QHash<QString, TColor> h;
        for (const auto &entry : table)
            h.insert(QString::fromLatin1(entry.Name).toLower(), entry.Value);
        return h;
    }();
    return names;
}

// The longest colour name. Changing the case never shortens a text, so no
// longer one can name a colour.
qsizetype longestColorName()
{
    static const qsizetype longest = [] {
        qsizetype n = 0;
        for (auto it = colorNames().constBegin(); it != colorNames().constEnd(); ++it)
            n = qMax(n, it.key().size());
        return n;
    }();
    return longest;
}

// The value of a font colour tag, or false when it names no colour.
bool fontColor(QStringView value, TColor &color)
{
    // A quoted "#RRGGBB" hex value, which needs at least one digit between the quotes.
    if (value.size() > 3 && value.startsWith(u"\"#") && value.endsWith(u'"')) {
        bool ok = false;
        const uint rgb = value.mid(2, value.size() - 3).toUInt(&ok, 16);
        if (!ok)
            return false;
        // The hex text is read as red, green, blue, and the red and blue bytes are swapped into
        // TColor's order: "#112233" gives 0x332211.
        color = TColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
        return true;
    }
    // The 2 stands for the "cl" prefix; a value too long to name a colour is rejected before the
    // string is built.
    if (value.size() + 2 > longestColorName())
        return false;
    QString name = QStringLiteral("cl");
    name += value;
    return kvxColorByName(name, color);
}

// The first c in s at or after from, or -1; a search that an earlier one
// already answered is not made again.
qsizetype nextOf(const QString &s, QChar c, qsizetype from, qsizetype &searchedFrom, qsizetype &found)
{
    // The cached answer stands while from lies between the last search start and what that search
    // found. After searching from 10 and finding 25, a query from 20 returns 25 at once, while one
    // from 30 searches again. A cached -1 answers every later start.
    if (searchedFrom < 0 || from < searchedFrom || (found >= 0 && from > found)) {
        searchedFrom = from;
        found = s.indexOf(c, from);
    }
    return found;
}

int readFontColor(const QString &s, int i, TkvxTagState &state, TkvxTagScan &scan)
{
    // The value runs from the first "=" after the tag's name, spaces
    // skipped, to the next ">" or the end, wherever they are: a long text
    // of unclosed tags would be searched to its end for each of them.
    const qsizetype equals = nextOf(s, QLatin1Char('='), i + 11, scan.EqualsFrom, scan.Equals);
    // i + 11 skips "<font color", the eleven characters already matched. With no "=" after them,
    // the "<" stays plain text.
    if (equals < 0)
        return 0;
    // The spaces are skipped again only when this "=" differs from the one handled last time.
    if (scan.SpacesAfter != equals) {
        qsizetype from = equals + 1;
        while (from < s.size() && s[from] == QLatin1Char(' '))
            ++from;
        scan.SpacesAfter = equals;
        scan.ValueFrom = from;
    }
    const qsizetype from = scan.ValueFrom;
    const qsizetype close = nextOf(s, QLatin1Char('>'), from, scan.CloseFrom, scan.Close);
    const qsizetype end = close < 0 ? s.size() : close;
    // The colour is parsed again only when the value's span has changed; tags that share the same
    // "=" and ">" reuse the last result.
    if (scan.ValueEnd != end || scan.ValueAt != from) {
        scan.ValueAt = from;
        scan.ValueEnd = end;
        const QStringView value = QStringView(s).mid(from, end - from);
        scan.ValueKnown = !value.isEmpty() && fontColor(value, scan.Value);
    }
    if (!scan.ValueKnown)
        return 0;
    state.Color = scan.Value;
    // The tag ends after its ">", or at the end of the text when none follows: "<font color=red>"
    // read at 0 returns 16.
    return int((close < 0 ? end : end + 1) - i);
}

int smallSize(int size)
{
    // Sub- and superscripts are two thirds of the default size: 10 pt gives round(6.67) = 7.
    return kvxRoundToInt(size / 1.5);
}

}

int kvxReadHTMLTag(const QString &s, int i, TkvxTagState &state, TkvxTagScan *scan)
{
    bool known = false;
    // Short tags are told apart by where their ">" falls: "<b>" has it at i + 2, "</b>" at i + 3
    // and "<sub>" at i + 4. Longer tags are matched by name.
    if (at(s, i + 2) == QLatin1Char('>')) {
        setFlag(state.Style, at(s, i + 1), true, known);
        return known ? 3 : 0;
    }
    if (at(s, i + 1) == QLatin1Char('/')) {
        if (at(s, i + 3) == QLatin1Char('>')) {
            setFlag(state.Style, at(s, i + 2), false, known);
            return known ? 4 : 0;
        }
        if (startsWithUpper(s, i + 2, QLatin1StringView("STRIKE>"))) {
            state.Style.Exclude(fsStrikeOut);
            return 9;
        }
        if (startsWithUpper(s, i + 2, QLatin1StringView("NOWRAP>"))) {
            state.DontWRAP = false;
            return 9;
        }
        if (startsWithUpper(s, i + 2, QLatin1StringView("FONT>"))) {
            // Closing a font, sub or sup tag restores the defaults rather than the value before
            // the tag, so nested tags do not stack.
            state.Color = state.DefColor;
            return 7;
        }
        if (startsWithUpper(s, i + 2, QLatin1StringView("SUB>")) || startsWithUpper(s, i + 2, QLatin1StringView("SUP>"))) {
            state.Size = state.DefSize;
            state.AddY = 0;
            state.SubStyle = ssNormal;
            return 6;
        }
        return 0;
    }
    if (at(s, i + 4) == QLatin1Char('>')) {
        if (startsWithUpper(s, i + 1, QLatin1StringView("SUB>"))) {
            state.Size = smallSize(state.DefSize);
            state.AddY = 1;
            state.SubStyle = ssSubscript;
            return 5;
        }
        if (startsWithUpper(s, i + 1, QLatin1StringView("SUP>"))) {
            state.Size = smallSize(state.DefSize);
            state.AddY = 0;
            state.SubStyle = ssSuperscript;
            return 5;
        }
        return 0;
    }
    const QChar next = at(s, i + 1).toUpper();
    // This needs the seven characters of "NOWRAP>" after the "<". A shorter tail falls through the
    // later tests and gives 0.
    if (next == QLatin1Char('N') && s.size() - (i + 1) >= 7) {
        if (!startsWithUpper(s, i + 1, QLatin1StringView("NOWRAP>")))
            return 0;
        state.DontWRAP = true;
        return 8;
    }
    if (next == QLatin1Char('S')) {
        if (!startsWithUpper(s, i + 1, QLatin1StringView("STRIKE>")))
            return 0;
        state.Style.Include(fsStrikeOut);
        return 8;
    }
    if (startsWithUpper(s, i + 1, QLatin1StringView("FONT COLOR"))) {
        // When the caller keeps no scan, a temporary one is used, so the tag searches the text
        // afresh.
        TkvxTagScan once;
        return readFontColor(s, i, state, scan ? *scan : once);
    }
    return 0;
}

bool kvxColorByName(const QString &name, TColor &color)
{
    // The length test avoids lower-casing and hashing names that are too long to match.
    if (name.size() > longestColorName())
        return false;
    const auto it = colorNames().constFind(name.toLower());
    if (it == colorNames().constEnd())
        return false;
    color = *it;
    return true;
}

QString kvxDeleteHTMLTags(const QString &text)
{
    TkvxTagState state;
    TkvxTagScan scan;
    QString result;
    result.reserve(text.size());
    // An unrecognised "<" is copied as an ordinary character. The state gathered from tags only
    // serves to read later tags, and one scan serves the whole text.
    for (int i = 0; i < text.size();) {
        if (text[i] == QLatin1Char('<')) {
            const int length = kvxReadHTMLTag(text, i, state, &scan);
            if (length > 0) {
                i += length;
                continue;
            }
        }
        result += text[i++];
    }
    return result;
}

void kvxGrowWidthArray(std::unique_ptr<int[]> &array, int &capacity, int count)
{
    // Contents are never kept. A block that is large enough is reused as it is; otherwise a fresh
    // block of at least kvxInitialWidthArraySize entries replaces it.
    if (count <= capacity && array)
        return;
    array.reset();
    capacity = 0;
    array.reset(new int[size_t(qMax(count, kvxInitialWidthArraySize))]);
    capacity = qMax(count, kvxInitialWidthArraySize);
}

namespace {

// Storage up to this many entries is kept for the next text whatever its size.
constexpr size_t kKeptEntries = 65536;

template <typename T>
void releaseSpare(std::vector<T> &items)
{
    // Storage is given back only when it holds over 65536 entries and more than twice the
    // contents, by swapping in a copy. So 1000 records in room for 100000 shrink, while 60000 in
    // 100000 stay.
    if (items.capacity() > kKeptEntries && items.capacity() > 2 * items.size())
        std::vector<T>(items).swap(items);
}

}

void TkvxHTMLTagsList::Clear()
{
    // Clearing keeps each vector's capacity, which the next text reuses.
    m_records.clear();
    m_hyphens.clear();
    m_lines.clear();
}

void TkvxHTMLTagsList::ReleaseSpare()
{
    releaseSpare(m_records);
    releaseSpare(m_hyphens);
    releaseSpare(m_lines);
}

void TkvxHTMLTagsList::SetDefaults(TColor defColor, int defSize, TFontStyles defStyle)
{
    m_state.DefColor = defColor;
    m_state.DefSize = defSize;
    m_state.DefStyle = defStyle;
    m_state.Color = defColor;
    m_state.Size = defSize;
    m_state.Style = defStyle;
    m_state.AddY = 0;
    m_state.DontWRAP = false;
    m_state.SubStyle = ssNormal;
    // Positions restart at the first character of the next source text.
    m_position = 1;
    Clear();
}

TkvxHTMLTags TkvxHTMLTagsList::Items(int index)
{
    // The view points into m_records and m_hyphens, so a later reallocation of either can leave it
    // dangling.
    const Line &line = m_lines[size_t(index)];
    return TkvxHTMLTags(m_records.data() + line.First, line.Count,
                        line.Hyphen >= 0 ? &m_hyphens[size_t(line.Hyphen)] : nullptr);
}

TkvxConstHTMLTags TkvxHTMLTagsList::Items(int index) const
{
    const Line &line = m_lines[size_t(index)];
    return TkvxConstHTMLTags(m_records.data() + line.First, line.Count,
                             line.Hyphen >= 0 ? &m_hyphens[size_t(line.Hyphen)] : nullptr);
}

void TkvxHTMLTagsList::NewLine()
{
    // A new line starts empty at the current end of the record array, which keeps the lines
    // contiguous and in order.
    m_lines.push_back(Line{int(m_records.size()), 0, -1});
}

void TkvxHTMLTagsList::SplitLast(int index)
{
    Line &last = m_lines.back();
    // The index is clamped to the line. With First 10 and Count 8, SplitLast(5) leaves Count 5 and
    // adds a line with First 15, Count 3 and no hyphen.
    index = qBound(0, index, last.Count);
    const Line rest{last.First + index, last.Count - index, -1};
    last.Count = index;
    m_lines.push_back(rest);
}

void TkvxHTMLTagsList::RepeatLast(int line)
{
    Line &target = m_lines[size_t(line)];
    // A line that already has a hyphen record, or has no record to copy, is left unchanged.
    if (target.Hyphen >= 0 || target.Count == 0)
        return;
    m_hyphens.push_back(m_records[size_t(target.First + target.Count - 1)]);
    target.Hyphen = int(m_hyphens.size()) - 1;
}

void TkvxHTMLTagsList::Truncate(int count)
{
    count = qMax(count, 0);
    if (size_t(count) >= m_lines.size())
        return;
    // Hyphen records are cut from the lowest index that any dropped line uses. Records are cut
    // from the first record of line count, which relies on the lines lying in order in the array.
    size_t hyphens = m_hyphens.size();
    for (size_t i = size_t(count); i < m_lines.size(); ++i) {
        if (m_lines[i].Hyphen >= 0)
            hyphens = qMin(hyphens, size_t(m_lines[i].Hyphen));
    }
    m_records.resize(size_t(m_lines[size_t(count)].First));
    m_hyphens.resize(hyphens);
    m_lines.resize(size_t(count));
}

void TkvxHTMLTagsList::addRecord()
{
    if (m_lines.empty())
        NewLine();
    TkvxHTMLTag tag;
    tag.Position = m_position;
    tag.Size = m_state.Size;
    tag.Style = m_state.Style;
    tag.Color = m_state.Color;
    tag.AddY = m_state.AddY;
    tag.DontWRAP = m_state.DontWRAP;
    tag.SubType = m_state.SubStyle;
    tag.Small = m_state.Size != m_state.DefSize;

    // Attributes are compared across lines: while the last line is still empty, its predecessor's
    // last record counts as the previous one.
    const TkvxHTMLTag *previous = nullptr;
    const int count = Count();
    if (Items(count - 1).Count() > 0)
        previous = &Items(count - 1).Last();
    else if (count > 1 && Items(count - 2).Count() > 0)
        previous = &Items(count - 2).Last();

    // With markup off, every record is Default, so painting never changes the font. Otherwise a
    // record is Default when its style, colour, size, offset and no-wrap flag match the previous
    // character. The very first record is compared with the defaults for style, colour and size
    // only.
    if (!m_allowTags)
        tag.Default = true;
    else if (previous)
        tag.Default = previous->Style == tag.Style && previous->Color == tag.Color && previous->Size == tag.Size
            && previous->AddY == tag.AddY && previous->DontWRAP == tag.DontWRAP;
    else
        tag.Default = tag.Style == m_state.DefStyle && tag.Color == m_state.DefColor && tag.Size == m_state.DefSize;
    // Only the last line grows, and its records end the array.
    m_records.push_back(tag);
    ++m_lines.back().Count;
}

void TkvxHTMLTagsList::ExpandHTMLTags(QString &s)
{
    // At most one record per character and one for an empty text.
    const size_t needed = m_records.size() + size_t(s.size()) + 1;
    // Growing at least twofold stops repeated calls for many paragraphs from reallocating each
    // time.
    if (needed > m_records.capacity())
        m_records.reserve(qMax(needed, 2 * m_records.capacity()));
    // Without markup every character is kept, so Position advances by one per character.
    if (!m_allowTags || !s.contains(QLatin1Char('<'))) {
        for (qsizetype i = 0; i < s.size(); ++i) {
            addRecord();
            ++m_position;
        }
        if (s.isEmpty()) {
            addRecord();
            // An empty paragraph still gets one record and becomes a single space, so it yields a
            // line with attributes.
            s = QStringLiteral(" ");
        }
        return;
    }
    QString out;
    out.reserve(s.size());
    TkvxTagScan scan;
    for (int i = 0; i < s.size();) {
        if (m_allowTags && s[i] == QLatin1Char('<')) {
            const int length = kvxReadHTMLTag(s, i, m_state, &scan);
            if (length > 0) {
                // Position also steps over the tag, so it keeps indexing the source text: in
                // "a<b>c", 'a' is at 1 and 'c' is at 5.
                m_position += length;
                i += length;
                continue;
            }
        }
        addRecord();
        ++m_position;
        out += s[i++];
    }
    if (out.isEmpty()) {
        // A paragraph of tags alone also becomes one space, carrying the attributes those tags
        // left in force.
        addRecord();
        out = QStringLiteral(" ");
    }
    s = out;
}
