/*
 * Implements Select All, Select Same Type and Delete on top of the selection list and the
 * workspace. Both selection commands first settle on a container and gather objects from it. Only
 * when something was found do they hand the result to replaceSelection, so a command that finds
 * nothing leaves the old selection as it was. Delete leaves the work to the workspace and turns
 * its exception into the message it returns.
 */
#include "designer/core/commands/kvxSelectCommands.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/document/kvxSelection.h"
#include "format/kvxException.h"
#include "model/objects/kvxBand.h"
#include "model/report/kvxPage.h"

namespace {

// The new selection keeps the order of the list it is given: the container's child order, or the
// depth-first order of collectOfClass.
void replaceSelection(TkvxSelectedObjectsList &selection, const QList<TkvxComponent *> &objects)
{
    selection.Clear();
    for (TkvxComponent *c : objects)
        selection.Add(c);
}

// Depth-first, each object before its own children, and the container itself is never tested.
// Class info is compared for identity, so objects of a subclass are not collected.
void collectOfClass(const TkvxComponent *container, const TkvxClassInfo *cls, QList<TkvxComponent *> &found)
{
    for (TkvxComponent *c : container->Objects()) {
        if (c->ClassInfo() == cls)
            found.append(c);
        collectOfClass(c, cls, found);
    }
}

} // namespace

bool kvxSelectAll(TkvxSelectedObjectsList &selection, TkvxPage *page)
{
    if (!page)
        return false;
    TkvxComponent *container = page;
    if (selection.Count() == 1) {
        // A single selected band selects its children; a single object whose parent is a band
        // selects its siblings along with itself.
        if (auto *band = kvxCast<TkvxBand>(selection[0]))
            container = band;
        else if (auto *c = kvxCast<TkvxComponent>(selection[0]); c && kvxCast<TkvxBand>(c->Parent()))
            container = c->Parent();
    }
    // An empty band or page returns false and leaves the selection untouched.
    if (container->Objects().isEmpty())
        return false;
    replaceSelection(selection, container->Objects());
    return true;
}

bool kvxSelectSameType(TkvxSelectedObjectsList &selection, TkvxPage *page, TkvxSameTypeScope scope)
{
    if (!page || selection.Count() != 1)
        return false;
    auto *object = kvxCast<TkvxComponent>(selection[0]);
    if (!object || kvxCast<TkvxPage>(object))
        return false;
    // stParent on an object without a parent gives a null container, and the command fails.
    const TkvxComponent *container = scope == stParent ? object->Parent() : page;
    if (!container)
        return false;
    QList<TkvxComponent *> found;
    collectOfClass(container, object->ClassInfo(), found);
    // The report is in no page's subtree: selecting it alone finds nothing.
    if (found.isEmpty())
        return false;
    replaceSelection(selection, found);
    return true;
}

QString kvxDeleteSelected(TkvxDesignerWorkspace &workspace)
{
    try {
        // Only EKvxException is caught here; any other exception passes to the caller.
        workspace.DeleteObjects();
    } catch (const EKvxException &e) {
        return e.Message();
    }
    return QString();
}
