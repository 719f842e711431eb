#pragma once

#include "designer/core/inplace/kvxInteractive.h"
#include "designer/core/components/kvxObjectRegistry.h"
#include "model/tree/kvxGeometry.h"

#include <QList>
#include <QString>

#include <optional>

class TkvxPage;

// The buttons of the objects toolbar and what they offer, without a window.

// What a button of the objects toolbar is: one of the five tools, the band
// button, a registry entry with a class, or a category of entries.
enum TkvxObjectButtonKind { bkTool, bkBand, bkObject, bkCategory };

struct TkvxObjectButton {
    TkvxObjectButtonKind Kind = bkTool;
    TkvxDesignTool Tool = dtSelect;   // which tool, for bkTool
    int RegistryIndex = -1;           // the entry, for bkObject and bkCategory
    // The tools and the band button carry 1000, entries their registry index.
    int Tag() const { return Kind == bkTool || Kind == bkBand ? 1000 : RegistryIndex; }
    bool IsTool() const { return Kind == bkTool || Kind == bkBand; }
    bool operator==(const TkvxObjectButton &) const = default;
};

// The buttons top to bottom: select, hand, zoom, text and format tools, the
// band button, one button per entry with a class and no category name, then
// one per category entry that some entry with a class belongs to; both in
// registry order.
QList<TkvxObjectButton> kvxObjectButtons(const TkvxObjectCollection &objects);

// The categories that decide where a button shows: an entry's own, a
// category's those of its first entry with a class; tools have none.
TkvxObjectCategories kvxObjectButtonCategories(const TkvxObjectCollection &objects, const TkvxObjectButton &button);

// The page kinds the toolbar tells apart; okNone is the code tab.
enum TkvxObjectsPageKind { okNone, okReport, okDotMatrix, okDialog, okData };
TkvxObjectsPageKind kvxObjectsPageKind(const TkvxPage *page);

// Whether a button shows on a page kind. The select tool always shows; the
// other tools only on report and dot-matrix pages; an entry where its
// categories name the kind.
bool kvxObjectButtonVisible(const TkvxObjectCollection &objects, const TkvxObjectButton &button,
                            TkvxObjectsPageKind kind);

// The localized hint of a button: the tool hints, else the text of the
// entry's hint key, else the description of its class.
QString kvxObjectButtonHint(const TkvxObjectCollection &objects, const TkvxObjectButton &button);
// The text of an entry's hint key, or its class's description.
QString kvxObjectItemHint(const TkvxObjectItem &item);
// The button's picture in the object images (an entry's own picture is
// added to them on first use).
int kvxObjectButtonImage(TkvxObjectCollection &objects, const TkvxObjectButton &button);

// The entries a category button's popup offers, as registry indexes: every
// entry with a class in that category. On dot-matrix pages only objects
// that are not printed (no report component) are offered.
QList<int> kvxCategoryEntries(const TkvxObjectCollection &objects, const QString &categoryName, bool dotMatrixPage);

// What clicking an entry arms on the surface: its class and flags, and the
// size a temporary object of the class has (made on the page, then freed),
// or defaultSize when that is 0 x 0. None without a page, for a category,
// or when the object cannot be made.
struct TkvxObjectInsertion {
    const TkvxClassInfo *ComponentClass = nullptr;
    quint16 Flags = 0;
    double Width = 0;
    double Height = 0;
};
std::optional<TkvxObjectInsertion> kvxObjectInsertion(const TkvxObjectItem &item, TkvxPage *page,
                                                      const TkvxPoint &defaultSize);
