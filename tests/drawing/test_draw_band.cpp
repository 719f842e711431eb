#include "test_draw_support.h"

#include "drawing/text/kvxFontMap.h"
#include "model/values/kvxColors.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDesignLayout.h"
#include "model/report/kvxReportPage.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The dark pixels inside a rectangle of the canvas.
QRect darkArea(const QImage &image, const QRect &within)
{
    QRect area;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                area |= QRect(x, y, 1, 1);
    return area;
}

class BandDraw : public ::testing::Test
{
protected:
    void SetUp() override { loadTestFonts(); }
};

TEST_F(BandDraw, HorizontalBandHasOutlineStripAndCaption)
{
    const double hdr = 5 * 3.77953;
    for (double zoom : {1.0, 2.0}) {
        TkvxMasterData band;
        band.SetBounds(30, 40, 200, 50);
        band.SetIsDesigning(true);
        band.SetBandDesignHeader(hdr);
        band.SetName(QStringLiteral("MasterData1"));
        TestCanvas canvas(int(260 * zoom), int(120 * zoom));
        band.Draw(&canvas.painter, zoom, zoom, 0, 0);
        // Drawn from the page's left edge; where the band lies is the layout's business.
        EXPECT_EQ(band.Left(), 30) << "painting moves nothing";
        const int t0 = int(kvxRound(zoom * (40 - hdr)));
        const int stripBottom = int(kvxRound(zoom * 40));
        const int right = int(kvxRound(zoom * 200));
        // Grey outline around strip and band.
        EXPECT_EQ(canvas.at(0, t0), 0x808080u) << zoom;
        EXPECT_EQ(canvas.at(right, int(kvxRound(zoom * 90))), 0x808080u) << zoom;
        EXPECT_EQ(canvas.at(right + 1, t0 + 5), kWhite) << zoom;
        // The data bands' strip colour.
        EXPECT_EQ(canvas.at(right - 2, stripBottom - 1), rgbOf(0x30A7E0)) << zoom;
        EXPECT_EQ(canvas.at(right - 2, stripBottom + 1), kWhite) << zoom;
        // Caption text, 8 points scaled, in the strip from (6, t0 + 2).
        const QRect text = darkArea(canvas.finish(), QRect(1, t0 + 1, right - 2, stripBottom - t0 - 1));
        ASSERT_FALSE(text.isEmpty()) << zoom;
        EXPECT_GE(text.left(), 6) << zoom;
        EXPECT_LE(text.left(), 6 + int(2 * zoom)) << zoom;
        EXPECT_GE(text.top(), t0 + 2) << zoom;
        TkvxFont tahoma;
        tahoma.SetName(QStringLiteral("Tahoma"));
        tahoma.SetStyle({fsBold});
        const QFont bold = kvxQtFont(tahoma, kvxMulDiv(int(kvxRound(8 * zoom)), 96, 72));
        tahoma.SetStyle({});
        const QFont regular = kvxQtFont(tahoma, kvxMulDiv(int(kvxRound(8 * zoom)), 96, 72));
        const int expectedWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral("MasterData"))
                                  + QFontMetrics(regular).horizontalAdvance(QStringLiteral(": MasterData1"));
        EXPECT_NEAR(text.right() - 6, expectedWidth, 3 * zoom) << zoom;
        EXPECT_NEAR(text.height(), QFontMetrics(regular).capHeight(), 2 * zoom) << zoom;
    }
}

TEST_F(BandDraw, NothingOutsideTheDesignerAndNoStripWithoutHeader)
{
    TkvxPageHeader band;
    band.SetBounds(0, 40, 200, 50);
    static_cast<TkvxBrushFill *>(band.Fill())->SetBackColor(clRed);
    TestCanvas outside(260, 120);
    band.Draw(&outside.painter, 1, 1, 0, 0);
    EXPECT_EQ(outside.at(100, 60), kWhite);

    band.SetIsDesigning(true);
    TestCanvas inside(260, 120);
    band.Draw(&inside.painter, 1, 1, 0, 0);
    EXPECT_EQ(inside.at(100, 60), rgbOf(clRed));
    EXPECT_EQ(inside.at(100, 41), rgbOf(clRed));
    EXPECT_EQ(inside.at(0, 40), 0x808080u);
    EXPECT_EQ(inside.at(100, 39), kWhite);
}

TEST_F(BandDraw, VerticalBandReadsUpwardInItsStrip)
{
    const double hdr = 16;
    TkvxMasterData band;
    band.SetVertical(true);
    band.SetBounds(60, 25, 40, 150);
    band.SetIsDesigning(true);
    band.SetBandDesignHeader(hdr);
    band.SetName(QStringLiteral("Cross1"));
    TestCanvas canvas(200, 200);
    band.Draw(&canvas.painter, 1, 1, 0, 0);
    EXPECT_EQ(band.Top(), 25) << "painting moves nothing";
    EXPECT_EQ(canvas.at(45, 148), rgbOf(0xEEBB00));
    EXPECT_EQ(canvas.at(44, 100), 0x808080u);
    const QRect text = darkArea(canvas.finish(), QRect(45, 1, 14, 148));
    ASSERT_FALSE(text.isEmpty());
    // Rotated: taller than wide, starting 4 pixels below the top.
    EXPECT_GT(text.height(), 3 * text.width());
    EXPECT_GE(text.top(), 2);
    EXPECT_GE(text.left(), 46);
}

TEST_F(BandDraw, ColumnBandsTakeTheColumnWidthOnMultiColumnPages)
{
    TkvxReportPage page;
    page.SetPaperWidth(210);
    page.SetLeftMargin(10);
    page.SetRightMargin(10);
    page.SetColumns(2);
    auto master = new TkvxMasterData(&page);
    master->SetBounds(0, 20, 700, 30);
    auto header = new TkvxPageHeader(&page);
    header->SetBounds(0, 60, 700, 30);
    kvxPrepareDesignView(&page, 0);
    EXPECT_NEAR(master->Width(), 95 * 3.77953, 1e-6);
    EXPECT_NEAR(header->Width(), 190 * 3.77953, 1e-6);
    // The band is painted as wide as it is.
    TestCanvas canvas(800, 120);
    master->Draw(&canvas.painter, 1, 1, 0, 0);
    EXPECT_EQ(canvas.at(int(kvxRound(95 * 3.77953)), 35), 0x808080u);
    EXPECT_EQ(canvas.at(int(kvxRound(95 * 3.77953)) + 2, 35), kWhite);
}

} // namespace
