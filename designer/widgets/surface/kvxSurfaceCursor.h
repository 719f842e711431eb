#pragma once

#include "designer/core/surface/kvxWorkspaceHost.h"

#include <QCursor>

// The mouse cursor the surface shows for what the workspace asks: Qt's own
// for sizing, the cross, text and splitting; the program's cursors for the
// pencil, the hand, the zoom and the format painter.
QCursor kvxSurfaceCursor(TkvxWorkspaceCursor cursor);
