/*
 * The manager keeps the surface's offset and scale itself, and prepared copies them into an editor
 * only when a call is routed to it. An editor read through Editors() may therefore still hold
 * older values. SetComponent and SetClipboardObject, by contrast, write straight into every editor
 * at once, and GetComponent reads the first editor back. Copy and paste decide per editor between
 * the group path and the single-object path, using the two helpers below.
 */
#include "designer/core/inplace/kvxEditorsManager.h"

#include "designer/core/inplace/kvxInPlaceEditor.h"
#include "designer/core/document/kvxSelection.h"
#include "model/tree/kvxComponent.h"
#include "model/tree/kvxGeometry.h"

namespace {

// Copy and paste of one object's content are refused where it may not be
// edited in the preview or the record restricts editing.
bool contentRefused(const TkvxComponent *object, const TkvxInteractiveEventsParams &params)
{
    // A null object is refused only when the record restricts editing.
    return params.EditRestricted || (object && object->Restrictions().Contains(rfDontEditInPreview));
}

bool severalSelected(const TkvxInteractiveEventsParams &params)
{
    // A null selection list counts as a single selection, as does a list of one.
    return params.SelectionList && params.SelectionList->Count() > 1;
}

} // namespace

TkvxComponentEditorsManager::TkvxComponentEditorsManager(const TkvxClassInfo *componentClass)
    : m_componentClass(componentClass)
{
}

TkvxComponentEditorsManager::~TkvxComponentEditorsManager() = default;

// The index must lie in 0..Count()-1. Every routing loop below reaches its editors only through
// here.
TkvxInPlaceEditor *TkvxComponentEditorsManager::prepared(int index) const
{
    TkvxInPlaceEditor *editor = m_editorsGlasses.at(index);
    editor->SetOffset(m_offsetX, m_offsetY, m_scale);
    return editor;
}

// Only stored here; each editor receives these values on the next call routed to it.
void TkvxComponentEditorsManager::SetOffset(double offsetX, double offsetY, double scale)
{
    m_offsetX = offsetX;
    m_offsetY = offsetY;
    m_scale = scale;
}

// A locked editor keeps its own object. In that case the object passed in only loses its manager
// link, so afterwards the editors may not all serve the same object.
void TkvxComponentEditorsManager::SetComponent(TkvxComponent *component)
{
    for (TkvxInPlaceEditor *editor : std::as_const(m_editorsGlasses))
        editor->SetComponent(component);
}

TkvxComponent *TkvxComponentEditorsManager::GetComponent() const
{
    // Only the first editor is asked, so a later editor locked to another object does not show
    // here.
    return m_editorsGlasses.isEmpty() ? nullptr : m_editorsGlasses.first()->Component();
}

void TkvxComponentEditorsManager::SetClipboardObject(TkvxPersistent *clipboardObject)
{
    // The field is written directly through friendship, and the editor is not notified.
    for (TkvxInPlaceEditor *editor : std::as_const(m_editorsGlasses))
        editor->m_clipboardObject = clipboardObject;
}

bool TkvxComponentEditorsManager::DoMouseDown(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                                              TkvxInteractiveEventsParams &params)
{
    // Earlier editors take precedence: where two active areas overlap, editor 0 gets the event.
    // With no editors, the event is not handled.
    for (int i = 0; i < Count(); ++i)
        if (prepared(i)->DoMouseDown(x, y, button, shift, params))
            return true;
    return false;
}

bool TkvxComponentEditorsManager::DoMouseMove(double x, double y, TkvxShiftState shift,
                                              TkvxInteractiveEventsParams &params)
{
    for (int i = 0; i < Count(); ++i)
        if (prepared(i)->DoMouseMove(x, y, shift, params))
            return true;
    return false;
}

bool TkvxComponentEditorsManager::DoMouseUp(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                                            TkvxInteractiveEventsParams &params)
{
    for (int i = 0; i < Count(); ++i)
        if (prepared(i)->DoMouseUp(x, y, button, shift, params))
            return true;
    return false;
}

bool TkvxComponentEditorsManager::DoMouseWheel(TkvxShiftState shift, int wheelDelta, double x, double y,
                                               TkvxInteractiveEventsParams &params)
{
    for (int i = 0; i < Count(); ++i)
        if (prepared(i)->DoMouseWheel(shift, wheelDelta, x, y, params))
            return true;
    return false;
}

// These three always answer false, whatever the editors are.
bool TkvxComponentEditorsManager::DoMouseEnter(TkvxComponent *, TkvxInteractiveEventsParams &)
{
    return false;
}

bool TkvxComponentEditorsManager::DoMouseLeave(double, double, TkvxComponent *, TkvxInteractiveEventsParams &)
{
    return false;
}

bool TkvxComponentEditorsManager::DoMouseClick(double, double, TkvxInteractiveEventsParams &)
{
    return false;
}

// The same accept flag goes to each editor in turn, so a value set by an editor that answered
// false carries over to the next one.
bool TkvxComponentEditorsManager::DoCustomDragOver(QObject *source, double x, double y, TkvxDragState state,
                                                   bool &accept, TkvxInteractiveEventsParams &params)
{
    for (int i = 0; i < Count(); ++i)
        if (prepared(i)->DoCustomDragOver(source, x, y, state, accept, params))
            return true;
    return false;
}

bool TkvxComponentEditorsManager::DoCustomDragDrop(QObject *source, double x, double y,
                                                   TkvxInteractiveEventsParams &params)
{
    for (int i = 0; i < Count(); ++i)
        if (prepared(i)->DoCustomDragDrop(source, x, y, params))
            return true;
    return false;
}

bool TkvxComponentEditorsManager::DoDragOver(QObject *source, double x, double y, TkvxInteractiveEventsParams &params)
{
    // Starts false, so an editor that handles the move but never sets accept refuses the drop:
    // handled true with accept false gives false.
    bool accept = false;
    return DoCustomDragOver(source, x, y, dsDragMove, accept, params) && accept;
}

bool TkvxComponentEditorsManager::DoDragDrop(QObject *source, double x, double y, TkvxInteractiveEventsParams &params)
{
    // The drop itself has no accept check; handling it is enough.
    return DoCustomDragDrop(source, x, y, params);
}

void TkvxComponentEditorsManager::DrawCustomEditor(QPainter *canvas, const QRect &rect)
{
    // Every editor draws, in order, so a later editor paints over an earlier one.
    for (int i = 0; i < Count(); ++i)
        prepared(i)->DrawCustomEditor(canvas, rect);
}

void TkvxComponentEditorsManager::InitializeUI(TkvxInteractiveEventsParams &params)
{
    for (int i = 0; i < Count(); ++i) {
        TkvxInPlaceEditor *editor = prepared(i);
        // Set before InitializeUI, so the editor can read Components() during it.
        editor->m_components = params.SelectionList;
        editor->InitializeUI(params);
    }
}

void TkvxComponentEditorsManager::FinalizeUI(TkvxInteractiveEventsParams &params)
{
    for (int i = 0; i < Count(); ++i) {
        TkvxInPlaceEditor *editor = prepared(i);
        // Called while the selection is still set; it is cleared only afterwards.
        editor->FinalizeUI(params);
        editor->m_components = nullptr;
    }
}

QList<QRect> TkvxComponentEditorsManager::EditorsActiveRects(const TkvxComponent *component)
{
    QList<QRect> rects;
    // No object gives an empty list. Otherwise there is one rectangle per editor, including empty
    // ones.
    if (!component)
        return rects;
    const double l = component->AbsLeft();
    const double t = component->AbsTop();
    rects.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        const QRect a = prepared(i)->GetActiveRect();
        const int left = kvxRoundToInt(a.x() + l);
        const int top = kvxRoundToInt(a.y() + t);
        // Example: an object at (100, 50) with an active rectangle (-8, 0, 8, 8) gives (92, 50, 8,
        // 8), lying to the left of the object.
        const int right = kvxRoundToInt(a.x() + a.width() + l);
        const int bottom = kvxRoundToInt(a.y() + a.height() + t);
        rects.append(QRect(left, top, right - left, bottom - top));
    }
    return rects;
}

// Only left and top place the rectangle; the object's right and bottom are not read.
bool TkvxComponentEditorsManager::IsContain(int left, int top, int, int, double x, double y)
{
    for (int i = 0; i < Count(); ++i) {
        const QRect a = prepared(i)->GetActiveRect();
        if (a.width() == 0 || a.height() == 0)
            continue;
        // The object's offset counts once: the rectangle is relative to it.
        const double aLeft = double(left) + a.x();
        const double aTop = double(top) + a.y();
        const double aRight = double(left) + a.x() + a.width();
        const double aBottom = double(top) + a.y() + a.height();
        // Example: left 100 and an active rectangle (0, 0, 10, 10) give x range [100, 110]. So x =
        // 110 hits, while 110.5 does not.
        if (aLeft <= x && x <= aRight && aTop <= y && y <= aBottom)
            return true;
    }
    return false;
}

void TkvxComponentEditorsManager::CopyContent(TkvxComponent *source, TkvxInteractiveEventsParams &params,
                                              QIODevice *buffer, TkvxCopyPasteType copyAs)
{
    for (int i = 0; i < Count(); ++i) {
        TkvxInPlaceEditor *editor = prepared(i);
        // Checked for each editor, but the answer does not depend on the editor, so every editor
        // takes the same path.
        if (severalSelected(params)) {
            editor->CopyGoupContent(source, params, buffer, copyAs);
            continue;
        }
        if (contentRefused(source, params))
            return;
        if (copyAs == cptDefault)
            copyAs = editor->DefaultContentType();
        editor->CopyContent(source, params, buffer, copyAs);
    }
}

void TkvxComponentEditorsManager::PasteContent(TkvxComponent *target, TkvxInteractiveEventsParams &params,
                                               QIODevice *buffer, TkvxCopyPasteType pasteAs)
{
    for (int i = 0; i < Count(); ++i) {
        TkvxInPlaceEditor *editor = prepared(i);
        if (severalSelected(params)) {
            editor->PasteGoupContent(target, params, buffer, pasteAs);
            continue;
        }
        if (contentRefused(target, params))
            return;
        // Unlike copy, a default paste type is passed on unresolved.
        editor->PasteContent(target, params, buffer, pasteAs);
    }
}

bool TkvxComponentEditorsManager::IsPasteAvailable(TkvxComponent *target, TkvxInteractiveEventsParams &params,
                                                   TkvxCopyPasteType pasteAs)
{
    // The refusal here applies even when several objects are selected, unlike in copy and paste.
    if (contentRefused(target, params))
        return false;
    for (int i = 0; i < Count(); ++i)
        if (prepared(i)->IsPasteAvailable(target, params, pasteAs))
            return true;
    return false;
}
