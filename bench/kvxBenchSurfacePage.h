#pragma once

// The page both surface benchmarks work on: an A4 page with 10 mm margins,
// 8 master data bands, each with 5 rows of 25 text objects in Arial and 宋体,
// every third one framed; text measured with the fixed font files the tests
// use, so that the figures do not depend on the fonts a machine has.

#include "drawing/objects/kvxPaint.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <QFontDatabase>
#include <QTemporaryDir>

namespace kvxbench {

constexpr int kBands = 8;
constexpr int kRows = 5;
constexpr int kColumns = 25;
constexpr int kObjects = kBands * kRows * kColumns;

struct SurfacePage {
    TkvxReportPage *page = nullptr;
    TkvxMemoView *moved = nullptr;   // band 4, row 3, column 11
    TkvxMemoView *other = nullptr;   // two columns right of it
};

inline void loadFonts()
{
    const char *files[] = {
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    };
    for (const char *file : files)
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

// Loads the fonts, installs the drawing layer and builds the page in the report.
inline SurfacePage buildSurfacePage(TkvxReport &report)
{
    loadFonts();
    kvxInstallDrawing();
    SurfacePage result;
    TkvxReportPage *&page = result.page;
    TkvxMemoView *&moved = result.moved;
    TkvxMemoView *&other = result.other;
    page = new TkvxReportPage(&report);
    page->CreateUniqueName();
    page->SetSizeAndDimensions(9, 210, 297);
    page->SetLeftMargin(10);
    page->SetRightMargin(10);
    page->SetTopMargin(10);
    page->SetBottomMargin(10);
    int n = 0;
    for (int b = 0; b < kBands; ++b) {
        auto *band = new TkvxMasterData(page);
        band->CreateUniqueName();
        band->SetBounds(0, 20 + b * 120, 718, kRows * 19);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column, ++n) {
                auto *memo = new TkvxMemoView(band);
                memo->CreateUniqueName();
                memo->SetBounds(column * 28.72, row * 19, 28.72, 18);
                const bool chinese = n % 2;
                memo->SetText(chinese ? QStringLiteral("品名") : QStringLiteral("%1.5").arg(n % 100));
                TkvxFont font;
                font.SetName(chinese ? QStringLiteral("宋体") : QStringLiteral("Arial"));
                font.SetHeight(-12);
                memo->SetFont(&font);
                memo->SetHAlign(chinese ? haLeft : haRight);
                if (n % 3 == 0)
                    memo->Frame()->SetTyp({ftLeft, ftRight, ftTop, ftBottom});
                if (b == 3 && row == 2 && column == 10)
                    moved = memo;
                if (b == 3 && row == 2 && column == 12)
                    other = memo;
            }
    }
    return result;
}

// The page saved once per run as a template file, for the benchmarks that
// open it.
inline QString thousandObjectsFile()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        TkvxReport report;
        buildSurfacePage(report);
        const QString name = dir.filePath(QStringLiteral("thousand.kv3"));
        report.SaveToFile(name);
        return name;
    }();
    return file;
}

}   // namespace kvxbench
