#pragma once

#include "drawing/text/kvxHTMLTags.h"
#include "drawing/text/kvxTextCanvas.h"
#include "drawing/text/kvxTextRun.h"
#include "model/objects/kvxMemoView.h"
#include "model/tree/kvxRendering.h"

#include <QList>
#include <QRecursiveMutex>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class TkvxFont;

// Flags kept with each wrapped line.
constexpr int kvxLineStartsParagraph = 1;
constexpr int kvxLineEndsParagraph = 2;

// The text engine: measures text on a 600 dpi reference, breaks it into lines
// there, and paints it on any device so that every line is as long as its
// reference line scaled to the device (WYSIWYG). Understands a small markup
// (bold, italic, underline, strike-out, sub- and superscript, colour,
// no-wrap), paragraph indents, character and line spacing, block
// justification, rotation, right-to-left reading, clipping and ruled
// underlines. Callers hold Lock from set-up to the end of a paint or
// measurement: the state is spread over several calls.
class TkvxDrawText : public TkvxTextEngine
{
public:
    TkvxDrawText();
    ~TkvxDrawText() override;
    TkvxDrawText(const TkvxDrawText &) = delete;
    TkvxDrawText &operator=(const TkvxDrawText &) = delete;

    // Set-up, in this order.
    void SetFont(const TkvxFont &font);
    void SetOptions(bool wordWrap, bool htmlTags, bool rtlReading, bool wordBreak, bool clipped, bool wysiwyg,
                    int rotation);
    void SetGaps(double paragraphGap, double charSpacing, double lineSpacing);
    void SetDimensions(double scaleX, double scaleY, double printScale, const TkvxIntRect &originalRect,
                       const TkvxIntRect &scaledRect);
    // Wraps the paragraphs into lines.
    void SetText(const QStringList &text, bool firstParaBreak = false);
    void SetParaBreaks(bool firstParaBreak, bool lastParaBreak);

    // Paints the lines; consumes the run marks of the records, so every
    // paint needs a fresh SetText. Ruled underlines are drawn with the
    // painter's pen as the caller set it; with flat caps they leave out their
    // end point, as the rectangle's right edge lies just outside it.
    void DrawText(QPainter *canvas, TkvxHAlign hAlign, TkvxVAlign vAlign, TkvxUnderlinesTextMode underlines);

    // Measures, in design pixels.
    double CalcHeight();
    double CalcWidth();
    double LineHeight();
    double TextHeight() const;
    double UnusedSpace();
    // Line height in the canvas's pixels.
    int GetFontHeight(TkvxTextCanvas &canvas) const;

    QString DeleteTags(const QString &txt) const;
    QString GetInBoundsText() const { return m_plainText; }
    // Cuts off the lines that do not fit the original rectangle and returns
    // their text, starting in the attributes it had.
    QString GetOutBoundsText(bool &paraBreak);
    QString WrappedText() const { return m_text.join(QStringLiteral("\r\n")); }

    // The lock shared by all engines, and the lock of this engine's reference canvas.
    static void Lock();
    static void Unlock();
    void LockCanvas() { m_canvasLock.lock(); }
    void UnlockCanvas() { m_canvasLock.unlock(); }

    int DefPPI() const { return m_defPPI; }
    int ScrPPI() const { return m_scrPPI; }
    const TkvxTextCanvas &Canvas() const { return m_canvas; }
    bool UseMonoFont() const { return m_monoFont; }
    void SetUseMonoFont(bool value) { m_monoFont = value; }
    bool UseDefaultCharset() const { return m_useDefaultCharset; }
    void SetUseDefaultCharset(bool value) { m_useDefaultCharset = value; }
    TkvxVectorCanvas *VC() const { return m_vc; }
    void SetVC(TkvxVectorCanvas *value) { m_vc = value; }
    bool UseOldLineHeight() const { return m_useOldLineHeight; }
    void SetUseOldLineHeight(bool value) { m_useOldLineHeight = value; }
    bool AllowTags() const { return m_htmlTags.AllowTags(); }

    // The result of the last SetText.
    const QStringList &Lines() const { return m_text; }
    int LineFlags(int index) const { return m_lineFlags.at(index); }
    const TkvxHTMLTagsList &HTMLTags() const { return m_htmlTags; }
    QString PlainText() const { return m_plainText; }
    int Rotation() const { return m_rotation; }
    int TempArraySize() const { return m_tempArraySize; }

    // Adds step k times to entries spread evenly over array[first..last].
    static void SpreadIncrements(int *array, int first, int last, int step, int k);
    // Break positions (counts of leading letters) of an upper-case Russian
    // word by its syllables; none for other scripts.
    static QList<int> HyphenCandidates(const QString &upperWord);

private:
    struct TextBlock
    {
        int X = 0;
        int Y = 0;
        int W = 0;
    };

    int MeasureLine(TkvxTextCanvas &canvas, const QString &line, bool cumulative, int spacing, int lineIndex);
    void measureExtents(TkvxTextCanvas &canvas, const QString &line, int *extents);
    void BreakParagraph(const QString &source, int w, int w1, int cs);
    void SplitLine(int count, bool hyphen, bool atSpace = false);
    void appendLine(const QString &line);
    // What hyphenating the words of one paragraph has found so far: where
    // the word at a break ends, and its last vowel.
    class WordScan
    {
    public:
        // The first position at or after end (1-based) that holds a word stop, or length + 1.
        int Stop(const QString &line, int end, int length);
        // Whether line[from..to) holds a Russian vowel, to being the current stop's index.
        bool VowelIn(const QString &line, int from, int to);

    private:
        int m_stopFrom = -1;
        int m_stop = 0;
        int m_vowelLow = -1;
        int m_vowel = -1;
    };
    QString HyphenateWord(const QString &line, int start, int end, int length, WordScan &scan) const;
    TextBlock PlaceTextBlock(int hb, TkvxVAlign vAlign);
    void DrawLine(TkvxTextCanvas &canvas, const QString &line, TkvxHAlign align, int index, int a, int y, int x);
    void paintRun(TkvxTextCanvas &canvas, const QString &line, int from, int to, int x, int y, int lineIndex);
    void drawUnderlines(QPainter *canvas, TkvxUnderlinesTextMode mode, TkvxVAlign vAlign, int line, int y, int d);
    int deviceFontHeight(const TkvxTextCanvas &canvas, int size) const;
    void applyTag(TkvxTextCanvas &canvas, const TkvxHTMLTag &tag) const;
    void skipLine(TkvxTextCanvas &canvas, const QString &line, int index);
    int lineMargin(TkvxTextCanvas &canvas) const;
    TkvxHTMLTags lineTags(int index)
    {
        return index >= 0 && index < m_htmlTags.Count() ? m_htmlTags.Items(index) : TkvxHTMLTags();
    }
    void growTempArray(int count);
    int lineFlag(int index) const { return index < m_lineFlags.size() ? m_lineFlags.at(index) : 0; }

    double m_ratio = 6.25;   // reference pixels per design pixel
    int m_defPPI = 600;
    int m_scrPPI = 96;
    TkvxTextCanvas m_canvas;   // the reference canvas
    TkvxTextCanvas m_output;   // the device of the paint under way
    std::unique_ptr<int[]> m_tempArray;
    int m_tempArraySize = 0;
    std::vector<double> m_advances;
    int m_fontSize = 10;
    TkvxHTMLTagsList m_htmlTags;
    double m_charSpacing = 0;
    double m_lineSpacing = 0;
    int m_options = 0;
    TkvxIntRect m_originalRect;
    double m_paragraphGap = 0;
    QString m_plainText;
    double m_printScale = 1;
    int m_rotation = 0;
    bool m_rtlReading = false;
    TkvxIntRect m_scaledRect;
    double m_scaleX = 1;
    double m_scaleY = 1;
    QStringList m_text;
    QList<int> m_lineFlags;
    bool m_wordBreak = false;
    bool m_wordWrap = true;
    bool m_wysiwyg = true;
    bool m_monoFont = false;
    bool m_useDefaultCharset = false;
    TkvxVectorCanvas *m_vc = nullptr;
    bool m_useOldLineHeight = true;
    bool m_printer = false;   // the paint under way goes to a printer
    QRecursiveMutex m_canvasLock;
};

// The engine of objects that belong to no report.
TkvxDrawText &kvxDrawText();

// Holds the lock shared by all engines.
class TkvxDrawTextLocker
{
public:
    TkvxDrawTextLocker() { TkvxDrawText::Lock(); }
    ~TkvxDrawTextLocker() { TkvxDrawText::Unlock(); }
    TkvxDrawTextLocker(const TkvxDrawTextLocker &) = delete;
    TkvxDrawTextLocker &operator=(const TkvxDrawTextLocker &) = delete;
};
