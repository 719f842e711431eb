/*
 * Every TkvxCustomDesigner method overridden here returns nullptr or false, or does nothing, so
 * Report and Page stay null and Modified stays false whatever is called. A test subclass replaces
 * just the call it watches, and everything else the code under test calls lands here without
 * effect.
 */
#pragma once

#include "model/report/kvxCustomDesigner.h"

// A designer that does nothing, for tests that watch one of its calls: they
// override that one.
class TkvxNullDesigner : public TkvxCustomDesigner
{
public:
    TkvxReport *Report() const override { return nullptr; }
    bool Modified() const override { return false; }
    void SetModified(bool) override {}
    TkvxPage *Page() const override { return nullptr; }
    void SetPage(TkvxPage *) override {}
    void Lock() override {}
    void ReloadPages(int) override {}
    void ReloadReport() override {}
    void ReloadObjects(bool) override {}
    void UpdateDataTree() override {}
    void UpdatePage() override {}
    void UpdateInspector() override {}
    void DisableInspectorUpdate() override {}
    void EnableInspectorUpdate() override {}
    void InternalCopy(QIODevice *) override {}
    void InternalPaste(QIODevice *) override {}
    bool InternalIsPasteAvailable() override { return false; }
    void ShowInPanel(QObject *) override {}
    void ShowAsWindow(bool) override {}
};
