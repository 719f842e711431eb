#pragma once

#include <QList>

class TkvxComponent;

// Gives the selected objects one new group: the smallest positive number no
// object of `objects` uses as GroupIndex once the selection's own numbers are
// cleared. Returns that number (0 when nothing was selected).
int kvxGroupObjects(const QList<TkvxComponent *> &selected, const QList<TkvxComponent *> &objects);

// Takes the selected objects out of their groups.
void kvxUngroupObjects(const QList<TkvxComponent *> &selected);

// The objects of `objects` not yet in `selected` that share a non-zero
// GroupIndex with a selected object, in the order of `objects`; the surface
// adds them before announcing the selection, so one click selects a group.
QList<TkvxComponent *> kvxGroupMembersToAdd(const QList<TkvxComponent *> &selected,
                                           const QList<TkvxComponent *> &objects);
