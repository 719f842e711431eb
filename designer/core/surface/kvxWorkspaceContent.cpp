/*
 * Sends content copy, paste and paste checks to the component editors manager of the first
 * selected component, and gives every editor the clipboard object. Each call fills a fresh set of
 * editor parameters before asking the manager. After a paste, the Modified and Refresh flags in
 * those parameters decide whether the change is announced and the surface repainted.
 */
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/inplace/kvxInPlaceEditorClasses.h"
#include "designer/core/document/kvxSelection.h"

#include "model/tree/kvxComponent.h"

// Content copy and paste on the surface: the in-place editors of the first
// selected object decide what the content is (its text, its picture...).

void TkvxDesignerWorkspace::CreateInPlaceEditorsList(QObject *owner)
{
    m_ownEditors = kvxInPlaceEditorClasses().CreateEditorsInstances(evDesigner, owner);
    // m_editors points at the list that m_ownEditors holds.
    m_editors = m_ownEditors.get();
}

namespace {

TkvxComponent *firstSelectedComponent(const TkvxSelectedObjectsList &selection)
{
    // Items that are not components are skipped; the first component in selection order is used.
    for (TkvxPersistent *item : selection.List())
        if (auto *component = dynamic_cast<TkvxComponent *>(item))
            return component;
    return nullptr;
}

}   // namespace

void TkvxDesignerWorkspace::InternalCopy(QIODevice *buffer)
{
    TkvxComponent *source = firstSelectedComponent(*m_selection);
    // Without a component, an editors list or a manager for it, nothing is copied.
    TkvxComponentEditorsManager *manager = source && m_editors ? m_editors->GetComponentEditors(source) : nullptr;
    if (!manager)
        return;
    TkvxInteractiveEventsParams params;
    FillEditorParams(params);
    manager->CopyContent(source, params, buffer, cptDefault);
}

void TkvxDesignerWorkspace::InternalPaste(QIODevice *buffer)
{
    TkvxComponent *target = firstSelectedComponent(*m_selection);
    TkvxComponentEditorsManager *manager = target && m_editors ? m_editors->GetComponentEditors(target) : nullptr;
    if (!manager)
        return;
    TkvxInteractiveEventsParams params;
    FillEditorParams(params);
    manager->PasteContent(target, params, buffer, cptDefault);
    // Only Modified fires a modification; a repaint follows for either flag.
    if (params.Modified)
        fireModify();
    if (params.Refresh || params.Modified)
        m_host->RepaintAll();
}

bool TkvxDesignerWorkspace::InternalIsPasteAvailable()
{
    TkvxComponent *target = firstSelectedComponent(*m_selection);
    TkvxComponentEditorsManager *manager = target && m_editors ? m_editors->GetComponentEditors(target) : nullptr;
    if (!manager)
        return false;
    TkvxInteractiveEventsParams params;
    FillEditorParams(params);
    return manager->IsPasteAvailable(target, params, cptDefault);
}

void TkvxDesignerWorkspace::SetClipboardObject(TkvxPersistent *clipboard)
{
    // Without an editors list, the clipboard object is not passed on.
    if (!m_editors)
        return;
    for (int i = 0; i < m_editors->Count(); ++i)
        m_editors->Editors(i)->SetClipboardObject(clipboard);
}
