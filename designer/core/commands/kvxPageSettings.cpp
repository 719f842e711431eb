/*
 * Copies a report page's paper, margin, bin, column and print options into a plain
 * TkvxPageSettings and back, so a dialog can edit the copy and apply it in one step. Comparing the
 * settings read before and after applying tells whether anything changed.
 * kvxApplyPageSettingsWithSubreports uses this to report a change over the page and the pages of
 * its subreports. kvxColumnLayout splits the printable width evenly into columns.
 */
#include "designer/core/commands/kvxPageSettings.h"

#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"
#include "model/objects/kvxSubreport.h"

TkvxPageSettings kvxReadPageSettings(const TkvxReportPage &page)
{
    TkvxPageSettings s;
    s.Orientation = page.Orientation();
    s.PaperSize = page.PaperSize();
    s.PaperWidth = page.PaperWidth();
    s.PaperHeight = page.PaperHeight();
    s.LeftMargin = page.LeftMargin();
    s.TopMargin = page.TopMargin();
    s.RightMargin = page.RightMargin();
    s.BottomMargin = page.BottomMargin();
    s.Bin = page.Bin();
    s.BinOtherPages = page.BinOtherPages();
    s.Columns = page.Columns();
    s.ColumnWidth = page.ColumnWidth();
    // The column positions are held as text lines and copied as a list.
    s.ColumnPositions = page.ColumnPositions()->Lines();
    s.PrintOnPreviousPage = page.PrintOnPreviousPage();
    s.MirrorMargins = page.MirrorMargins();
    s.EndlessWidth = page.EndlessWidth();
    s.EndlessHeight = page.EndlessHeight();
    s.LargeDesignHeight = page.LargeDesignHeight();
    s.Duplex = page.Duplex();
    return s;
}

void kvxApplyPageSettings(TkvxReportPage *page, const TkvxPageSettings &s)
{
    // Turning the page rotates its paper and margins; both are set right after.
    page->SetOrientation(s.Orientation);
    // The size is set after the orientation and the margins after both, so the dialog's values are
    // the ones the page keeps.
    page->SetSizeAndDimensions(s.PaperSize, s.PaperWidth, s.PaperHeight);
    page->SetLeftMargin(s.LeftMargin);
    page->SetRightMargin(s.RightMargin);
    page->SetTopMargin(s.TopMargin);
    page->SetBottomMargin(s.BottomMargin);
    page->SetBin(s.Bin);
    page->SetBinOtherPages(s.BinOtherPages);
    page->SetColumns(s.Columns);
    page->SetColumnWidth(s.ColumnWidth);
    page->ColumnPositions()->SetLines(s.ColumnPositions);
    page->SetPrintOnPreviousPage(s.PrintOnPreviousPage);
    page->SetMirrorMargins(s.MirrorMargins);
    page->SetEndlessWidth(s.EndlessWidth);
    page->SetEndlessHeight(s.EndlessHeight);
    page->SetLargeDesignHeight(s.LargeDesignHeight);
    page->SetDuplex(s.Duplex);
}

bool kvxApplyPageSettingsWithSubreports(TkvxReportPage *page, const TkvxPageSettings &settings)
{
    // The list starts with the page and skips repeats, so a page shown by several subreports, or
    // the page itself, is set only once.
    QList<TkvxReportPage *> pages{page};
    for (TkvxComponent *c : page->AllObjects())
        if (auto *subreport = dynamic_cast<TkvxSubreport *>(c))
            if (TkvxReportPage *shown = subreport->Page(); shown && !pages.contains(shown))
                pages.append(shown);
    bool changed = false;
    for (TkvxReportPage *p : pages) {
        const TkvxPageSettings before = kvxReadPageSettings(*p);
        kvxApplyPageSettings(p, settings);
        // kvxApplyPageSettings runs for every page before this test, so once a change has been
        // seen the short-circuit skips only the comparison, never a page.
        changed = changed || !(kvxReadPageSettings(*p) == before);
    }
    return changed;
}

TkvxColumnLayout kvxColumnLayout(double paperWidth, double leftMargin, double rightMargin, int columns)
{
    // Fewer than one column counts as one. For example, paper 210 wide with margins of 10 and 10
    // and 2 columns gives a width of 95 and positions 0 and 95, measured from the left margin.
    const int n = columns < 1 ? 1 : columns;
    TkvxColumnLayout layout;
    layout.Width = (paperWidth - leftMargin - rightMargin) / n;
    for (int i = 0; i < n; ++i)
        layout.Positions.append(i * layout.Width);
    return layout;
}
