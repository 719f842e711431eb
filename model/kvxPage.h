#pragma once

#include "model/kvxComponent.h"

// Common base of the pages of a report.
class TkvxPage : public TkvxComponent
{
    KVX_CLASS
public:
    explicit TkvxPage(TkvxComponent *owner = nullptr);
    // Pages laid out on a character grid snap their bands to it.
    virtual bool IsDotMatrix() const { return false; }
};
