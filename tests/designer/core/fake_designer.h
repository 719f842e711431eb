#pragma once

#include "model/kvxCustomDesigner.h"

// A designer that only records how often the inspector was held back, so
// that writes through property editors can be checked for a balanced lock.
class TkvxFakeDesigner : public TkvxCustomDesigner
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
    void InternalCopy(QIODevice *) override {}
    void InternalPaste(QIODevice *) override {}
    bool InternalIsPasteAvailable() override { return false; }
    void ShowInPanel(QObject *) override {}
    void ShowAsWindow(bool) override {}

    int Disabled = 0;
    int Enabled = 0;
    bool Held = false;
};
