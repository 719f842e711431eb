#pragma once

#include "model/report/kvxPrinters.h"

#include <QList>
#include <QString>

// One entry of the page editor's paper list: a paper of the printer (the
// user-defined one first), or a receipt roll, which is the user-defined paper
// of the roll's width with side margins leaving the usual printable width.
struct TkvxPaperEntry {
    QString Name;
    int Number = kvxCustomPaper;
    double RollWidth = 0;     // mm; 0 for a printer's paper
    double RollMargin = 0;    // mm, left and right
    bool IsRoll() const { return RollWidth > 0; }
};

// The printer's papers followed by the 58 mm and 80 mm rolls.
QList<TkvxPaperEntry> kvxPaperEntries(const TkvxPrinterLayer &printers);
// The entry a page opens with: its paper when listed, a roll when the page is
// a user-defined paper of a roll's width with the roll's margins, else the
// user-defined paper.
int kvxPaperEntryOfPage(const QList<TkvxPaperEntry> &entries, int paperSize, double paperWidth, double leftMargin,
                        double rightMargin);
