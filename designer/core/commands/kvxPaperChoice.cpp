/*
 * Builds the page editor's paper list and picks the entry a page opens with. kvxPaperEntries lists
 * each paper name the printer layer gives, with its number, and then appends two rolls that both
 * carry the user-defined paper number and differ only in width and side margin.
 * kvxPaperEntryOfPage scans that list: a roll matches on width and both margins, any other entry
 * on its paper number.
 */
#include "designer/core/commands/kvxPaperChoice.h"

#include "resources/kvxRes.h"

QList<TkvxPaperEntry> kvxPaperEntries(const TkvxPrinterLayer &printers)
{
    QList<TkvxPaperEntry> entries;
    for (const QString &name : printers.PaperNames())
        entries.append(TkvxPaperEntry{name, printers.PaperNumber(name)});
    // Till printers print 48 mm of a 58 mm roll and 72 mm of an 80 mm one.
    entries.append(TkvxPaperEntry{kvxResources().Get(QStringLiteral("pgRoll58")), kvxCustomPaper, 58, 5});
    entries.append(TkvxPaperEntry{kvxResources().Get(QStringLiteral("pgRoll80")), kvxCustomPaper, 80, 4});
    return entries;
}

int kvxPaperEntryOfPage(const QList<TkvxPaperEntry> &entries, int paperSize, double paperWidth, double leftMargin,
                        double rightMargin)
{
    // Index of the first non-roll entry with the user-defined paper number; it is the fallback
    // when nothing matches exactly.
    int custom = -1;
    for (int i = 0; i < entries.size(); ++i) {
        const TkvxPaperEntry &e = entries.at(i);
        if (e.IsRoll()) {
            // Exact comparison: an 80 mm user-defined page with margins 4 and 4 picks the 80 mm
            // roll, while margins 4 and 5 fall to the user-defined entry.
            if (paperSize == kvxCustomPaper && paperWidth == e.RollWidth && leftMargin == e.RollMargin &&
                rightMargin == e.RollMargin)
                return i;
        } else if (e.Number == paperSize) {
            // A user-defined page that matched no roll yet keeps scanning, because a roll later in
            // the list may still match.
            if (paperSize != kvxCustomPaper)
                return i;
            if (custom < 0)
                custom = i;
        } else if (e.Number == kvxCustomPaper && custom < 0) {
            custom = i;
        }
    }
    // With no match and no user-defined entry in the list, the first entry is chosen.
    return custom < 0 ? 0 : custom;
}
