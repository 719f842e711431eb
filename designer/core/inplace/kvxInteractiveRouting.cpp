/*
 * Routes mouse and drag events from the designer or the preview to one report object. Each router
 * first checks refuseFromPreview, then attaches the object to the record's editors list, which
 * also sets the offset and scale. The managers get the event first and the object's Do* hook is
 * the fallback. Down, move, up and wheel can pass the event on to the parent through fireParent,
 * while enter and leave walk the parents themselves using MouseInView. Every call shares one
 * params record, so flags set by a handler can be read by the caller and by the parent's routing.
 */
#include "designer/core/inplace/kvxInteractiveRouting.h"

#include "model/tree/kvxComponent.h"
#include "model/tree/kvxGeometry.h"

namespace {

// With alsoRestricted set, EditRestricted refuses the event from either sender. Down and both
// drags pass false, so they still reach the object when editing is restricted.
bool refuseFromPreview(const TkvxComponent *object, const TkvxInteractiveEventsParams &params, bool alsoRestricted)
{
    if (params.EventSender == esPreview && object->Restrictions().Contains(rfDontEditInPreview))
        return true;
    return alsoRestricted && params.EditRestricted;
}

// With no editors list there are no managers, and the event goes straight to the object's hook.
TkvxComponentEditorsManager *attachEditors(TkvxComponent *object, TkvxInteractiveEventsParams &params)
{
    if (!params.EditorsList)
        return nullptr;
    return params.EditorsList->Attach(object, params.OffsetX, params.OffsetY, params.Scale);
}

// Hands the event to the parent under the point once, when the record asks.
template <typename F>
void fireParent(TkvxComponent *object, double x, double y, TkvxInteractiveEventsParams &params, F &&route)
{
    TkvxComponent *parent = object->Parent();
    // The flag is cleared before the parent is routed, so the parent's own fireParent call finds
    // it false and the event climbs one level, unless the parent's handlers set the flag again.
    if (params.FireParentEvent && parent && kvxIsContain(parent, x, y, params.EditorsList)) {
        params.FireParentEvent = false;
        route(parent);
    }
}

} // namespace

// The object's own test runs first. Its managers are asked only when that test misses, and only if
// the object was attached earlier, because EditorsOf reads the list's links.
bool kvxIsContain(TkvxComponent *object, double x, double y, const TkvxComponentEditorsList *editors)
{
    if (object->IsContain(x, y))
        return true;
    TkvxComponentEditorsManager *manager = editors ? editors->EditorsOf(object) : nullptr;
    if (!manager)
        return false;
    // Right and bottom are rounded from the unrounded sums left plus width and top plus height,
    // not from the rounded left and top.
    const double l = object->AbsLeft();
    const double t = object->AbsTop();
    return manager->IsContain(kvxRoundToInt(l), kvxRoundToInt(t), kvxRoundToInt(l + object->Width()),
                              kvxRoundToInt(t + object->Height()), x, y);
}

bool kvxMouseDown(TkvxComponent *object, double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                  TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(object, params, false))
        return false;
    TkvxComponentEditorsManager *editors = attachEditors(object, params);
    // The object's hook runs only when no manager handled the event. The parent is still offered
    // the event even when it was handled here.
    bool handled = editors && editors->DoMouseDown(x, y, button, shift, params);
    if (!handled)
        handled = object->DoMouseDown(x, y, button, shift, params);
    fireParent(object, x, y, params, [&](TkvxComponent *p) { kvxMouseDown(p, x, y, button, shift, params); });
    return handled;
}

bool kvxMouseMove(TkvxComponent *object, double x, double y, TkvxShiftState shift, TkvxInteractiveEventsParams &params)
{
    // Unlike down, a move is refused whenever EditRestricted is set.
    if (refuseFromPreview(object, params, true))
        return false;
    TkvxComponentEditorsManager *editors = attachEditors(object, params);
    bool handled = editors && editors->DoMouseMove(x, y, shift, params);
    if (!handled)
        handled = object->DoMouseMove(x, y, shift, params);
    fireParent(object, x, y, params, [&](TkvxComponent *p) { kvxMouseMove(p, x, y, shift, params); });
    return handled;
}

bool kvxMouseUp(TkvxComponent *object, double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(object, params, true))
        return false;
    TkvxComponentEditorsManager *editors = attachEditors(object, params);
    bool handled = editors && editors->DoMouseUp(x, y, button, shift, params);
    if (!handled)
        handled = object->DoMouseUp(x, y, button, shift, params);
    fireParent(object, x, y, params, [&](TkvxComponent *p) { kvxMouseUp(p, x, y, button, shift, params); });
    return handled;
}

bool kvxMouseWheel(TkvxComponent *object, TkvxShiftState shift, int wheelDelta, double x, double y,
                   TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(object, params, true))
        return false;
    TkvxComponentEditorsManager *editors = attachEditors(object, params);
    bool handled = editors && editors->DoMouseWheel(shift, wheelDelta, x, y, params);
    if (!handled)
        handled = object->DoMouseWheel(shift, wheelDelta, params);
    fireParent(object, x, y, params, [&](TkvxComponent *p) { kvxMouseWheel(p, shift, wheelDelta, x, y, params); });
    return handled;
}

bool kvxMouseEnter(TkvxComponent *object, TkvxComponent *previous, TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(object, params, true))
        return false;
    // Parents not yet marked are entered first, and this recurses to the top, so entering a nested
    // object from outside enters the page, then the band, then the object. A refused parent stays
    // unmarked.
    TkvxComponent *parent = object->Parent();
    if (parent && !parent->MouseInView())
        kvxMouseEnter(parent, previous, params);
    object->SetMouseInView(true);
    TkvxComponentEditorsManager *editors = attachEditors(object, params);
    // Enter answers true only when a manager handled it. The object's hook result is ignored and
    // false is returned.
    if (editors && editors->DoMouseEnter(previous, params))
        return true;
    object->DoMouseEnter(previous, params);
    return false;
}

bool kvxMouseLeave(TkvxComponent *object, double x, double y, TkvxComponent *next, TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(object, params, true))
        return false;
    // The object is unmarked before any handler runs.
    object->SetMouseInView(false);
    TkvxComponentEditorsManager *editors = attachEditors(object, params);
    const bool handled = editors && editors->DoMouseLeave(x, y, next, params);
    if (!handled)
        object->DoMouseLeave(next, params);
    TkvxComponent *parent = object->Parent();
    // The parent is left only when the point is also outside its editors' area, so moving from a
    // child into its parent's empty space leaves only the child.
    if (parent && parent->MouseInView() && !kvxIsContain(parent, x, y, params.EditorsList))
        kvxMouseLeave(parent, x, y, next, params);
    return handled;
}

bool kvxMouseClick(TkvxComponent *object, double x, double y, TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(object, params, true))
        return false;
    TkvxComponentEditorsManager *editors = attachEditors(object, params);
    if (editors && editors->DoMouseClick(x, y, params))
        return true;
    // A click never goes on to the parent.
    return object->DoMouseClick(false, params);
}

bool kvxDragOver(TkvxComponent *object, QObject *source, double x, double y, TkvxInteractiveEventsParams &params)
{
    // The drags check only the preview restriction, never EditRestricted, and never go on to the
    // parent.
    if (refuseFromPreview(object, params, false))
        return false;
    TkvxComponentEditorsManager *editors = attachEditors(object, params);
    if (editors && editors->DoDragOver(source, x, y, params))
        return true;
    return object->DoDragOver(source, x, y, params);
}

bool kvxDragDrop(TkvxComponent *object, QObject *source, double x, double y, TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(object, params, false))
        return false;
    TkvxComponentEditorsManager *editors = attachEditors(object, params);
    if (editors && editors->DoDragDrop(source, x, y, params))
        return true;
    return object->DoDragDrop(source, x, y, params);
}
