#pragma once

#include "designer/core/components/kvxComponentEditorsViews.h"

// The text object's entries: format, hyperlink, clear, the text flags and
// the stretch modes, then the view entries.
class TkvxCustomMemoEditor : public TkvxViewEditor
{
    using Base = TkvxViewEditor;
    KVX_COMPONENT_EDITOR(TkvxCustomMemoEditor)
public:
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;
};

class TkvxMemoEditor : public TkvxCustomMemoEditor
{
    using Base = TkvxCustomMemoEditor;
    KVX_COMPONENT_EDITOR(TkvxMemoEditor)
public:
    bool HasEditor() const override { return true; }
    bool Edit() override;
};

class TkvxSysMemoEditor : public TkvxCustomMemoEditor
{
    using Base = TkvxCustomMemoEditor;
    KVX_COMPONENT_EDITOR(TkvxSysMemoEditor)
public:
    bool HasEditor() const override { return true; }
    bool Edit() override;
};
