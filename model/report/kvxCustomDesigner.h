#pragma once

class QIODevice;
class QObject;
class TkvxPage;
class TkvxReport;

// The designer as the model sees it; the designer form implements it.
class TkvxCustomDesigner
{
public:
    virtual ~TkvxCustomDesigner() = default;
    virtual TkvxReport *Report() const = 0;
    virtual bool Modified() const = 0;
    // Every change of the report goes through here: true records it.
    virtual void SetModified(bool value) = 0;
    // The page shown; none while the script is shown.
    virtual TkvxPage *Page() const = 0;
    virtual void SetPage(TkvxPage *page) = 0;

    // Before the report tree is replaced as a whole: everything that points
    // into it lets go. ReloadReport or ReloadPages ends it.
    virtual void Lock() = 0;
    virtual void ReloadPages(int index) = 0;
    virtual void ReloadReport() = 0;
    virtual void ReloadObjects(bool resetSelection) = 0;
    virtual void UpdateDataTree() = 0;
    virtual void UpdatePage() = 0;
    virtual void UpdateInspector() = 0;
    virtual void DisableInspectorUpdate() = 0;
    virtual void EnableInspectorUpdate() = 0;

    // Content copy and paste of the active in-place editor.
    virtual void InternalCopy(QIODevice *buffer) = 0;
    virtual void InternalPaste(QIODevice *buffer) = 0;
    virtual bool InternalIsPasteAvailable() = 0;

    // Opening, called once by the report that made the designer: inside a
    // window of the host (its controls move there), or as a window of its
    // own (modal: returns when it is closed and gone).
    virtual void ShowInPanel(QObject *panel) = 0;
    virtual void ShowAsWindow(bool modal) = 0;
};
