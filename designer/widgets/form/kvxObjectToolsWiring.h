#pragma once

#include "model/tree/kvxGeometry.h"

#include <functional>

class TkvxDesignSurface;
class TkvxObjectsToolbar;

// Lets the surface follow the objects toolbar: choosing a tool drops any
// pending insertion and gives the surface that tool; choosing an object arms
// its insertion on the toolbar's page, sized as a new object of its class
// is, or defaultSize() when such an object has no size. The connections end
// with either widget. Band choices are left to the designer, which inserts
// the band and takes the modification.
void kvxConnectObjectTools(TkvxObjectsToolbar &toolbar, TkvxDesignSurface &surface,
                           std::function<TkvxPoint()> defaultSize);
