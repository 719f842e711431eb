#pragma once

#include "designer/core/components/kvxComponentEditorsViews.h"

// A picture's entries: auto size, stretch, centre, keep aspect, then the
// view entries; a double click changes the picture.
class TkvxPictureEditor : public TkvxViewEditor
{
    using Base = TkvxViewEditor;
    KVX_COMPONENT_EDITOR(TkvxPictureEditor)
public:
    bool HasEditor() const override { return true; }
    bool Edit() override;
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;
};
