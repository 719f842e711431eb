/*
 * Gives every handler a do-nothing default: each answers false, the active rectangle is empty, and
 * the default type is cptDefault. Descendants override only what they handle. The real behaviour
 * sits in three places. SetComponent ends the running edit and moves the object's link in the
 * owning list. DoFinishInPlace fires the waiting callback once. forgetComponent drops an object
 * that no longer exists without touching it.
 */
#include "designer/core/inplace/kvxInPlaceEditor.h"

#include "designer/core/inplace/kvxEditorsList.h"
#include "model/tree/kvxComponent.h"

TkvxInPlaceEditor::TkvxInPlaceEditor(const TkvxInPlaceEditorClass *classRef, QObject *owner)
    : m_owner(owner), m_classRef(classRef)
{
}

TkvxInPlaceEditor::~TkvxInPlaceEditor()
{
    // Goes through SetComponent, so the list is told the editor left the object and drops its
    // link.
    if (m_component)
        SetComponent(nullptr);
}

QRect TkvxInPlaceEditor::GetActiveRect()
{
    // A zero size, so the manager's hit test skips this editor.
    return QRect(0, 0, 0, 0);
}

bool TkvxInPlaceEditor::HasInPlaceEditor()
{
    return false;
}

bool TkvxInPlaceEditor::HasCustomEditor()
{
    return false;
}

void TkvxInPlaceEditor::DrawCustomEditor(QPainter *, const QRect &)
{
}

bool TkvxInPlaceEditor::FillData()
{
    return false;
}

void TkvxInPlaceEditor::EditInPlace(QObject *, const QRect &)
{
}

bool TkvxInPlaceEditor::EditInPlaceDone()
{
    return false;
}

void TkvxInPlaceEditor::DoFinishInPlace(QObject *, bool refresh, bool modified)
{
    // With no callback waiting, nothing happens, which also makes a second call do nothing.
    if (!m_onFinishInPlace)
        return;
    // Cleared before the call: whoever is told may start the next edit.
    const TkvxOnFinishInPlace onFinish = std::move(m_onFinishInPlace);
    // A moved-from value need not be empty, so it is cleared explicitly.
    m_onFinishInPlace = nullptr;
    // Passes the object served now, which is null once the object is gone.
    onFinish(m_component, refresh, modified);
}

bool TkvxInPlaceEditor::DoCustomDragOver(QObject *, double, double, TkvxDragState, bool &,
                                         TkvxInteractiveEventsParams &)
{
    return false;
}

bool TkvxInPlaceEditor::DoCustomDragDrop(QObject *, double, double, TkvxInteractiveEventsParams &)
{
    return false;
}

bool TkvxInPlaceEditor::DoMouseMove(double, double, TkvxShiftState, TkvxInteractiveEventsParams &)
{
    return false;
}

bool TkvxInPlaceEditor::DoMouseUp(double, double, TkvxMouseButton, TkvxShiftState, TkvxInteractiveEventsParams &)
{
    return false;
}

bool TkvxInPlaceEditor::DoMouseDown(double, double, TkvxMouseButton, TkvxShiftState, TkvxInteractiveEventsParams &)
{
    return false;
}

bool TkvxInPlaceEditor::DoMouseWheel(TkvxShiftState, int, double, double, TkvxInteractiveEventsParams &)
{
    return false;
}

void TkvxInPlaceEditor::InitializeUI(TkvxInteractiveEventsParams &)
{
}

void TkvxInPlaceEditor::FinalizeUI(TkvxInteractiveEventsParams &)
{
}

void TkvxInPlaceEditor::CopyGoupContent(TkvxComponent *source, TkvxInteractiveEventsParams &params,
                                        QIODevice *buffer, TkvxCopyPasteType copyAs)
{
    CopyContent(source, params, buffer, copyAs);
}

void TkvxInPlaceEditor::PasteGoupContent(TkvxComponent *target, TkvxInteractiveEventsParams &params,
                                         QIODevice *buffer, TkvxCopyPasteType pasteAs)
{
    PasteContent(target, params, buffer, pasteAs);
}

void TkvxInPlaceEditor::CopyContent(TkvxComponent *, TkvxInteractiveEventsParams &, QIODevice *, TkvxCopyPasteType)
{
}

void TkvxInPlaceEditor::PasteContent(TkvxComponent *, TkvxInteractiveEventsParams &, QIODevice *, TkvxCopyPasteType)
{
}

bool TkvxInPlaceEditor::IsPasteAvailable(TkvxComponent *, TkvxInteractiveEventsParams &, TkvxCopyPasteType)
{
    return false;
}

TkvxCopyPasteType TkvxInPlaceEditor::DefaultContentType()
{
    return cptDefault;
}

void TkvxInPlaceEditor::SetOffset(double offsetX, double offsetY, double scale)
{
    m_offsetX = offsetX;
    m_offsetY = offsetY;
    m_scale = scale;
}

void TkvxInPlaceEditor::SetComponent(TkvxComponent *value)
{
    // The same object again is a no-op: no edit is ended and no link is refreshed.
    if (value == m_component)
        return;
    // Detaching (null) passes even while locked, so it always ends the edit.
    if (value && m_locked) {
        // An edit runs: the editor stays with its object, and the other one
        // gets no manager while it does.
        if (m_editors)
            m_editors->SetEditorsOf(value, nullptr);
        return;
    }
    if (TkvxComponent *previous = m_component) {
        // Its answer is ignored here; ending the edit is what matters.
        EditInPlaceDone();
        // Whoever was told of the end may have switched the editor already.
        if (m_component != previous)
            return;
        m_component = nullptr;
        m_locked = false;
        if (m_editors) {
            m_editors->SetEditorsOf(previous, nullptr);
            // The fields are cleared before the list is told, so the list already sees this editor
            // as no longer serving the object.
            m_editors->editorLeft(previous);
        }
    }
    m_component = value;
    if (value && m_editors) {
        m_editors->editorTook(value);
        // The link comes from GetComponentEditors. When no manager with editors exists under the
        // object's class name, the object is left unlinked.
        m_editors->SetEditorsOf(value, m_editors->GetComponentEditors(value));
    }
}

void TkvxInPlaceEditor::forgetComponent()
{
    // Unlike SetComponent, neither EditInPlaceDone nor the list is called, since the object must
    // not be touched.
    m_component = nullptr;
    m_locked = false;
    // Runs after the fields are cleared, so a DoFinishInPlace made inside it passes a null object.
    ComponentGone();
    // Whoever waited for the end and was not told by ComponentGone is not
    // told with an object that no longer exists.
    m_onFinishInPlace = nullptr;
}
