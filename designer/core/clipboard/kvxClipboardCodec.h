#pragma once

#include <QList>
#include <QString>

class TkvxComponent;
class TkvxPage;
class TkvxPersistent;
class TkvxPictureCache;

// The designer clipboard text: the marker line, then one element per copied
// object, as a template writes it, with coordinates relative to the copied
// group. Pictures are written as their numbers in the picture cache.

// The marker that begins designer clipboard text, and the line end after it.
QString kvxClipboardMarker();
QString kvxClipboardLineEnd();
// Text that begins with the marker exactly (case counts).
bool kvxIsDesignerClipboardText(const QString &text);
// The first selected object lives inside a container object: copying it
// copies its content instead.
bool kvxCopiesContentOnly(const QList<TkvxPersistent *> &selected);

// The text for the selected objects of the page, in the page's order; a
// band none of whose own objects is selected takes them along. The page and
// the report themselves are not copied. Empty when nothing is to be copied.
QString kvxClipboardCopy(TkvxPage *page, const QList<TkvxPersistent *> &selected, TkvxPictureCache *cache);
