#include "drawing/text/kvxGraphicUtils.h"

#include "drawing/text/kvxTextFace.h"
#include "model/tree/kvxGeometry.h"

namespace {

// Styles that differ only in underline and strike-out share a face.
int faceIndex(TFontStyles style)
{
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
        while (Next <= i) {
            Sum += Face->AdvanceAt(s, Next, n);
            Previous = Extent;
            Extent = kvxRoundToInt(Sum);
            ++Next;
        }
        return Extent - (i > 0 ? Previous : 0);
    }
};

const QString kVowels = QStringLiteral(u"АЕЁИОУЫЭЮЯ");
const QString kConsonants = QStringLiteral(u"БВГДЖЗЙКЛМНПРСТФХЦЧШЩЬЪ");
const QString kSigns = QStringLiteral(u"ЬЪ");

bool isVowel(QChar c) { return kVowels.contains(c); }
bool isConsonant(QChar c) { return kConsonants.contains(c); }

// Syllable boundaries of an upper-case word of n letters, of which w holds
// all, or the first ones and at least three past any boundary asked about;
// tailVowel tells whether the letters past w hold a vowel.
class Syllables
{
public:
    Syllables(QStringView w, int n, bool tailVowel) : m_w(w), m_n(n), m_tailVowel(tailVowel)
    {
        for (int k = 0; k < int(w.size()); ++k) {
            if (isVowel(w[k])) {
                if (m_firstVowel < 0)
                    m_firstVowel = k;
                m_lastVowel = k;
            }
        }
    }

    // Whether the first p letters may be hyphenated off.
    bool Boundary(int p) const
    {
        const QChar c = m_w[p - 1];
        const bool hasNext = p < m_n;
        bool candidate = false;
        if (isConsonant(c)) {
            candidate = !hasNext || (!isVowel(m_w[p]) && !kSigns.contains(m_w[p]));
        } else if (isVowel(c)) {
            candidate = !hasNext || m_w[p] != QChar(u'Й');
            if (candidate && m_n - p >= 3 && isConsonant(m_w[p]) && m_w[p] == m_w[p + 1] && isVowel(m_w[p + 2]))
                candidate = false;
        }
        if (!candidate || p < 2 || m_n - p < 2)
            return false;
        const bool vowelBefore = m_firstVowel >= 0 && m_firstVowel < p;
        const bool vowelAfter = m_lastVowel >= p || m_tailVowel;
        return vowelBefore && vowelAfter;
    }

private:
    QStringView m_w;
    int m_n;
    bool m_tailVowel;
    int m_firstVowel = -1;
    int m_lastVowel = -1;
};

}

void TkvxDrawText::measureExtents(TkvxTextCanvas &canvas, const QString &line, int *extents)
{
    const int n = int(line.size());
    if (int(m_advances.size()) < n)
        m_advances.resize(size_t(n));
    canvas.Face()->Advances(line.constData(), n, m_advances.data());
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += m_advances[size_t(i)];
        extents[i] = kvxRoundToInt(sum);
    }
}

int TkvxDrawText::MeasureLine(TkvxTextCanvas &canvas, const QString &line, bool cumulative, int spacing, int lineIndex)
{
    const int n = int(line.size());
    growTempArray(n);
    int *widths = m_tempArray.get();
    const TkvxHTMLTags tags = lineTags(lineIndex);
    const int tagCount = tags.Count();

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
        if (!current->Face)
            current->Face = canvas.Face();
        int width = current->Width(s, i, n) + spacing;
        if (tag && tag->Small)
            width = kvxRoundToInt(width / 1.5);
        total += width;
        widths[i] = cumulative && i > 0 ? width + widths[i - 1] : width;
    }
    return total;
}

void TkvxDrawText::appendLine(const QString &line)
{
    m_text.append(line);
    m_lineFlags.append(0);
}

void TkvxDrawText::SplitLine(int count, bool hyphen, bool atSpace)
{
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
    if (n <= 3)
        return result;
    const Syllables syllables(word, n, false);
    for (int p = 1; p <= n; ++p) {
        if (syllables.Boundary(p))
            result.append(p);
    }
    return result;
}

int TkvxDrawText::WordScan::Stop(const QString &line, int end, int length)
{
    static const QString stops = QStringLiteral(" .,-;");
    if (m_stopFrom < 0 || end < m_stopFrom || end > m_stop) {
        int stop = end;
        while (stop <= length && !stops.contains(line[stop - 1]))
            ++stop;
        m_stopFrom = end;
        m_stop = stop;
        m_vowelLow = -1;
    }
    return m_stop;
}

bool TkvxDrawText::WordScan::VowelIn(const QString &line, int from, int to)
{
    // The last vowel before the current stop, searched backwards only as far
    // as a query needs: the queries of one word start further and further on.
    if (m_vowelLow < 0) {
        m_vowelLow = to;
        m_vowel = -1;
    }
    while (m_vowel < 0 && m_vowelLow > from) {
        --m_vowelLow;
        if (isVowel(line[m_vowelLow].toUpper()))
            m_vowel = m_vowelLow;
    }
    return m_vowel >= from;
}

QString TkvxDrawText::HyphenateWord(const QString &line, int start, int end, int length, WordScan &scan) const
{
    // The word runs from start to the first stop at or after end; the break
    // goes at the last syllable boundary before end. Only the letters up to
    // a little past end are looked at closely, so that a word many lines
    // long is not read again for each of them.
    const int stop = scan.Stop(line, end, length);
    const int limit = end - start;
    const int letters = stop - start;
    const int looked = limit + 4;
    QString upper;
    int n = 0;
    bool tailVowel = false;
    if (letters <= looked) {
        upper = line.mid(start - 1, letters).toUpper();
        n = int(upper.size());
        if (n <= 3)
            return QString();
    } else {
        // Upper case may lengthen a letter but never turns one into a
        // Russian vowel, so the rest of the word is read letter by letter.
        upper = line.mid(start - 1, looked).toUpper();
        n = int(upper.size()) + (letters - looked);
        tailVowel = scan.VowelIn(line, start - 1 + looked, stop - 1);
    }
    const Syllables syllables(upper, n, tailVowel);
    for (int p = qMin(limit - 1, n); p >= 1; --p) {
        if (syllables.Boundary(p))
            return line.mid(start - 1, p);
    }
    return QString();
}

void TkvxDrawText::BreakParagraph(const QString &source, int w, int w1, int cs)
{
    m_htmlTags.NewLine();
    QString s = source;
    m_htmlTags.ExpandHTMLTags(s);
    m_htmlTags.SetPosition(m_htmlTags.Position() + 2);
    const int n = int(s.size());
    const int lineIndex = m_htmlTags.Count() - 1;

    if (n <= 1 || !m_wordWrap) {
        appendLine(s);
        const TkvxHTMLTags tags = m_htmlTags.Last();
        if (tags.Count() > 0 && !tags.Items(0).Default)
            m_canvas.FontStyle = tags.Items(0).Style;
        return;
    }

    const int total = MeasureLine(m_canvas, s, true, cs, lineIndex);
    if (total < w1) {
        appendLine(s);
        return;
    }
    const int *widths = m_tempArray.get();
    const auto cumulative = [widths](int position) { return position >= 1 ? widths[position - 1] : 0; };
    const bool allowTags = m_htmlTags.AllowTags();
    WordScan scan;

    int start = 1;
    int brk = 1;
    int base = 0;
    int limit = w1;
    for (int i = 1; i <= n;) {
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
        if (brk != start) {
            const QString piece = m_wordBreak ? HyphenateWord(s, brk + 1, i, n, scan) : QString();
            if (!piece.isEmpty()) {
                appendLine(s.mid(start - 1, brk - start + 1) + piece + QLatin1Char('-'));
                SplitLine(brk - start + 1 + int(piece.size()), true);
                brk += int(piece.size());
            } else {
                appendLine(s.mid(start - 1, brk - start));
                SplitLine(brk - start + 1, false, true);
            }
        } else if (i == start) {
            appendLine(s.mid(start - 1, 1));
            SplitLine(1, false);
        } else {
            const QString piece = m_wordBreak ? HyphenateWord(s, start, i, n, scan) : QString();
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
        start = brk + 1;
        i = start;
        base = cumulative(brk);
        brk = start;
        limit = w;
    }
    if (start <= n)
        appendLine(s.mid(start - 1));
}

void TkvxDrawText::SetText(const QStringList &text, bool firstParaBreak)
{
    m_plainText.clear();
    m_text.clear();
    m_lineFlags.clear();
    if (text.isEmpty()) {
        m_htmlTags.Clear();
        m_htmlTags.ReleaseSpare();
        return;
    }
    QMutexLocker locker(&m_canvasLock);
    const TFontStyles savedStyle = m_canvas.FontStyle;
    m_htmlTags.SetDefaults(m_canvas.FontColor, m_fontSize, m_canvas.FontStyle);

    // Wrapping follows the rotated text's own width; a negative rotation
    // counts as its positive equivalent.
    const int rotation = (m_rotation % 360 + 360) % 360;
    const bool sideways = (rotation >= 90 && rotation <= 179) || (rotation >= 270 && rotation <= 359);
    const int width = sideways ? m_originalRect.Bottom - m_originalRect.Top : m_originalRect.Right - m_originalRect.Left;
    const int w = kvxRoundToInt(m_ratio * width);
    const int cs = kvxRoundToInt(m_ratio * m_charSpacing);
    const int indented = kvxRoundToInt(m_ratio * (width - m_paragraphGap));

    for (int k = 0; k < text.size(); ++k) {
        const QString line = text[k].isEmpty() ? QStringLiteral(" ") : text[k];
        m_plainText += line;
        m_plainText += QLatin1String("\r\n");
        const int before = int(m_text.size());
        BreakParagraph(line, w, k == 0 && firstParaBreak ? w : indented, cs);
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
    if (firstParaBreak)
        m_lineFlags.first() &= ~kvxLineStartsParagraph;
    if (lastParaBreak)
        m_lineFlags.last() &= ~kvxLineEndsParagraph;
}
