#pragma once

#include <QList>

class TkvxPersistent;

// The entries a text object adds to the page popup, by tag: 1 display
// format, 50 hyperlink, 2 clear, 3 auto width, 4 word wrap, 5 suppress
// repeated values, 6 hide zeros, 7 allow expressions, 8 allow HTML tags,
// 40 stretch, 41 stretch to the largest height, then the entries of every
// view: 51 shift, 52 shift when overlapped, 53 visible, 54 printable.
// A 0 in the list stands for a separator.
const QList<int> &kvxMemoPopupTags();
// The caption's resource key of an entry.
const char *kvxMemoPopupCaption(int tag);
// Whether the entry shows a check mark, and whether it is set for the object.
bool kvxMemoPopupCheckable(int tag);
bool kvxMemoPopupChecked(int tag, const TkvxPersistent *object);
// Gives every selected object of the entry's kind that may be modified the
// entry's effect; `check` is the entry's new check mark. Answers whether any
// object was changed.
bool kvxApplyMemoPopupEntry(int tag, bool check, const QList<TkvxPersistent *> &selection);
