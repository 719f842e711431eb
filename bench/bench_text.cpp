// The text engine: measuring and breaking many lines on the reference, and
// painting them at a zoom, as a long receipt or the designer does.

#include "drawing/text/kvxGraphicUtils.h"
#include "drawing/objects/kvxPaint.h"
#include "model/objects/kvxMemoView.h"
#include "model/values/kvxFont.h"
#include "model/tree/kvxGeometry.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int kLines = 10000;

// Receipt-like paragraphs: Chinese item names, prices, some long enough to wrap.
QStringList paragraphs(int count, bool markup)
{
    const QStringList items{QStringLiteral("可口可乐 330ml 罐装"), QStringLiteral("Instant noodles, beef flavour"),
                            QStringLiteral("农夫山泉 天然饮用水 550ml 整箱 24 瓶 特价促销"),
                            QStringLiteral("Receipt No. 2024-000123 cashier 07 till 3")};
    QStringList text;
    text.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString line = items[i % items.size()] + QStringLiteral("  x%1  %2.50").arg(i % 9 + 1).arg(i % 97);
        if (markup && i % 3 == 0)
            line = QStringLiteral("<b>") + line.left(6) + QStringLiteral("</b>") + line.mid(6);
        text << line;
    }
    return text;
}

TkvxFont font(const QString &name, int size)
{
    TkvxFont f;
    f.SetName(name);
    f.SetSize(size);
    return f;
}

void setUp(TkvxDrawText &engine, const QString &fontName, bool markup, double zoom, int lines)
{
    engine.SetFont(font(fontName, 9));
    engine.SetOptions(true, markup, false, false, true, true, 0);
    engine.SetGaps(0, 0, 2);
    const TkvxIntRect rect{0, 0, 280, lines * 16};
    const TkvxIntRect scaled{0, 0, int(kvxRound(280 * zoom)), int(kvxRound(lines * 16 * zoom))};
    engine.SetDimensions(zoom, zoom, 1, rect, scaled);
}

// Measures and breaks 10,000 paragraphs; the counter is the time per paragraph.
void BM_BreakLines(benchmark::State &state, const QString &fontName, bool markup)
{
    TkvxDrawText engine;
    setUp(engine, fontName, markup, 1, kLines);
    const QStringList text = paragraphs(kLines, markup);
    int wrapped = 0;
    for (auto _ : state) {
        engine.SetText(text);
        wrapped = int(engine.Lines().size());
        benchmark::DoNotOptimize(wrapped);
    }
    state.counters["ns_per_line"] = benchmark::Counter(
        double(kLines) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["wrapped_lines"] = wrapped;
}
BENCHMARK_CAPTURE(BM_BreakLines, chinese, QStringLiteral(u"宋体"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BreakLines, arial, QStringLiteral("Arial"), false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BreakLines, markup, QStringLiteral(u"宋体"), true)->Unit(benchmark::kMillisecond);

// Sets up and paints a text of many lines at a zoom, every line on the
// image: what one tall text object costs on every repaint.
void BM_PaintLines(benchmark::State &state)
{
    const double zoom = state.range(0) / 100.0;
    const int lines = int(state.range(1));
    TkvxDrawText engine;
    setUp(engine, QStringLiteral(u"宋体"), false, zoom, lines * 2);
    const QStringList text = paragraphs(lines, false);
    QImage image(int(290 * zoom), int(lines * 2 * 16 * zoom) + 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    int painted = 0;
    for (auto _ : state) {
        engine.SetText(text);
        engine.DrawText(&painter, haLeft, vaTop, ulmNone);
        painted = int(engine.Lines().size());
    }
    state.counters["ns_per_line"] = benchmark::Counter(
        double(painted) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["wrapped_lines"] = painted;
}
BENCHMARK(BM_PaintLines)->Args({100, 200})->Args({200, 200})->Args({25, 200})->Unit(benchmark::kMillisecond);

// Many small text objects, each set up and painted on its own, as a page of
// a template is.
void BM_PaintSmallTexts(benchmark::State &state)
{
    const int objects = int(state.range(0));
    TkvxDrawText engine;
    QImage image(800, 1100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QStringList text = paragraphs(objects, false);
    for (auto _ : state) {
        for (int i = 0; i < objects; ++i) {
            engine.SetFont(font(QStringLiteral(u"宋体"), 9));
            engine.SetOptions(true, false, false, false, true, true, 0);
            engine.SetGaps(0, 0, 2);
            const int x = (i % 4) * 190;
            const int y = (i / 4) * 8 % 1000;
            const TkvxIntRect rect{x, y, x + 180, y + 30};
            engine.SetDimensions(1, 1, 1, rect, rect);
            engine.SetText({text[i]});
            engine.DrawText(&painter, haLeft, vaTop, ulmNone);
        }
    }
    state.counters["us_per_object"] = benchmark::Counter(
        double(objects) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintSmallTexts)->Arg(500)->Unit(benchmark::kMillisecond);

// A text object measuring its own height, as stretching bands ask for it.
void BM_MemoCalcHeight(benchmark::State &state)
{
    kvxInstallDrawing();
    TkvxMemoView memo;
    memo.SetBounds(0, 0, 280, 40);
    memo.Font()->SetName(QStringLiteral(u"宋体"));
    memo.Font()->SetSize(9);
    memo.SetText(paragraphs(4, false).join(QStringLiteral("\r\n")));
    double height = 0;
    for (auto _ : state) {
        height = memo.CalcHeight();
        benchmark::DoNotOptimize(height);
    }
    state.counters["height"] = height;
}
BENCHMARK(BM_MemoCalcHeight)->Unit(benchmark::kMicrosecond);

// One pasted paragraph that wraps into many lines of a receipt-wide object:
// the cost per character should not grow with the paragraph's length.
QString longParagraph(int chars, bool markup = false)
{
    const QStringList words{QStringLiteral(u"可口可乐"), QStringLiteral("330ml"), QStringLiteral(u"农夫山泉天然饮用水"),
                            QStringLiteral("Instant"), QStringLiteral("noodles,"), QStringLiteral("beef"),
                            QStringLiteral(u"整箱24瓶"), QStringLiteral("x3"), QStringLiteral("12.50"),
                            QStringLiteral(u"特价促销"), QStringLiteral("cashier"), QStringLiteral("07")};
    QString text;
    text.reserve(chars + 16);
    for (int i = 0; text.size() < chars; ++i) {
        if (markup && i % 4 == 1)
            text += QStringLiteral("<b>") + words[i % words.size()] + QStringLiteral("</b>");
        else
            text += words[i % words.size()];
        text += QLatin1Char(' ');
    }
    text.truncate(chars);
    return text;
}

// Bytes on the heap, mapped blocks included.
double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

void setUpReceipt(TkvxDrawText &engine, const TkvxIntRect &rect, const TkvxIntRect &scaled, bool markup = false)
{
    engine.SetFont(font(QStringLiteral(u"宋体"), 9));
    engine.SetOptions(true, markup, false, false, true, true, 0);
    engine.SetGaps(0, 0, 2);
    engine.SetDimensions(1, 1, 1, rect, scaled);
}

void nsPerChar(benchmark::State &state, int chars)
{
    state.counters["ns_per_char"] = benchmark::Counter(
        double(chars) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// SetText and CalcHeight of one paragraph of state.range(0) characters, with
// every fourth word in bold when state.range(1) is 1, on an engine that is
// kept, as a report keeps its own.
void BM_LongParagraphBreak(benchmark::State &state)
{
    const int chars = int(state.range(0));
    const bool markup = state.range(1) != 0;
    const QString text = longParagraph(chars, markup);
    TkvxDrawText engine;
    setUpReceipt(engine, {0, 0, 280, 100}, {0, 0, 280, 100}, markup);
    double height = 0;
    for (auto _ : state) {
        engine.SetText({text});
        height = engine.CalcHeight();
        benchmark::DoNotOptimize(height);
    }
    nsPerChar(state, chars);
    state.counters["height"] = height;
}
BENCHMARK(BM_LongParagraphBreak)
    ->ArgsProduct({{1000, 2000, 5000, 10000, 20000, 50000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The same on a new engine each time, as the first paste of the text is;
// held_bytes_per_char is what the engine keeps on the heap afterwards.
void BM_LongParagraphPaste(benchmark::State &state)
{
    const int chars = int(state.range(0));
    const QString text = longParagraph(chars);
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = heapBytes();
        {
            state.ResumeTiming();
            TkvxDrawText engine;
            setUpReceipt(engine, {0, 0, 280, 100}, {0, 0, 280, 100});
            engine.SetText({text});
            benchmark::DoNotOptimize(engine.CalcHeight());
            state.PauseTiming();
            held = heapBytes() - before;
        }
        state.ResumeTiming();
    }
    nsPerChar(state, chars);
    state.counters["held_bytes_per_char"] = held / chars;
}
BENCHMARK(BM_LongParagraphPaste)
    ->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(50000)->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// SetText and a paint of the whole paragraph, every line on the image
// (view = 0), or with the painter clipped to the first 1,000 pixels, as a
// window onto the top of a long receipt (view = 1).
void BM_LongParagraphPaint(benchmark::State &state)
{
    const int chars = int(state.range(0));
    const bool view = state.range(1) != 0;
    const QString text = longParagraph(chars);
    TkvxDrawText engine;
    setUpReceipt(engine, {0, 0, 280, 100}, {0, 0, 280, 100});
    engine.SetText({text});
    const int height = int(engine.CalcHeight()) + 20;
    const TkvxIntRect rect{0, 0, 280, height};
    setUpReceipt(engine, rect, rect);
    QImage image(290, view ? 1000 : height + 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (view)
        painter.setClipRect(QRect(0, 0, 290, 1000));
    for (auto _ : state) {
        engine.SetText({text});
        engine.DrawText(&painter, haLeft, vaTop, ulmNone);
    }
    nsPerChar(state, chars);
    state.counters["lines"] = double(engine.Lines().size());
}
BENCHMARK(BM_LongParagraphPaint)
    ->ArgsProduct({{1000, 2000, 5000, 10000, 20000, 50000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}
