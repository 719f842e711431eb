#pragma once

class TkvxPersistent;

// A page laid out on a printer's character grid.
bool kvxIsDotMatrixPage(const TkvxPersistent *object);
// Text and line objects on such a page, and the page itself: the objects
// that carry the printer's styles instead of a font.
bool kvxIsDotMatrixObject(const TkvxPersistent *object);
