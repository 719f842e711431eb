#pragma once

#include <QList>

class TkvxBand;
class TkvxReportPage;

// Where each band of a report page lands when the template is run without
// data: every band prints once, in the order the designer stacks them; the
// page header and column header open every page, the column footer and page
// footer close it; a band that does not fit above them starts a new page,
// unless the page grows with its contents (endless height, receipt rolls).
struct TkvxBandPlacement {
    const TkvxBand *Band = nullptr;
    double Top = 0;   // design pixels from the top of the printable area
};

struct TkvxFlowPage {
    QList<TkvxBandPlacement> Bands;
    double Height = 0;   // of the printable area, design pixels
};

// The heights are those of the printable area; `endless` lets one page hold
// everything.
struct TkvxFlowInput {
    QList<const TkvxBand *> Bands;   // in design order
    double PageHeight = 0;
    bool Endless = false;
};

QList<TkvxFlowPage> kvxFlowBands(const TkvxFlowInput &input);

// The bands of a page that print, in design order (top to bottom, then left).
QList<const TkvxBand *> kvxPrintedBands(const TkvxReportPage &page);
