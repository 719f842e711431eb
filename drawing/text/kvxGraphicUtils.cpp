/*
 * Sets up the text engine's state before a paint or measurement: a lock shared by all engines, the
 * reference canvas's font at 600 dpi, and the options, gaps and dimensions that later wrapping and
 * painting read. Callers run the setters in the header's order while holding Lock. SetFont also
 * takes the engine's own canvas lock while it changes the reference canvas.
 */
#include "drawing/text/kvxGraphicUtils.h"

#include "drawing/text/kvxTextFace.h"
#include "model/tree/kvxComponent.h"
#include "model/tree/kvxGeometry.h"
#include "model/report/kvxReport.h"

namespace {

QRecursiveMutex &engineMutex()
{
    // A function-local static, so every engine on every thread shares this one mutex. Because it
    // is recursive, a thread that holds it can lock it again, and each lock needs its own Unlock.
    static QRecursiveMutex mutex;
    return mutex;
}

}

TkvxDrawText::TkvxDrawText()
{
    m_canvas.Resolution = m_defPPI;
    // With the defaults of 600 and 96 this gives 6.25 reference pixels per design pixel.
    m_ratio = double(m_defPPI) / m_scrPPI;
    growTempArray(kvxInitialWidthArraySize);
}

TkvxDrawText::~TkvxDrawText() = default;

void TkvxDrawText::Lock()
{
    engineMutex().lock();
}

void TkvxDrawText::Unlock()
{
    engineMutex().unlock();
}

void TkvxDrawText::growTempArray(int count)
{
    kvxGrowWidthArray(m_tempArray, m_tempArraySize, count);
}

void TkvxDrawText::SetFont(const TkvxFont &font)
{
    // Faces are dropped only here, between paints, never while one is in use.
    TkvxTextFace::Trim();
    m_fontSize = font.Size();
    QMutexLocker locker(&m_canvasLock);
    if (m_canvas.FontName != font.Name())
        m_canvas.FontName = font.Name();
    // Converts points to reference pixels: a 10 pt font gives -round(10 × 600 / 72) = -round(83.3)
    // = -83.
    const int height = -kvxRoundToInt(m_fontSize * double(m_defPPI) / 72);
    if (m_canvas.FontHeight != height)
        m_canvas.FontHeight = height;
    if (m_canvas.FontStyle != font.Style())
        m_canvas.FontStyle = font.Style();
    if (m_canvas.FontCharset != font.Charset())
        m_canvas.FontCharset = font.Charset();
    // A mask is drawn in black, whatever the font's colour.
    const TColor color = m_monoFont ? clBlack : font.Color();
    if (m_canvas.FontColor != color)
        m_canvas.FontColor = color;
}

void TkvxDrawText::SetOptions(bool wordWrap, bool htmlTags, bool rtlReading, bool wordBreak, bool clipped,
                              bool wysiwyg, int rotation)
{
    m_options = (rtlReading ? kvxTextRightToLeft : 0) + (clipped ? kvxTextClipped : 0);
    // The C++ remainder keeps the sign, so 450 becomes 90 and -90 stays -90.
    m_rotation = rotation % 360;
    m_wordWrap = wordWrap;
    m_rtlReading = rtlReading;
    m_wordBreak = wordBreak;
    m_wysiwyg = wysiwyg;
    m_htmlTags.SetAllowTags(htmlTags);
}

void TkvxDrawText::SetGaps(double paragraphGap, double charSpacing, double lineSpacing)
{
    m_paragraphGap = paragraphGap;
    m_charSpacing = charSpacing;
    m_lineSpacing = lineSpacing;
}

void TkvxDrawText::SetDimensions(double scaleX, double scaleY, double printScale, const TkvxIntRect &originalRect,
                                 const TkvxIntRect &scaledRect)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_printScale = printScale;
    m_originalRect = originalRect;
    m_scaledRect = scaledRect;
}

QString TkvxDrawText::DeleteTags(const QString &txt) const
{
    return m_htmlTags.AllowTags() ? kvxDeleteHTMLTags(txt) : txt;
}

TkvxDrawText &kvxDrawText()
{
    static TkvxDrawText engine;
    return engine;
}
