#pragma once

#include <QList>

class TkvxCustomMemoView;
class TkvxGroupHeader;
class TkvxPage;
class TkvxPersistent;
class TkvxPictureView;
class TkvxReportPage;
class TkvxSysMemoView;

// What the component editors need from the designer beyond the report: its
// selection and the dialogs they open. Each dialog answers whether the
// object was changed; none of them records the change, the caller does.
class TkvxComponentEditorHost
{
public:
    virtual ~TkvxComponentEditorHost() = default;
    virtual QList<TkvxPersistent *> EditorSelection() const = 0;
    virtual bool EditPageSettingsOf(TkvxReportPage *) { return false; }
    virtual bool EditMemoText(TkvxCustomMemoView *) { return false; }
    virtual bool EditSysMemoText(TkvxSysMemoView *) { return false; }
    virtual bool EditPictureOf(TkvxPictureView *) { return false; }
    virtual bool EditGroupOf(TkvxGroupHeader *) { return false; }
    virtual void ShowPage(TkvxPage *) {}
};
