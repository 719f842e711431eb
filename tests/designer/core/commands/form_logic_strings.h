#pragma once

#include "resources/kvxRes.h"

// The built-in Chinese tables, read once per test program, so that texts are
// checked as the user sees them and a missing key does not pass as itself.
inline void kvxTestLoadStrings()
{
    static const bool loaded = [] {
        kvxLoadBuiltinStrings();
        return true;
    }();
    (void)loaded;
}
