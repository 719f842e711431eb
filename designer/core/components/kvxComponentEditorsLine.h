#pragma once

#include "designer/core/components/kvxComponentEditorsViews.h"

// A line's entries: diagonal and stretch, then the view entries.
class TkvxLineEditor : public TkvxViewEditor
{
    using Base = TkvxViewEditor;
    KVX_COMPONENT_EDITOR(TkvxLineEditor)
public:
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;
};
