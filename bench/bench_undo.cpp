// Undo and the designer clipboard on a template of 1,000 text objects: one
// edit with its snapshot, the undo memory that 100 edits hold, and pastes of
// growing size, read beside a full repaint of the page in the same run.

#include "designer/core/clipboard/kvxClipboardCodec.h"
#include "designer/core/clipboard/kvxClipboardPaste.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/clipboard/kvxPictureCache.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/core/clipboard/kvxUndoBuffer.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxDesignerForm.h"
#include "model/report/kvxReport.h"

#include <QApplication>
#include <QBuffer>
#include <benchmark/benchmark.h>

#include "kvxBenchDesignerForm.h"

namespace {

using OpenForm = kvxbench::DesignerOnThousandObjects;

OpenForm &openForm()
{
    return kvxbench::designerOnThousandObjects();
}

// The baseline: the whole page painted again.
void BM_UndoFullRepaint(benchmark::State &state)
{
    OpenForm &f = openForm();
    for (auto _ : state)
        f.form->Workspace()->viewport()->repaint();
    state.counters["objects"] = double(f.memos.size());
}
BENCHMARK(BM_UndoFullRepaint)->Unit(benchmark::kMicrosecond);

// One edit as the surface reports it: the object moved, then the whole
// change path (snapshot, command states, surface and inspector refresh).
void BM_EditWithSnapshot(benchmark::State &state)
{
    OpenForm &f = openForm();
    TkvxComponent *moved = f.memos.at(f.memos.size() / 2);
    double step = 1;
    for (auto _ : state) {
        moved->SetLeft(moved->Left() + step);
        step = -step;
        f.form->Document().Touch(nullptr);
    }
    state.counters["snapshots"] = f.form->UndoBuffer().UndoCount();
    f.form->UndoBuffer().ClearUndo();
    f.form->SetModified(false);
}
BENCHMARK(BM_EditWithSnapshot)->Unit(benchmark::kMicrosecond);

// The undo memory after opening and 100 edits, each moving another object.
void BM_UndoMemory100Edits(benchmark::State &state)
{
    OpenForm &f = openForm();
    qint64 bytes = 0;
    qint64 raw = 0;
    for (auto _ : state) {
        TkvxPictureCache cache;
        TkvxUndoBuffer buffer(&cache);
        buffer.AddUndo(&f.report);
        raw = buffer.LastUndo().size();
        for (int i = 0; i < 100; ++i) {
            TkvxComponent *c = f.memos.at((i * 7) % f.memos.size());
            c->SetTop(c->Top() + 1);
            buffer.AddUndo(&f.report);
        }
        bytes = buffer.MemoryBytes();
        for (int i = 0; i < 100; ++i) {
            TkvxComponent *c = f.memos.at((i * 7) % f.memos.size());
            c->SetTop(c->Top() - 1);
        }
    }
    state.counters["undo_MB"] = double(bytes) / (1024 * 1024);
    state.counters["snapshot_raw_KB"] = double(raw) / 1024;
}
BENCHMARK(BM_UndoMemory100Edits)->Unit(benchmark::kMillisecond)->Iterations(3);

// Pasting n objects whose names are all taken: each gets a new one through
// the name index. The pasted objects are deleted outside the timing.
void BM_PasteObjects(benchmark::State &state)
{
    OpenForm &f = openForm();
    const int n = int(state.range(0));
    const QString all = kvxClipboardCopy(f.form->Page(),
                                         QList<TkvxPersistent *>(f.memos.begin(), f.memos.end()),
                                         &f.form->PictureCache());
    const QString marker = kvxClipboardMarker() + kvxClipboardLineEnd();
    const QStringList elements = all.mid(marker.size()).split(QStringLiteral("/>"), Qt::SkipEmptyParts);
    QString text = marker;
    for (int i = 0; i < n; ++i)
        text += elements.at(i % elements.size()) + QStringLiteral("/>");
    TkvxSelectedObjectsList selection;
    for (auto _ : state) {
        const TkvxPasteResult result =
            kvxClipboardPaste(text, f.form->Page(), selection, &f.form->PictureCache(), true);
        state.PauseTiming();
        if (result.Objects.size() != n)
            state.SkipWithError("not everything was pasted");
        selection.Clear();
        for (TkvxComponent *c : result.Objects)
            delete c;
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_PasteObjects)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
namespace {

// The two parts of a snapshot: writing the template text, then compressing
// and hashing it.
void BM_SnapshotWrite(benchmark::State &state)
{
    OpenForm &f = openForm();
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        f.report.SaveToStream(&buffer, true, false);
        size = bytes.size();
    }
    state.counters["KB"] = double(size) / 1024;
}
BENCHMARK(BM_SnapshotWrite)->Unit(benchmark::kMicrosecond);

void BM_SnapshotCompress(benchmark::State &state)
{
    OpenForm &f = openForm();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    f.report.SaveToStream(&buffer, true, false);
    for (auto _ : state) {
        const QByteArray compressed = qCompress(bytes, 1);
        benchmark::DoNotOptimize(compressed);
        benchmark::DoNotOptimize(qHash(QByteArrayView(bytes), 0));
    }
}
BENCHMARK(BM_SnapshotCompress)->Unit(benchmark::kMicrosecond);

} // namespace
