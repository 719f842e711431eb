/*
 * Tests that preparing a report lays out and paints its pages while leaving the report itself as
 * it was. Each test loads or builds a TkvxReport and constructs a TkvxPreparedReport from it. It
 * then checks the page count, the sheet size in pixels and the rendered images. The fixture's ink
 * count tells whether anything was painted inside a rectangle.
 */
#include "engine/kvxPreparedReport.h"

#include "tests/designer/widgets/surface_test_setup.h"

#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

namespace {

class PreparedReport : public ::testing::Test
{
protected:
    void SetUp() override { kvxPrepareSurfaceTests(); }
    // Counts pixels that are not white. The mask drops the alpha byte, so only colour counts. The
    // loops include the right and bottom edges because QRect's right() and bottom() name the last
    // pixel inside the rectangle.
    static int inkIn(const QImage &image, const QRect &rect)
    {
        int ink = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    ++ink;
        return ink;
    }
};

TEST_F(PreparedReport, TheReceiptRollIsOnePageAsLongAsItsBandsAndTheTemplateIsOnlyRead)
{
    TkvxReport report;
    ASSERT_TRUE(report.LoadFromFile(QStringLiteral(KVX_EXAMPLES_DIR "/receipt80.kv3")));
    auto *page = kvxCast<TkvxReportPage>(report.Pages(1));
    ASSERT_TRUE(page);
    // With endless height the page grows to fit its bands instead of breaking onto more sheets, so
    // a single page is expected.
    page->SetEndlessHeight(true);
    double bands = 0;
    for (TkvxComponent *c : page->Objects())
        if (auto band = kvxCast<TkvxBand>(c))
            bands += band->Height();
    // The serialized report taken before preparing is compared at the end, to show that
    // preparation only reads the template.
    const QByteArray before = saved(report);

    TkvxPreparedReport prepared(report);
    ASSERT_EQ(prepared.PageCount(), 1);
    const QSize sheet = prepared.PageSize(0);
    // The width is 80 mm at 96 pixels per inch, which is 80 * 96 / 25.4 ≈ 302 px.
    EXPECT_NEAR(sheet.width(), 80 * 96 / 25.4, 1.0);
    const double margins = (page->TopMargin() + page->BottomMargin()) * 96 / 25.4;
    // Band heights are added as pixels, and the two margins are converted from millimetres the
    // same way.
    EXPECT_NEAR(sheet.height(), bands + margins, 2.0);
    const QImage image = prepared.RenderPage(0, 1.0);
    EXPECT_GT(inkIn(image, image.rect()), 200) << "the receipt's texts and lines are painted";
    EXPECT_EQ(saved(report), before);
}

TEST_F(PreparedReport, EachPageShowsItsOwnNumber)
{
    TkvxReport report;
    auto *page = new TkvxReportPage(&report);
    page->CreateUniqueName();
    page->SetDefaults();
    auto *header = new TkvxPageHeader(page);
    header->SetBounds(0, 0, 700, 40);
    auto *number = new TkvxMemoView(header);
    number->SetBounds(0, 0, 200, 30);
    number->SetText(QStringLiteral("[Page#] / [TotalPages#]"));
    // Bands 100 px high, placed at 110 px steps from 60, reach 60 + 11 * 110 + 100 = 1370 px, more
    // than one sheet holds.
    for (int i = 0; i < 12; ++i) {
        auto *data = new TkvxMasterData(page);
        data->SetBounds(0, 60 + i * 110, 700, 100);
    }
    TkvxPreparedReport prepared(report);
    ASSERT_EQ(prepared.PageCount(), 2) << "twelve 100 px bands need two A4 sheets";
    const QImage first = prepared.RenderPage(0, 1.0);
    const QImage second = prepared.RenderPage(1, 1.0);
    const double margin = page->LeftMargin() * 96 / 25.4;
    // The memo sits at the page's left and top margins, converted to pixels, with its own 200 x 30
    // size.
    const QRect numberArea(int(margin), int(page->TopMargin() * 96 / 25.4), 200, 30);
    EXPECT_GT(inkIn(first, numberArea), 20);
    // The memo text is filled in separately for each page, so the two crops can only differ if
    // each page got its own number.
    EXPECT_NE(first.copy(numberArea), second.copy(numberArea)) << "\"1 / 2\" and \"2 / 2\" differ";
    EXPECT_EQ(number->Text(), QStringLiteral("[Page#] / [TotalPages#]")) << "the template keeps its text";
}

} // namespace
