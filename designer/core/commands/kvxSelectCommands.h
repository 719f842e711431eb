#pragma once

#include <QString>

class TkvxDesignerWorkspace;
class TkvxPage;
class TkvxSelectedObjectsList;

// The selection commands of the designer on the page shown. Each answers
// whether it replaced the selection; the designer then runs its selection
// change handling (the surface, the inspector and the toolbars follow).

// Select All: the container is the page, except that with exactly one
// object selected a band is its own container and an object on a band has
// that band. When the container has children the selection becomes all its
// direct children (on a page: its bands); otherwise nothing changes.
bool kvxSelectAll(TkvxSelectedObjectsList &selection, TkvxPage *page);

// Select same type: with one object selected (not a page) the selection
// becomes every object of exactly its class in the whole subtree of its
// parent (stParent) or of the page (stPage).
enum TkvxSameTypeScope { stParent, stPage };
bool kvxSelectSameType(TkvxSelectedObjectsList &selection, TkvxPage *page, TkvxSameTypeScope scope);

// Delete: the surface deletes the selected objects (objects barred from
// deletion stay; it reports the change itself, and OnSubreportsDeleted when
// a subreport went, upon which the designer rebuilds its page tabs). When an
// object came from the ancestor report nothing is deleted and the localized
// message for the error box is returned; otherwise the answer is empty.
QString kvxDeleteSelected(TkvxDesignerWorkspace &workspace);
