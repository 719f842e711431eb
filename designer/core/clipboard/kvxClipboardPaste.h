#pragma once

#include <QList>
#include <QString>

class TkvxComponent;
class TkvxPage;
class TkvxPictureCache;
class TkvxSelectedObjectsList;

// What a paste of designer clipboard text did.
struct TkvxPasteResult {
    // The text began with the clipboard marker.
    bool DesignerText = false;
    // The text was designer text but could not be trusted (a class that
    // cannot be inserted, a report or page, a broken element, a coordinate
    // or size that is not a sane number): nothing was added.
    bool Refused = false;
    // The objects added, in the order of the text (objects in pasted bands
    // included).
    QList<TkvxComponent *> Objects;
};

// Pastes the text onto the page: each element becomes an object owned by
// the page's report; unique bands the page already has and objects that do
// not suit the page are dropped; a band goes onto the page, another object
// into the last pasted band under its top, else onto the page; a name
// another object holds is replaced by a new one; nothing stays grouped.
// The objects lying on the page become the selection (the page when there
// are none). Picture numbers are used only when they are this process's
// (picturesValid); a subreport does not keep the page it showed.
TkvxPasteResult kvxClipboardPaste(const QString &text, TkvxPage *page, TkvxSelectedObjectsList &selection,
                                  TkvxPictureCache *cache, bool picturesValid);
