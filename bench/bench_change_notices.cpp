// What a change notice costs: 1,000 values written through the model's value
// path on a page of 1,000 text objects, with nobody listening and with the
// designer's document listening inside a gesture (the listener the designer
// has), read as a ratio of the two in the same run.

#include "designer/core/document/kvxDesignDocument.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/tree/kvxPropValue.h"
#include "model/tree/kvxRegistration.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct ThousandTexts {
    ThousandTexts()
    {
        kvxRegisterReportClasses();
        page = new TkvxReportPage(&report);
        auto *band = new TkvxMasterData(page);
        band->SetBounds(0, 0, 700, 4000);
        for (int i = 0; i < 1000; ++i) {
            auto *m = new TkvxMemoView(band);
            m->SetBounds((i % 10) * 70, (i / 10) * 40, 60, 20);
            memos.append(m);
        }
    }
    // Every object's Left moves by one and back on the next pass.
    void writeAll(double step)
    {
        for (TkvxMemoView *m : std::as_const(memos))
            kvxSetPropValue(m, u"Left", m->Left() + step);
    }
    TkvxReport report;
    TkvxReportPage *page = nullptr;
    QList<TkvxMemoView *> memos;
};

ThousandTexts &texts()
{
    static ThousandTexts t;
    return t;
}

void BM_ValuesWithoutListener(benchmark::State &state)
{
    ThousandTexts &t = texts();
    double step = 1;
    for (auto _ : state) {
        t.writeAll(step);
        step = -step;
    }
}
BENCHMARK(BM_ValuesWithoutListener)->Unit(benchmark::kMicrosecond);

void BM_ValuesWithDocumentListening(benchmark::State &state)
{
    ThousandTexts &t = texts();
    TkvxDesignDocument document(&t.report);
    document.SetPage(t.page);
    // One long gesture: the notices are heard and recorded; the snapshot at
    // its end is not what is measured here.
    document.BeginGesture();
    double step = 1;
    for (auto _ : state) {
        t.writeAll(step);
        step = -step;
    }
    document.Lock();
    document.EndGesture();
}
BENCHMARK(BM_ValuesWithDocumentListening)->Unit(benchmark::kMicrosecond);

} // namespace
