#pragma once

#include "designer/core/components/kvxComponentEditorsViews.h"

// A double click on the page opens its settings, except on a subreport's page.
class TkvxPageEditor : public TkvxComponentEditor
{
    using Base = TkvxComponentEditor;
    KVX_COMPONENT_EDITOR(TkvxPageEditor)
public:
    bool HasEditor() const override { return true; }
    bool Edit() override;
};

// A double click on a subreport shows its page; nothing changes.
class TkvxSubreportEditor : public TkvxComponentEditor
{
    using Base = TkvxComponentEditor;
    KVX_COMPONENT_EDITOR(TkvxSubreportEditor)
public:
    bool HasEditor() const override { return true; }
    bool Edit() override;
    void GetMenuItems() override;
    bool Execute(int tag, bool checked) override;
};
