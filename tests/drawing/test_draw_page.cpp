/*
 * Tests the page painter on an 80 x 60 mm page with 5 mm margins. kvxPageLayout gives the sheet
 * and printable surface at a zoom. kvxRenderPage paints the border, the printable outline, the
 * grid, band caption strips and the back picture, with options turning parts off. In the band test
 * kvxPrepareDesignView sets each band's caption height and places it before rendering. A subreport
 * is also checked for painting its name.
 */
#include "test_draw_support.h"

#include "drawing/surface/kvxPagePainter.h"
#include "model/report/kvxDesignLayout.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxPicture.h"
#include "model/objects/kvxPictureView.h"
#include "model/objects/kvxSubreport.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <gtest/gtest.h>

namespace {

class PagePainter : public ::testing::Test
{
protected:
    // Each test gets a fresh page under the fixture's report, with the test fonts loaded first.
    void SetUp() override
    {
        loadTestFonts();
        page = new TkvxReportPage(&report);
        page->SetName(QStringLiteral("Page1"));
        page->SetPaperWidth(80);
        page->SetPaperHeight(60);
        page->SetLeftMargin(5);
        page->SetTopMargin(5);
        page->SetRightMargin(5);
        page->SetBottomMargin(5);
    }

    TkvxReport report;
    TkvxReportPage *page = nullptr;
};

TEST_F(PagePainter, LaysOutSheetAndPrintableAreaAtTheZoom)
{
    // 80 x 60 mm = 302 x 227 pixels; 5 mm margins = 19 pixels.
    const TkvxPageLayout one = kvxPageLayout(page, 1);
    EXPECT_EQ(one.Sheet, QSize(302, 227));
    EXPECT_EQ(one.Surface, QRect(19, 19, 302 - 37, 227 - 37));
    // At zoom 2 each figure is twice the zoom-1 one: 604 x 454 with margins of 38.
    const TkvxPageLayout two = kvxPageLayout(page, 2);
    EXPECT_EQ(two.Sheet, QSize(604, 454));
    EXPECT_EQ(two.Surface, QRect(38, 38, 604 - 74, 454 - 74));
}

TEST_F(PagePainter, SheetBorderPrintableAreaAndGrid)
{
    const QImage image = kvxRenderPage(page, 1, TkvxPageRenderOptions());
    ASSERT_EQ(image.size(), QSize(302, 227));
    auto px = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    // Dark grey 0x505050 runs along the left, top and right edges, two columns wide at the right
    // (300 and 301), while the top-right and bottom-left corner pixels are 0x808080.
    EXPECT_EQ(px(0, 100), 0x505050u);
    EXPECT_EQ(px(100, 0), 0x505050u);
    EXPECT_EQ(px(300, 100), 0x505050u);
    EXPECT_EQ(px(301, 100), 0x505050u);
    EXPECT_EQ(px(301, 0), 0x808080u);
    EXPECT_EQ(px(0, 226), 0x808080u);
    // Dotted silver just outside the printable area.
    int silver = 0;
    for (int y = 19; y < 200; ++y)
        silver += px(18, y) == 0xC0C0C0u;
    // Between 50 and 150 of these 181 rows are silver, so the outline is dotted, neither missing
    // nor solid.
    EXPECT_GT(silver, 50);
    EXPECT_LT(silver, 150);
    // Grid from the surface's corner: dark every centimetre, light every 5 mm.
    EXPECT_EQ(px(19 + 0, 100), 0xE8E8E8u);
    EXPECT_EQ(px(19 + 19, 100), 0xF8F8F8u);
    EXPECT_EQ(px(19 + 38, 100), 0xE8E8E8u);
    // Between the lines at 0 and 19 and one row down is plain white, so grid lines are single
    // pixels.
    EXPECT_EQ(px(19 + 10, 100 + 1), kWhite);
    // Horizontal lines follow the same rule: 76 pixels is 2 cm, a dark line.
    EXPECT_EQ(px(100, 19 + 76), 0xE8E8E8u);

    TkvxPageRenderOptions plain;
    plain.ShowGrid = false;
    const QImage bare = kvxRenderPage(page, 1, plain);
    // With ShowGrid off, the 1 cm line position is plain white.
    EXPECT_EQ(bare.pixel(19 + 38, 100) & 0xFFFFFF, kWhite);
}

TEST_F(PagePainter, BandsAreStackedWithTheirCaptionStrips)
{
    auto title = new TkvxReportTitle(page);
    title->SetName(QStringLiteral("ReportTitle1"));
    title->SetBounds(0, 20, 100, 40);
    // Left is moved off 0 so the preparation can be seen to put the band back at the page's edge.
    title->SetLeft(7);
    kvxPrepareDesignView(page, kvxBandCaptionHeight);
    EXPECT_TRUE(title->IsDesigning());
    // A caption height of 5 mm in pixels, 18.9.
    EXPECT_DOUBLE_EQ(title->BandDesignHeader(), 5 * 3.77953);
    // The band went to the page's edge and took the printable width.
    EXPECT_EQ(title->Left(), 0);
    EXPECT_NEAR(title->Width(), 70 * 3.77953, 1e-6);
    TkvxPageRenderOptions options;
    options.ShowGrid = false;
    const QImage image = kvxRenderPage(page, 1, options);
    // Strip from round(20 - 18.9) = 1 to 20 in surface coordinates, in the button face colour.
    EXPECT_EQ(image.pixel(19 + 150, 19 + 10) & 0xFFFFFF, 0xF0F0F0u);

    // Preparing with 0 leaves no caption header, and with ShowBandCaptions off the strip's place
    // stays white.
    kvxPrepareDesignView(page, 0);
    EXPECT_EQ(title->BandDesignHeader(), 0);
    options.ShowBandCaptions = false;
    const QImage bare = kvxRenderPage(page, 1, options);
    EXPECT_EQ(bare.pixel(19 + 150, 19 + 10) & 0xFFFFFF, kWhite);
}

TEST_F(PagePainter, BackPictureFillsThePrintableAreaWhenVisible)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    page->BackPictureObject()->Picture()->SetImage(red);
    // Without keeping the aspect, the 4 x 4 image is stretched over the whole printable area.
    page->BackPictureObject()->SetKeepAspectRatio(false);
    TkvxPageRenderOptions options;
    options.ShowGrid = false;
    const QImage shown = kvxRenderPage(page, 1, options);
    // The printable area starts at 19 and is 70 x 50 mm = 264.6 x 189.0 pixels,
    // placed 0.1 pixel left of and above the surface's corner.
    EXPECT_EQ(shown.pixel(19, 19) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(19 + 263, 19 + 188) & 0xFFFFFF, 0xFF0000u);
    // Column 264 is past the stretched image, and column 17 lies in the margin, left of the
    // 0.1-pixel offset.
    EXPECT_NE(shown.pixel(19 + 264, 19 + 100) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(shown.pixel(17, 19) & 0xFFFFFF, 0xFF0000u);

    page->SetBackPictureVisible(false);
    const QImage hidden = kvxRenderPage(page, 1, options);
    // Hiding the back picture leaves white where it was red.
    EXPECT_EQ(hidden.pixel(100, 100) & 0xFFFFFF, kWhite);
}

TEST_F(PagePainter, SubreportShowsItsNameInItsOwnFont)
{
    TkvxSubreport subreport;
    subreport.SetName(QStringLiteral("Sub1"));
    subreport.SetBounds(10, 10, 100, 40);
    TkvxFont font;
    font.SetName(QStringLiteral("Arial"));
    font.SetHeight(-20);
    subreport.SetFont(&font);
    subreport.Frame()->SetTyp({});
    TestCanvas canvas(160, 80);
    // Zoom 2 puts the box at (20, 20), while the text keeps the font's own size, as traced below.
    subreport.Draw(&canvas.painter, 2, 2, 0, 0);
    QRect text;
    // The union of dark pixels is the text's bounding box; with no frame sides, only the name is
    // dark.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 160; ++x)
            if (qGray(canvas.at(x, y)) < 100)
                text |= QRect(x, y, 1, 1);
    ASSERT_FALSE(text.isEmpty());
    // From (FX + 2, FY + 2) = (22, 22), not zoomed: caps of a 20-pixel font.
    EXPECT_GE(text.left(), 22);
    EXPECT_LE(text.left(), 25);
    EXPECT_GE(text.top(), 22);
    EXPECT_LE(text.height(), 20);
    EXPECT_GE(text.height(), 10);
}

} // namespace
