/*
 * Keeps the GroupIndex numbers that tie objects into groups: 0 means no group, and grouping picks
 * the lowest number no other object uses. The surface calls kvxGroupMembersToAdd to widen a
 * selection to whole groups.
 */
#include "designer/core/commands/kvxGroups.h"

#include "model/tree/kvxComponent.h"

#include <QSet>

int kvxGroupObjects(const QList<TkvxComponent *> &selected, const QList<TkvxComponent *> &objects)
{
    // Null entries are dropped, and an all-null selection makes no group.
    QList<TkvxComponent *> members;
    for (TkvxComponent *c : selected)
        if (c)
            members.append(c);
    if (members.isEmpty())
        return 0;
    // The selection's numbers are cleared first so they count as free. For example, if the
    // selection was group 1 and the other objects use 2, the new group is 1 again.
    for (TkvxComponent *c : members)
        c->SetGroupIndex(0);
    QSet<int> used;
    for (const TkvxComponent *c : objects)
        if (c && c->GroupIndex() > 0)
            used.insert(c->GroupIndex());
    int index = 1;
    while (used.contains(index))
        ++index;
    for (TkvxComponent *c : members)
        c->SetGroupIndex(index);
    return index;
}

void kvxUngroupObjects(const QList<TkvxComponent *> &selected)
{
    for (TkvxComponent *c : selected)
        if (c)
            c->SetGroupIndex(0);
}

QList<TkvxComponent *> kvxGroupMembersToAdd(const QList<TkvxComponent *> &selected,
                                           const QList<TkvxComponent *> &objects)
{
    QSet<int> groups;
    QSet<const TkvxComponent *> chosen;
    for (const TkvxComponent *c : selected) {
        if (!c)
            continue;
        chosen.insert(c);
        if (c->GroupIndex() != 0)
            groups.insert(c->GroupIndex());
    }
    QList<TkvxComponent *> result;
    if (groups.isEmpty())
        return result;
    for (TkvxComponent *c : objects)
        if (c && c->GroupIndex() != 0 && groups.contains(c->GroupIndex()) && !chosen.contains(c)) {
            chosen.insert(c);
            result.append(c);
        }
    return result;
}
