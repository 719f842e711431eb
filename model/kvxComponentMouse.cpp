/*
 * Routes pointer, wheel, hover, click and drag events through one component. Each handler first
 * applies the preview restrictions, then fetches this component's editors from the params' editors
 * list and offers the event to them, and falls back to the component's own Do* handler when they
 * decline. Button, move and wheel events are also passed once to the parent under the point when
 * FireParentEvent is set. Enter and leave keep m_mouseInView in step along the parent chain.
 */
#include "model/kvxComponent.h"

// Interactive routing: in-place editors first, then the object, then, when
// asked, the parent under the point.

bool TkvxComponent::refuseFromPreview(const TkvxInteractiveEventsParams &params, bool alsoRestricted) const
{
    if (params.EventSender == esPreview && Restrictions().Contains(rfDontEditInPreview))
        return true;
    return alsoRestricted && params.EditRestricted;
}

void TkvxComponent::attachEditors(TkvxInteractiveEventsParams &params)
{
    // With no editors list, m_componentEditors keeps whatever an earlier event left in it.
    if (!params.EditorsList)
        return;
    // The result may be null, in which case every handler goes straight to the component's own Do*
    // method.
    m_componentEditors = params.EditorsList->GetComponentEditors(this);
    if (m_componentEditors) {
        m_componentEditors->SetComponent(this);
        m_componentEditors->SetOffset(params.OffsetX, params.OffsetY, params.Scale);
    }
}

bool TkvxComponent::MouseDown(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                              TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(params, false))
        return false;
    attachEditors(params);
    bool handled = m_componentEditors && m_componentEditors->DoMouseDown(x, y, button, shift, params);
    if (!handled)
        handled = DoMouseDown(x, y, button, shift, params);
    // FireParentEvent is cleared before the call, so the parent does not pass the event on to its
    // own parent. The parent's result is ignored, and handled reflects only this component.
    if (params.FireParentEvent && m_parent && m_parent->IsContain(x, y)) {
        params.FireParentEvent = false;
        m_parent->MouseDown(x, y, button, shift, params);
    }
    return handled;
}

bool TkvxComponent::MouseMove(double x, double y, TkvxShiftState shift, TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(params, true))
        return false;
    attachEditors(params);
    bool handled = m_componentEditors && m_componentEditors->DoMouseMove(x, y, shift, params);
    if (!handled)
        handled = DoMouseMove(x, y, shift, params);
    if (params.FireParentEvent && m_parent && m_parent->IsContain(x, y)) {
        params.FireParentEvent = false;
        m_parent->MouseMove(x, y, shift, params);
    }
    return handled;
}

bool TkvxComponent::MouseUp(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                            TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(params, true))
        return false;
    attachEditors(params);
    bool handled = m_componentEditors && m_componentEditors->DoMouseUp(x, y, button, shift, params);
    if (!handled)
        handled = DoMouseUp(x, y, button, shift, params);
    if (params.FireParentEvent && m_parent && m_parent->IsContain(x, y)) {
        params.FireParentEvent = false;
        m_parent->MouseUp(x, y, button, shift, params);
    }
    return handled;
}

bool TkvxComponent::MouseWheel(TkvxShiftState shift, int wheelDelta, double x, double y,
                               TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(params, true))
        return false;
    attachEditors(params);
    bool handled = m_componentEditors && m_componentEditors->DoMouseWheel(shift, wheelDelta, x, y, params);
    if (!handled)
        handled = DoMouseWheel(shift, wheelDelta, params);
    if (params.FireParentEvent && m_parent && m_parent->IsContain(x, y)) {
        params.FireParentEvent = false;
        m_parent->MouseWheel(shift, wheelDelta, x, y, params);
    }
    return handled;
}

bool TkvxComponent::MouseEnter(TkvxComponent *previous, TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(params, true))
        return false;
    // Through recursion, every ancestor not yet marked in view is entered before this one,
    // outermost first.
    if (m_parent && !m_parent->m_mouseInView)
        m_parent->MouseEnter(previous, params);
    m_mouseInView = true;
    attachEditors(params);
    if (m_componentEditors && m_componentEditors->DoMouseEnter(previous, params))
        return true;
    // The own handler's result is discarded, so MouseEnter reports true only when an editor
    // handled the event.
    DoMouseEnter(previous, params);
    return false;
}

bool TkvxComponent::MouseLeave(double x, double y, TkvxComponent *next, TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(params, true))
        return false;
    m_mouseInView = false;
    attachEditors(params);
    bool handled = m_componentEditors && m_componentEditors->DoMouseLeave(x, y, next, params);
    if (!handled)
        DoMouseLeave(next, params);
    // The parent is left too when it still counts as in view and the point is outside it. This
    // repeats up the chain for as long as each ancestor is left.
    if (m_parent && m_parent->m_mouseInView && !m_parent->IsContain(x, y))
        m_parent->MouseLeave(x, y, next, params);
    return handled;
}

// Clicks, like drag events, are never forwarded to the parent.
bool TkvxComponent::MouseClick(double x, double y, TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(params, true))
        return false;
    attachEditors(params);
    if (m_componentEditors && m_componentEditors->DoMouseClick(x, y, params))
        return true;
    return DoMouseClick(false, params);
}

bool TkvxComponent::DragOver(QObject *source, double x, double y, TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(params, false))
        return false;
    attachEditors(params);
    if (m_componentEditors && m_componentEditors->DoDragOver(source, x, y, params))
        return true;
    return DoDragOver(source, x, y, params);
}

bool TkvxComponent::DragDrop(QObject *source, double x, double y, TkvxInteractiveEventsParams &params)
{
    if (refuseFromPreview(params, false))
        return false;
    attachEditors(params);
    if (m_componentEditors && m_componentEditors->DoDragDrop(source, x, y, params))
        return true;
    return DoDragDrop(source, x, y, params);
}
