/*
 * Measures the wrapped text of a TkvxDrawText in reference units: line and block heights from the
 * face's cell height, the widest line's width, the space left below whole lines in the original
 * rectangle, and the text that overflows it. Each method that touches m_canvas holds m_canvasLock,
 * and pixel results are divided by m_ratio. GetOutBoundsText cuts m_text, m_lineFlags, m_plainText
 * and the tag records down to the lines that fit. It returns the rest, prefixed with markup that
 * restores the colour, script and style of the first cut tag.
 */
#include "drawing/text/kvxGraphicUtils.h"

#include "drawing/text/kvxTextFace.h"
#include "model/values/kvxColors.h"
#include "model/tree/kvxGeometry.h"

#include <cmath>

int TkvxDrawText::GetFontHeight(TkvxTextCanvas &canvas) const
{
    // FontHeight holds a negative em height, so -FontHeight is the positive em. It is used when
    // the old line height is asked for, or when the face reports no cell height.
    if (m_useOldLineHeight)
        return -canvas.FontHeight;
    const int cell = canvas.Face()->CellHeight();
    return cell > 0 ? cell : -canvas.FontHeight;
}

double TkvxDrawText::LineHeight()
{
    return GetFontHeight(m_canvas) / m_ratio + m_lineSpacing;
}

double TkvxDrawText::TextHeight() const
{
    return -m_canvas.FontHeight / m_ratio;
}

double TkvxDrawText::CalcHeight()
{
    if (m_text.isEmpty())
        return 0;
    QMutexLocker locker(&m_canvasLock);
    const int hRef = GetFontHeight(m_canvas);
    // Each line adds its height plus the spacing. A negative spacing after the last line is taken
    // back. For example, hRef 20, ratio 1, spacing -2 and 3 lines give 18·3 = 54, then 56.
    double height = (hRef / m_ratio + m_lineSpacing) * m_text.size();
    if (m_lineSpacing < 0)
        height -= m_lineSpacing;
    // below is the part of the face's cell beyond hRef. It is added only for font sizes above 12
    // and only when it is positive.
    const double below = (m_canvas.Face()->CellHeight() - hRef) / m_ratio;
    if (m_fontSize > 12 && below > 0)
        height += below;
    return height;
}

double TkvxDrawText::CalcWidth()
{
    if (m_text.isEmpty())
        return 0;
    QMutexLocker locker(&m_canvasLock);
    const TFontStyles saved = m_canvas.FontStyle;
    std::vector<int> extents;
    // measureExtents fills cumulative extents, so the last entry is the whole string's width. The
    // buffer keeps at least one slot so data() has room even for an empty string.
    const auto extent = [&](const QString &text) {
        extents.resize(size_t(qMax<qsizetype>(text.size(), 1)));
        measureExtents(m_canvas, text, extents.data());
        return text.isEmpty() ? 0 : extents[size_t(text.size() - 1)];
    };
    int widest = 0;
    for (int k = 0; k < m_text.size(); ++k) {
        const QString &line = m_text[k];
        int width = 0;
        if (m_htmlTags.AllowTags() && k < m_htmlTags.Count() && m_htmlTags.Items(k).Count() > 0) {
            const TkvxHTMLTags tags = m_htmlTags.Items(k);
            int runStart = 0;
            const int n = int(line.size());
            // j runs up to n inclusive so the final run is measured at j == n. A tag that is not
            // Default starts a new run, and its style is set on m_canvas before that run is
            // measured.
            for (int j = 0; j <= n; ++j) {
                const bool change = j < n && j < tags.Count() && !tags.Items(j).Default;
                if (j < n && !change)
                    continue;
                if (j > runStart)
                    width += extent(line.mid(runStart, j - runStart));
                if (j == n)
                    break;
                tags.Items(j).Default = true;
                m_canvas.FontStyle = tags.Items(j).Style;
                runStart = j;
            }
        } else {
            width = extent(line);
        }
        // Character spacing and the paragraph gap are scaled by m_ratio and rounded per line, then
        // the widest line is divided by m_ratio again.
        width += kvxRoundToInt(m_ratio * (line.size() * m_charSpacing));
        if (lineFlag(k) & kvxLineStartsParagraph)
            width += kvxRoundToInt(m_ratio * m_paragraphGap);
        widest = qMax(widest, width);
    }
    m_canvas.FontStyle = saved;
    return widest / m_ratio;
}

double TkvxDrawText::UnusedSpace()
{
    const double lineHeight = LineHeight();
    const int height = m_originalRect.Bottom - m_originalRect.Top;
    // Counts the whole lines that fit in height + 1. For example, height 99 and line height 20
    // give k = 5 and rest 0. An exact fit returns 0.0001 rather than 0, which keeps it distinct
    // from the no-whole-line case.
    const int k = lineHeight > 0 ? int(std::trunc((height + 1) / lineHeight)) : 0;
    if (k == 0)
        return 0;
    const double rest = (height + 1) - lineHeight * k;
    return rest == 0 ? 0.0001 : rest;
}

QString TkvxDrawText::GetOutBoundsText(bool &paraBreak)
{
    paraBreak = false;
    if (m_text.isEmpty())
        return QString();
    const double lineHeight = LineHeight();
    const int height = m_originalRect.Bottom - m_originalRect.Top;
    // k is the first line that does not fit. If no tag record starts at line k, nothing is cut and
    // an empty string comes back.
    int k = lineHeight > 0 ? int(std::trunc((height + 1) / lineHeight)) : int(m_text.size());
    k = qBound(0, k, int(m_text.size()));
    if (k >= m_htmlTags.Count() || m_htmlTags.Items(k).Count() == 0)
        return QString();

    while (m_text.size() > k) {
        m_text.removeLast();
        m_lineFlags.removeLast();
    }
    // paraBreak is true when the last kept line does not end its paragraph, so the cut splits that
    // paragraph. A leading space of the rest is then dropped.
    paraBreak = k > 0 && !(m_lineFlags[k - 1] & kvxLineEndsParagraph);
    const TkvxHTMLTag first = m_htmlTags.Items(k).Items(0);
    // Position is 1-based into m_plainText and is clamped to 1..size+1, so mid(p - 1) never starts
    // past the end.
    const int p = qBound(1, first.Position, int(m_plainText.size()) + 1);
    QString result = m_plainText.mid(p - 1);
    if (paraBreak && result.startsWith(QLatin1Char(' ')))
        result.remove(0, 1);
    m_plainText.truncate(p - 1);
    if (m_wordBreak && k > 0 && m_text[k - 1].endsWith(QLatin1Char('-')))
        m_plainText += QLatin1Char('-');
    m_htmlTags.Truncate(k);

    if (m_htmlTags.AllowTags()) {
        const TColor rgb = kvxColorToRGB(first.Color);
        // The colour is packed as six upper-case hex digits. For example, red 255, green 0 and
        // blue 16 give FF0010.
        const quint32 value = quint32(kvxRed(rgb) << 16 | kvxGreen(rgb) << 8 | kvxBlue(rgb));
        QString prefix = QLatin1String("<font color=\"#")
            + QString::number(value, 16).rightJustified(6, QLatin1Char('0')).toUpper() + QLatin1String("\">");
        if (first.SubType == ssSuperscript)
            prefix += QLatin1String("<sup>");
        else if (first.SubType == ssSubscript)
            prefix += QLatin1String("<sub>");
        if (first.Style.Contains(fsUnderline))
            prefix += QLatin1String("<u>");
        if (first.Style.Contains(fsItalic))
            prefix += QLatin1String("<i>");
        if (first.Style.Contains(fsBold))
            prefix += QLatin1String("<b>");
        result = prefix + result;
    }
    return result;
}
