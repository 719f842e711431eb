#pragma once

#include "model/report/kvxPrinters.h"
#include "model/report/kvxReportOptions.h"

#include <QList>
#include <QStringList>

class TkvxReportPage;

// What the page settings dialog edits on a report page, lengths in millimetres.
struct TkvxPageSettings {
    TkvxPrinterOrientation Orientation = poPortrait;
    int PaperSize = 9;
    double PaperWidth = 210;
    double PaperHeight = 297;
    double LeftMargin = 0;
    double TopMargin = 0;
    double RightMargin = 0;
    double BottomMargin = 0;
    int Bin = kvxAutoBin;
    int BinOtherPages = kvxAutoBin;
    int Columns = 0;
    double ColumnWidth = 0;
    QStringList ColumnPositions;
    bool PrintOnPreviousPage = false;
    bool MirrorMargins = false;
    bool EndlessWidth = false;
    bool EndlessHeight = false;
    bool LargeDesignHeight = false;
    TkvxDuplexMode Duplex = dmNone;

    bool operator==(const TkvxPageSettings &) const = default;
};

TkvxPageSettings kvxReadPageSettings(const TkvxReportPage &page);
void kvxApplyPageSettings(TkvxReportPage *page, const TkvxPageSettings &settings);
// Applies to the page and then to the page of every subreport object found
// anywhere on it; true when any of them changed.
bool kvxApplyPageSettingsWithSubreports(TkvxReportPage *page, const TkvxPageSettings &settings);

// Columns sharing the width inside the margins: n columns (0 taken as 1),
// their width and left edges, in the units of the arguments.
struct TkvxColumnLayout {
    double Width = 0;
    QList<double> Positions;
};
TkvxColumnLayout kvxColumnLayout(double paperWidth, double leftMargin, double rightMargin, int columns);
