// Loading and saving generated templates, the designer's whole-report
// snapshot, and a fast general XML library reading and writing the very same
// bytes: its time and our ratio to it are printed beside ours.

#include "format/kvxXML.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/values/kvxFont.h"
#include "model/look/kvxFrame.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/files/kvxStreamBytes.h"
#include "model/report/kvxReportOptions.h"
#include "model/report/kvxReportPage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <chrono>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// A receipt logo: a small two-colour PNG, as shops put on top of a till slip.
TkvxPicture logo()
{
    QImage image(96, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(8, 8, 80, 16, Qt::black);
    painter.end();
    TkvxPicture picture;
    picture.SetImage(image);
    return picture;
}

// Text objects on bands of 50, the way a long template has them: fonts,
// frames, Chinese text with expressions, and a picture every 100 objects.
// Every text object refers to another by name (the one its text flows to)
// and every data band names a data set, so that a load resolves as many
// names as a template can make it.
void build(TkvxReport &report, int objects)
{
    static const TkvxPicture picture = logo();
    auto *page = new TkvxReportPage(&report);
    page->CreateUniqueName();
    TkvxDataBand *band = nullptr;
    TkvxMemoView *previous = nullptr;
    for (int i = 0; i < objects; ++i) {
        if (i % 50 == 0) {
            band = new TkvxMasterData(page);
            band->CreateUniqueName();
            band->SetBounds(0, (i / 50) * 30, 718, 24);
            band->SetDataSetName(QStringLiteral("Goods%1").arg(i / 50 % 7));
        }
        if (i % 100 == 99) {
            auto *view = new TkvxPictureView(band);
            view->CreateUniqueName();
            view->SetBounds((i % 50) * 14, 2, 96, 32);
            view->SetPicture(&picture);
            continue;
        }
        auto *memo = new TkvxMemoView(band);
        memo->CreateUniqueName();
        memo->SetBounds((i % 50) * 14, 2, 60, 18);
        if (previous)
            previous->SetFlowTo(memo);
        previous = memo;
        memo->SetText(QStringLiteral("[Goods.\"Name\"] × [Goods.\"Qty\"] = [Goods.\"Price\"*Goods.\"Qty\"] 元\r\n第 %1 行").arg(i));
        if (i % 3 == 0) {
            TkvxFont font;
            font.SetName(i % 2 ? QStringLiteral("宋体") : QStringLiteral("黑体"));
            font.SetSize(9 + i % 4);
            if (i % 6 == 0)
                font.SetStyle({fsBold});
            memo->SetFont(&font);
        }
        if (i % 4 == 0) {
            memo->Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
            memo->Frame()->SetWidth(0.5 + i % 3);
        }
        if (i % 7 == 0)
            memo->SetHAlign(haCenter);
    }
}

// Pictures as their numbers only, the way an undo snapshot writes them.
void picturesAsNumbers(TkvxReport &report, bool asNumbers)
{
    int number = 0;
    for (TkvxComponent *c : report.AllObjects()) {
        if (auto *view = kvxCast<TkvxPictureView>(c)) {
            view->SetImageIndex(++number);
            view->SetIsPictureStored(!asNumbers);
            view->SetIsImageIndexStored(asNumbers);
        }
    }
}

QByteArray save(TkvxReport &report)
{
    return kvxSaveToBytes(&report);
}

void load(TkvxReport &report, const QByteArray &bytes)
{
    kvxLoadFromBytes(&report, bytes);
}

struct Template {
    QByteArray file;       // as saved to disk
    QByteArray snapshot;   // pictures as numbers
};

const Template &generated(int objects)
{
    static std::map<int, Template> cache;
    auto it = cache.find(objects);
    if (it == cache.end()) {
        // Saved once and read back, so that the file is what a load and save
        // of it gives (loading adds the data page).
        TkvxReport built;
        build(built, objects);
        TkvxReport report;
        load(report, save(built));
        Template t;
        t.file = save(report);
        picturesAsNumbers(report, true);
        t.snapshot = save(report);
        it = cache.emplace(objects, t).first;
    }
    return it->second;
}

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void *data, size_t size) override { out.append(static_cast<const char *>(data), size); }
};

// Mean seconds of one call, over at least a fifth of a second.
template <typename F>
double secondsPerCall(F &&f)
{
    int calls = 0;
    const auto start = Clock::now();
    std::chrono::duration<double> spent{};
    do {
        f();
        ++calls;
        spent = Clock::now() - start;
    } while (spent.count() < 0.2 || calls < 3);
    return spent.count() / calls;
}

double pugixmlParse(const QByteArray &bytes)
{
    return secondsPerCall([&] {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
    });
}

double pugixmlWrite(const QByteArray &bytes)
{
    pugi::xml_document doc;
    doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    return secondsPerCall([&] {
        StringWriter writer;
        doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
        benchmark::DoNotOptimize(writer.out.data());
    });
}

// Times the loop itself, so that our time per call can be set against the
// other library's in the same output line.
template <typename F>
void measure(benchmark::State &state, const QByteArray &bytes, double pugixmlSeconds, F &&body)
{
    const auto start = Clock::now();
    for (auto _ : state)
        body();
    const std::chrono::duration<double> spent = Clock::now() - start;
    const double ours = spent.count() / double(state.iterations());
    state.counters["bytes"] = double(bytes.size());
    state.counters["pugixml_ms"] = pugixmlSeconds * 1000;
    state.counters["x_pugixml"] = ours / pugixmlSeconds;
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}

// Building the objects in memory, without any file: the part of a load that
// is the model's own.
void BM_Build(benchmark::State &state)
{
    for (auto _ : state) {
        TkvxReport report;
        build(report, int(state.range(0)));
        benchmark::DoNotOptimize(report.Objects().size());
    }
}

void BM_Load(benchmark::State &state)
{
    const QByteArray &file = generated(int(state.range(0))).file;
    measure(state, file, pugixmlParse(file), [&] {
        TkvxReport report;
        report.EngineOptions()->NewSilentMode = simSilent;
        load(report, file);
        if (!report.Errors().IsEmpty())
            state.SkipWithError("load errors");
    });
}

void BM_Save(benchmark::State &state)
{
    const QByteArray &file = generated(int(state.range(0))).file;
    TkvxReport report;
    load(report, file);
    measure(state, file, pugixmlWrite(file), [&] {
        if (save(report).size() != file.size())
            state.SkipWithError("saved a different size");
    });
}

// What every edit in the designer costs: the whole report written to memory
// with pictures as numbers, and, for undo, read back.
void BM_Snapshot(benchmark::State &state)
{
    const Template &t = generated(int(state.range(0)));
    TkvxReport report;
    load(report, t.file);
    measure(state, t.snapshot, pugixmlWrite(t.snapshot), [&] {
        picturesAsNumbers(report, true);
        const QByteArray snapshot = save(report);
        picturesAsNumbers(report, false);
        benchmark::DoNotOptimize(snapshot.constData());
    });
}

void BM_SnapshotRestore(benchmark::State &state)
{
    const QByteArray &snapshot = generated(int(state.range(0))).snapshot;
    TkvxReport report;
    report.EngineOptions()->NewSilentMode = simSilent;
    report.SetReloading(true);
    measure(state, snapshot, pugixmlParse(snapshot), [&] {
        load(report, snapshot);
    });
}

// The XML document layer alone on the same bytes: how much of a load or save
// is the XML, and how much is building and reading the objects.
void BM_DocumentLoad(benchmark::State &state)
{
    const QByteArray &file = generated(int(state.range(0))).file;
    measure(state, file, pugixmlParse(file), [&] {
        QBuffer in;
        in.setData(file);
        in.open(QIODevice::ReadOnly);
        TkvxXMLDocument document;
        document.LoadFromStream(&in);
        benchmark::DoNotOptimize(document.Root()->Count());
    });
}

void BM_DocumentSave(benchmark::State &state)
{
    const QByteArray &file = generated(int(state.range(0))).file;
    QBuffer in;
    in.setData(file);
    in.open(QIODevice::ReadOnly);
    TkvxXMLDocument document;
    document.AutoIndent = true;   // as templates are written
    document.LoadFromStream(&in);
    measure(state, file, pugixmlWrite(file), [&] {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        document.SaveToStream(&out);
        if (out.data().size() != file.size())
            state.SkipWithError("wrote a different size");
    });
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

// How loading grows with the template: time per object stays flat when the
// work is linear.
void growth(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

void BM_LoadGrowth(benchmark::State &state)
{
    const QByteArray &file = generated(int(state.range(0))).file;
    for (auto _ : state) {
        TkvxReport report;
        report.EngineOptions()->NewSilentMode = simSilent;
        load(report, file);
    }
    state.counters["per_object_us"] = benchmark::Counter(
        double(state.range(0)) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_Build)->Apply(sizes);
BENCHMARK(BM_Load)->Apply(sizes);
BENCHMARK(BM_LoadGrowth)->Apply(growth);
BENCHMARK(BM_Save)->Apply(sizes);
BENCHMARK(BM_Snapshot)->Apply(sizes);
BENCHMARK(BM_SnapshotRestore)->Apply(sizes);
BENCHMARK(BM_DocumentLoad)->Apply(sizes);
BENCHMARK(BM_DocumentSave)->Apply(sizes);
