/*
 * Checks the link between a subreport object and the page it prints. The fixture builds a report
 * with two pages and places a subreport inside a title band on the first page. The tests then set,
 * switch and delete each end of the link and expect the other end to follow. They also check that
 * the link survives saving and loading by page name.
 */
#include "model/files/kvxXMLSerializer.h"
#include "model/objects/kvxBands.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxSubreport.h"
#include "model/files/kvxStreamBytes.h"

#include <gtest/gtest.h>

namespace {

class Subreports : public ::testing::Test
{
protected:
    // The four classes are registered so the round-trip test can load them by name. The unique
    // names make the first page Page1, the inner page Page2 and the subreport Subreport1.
    void SetUp() override
    {
        for (const TkvxClassInfo *cls : {TkvxReport::StaticClassInfo(), TkvxReportPage::StaticClassInfo(),
                                         TkvxReportTitle::StaticClassInfo(), TkvxSubreport::StaticClassInfo()})
            kvxRegisterClass(cls);
        main = addPage();
        inner = addPage();
        auto *band = new TkvxReportTitle(main);
        band->CreateUniqueName();
        subreport = new TkvxSubreport(band);
        subreport->CreateUniqueName();
    }

    TkvxReportPage *addPage()
    {
        auto *page = new TkvxReportPage(&report);
        page->CreateUniqueName();
        return page;
    }

    // The report owns the pages, band and subreport; the pointers only look into it.
    TkvxReport report;
    TkvxReportPage *main = nullptr;
    TkvxReportPage *inner = nullptr;
    TkvxSubreport *subreport = nullptr;
};

TEST_F(Subreports, ConstructionValues)
{
    EXPECT_EQ(subreport->Name(), QStringLiteral("Subreport1"));
    EXPECT_FALSE(subreport->kvComponentStyle().Contains(csPreviewVisible));
    EXPECT_TRUE(subreport->kvComponentStyle().Contains(csDefaultDiff));
    EXPECT_EQ(subreport->Frame()->Typ(), (TkvxFrameTypes{ftLeft, ftRight, ftTop, ftBottom}));
    EXPECT_EQ(subreport->Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(subreport->Font()->Size(), 8);
    EXPECT_FALSE(subreport->ParentFont());
    EXPECT_EQ(subreport->Color(), clSilver);
    EXPECT_FALSE(subreport->PrintOnParent());
    EXPECT_EQ(subreport->Page(), nullptr);
}

TEST_F(Subreports, ThePageLinkGoesBothWays)
{
    // SetPage also sets the page's back-link, which marks that page as a subreport page.
    subreport->SetPage(inner);
    EXPECT_EQ(subreport->Page(), inner);
    EXPECT_EQ(inner->SubReport(), subreport);
    EXPECT_TRUE(inner->IsSubReport());
    EXPECT_FALSE(main->IsSubReport());

    TkvxXMLSerializer s;
    // With Owner set, the page is written by name as Page2.
    s.Owner = &report;
    const QString text = s.ObjToXML(subreport);
    EXPECT_TRUE(text.contains(QStringLiteral(" Page=\"Page2\""))) << text.toStdString();
    subreport->SetPrintOnParent(true);
    // Once PrintOnParent is true, it is written right after Page.
    EXPECT_TRUE(s.ObjToXML(subreport).contains(QStringLiteral(" Page=\"Page2\" PrintOnParent=\"True\"")));
}

TEST_F(Subreports, ADestroyedPageLeavesTheSubreportWithoutAPage)
{
    subreport->SetPage(inner);
    // Deleting the page clears the subreport's link to it.
    delete inner;
    EXPECT_EQ(subreport->Page(), nullptr);
}

TEST_F(Subreports, ADestroyedSubreportLeavesItsPageWithoutASubreport)
{
    subreport->SetPage(inner);
    delete subreport;
    EXPECT_EQ(inner->SubReport(), nullptr);
    EXPECT_FALSE(inner->IsSubReport());
}

TEST_F(Subreports, APageGivenUpForgetsTheSubreport)
{
    TkvxReportPage *third = addPage();
    subreport->SetPage(inner);
    // Moving the subreport to another page clears the old page's back-link. Afterwards, deleting
    // the subreport clears the new page's link, and deleting inner leaves third unaffected.
    subreport->SetPage(third);
    EXPECT_EQ(inner->SubReport(), nullptr);
    EXPECT_EQ(third->SubReport(), subreport);
    delete subreport;
    delete inner;
    EXPECT_EQ(third->SubReport(), nullptr);
    subreport = nullptr;
}

TEST_F(Subreports, TheLinkRoundTripsThroughTheTemplate)
{
    subreport->SetPage(inner);
    TkvxReport copy;
    // After a save and load, both directions of the link are rebuilt between the loaded objects.
    kvxLoadFromBytes(&copy, kvxSaveToBytes(&report));
    ASSERT_TRUE(copy.Errors().IsEmpty()) << copy.Errors().Text().toStdString();
    auto *loaded = kvxCast<TkvxSubreport>(copy.FindObject(QStringLiteral("Subreport1")));
    auto *page = kvxCast<TkvxReportPage>(copy.FindObject(QStringLiteral("Page2")));
    ASSERT_TRUE(loaded && page);
    EXPECT_EQ(loaded->Page(), page);
    EXPECT_EQ(page->SubReport(), loaded);
    // The non-default Tahoma font survives the round trip.
    EXPECT_EQ(loaded->Font()->Name(), QStringLiteral("Tahoma"));
}

} // namespace
