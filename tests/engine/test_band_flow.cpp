/*
 * Tests kvxFlowBands, which takes the bands kvxPrintedBands collects from a page, with a page
 * height and an endless flag, and returns pages listing each band with its top. The fixture
 * registers the report classes before creating the page and adds 700-wide bands at chosen
 * positions. describe turns the result into one "Name@top" string per page. The expectations show
 * bands placed by kind rather than by drawn position, with the footer kept at the bottom and bands
 * that do not fit moved to a fresh page.
 */
#include "engine/kvxBandFlow.h"

#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/tree/kvxRegistration.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

namespace {

class BandFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registration must come before any report object is created.
        kvxRegisterReportClasses();
        page = new TkvxReportPage(&report);
    }
    template <class T>
    T *band(double top, double height)
    {
        auto *b = new T(page);
        b->SetBounds(0, top, 700, height);
        return b;
    }
    // "Name@top" per band, one string per page.
    static QStringList describe(const QList<TkvxFlowPage> &pages)
    {
        QStringList out;
        for (const TkvxFlowPage &p : pages) {
            QStringList bands;
            for (const TkvxBandPlacement &b : p.Bands)
                bands << QStringLiteral("%1@%2").arg(b.Band->ClassName().mid(4)).arg(b.Top);
            out << bands.join(QLatin1Char(' '));
        }
        return out;
    }
    TkvxReport report;
    TkvxReportPage *page = nullptr;
};

TEST_F(BandFlow, BandsThatDoNotFitStartANewPageBetweenHeaderAndFooter)
{
    // Drawn in an unusual order: the summary above the data, the title low.
    band<TkvxPageHeader>(0, 20);
    band<TkvxReportSummary>(30, 40);
    band<TkvxMasterData>(80, 100);
    band<TkvxReportTitle>(200, 50);
    band<TkvxPageFooter>(300, 30);
    TkvxFlowInput in;
    in.Bands = kvxPrintedBands(*page);
    in.PageHeight = 220;
    const QList<TkvxFlowPage> pages = kvxFlowBands(in);
    // Page 1: header, title (50), data (100) fills to 170; the summary (40)
    // would pass 190 = 220 - footer, so it goes to page 2.
    EXPECT_EQ(describe(pages), (QStringList{QStringLiteral("PageHeader@0 ReportTitle@20 MasterData@70 PageFooter@190"),
                                            QStringLiteral("PageHeader@0 ReportSummary@20 PageFooter@190")}));
    for (const TkvxFlowPage &p : pages)
        EXPECT_EQ(p.Height, 220);
}

TEST_F(BandFlow, AnEndlessPageHoldsEverythingWithTheFooterAfterTheBody)
{
    band<TkvxPageHeader>(0, 20);
    band<TkvxMasterData>(30, 500);
    band<TkvxMasterData>(540, 500);
    band<TkvxPageFooter>(1100, 30);
    TkvxFlowInput in;
    in.Bands = kvxPrintedBands(*page);
    in.PageHeight = 300;
    in.Endless = true;
    const QList<TkvxFlowPage> pages = kvxFlowBands(in);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(describe(pages).first(), QStringLiteral("PageHeader@0 MasterData@20 MasterData@520 PageFooter@1020"));
    // The endless page grows to 20 + 500 + 500 + 30 = 1050.
    EXPECT_EQ(pages.first().Height, 1050);
}

TEST_F(BandFlow, FirstAndLastPageRulesHiddenAndVerticalBands)
{
    auto *header = band<TkvxPageHeader>(0, 20);
    header->SetPrintOnFirstPage(false);
    auto *footer = band<TkvxPageFooter>(400, 10);
    footer->SetPrintOnLastPage(false);
    band<TkvxMasterData>(30, 80);
    band<TkvxMasterData>(120, 80);
    // The hidden band and the vertical band must both be missing from the result.
    band<TkvxMasterData>(210, 5)->SetVisible(false);
    band<TkvxMasterData>(220, 5)->SetVertical(true);
    TkvxFlowInput in;
    in.Bands = kvxPrintedBands(*page);
    in.PageHeight = 130;
    // Page one has no header and places the footer at 130 - 10 = 120. Data at 80 leaves too little
    // room for the second 80, so it goes to page two under a header, with no footer on the last
    // page.
    EXPECT_EQ(describe(kvxFlowBands(in)),
              (QStringList{QStringLiteral("MasterData@0 PageFooter@120"), QStringLiteral("PageHeader@0 MasterData@20")}));
}

TEST_F(BandFlow, ABandTallerThanThePageStillPrintsOnAPageOfItsOwn)
{
    band<TkvxMasterData>(0, 50);
    band<TkvxMasterData>(60, 500);
    TkvxFlowInput in;
    in.Bands = kvxPrintedBands(*page);
    in.PageHeight = 200;
    // The 500-pixel band does not fit under the first band, so it starts at 0 on a page of its own
    // and is not split.
    EXPECT_EQ(describe(kvxFlowBands(in)), (QStringList{QStringLiteral("MasterData@0"), QStringLiteral("MasterData@0")}));
}

} // namespace
