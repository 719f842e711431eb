#pragma once

#include "resources/kvxCursorNumbers.h"

#include <QCursor>

// Loads the cursors from the program's resources ("kvxHAND", "kvxZOOM",
// "kvxFORMAT", "kvxPENCIL"); run once at start-up.
void kvxLoadCursors();
// The cursor of a number; the arrow for a number the program does not know.
QCursor kvxCursor(int number);
// The cursor of a resource name such as "kvxPENCIL"; the arrow when unknown.
QCursor kvxCursor(const QString &resourceName);
