#pragma once

#include "drawing/surface/kvxSurfacePaint.h"

class TkvxDesignerWorkspace;

// What the drawing layer needs to paint the surface as the workspace stands:
// its settings, its objects, the selection's grips (hidden while the button
// is held), the page's guides and the transient marks of the running gesture.
// Only reads the workspace; the options point into it (Objects), so they are
// good until the workspace changes.
TkvxSurfacePaintOptions kvxSurfaceOptions(const TkvxDesignerWorkspace &workspace);
