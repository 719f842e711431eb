/*
 * Compares full-page renders of the example templates against stored reference images and checks
 * that painting leaves a loaded report untouched. Both suites load each template, prepare its
 * pages for design view and render through kvxRenderPage. They share a suite setup that loads
 * fonts, registers report classes and installs the built-in string tables. A failing render is
 * saved beside its reference and removed again once it passes.
 */
#include "test_draw_support.h"

#include "resources/kvxRes.h"
#include "drawing/surface/kvxPagePainter.h"
#include "model/report/kvxDesignLayout.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/tree/kvxReportComponent.h"
#include "model/report/kvxReportPage.h"
#include "model/files/kvxStreamBytes.h"
#include "model/tree/kvxTreeObserver.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Reference renders of the example templates as the designer shows them at
// 100 %, made with "kvxtool render" and checked by eye. A render that drifts
// is written beside its reference as NAME.failed.png.
struct RenderCase {
    const char *Name;
    const char *Template;
    const char *Reference;
};

// A pixel counts as different when a channel moves by more than this...
constexpr int kChannelTolerance = 24;
// ...and a render fails when more than this share of its pixels do.
constexpr double kDifferingShare = 0.001;

class ReferenceRenders : public ::testing::TestWithParam<RenderCase>
{
protected:
    static void SetUpTestSuite()
    {
        loadTestFonts();
        // Classes are registered before any template is loaded in either suite.
        kvxRegisterReportClasses();
        // The designer's captions come from the Chinese tables.
        kvxResources().Clear();
        for (int table = 1; table <= 3; ++table)
            kvxAddBuiltinStringTable(table);
    }
    static void TearDownTestSuite() { kvxResources().Clear(); }
};

TEST_P(ReferenceRenders, MatchTheReferenceWithinTolerance)
{
    const RenderCase &c = GetParam();
    TkvxReport report;
    report.LoadFromFile(QStringLiteral(KVX_EXAMPLES_DIR "/") + QString::fromLatin1(c.Template), true);
    TkvxReportPage *page = nullptr;
    // Takes the first entry that casts to a report page; a failed cast gives null and keeps the
    // loop going.
    for (int i = 0; i < report.PagesCount() && !page; ++i)
        page = kvxCast<TkvxReportPage>(report.Pages(i));
    ASSERT_NE(page, nullptr);
    kvxPrepareDesignView(page, kvxBandCaptionHeight);
    const QImage actual = kvxRenderPage(page, 1, TkvxPageRenderOptions()).convertToFormat(QImage::Format_RGB32);

    const QString reference = QStringLiteral(KVX_TEST_DATA_DIR "/renders/") + QString::fromLatin1(c.Reference);
    const QString failed = QString(reference).replace(QStringLiteral(".png"), QStringLiteral(".failed.png"));
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << reference.toStdString();

    int differing = 0;
    int largest = 0;
    // Pixels are compared only when sizes agree; a size mismatch leaves differing at 0 but still
    // fails through same.
    if (actual.size() == expected.size()) {
        for (int y = 0; y < actual.height(); ++y) {
            auto a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
            auto e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
            for (int x = 0; x < actual.width(); ++x) {
                // A pixel's difference is its largest channel difference, so a change of 30 in red
                // alone counts even when green and blue match.
                const int d = qMax(std::abs(qRed(a[x]) - qRed(e[x])),
                                   qMax(std::abs(qGreen(a[x]) - qGreen(e[x])), std::abs(qBlue(a[x]) - qBlue(e[x]))));
                largest = qMax(largest, d);
                differing += d > kChannelTolerance;
            }
        }
    }
    const bool same = actual.size() == expected.size()
                      && differing <= kDifferingShare * actual.width() * actual.height();
    if (same) {
        // A passing render deletes any .failed.png left by an earlier failing run.
        QFile::remove(failed);
    } else {
        actual.save(failed, "PNG");
    }
    EXPECT_EQ(actual.size(), expected.size()) << c.Template;
    EXPECT_TRUE(same) << c.Template << ": " << differing << " pixels differ by more than " << kChannelTolerance
                      << " (largest difference " << largest << "); the render is in " << failed.toStdString();
}

const RenderCase kRenders[] = {
    {"receipt80", "receipt80.kv3", "receipt80.png"},
    {"a4", "a4.kv3", "a4.png"},
};

// Each case's Name becomes the suffix of its test name, such as receipt80.
INSTANTIATE_TEST_SUITE_P(Examples, ReferenceRenders, ::testing::ValuesIn(kRenders),
                         [](const auto &info) { return std::string(info.param.Name); });

// Counts what the model tells a designer about changes.
struct ChangeCounter : TkvxTreeObserver {
    void ComponentRemoved(TkvxComponent *) override { ++removed; }
    void PropertyChanged(TkvxComponent *, const QString &) override { ++changed; }
    int removed = 0;
    int changed = 0;
};

// Same parameters and the same static suite setup and teardown as ReferenceRenders, under its own
// name.
class PaintingOnlyReads : public ReferenceRenders
{
};

TEST_P(PaintingOnlyReads, RenderingAnyNumberOfTimesLeavesTheTemplateAsItWas)
{
    const RenderCase &c = GetParam();
    TkvxReport report;
    report.LoadFromFile(QStringLiteral(KVX_EXAMPLES_DIR "/") + QString::fromLatin1(c.Template), true);
    QList<TkvxReportPage *> pages;
    for (int i = 0; i < report.PagesCount(); ++i)
        if (auto page = kvxCast<TkvxReportPage>(report.Pages(i)))
            pages.append(page);
    ASSERT_FALSE(pages.isEmpty());
    // Designed and laid out once, as the designer does before showing it.
    for (TkvxReportPage *page : pages)
        kvxPrepareDesignView(page, kvxBandCaptionHeight);
    // The snapshot is taken after the design preparation, so only the painting below is checked.
    const QByteArray before = kvxSaveToBytes(&report);
    ChangeCounter counter;
    // The observer is attached after the last ASSERT, so its removal at the end always runs.
    report.AddTreeObserver(&counter);

    const QImage first = kvxRenderPage(pages.first(), 1, TkvxPageRenderOptions());
    // Ends at 1.0 again, so a return to a zoom after others is covered before the final comparison
    // with the first render.
    for (double zoom : {0.25, 0.5, 1.0, 1.5, 2.0, 3.0, 1.0}) {
        for (TkvxReportPage *page : pages)
            kvxRenderPage(page, zoom, TkvxPageRenderOptions());
        // Every object painted on its own, as designing and as in a preview.
        QImage canvas(400, 400, QImage::Format_RGB32);
        QPainter painter(&canvas);
        for (TkvxComponent *object : report.AllObjects())
            if (auto printable = kvxCast<TkvxReportComponent>(object)) {
                // Each object is painted as designing and highlighted, then as neither, then with
                // its selection marks, all at the origin of one scratch canvas.
                printable->DrawWithChilds(&painter, zoom, zoom, 0, 0, true, true);
                printable->DrawWithChilds(&painter, zoom, zoom, 0, 0, false, false);
                printable->DrawSelectionMarks(&painter, zoom);
            }
    }
    // The repeat render must match pixel for pixel, the saved bytes must be unchanged, no change
    // or removal may be reported, and the report must not be marked modified.
    EXPECT_EQ(kvxRenderPage(pages.first(), 1, TkvxPageRenderOptions()), first);
    EXPECT_EQ(kvxSaveToBytes(&report), before);
    EXPECT_EQ(counter.changed, 0);
    EXPECT_EQ(counter.removed, 0);
    EXPECT_FALSE(report.Modified());
    report.RemoveTreeObserver(&counter);
}

INSTANTIATE_TEST_SUITE_P(Examples, PaintingOnlyReads, ::testing::ValuesIn(kRenders),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
