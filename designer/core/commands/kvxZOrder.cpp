/*
 * Moves selected objects to the end of their parent's child list (Bring to Front) or to its start
 * (Send to Back). reorder first filters the selection down to report components that have a
 * parent, are not pages and may be moved. It then moves each one in selection order and answers
 * whether any object actually moved.
 */
#include "designer/core/commands/kvxZOrder.h"

#include "model/report/kvxPage.h"
#include "model/tree/kvxReportComponent.h"

namespace {

bool reorder(const QList<TkvxPersistent *> &selected, bool front)
{
    QList<TkvxComponent *> movable;
    for (TkvxPersistent *item : selected) {
        // dynamic_cast admits only report components; other selected items are skipped.
        auto *c = dynamic_cast<TkvxReportComponent *>(item);
        if (!c || !c->Parent() || kvxCast<TkvxPage>(c) || c->Restrictions().Contains(rfDontMove))
            continue;
        movable.append(c);
    }
    bool moved = false;
    // Each move looks up the object's current index again, so later moves see the earlier ones;
    // bringing several objects to front leaves the last selected frontmost.
    for (TkvxComponent *c : std::as_const(movable)) {
        const QList<TkvxComponent *> &siblings = c->Parent()->Objects();
        const int from = int(siblings.indexOf(c));
        const int to = front ? int(siblings.size()) - 1 : 0;
        if (from < 0 || from == to)
            continue;
        c->Parent()->MoveObject(from, to);
        moved = true;
    }
    return moved;
}

} // namespace

bool kvxBringToFront(const QList<TkvxPersistent *> &selected)
{
    return reorder(selected, true);
}

bool kvxSendToBack(const QList<TkvxPersistent *> &selected)
{
    return reorder(selected, false);
}
