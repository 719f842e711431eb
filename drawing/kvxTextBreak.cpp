/*
 * Breaks a TkvxDrawText's paragraphs into display lines. SetText computes the wrapping widths and
 * passes each paragraph to BreakParagraph. BreakParagraph expands the HTML tags and has
 * MeasureLine store cumulative character widths in m_tempArray, with each character measured in
 * its own style's face through FaceExtents. It then walks the characters and breaks at a space, at
 * a hyphenation point from HyphenateWord, or inside a word. After each emitted line, SplitLine
 * splits the tag list so the remaining text starts a new tag line. The canvas's FontStyle is
 * changed along the way, so SetText holds m_canvasLock and restores the style at the end.
 */
#include "drawing/kvxGraphicUtils.h"

#include "drawing/kvxTextFace.h"
#include "model/kvxGeometry.h"

namespace {

// Styles that differ only in underline and strike-out share a face.
int faceIndex(TFontStyles style)
{
    // Bold gives 1, italic 2 and both 3, so four slots cover every face.
    return (style.Contains(fsBold) ? 1 : 0) | (style.Contains(fsItalic) ? 2 : 0);
}

// The extents of one face along a line, summed only as far as they are
// asked for: a style change inside a long paragraph then costs nothing more
// than its own characters, yet every extent is the one the whole line
// measured in that face from its start would have.
struct FaceExtents
{
    TkvxTextFace *Face = nullptr;
    int Next = 0;       // characters summed
    double Sum = 0;
    int Extent = 0;     // rounded sum of the first Next advances
    int Previous = 0;   // the same for the first Next - 1

    // The advance of s[i] as the difference of the rounded extents at i and before it.
    int Width(const QChar *s, int i, int n)
    {
        // Advances are summed only up to i. The characters' widths always add up to the rounded
        // sum, so rounding error never accumulates along the line. Calls must come in increasing
        // i, because Previous only belongs to i - 1 when i is the last character summed.
        while (Next <= i) {
            Sum += Face->AdvanceAt(s, Next, n);
            Previous = Extent;
            Extent = int(kvxRound(Sum));
            ++Next;
        }
        // The first character's width is its whole rounded extent.
        return Extent - (i > 0 ? Previous : 0);
    }
};

const QString kVowels = QStringLiteral(u"АЕЁИОУЫЭЮЯ");
const QString kConsonants = QStringLiteral(u"БВГДЖЗЙКЛМНПРСТФХЦЧШЩЬЪ");
const QString kSigns = QStringLiteral(u"ЬЪ");

bool isVowel(QChar c) { return kVowels.contains(c); }
bool isConsonant(QChar c) { return kConsonants.contains(c); }

bool hasVowel(QStringView part)
{
    for (QChar c : part) {
        if (isVowel(c))
            return true;
    }
    return false;
}

}

// extents[i] is the rounded sum of the advances of characters 0..i. m_advances only ever grows,
// and extents must hold n ints.
void TkvxDrawText::measureExtents(TkvxTextCanvas &canvas, const QString &line, int *extents)
{
    const int n = int(line.size());
    if (int(m_advances.size()) < n)
        m_advances.resize(size_t(n));
    canvas.Face()->Advances(line.constData(), n, m_advances.data());
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += m_advances[size_t(i)];
        extents[i] = int(kvxRound(sum));
    }
}

int TkvxDrawText::MeasureLine(TkvxTextCanvas &canvas, const QString &line, bool cumulative, int spacing, int lineIndex)
{
    const int n = int(line.size());
    growTempArray(n);
    int *widths = m_tempArray.get();
    const TkvxHTMLTags tags = lineTags(lineIndex);
    const int tagCount = tags.Count();

    // The first tag's style is applied before any face is chosen; tags at later characters switch
    // the face from the loop below.
    if (n > 0 && tagCount > 0 && !tags.Items(0).Default)
        canvas.FontStyle = tags.Items(0).Style;
    FaceExtents faces[4];
    FaceExtents *current = &faces[faceIndex(canvas.FontStyle)];
    const QChar *s = line.constData();
    int total = 0;
    for (int i = 0; i < n; ++i) {
        const TkvxHTMLTag *tag = i < tagCount ? &tags.Items(i) : nullptr;
        if (i > 0 && tag && !tag->Default) {
            canvas.FontStyle = tag->Style;
            current = &faces[faceIndex(tag->Style)];
        }
        // Each face is bound on first use to canvas.Face(), taken right after FontStyle was set to
        // that style.
        if (!current->Face)
            current->Face = canvas.Face();
        int width = current->Width(s, i, n) + spacing;
        // A small character takes two thirds of its width; for example, 12 becomes 8.
        if (tag && tag->Small)
            width = int(kvxRound(width / 1.5));
        total += width;
        // In cumulative mode each entry is the running total; for example, widths 5, 6 and 7 are
        // stored as 5, 11 and 18.
        widths[i] = cumulative && i > 0 ? width + widths[i - 1] : width;
    }
    return total;
}

void TkvxDrawText::appendLine(const QString &line)
{
    // m_lineFlags is kept parallel to m_text, one entry per line.
    m_text.append(line);
    m_lineFlags.append(0);
}

void TkvxDrawText::SplitLine(int count, bool hyphen, bool atSpace)
{
    // There is nothing to split when the last tag line does not reach past `count`.
    if (m_htmlTags.Last().Count() <= count)
        return;
    m_htmlTags.SplitLast(count);
    const int rest = m_htmlTags.Count() - 1;
    if (hyphen) {
        m_htmlTags.RepeatLast(rest - 1);
    } else if (m_htmlTags.Items(rest).Items(0).Default) {
        // The new line starts with explicit attributes. After a space it
        // starts at that space, so that a split for continuation drops it;
        // inside a word it keeps its own position, so that no character is
        // both kept and carried on.
        TkvxHTMLTag &first = m_htmlTags.Items(rest).Items(0);
        const int position = first.Position;
        // The new first tag takes the attributes of the previous line's last tag. Clearing Default
        // makes it applied rather than skipped.
        first = m_htmlTags.Items(rest - 1).Last();
        if (!atSpace)
            first.Position = position;
        first.Default = false;
    }
}

QList<int> TkvxDrawText::HyphenCandidates(const QString &word)
{
    QList<int> result;
    const int n = int(word.size());
    // Words of three letters or fewer get no candidates.
    if (n <= 3)
        return result;
    // A split at p keeps characters 0..p-1 before it. After a consonant it is allowed only when
    // the next letter is neither in kVowels nor in kSigns. After a vowel it is allowed unless the
    // next letter is Й, and not before a doubled consonant followed by a vowel. For example, КАССА
    // yields only 3: p=2 is blocked by the doubled С, p=4 by the following vowel, and p=5 leaves
    // an empty second part.
    for (int p = 1; p <= n; ++p) {
        const QChar c = word[p - 1];
        const bool hasNext = p < n;
        bool candidate = false;
        if (isConsonant(c)) {
            candidate = !hasNext || (!isVowel(word[p]) && !kSigns.contains(word[p]));
        } else if (isVowel(c)) {
            candidate = !hasNext || word[p] != QChar(u'Й');
            if (candidate && n - p >= 3 && isConsonant(word[p]) && word[p] == word[p + 1] && isVowel(word[p + 2]))
                candidate = false;
        }
        if (!candidate)
            continue;
        const QStringView before = QStringView(word).left(p);
        const QStringView after = QStringView(word).mid(p);
        // Both parts need at least two letters and a vowel.
        if (before.size() >= 2 && after.size() >= 2 && hasVowel(before) && hasVowel(after))
            result.append(p);
    }
    return result;
}

QString TkvxDrawText::HyphenateWord(const QString &line, int start, int end, int length) const
{
    static const QString stops = QStringLiteral(" .,-;");
    int stop = end;
    // Positions are 1-based. The word runs from start until just before the first stop character
    // at or after end, or to the line's end.
    while (stop <= length && !stops.contains(line[stop - 1]))
        ++stop;
    const QString word = line.mid(start - 1, stop - start);
    int best = 0;
    for (int p : HyphenCandidates(word.toUpper())) {
        // Only splits that end before position end are kept, so the hyphenated part fits on the
        // current line. The latest such split wins, and an empty result means there is none.
        if (p < end - start && p > best)
            best = p;
    }
    return best > 0 ? word.left(best) : QString();
}

void TkvxDrawText::BreakParagraph(const QString &source, int w, int w1, int cs)
{
    m_htmlTags.NewLine();
    QString s = source;
    m_htmlTags.ExpandHTMLTags(s);
    m_htmlTags.SetPosition(m_htmlTags.Position() + 2);
    const int n = int(s.size());
    const int lineIndex = m_htmlTags.Count() - 1;

    // A single character, or any text when word wrap is off, becomes one line. Its first tag's
    // style is left on the canvas.
    if (n <= 1 || !m_wordWrap) {
        appendLine(s);
        const TkvxHTMLTags tags = m_htmlTags.Last();
        if (tags.Count() > 0 && !tags.Items(0).Default)
            m_canvas.FontStyle = tags.Items(0).Style;
        return;
    }

    const int total = MeasureLine(m_canvas, s, true, cs, lineIndex);
    // Text narrower than the first line's width w1 stays whole.
    if (total < w1) {
        appendLine(s);
        return;
    }
    const int *widths = m_tempArray.get();
    // Positions are 1-based: cumulative(p) is the width of the first p characters, and 0 for p =
    // 0.
    const auto cumulative = [widths](int position) { return position >= 1 ? widths[position - 1] : 0; };
    const bool allowTags = m_htmlTags.AllowTags();

    // start is the current line's first character and brk the last usable space, where brk ==
    // start means none yet. base is the width taken by earlier lines, and limit is w1 for the
    // first line and w afterwards.
    int start = 1;
    int brk = 1;
    int base = 0;
    int limit = w1;
    for (int i = 1; i <= n;) {
        // A space directly after the previous break is not a new break point, and a DontWRAP tag
        // at that position within the line forbids breaking there.
        if (s[i - 1] == QLatin1Char(' ') && i != brk + 1) {
            const TkvxHTMLTags tags = m_htmlTags.Last();
            const int index = i - start;
            const bool noWrap = allowTags && index < tags.Count() && tags.Items(index).DontWRAP;
            if (!noWrap)
                brk = i;
        }
        if (cumulative(i) - base <= limit) {
            ++i;
            continue;
        }
        // If a space was seen, the line ends at it. The line may be extended with the hyphenated
        // start of the following word.
        if (brk != start) {
            const QString piece = m_wordBreak ? HyphenateWord(s, brk + 1, i, n) : QString();
            if (!piece.isEmpty()) {
                appendLine(s.mid(start - 1, brk - start + 1) + piece + QLatin1Char('-'));
                SplitLine(brk - start + 1 + int(piece.size()), true);
                brk += int(piece.size());
            } else {
                // The space itself is dropped from the line. atSpace makes SplitLine drop it from
                // the carried tags too.
                appendLine(s.mid(start - 1, brk - start));
                SplitLine(brk - start + 1, false, true);
            }
        } else if (i == start) {
            appendLine(s.mid(start - 1, 1));
            SplitLine(1, false);
        } else {
            // There is no space in the line: the word is hyphenated if possible, otherwise cut
            // just before the overflowing character i.
            const QString piece = m_wordBreak ? HyphenateWord(s, start, i, n) : QString();
            if (!piece.isEmpty()) {
                appendLine(piece + QLatin1Char('-'));
                SplitLine(int(piece.size()), true);
                brk = start - 1 + int(piece.size());
            } else {
                appendLine(s.mid(start - 1, i - start));
                SplitLine(i - start, false);
                brk = i - 1;
            }
        }
        // The next line starts after brk. Its widths are measured from base, and it gets the
        // continuation width w.
        start = brk + 1;
        i = start;
        base = cumulative(brk);
        brk = start;
        limit = w;
    }
    // Whatever is left after the last break fits and becomes the final line.
    if (start <= n)
        appendLine(s.mid(start - 1));
}

void TkvxDrawText::SetText(const QStringList &text, bool firstParaBreak)
{
    m_plainText.clear();
    m_text.clear();
    m_lineFlags.clear();
    // An empty list also clears the tag lines.
    if (text.isEmpty()) {
        m_htmlTags.Clear();
        m_htmlTags.ReleaseSpare();
        return;
    }
    QMutexLocker locker(&m_canvasLock);
    // BreakParagraph and MeasureLine change FontStyle while measuring, so it is restored after all
    // paragraphs.
    const TFontStyles savedStyle = m_canvas.FontStyle;
    m_htmlTags.SetDefaults(m_canvas.FontColor, m_fontSize, m_canvas.FontStyle);

    // Wrapping follows the rotated text's own width; a negative rotation
    // counts as its positive equivalent.
    const int rotation = (m_rotation % 360 + 360) % 360;
    const bool sideways = (rotation >= 90 && rotation <= 179) || (rotation >= 270 && rotation <= 359);
    const int width = sideways ? m_originalRect.Bottom - m_originalRect.Top : m_originalRect.Right - m_originalRect.Left;
    const int w = int(kvxRound(m_ratio * width));
    const int cs = int(kvxRound(m_ratio * m_charSpacing));
    // The paragraph gap narrows the first line of each paragraph, except the very first paragraph
    // when firstParaBreak is set.
    const int indented = int(kvxRound(m_ratio * (width - m_paragraphGap)));

    for (int k = 0; k < text.size(); ++k) {
        // An empty paragraph is measured as one space so that it still produces a line.
        const QString line = text[k].isEmpty() ? QStringLiteral(" ") : text[k];
        m_plainText += line;
        m_plainText += QLatin1String("\r\n");
        const int before = int(m_text.size());
        BreakParagraph(line, w, k == 0 && firstParaBreak ? w : indented, cs);
        // The first and last lines produced for the paragraph are flagged; a one-line paragraph
        // gets both flags.
        if (m_text.size() > before) {
            m_lineFlags[before] |= kvxLineStartsParagraph;
            m_lineFlags.last() |= kvxLineEndsParagraph;
        }
    }
    m_htmlTags.ReleaseSpare();
    m_canvas.FontStyle = savedStyle;
}

void TkvxDrawText::SetParaBreaks(bool firstParaBreak, bool lastParaBreak)
{
    if (m_text.isEmpty())
        return;
    // A set flag removes the paragraph mark from the first or last line of the whole text.
    if (firstParaBreak)
        m_lineFlags.first() &= ~kvxLineStartsParagraph;
    if (lastParaBreak)
        m_lineFlags.last() &= ~kvxLineEndsParagraph;
}
