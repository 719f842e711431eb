#pragma once

#include "tests/common/null_designer.h"

// A designer that only records how often the inspector was held back, so
// that writes through property editors can be checked for a balanced lock.
class TkvxFakeDesigner : public TkvxNullDesigner
{
public:
    void DisableInspectorUpdate() override
    {
        ++Disabled;
        Held = true;
    }
    void EnableInspectorUpdate() override
    {
        ++Enabled;
        Held = false;
    }

    int Disabled = 0;
    int Enabled = 0;
    bool Held = false;
};
