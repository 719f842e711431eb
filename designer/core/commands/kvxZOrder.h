#pragma once

#include <QList>

class TkvxPersistent;

// Bring to Front and Send to Back: every selected report object that has a
// parent and may be moved goes to the end (front) or the start (back) of its
// parent's child list, one after the other in the order of the selection.
// Pages and the report are not reordered. Answers whether anything moved.
bool kvxBringToFront(const QList<TkvxPersistent *> &selected);
bool kvxSendToBack(const QList<TkvxPersistent *> &selected);
