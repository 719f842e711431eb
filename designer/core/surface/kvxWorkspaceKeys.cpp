// The keyboard on the design surface, and deleting the selection.
#include "designer/core/surface/kvxDesignerWorkspace.h"

#include "designer/core/surface/kvxNeighbours.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/core/surface/kvxWorkspaceDrag.h"
#include "format/kvxException.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxSubreport.h"
#include "resources/kvxRes.h"

namespace {

// Walks the whole subtree: true when c itself or any object reached through Objects(), at any
// depth, is a TkvxSubreport. DeleteObjects uses it to decide whether OnSubreportsDeleted must be
// raised.
bool holdsSubreport(const TkvxComponent *c)
{
    if (kvxCast<TkvxSubreport>(c))
        return true;
    for (const TkvxComponent *child : c->Objects())
        if (holdsSubreport(child))
            return true;
    return false;
}

} // namespace

void TkvxDesignerWorkspace::KeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    Q_UNUSED(autoRepeat);
    // Keys are dropped while updates are disabled. Otherwise m_modifiers is stored first, so hover
    // and grid snapping that run later see the modifiers held now.
    if (m_disableUpdate)
        return;
    m_modifiers = modifiers;
    // Alt changes what the pointer would do at once.
    if (modifiers.testFlag(Qt::AltModifier) && !m_drag)
        MouseMove(m_lastDevice, modifiers);
    // Escape is handled even during a drag or a held button. Every other key is dropped in that
    // case (see the check below).
    if (key == Qt::Key_Escape) {
        if (m_simulateMove) {
            // Esc takes back a paste: the pasted objects are deleted.
            CancelDrag();
            DeleteObjects();
        } else {
            CancelDrag();
        }
        return;
    }
    // Arrows, Tab, Enter and Delete must not change the selection or objects under a running drag
    // or press.
    if (m_drag || m_mouseDown)
        return;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        keyArrow(key, modifiers);
        break;
    case Qt::Key_Tab:
        // Tab only walks when exactly one object is selected. If kvxSelectNextObject returns null,
        // the selection stays as it is.
        if (SelectedCount() == 1) {
            if (TkvxComponent *next = kvxSelectNextObject(SelectedComponents().first())) {
                setSelection({next});
                AnnounceSelection();
            }
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EditObject();
        break;
    case Qt::Key_Delete:
        DeleteObjects();
        break;
    default:
        break;
    }
}

void TkvxDesignerWorkspace::KeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    Q_UNUSED(key);
    m_modifiers = modifiers;
    // A held key repeats press and release; only the last release counts.
    if (autoRepeat || m_disableUpdate)
        return;
    // keyArrow captures m_keySnapshot on the first editing arrow press. Held-key repeats are
    // skipped above, so the first real release compares, clears and raises at most one modify
    // notification for the whole run of steps.
    if (!m_keySnapshot.IsEmpty()) {
        const bool changed = m_keySnapshot.Changed();
        m_keySnapshot.Clear();
        if (changed)
            fireModify();
    }
    // Releasing Alt re-runs hover at the last pointer position, so modes that Alt enabled, such as
    // the in-place edit cursor, are dropped at once.
    if (!m_drag && !m_mouseDown && key == Qt::Key_Alt)
        MouseMove(m_lastDevice, modifiers);
}

void TkvxDesignerWorkspace::moveSelection(double dx, double dy)
{
    const QList<TkvxComponent *> selected = SelectedComponents();
    for (TkvxComponent *c : selected) {
        // An object whose ancestor is also selected moves with that ancestor, so moving it too
        // would shift it twice. Vertical bands take only the horizontal step.
        if (kvxHasSelectedAncestor(c, selected))
            continue;
        const auto *band = kvxCast<TkvxBand>(c);
        const double l = c->Left() + dx;
        const double t = c->Top() + (band && band->Vertical() ? 0 : dy);
        if (!kvxAllFinite({l, t}))
            continue;
        c->SetLeft(l);
        c->SetTop(t);
    }
}

// Each selected object is checked on its own. For example, Width 4 with dw -8 gives -4, so that
// object keeps both its width and its height, while the others still change.
void TkvxDesignerWorkspace::resizeSelection(double dw, double dh)
{
    for (TkvxComponent *c : SelectedComponents()) {
        const double w = c->Width() + dw;
        const double h = c->Height() + dh;
        // A step that would turn the object inside out is not taken.
        if (w < 0 || h < 0 || !kvxAllFinite({w, h}))
            continue;
        c->SetWidth(w);
        c->SetHeight(h);
    }
}

void TkvxDesignerWorkspace::keyArrow(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // Unit step of the key: Left gives sx -1, sy 0; Down gives sx 0, sy 1. Only arrow keys reach
    // here, so the last direction case is Down.
    const int sx = key == Qt::Key_Left ? -1 : (key == Qt::Key_Right ? 1 : 0);
    const int sy = key == Qt::Key_Up ? -1 : (key == Qt::Key_Down ? 1 : 0);
    const TkvxNeighbourDirection direction = key == Qt::Key_Left ? ndLeft
                                             : key == Qt::Key_Right ? ndRight
                                             : key == Qt::Key_Up    ? ndUp
                                                                    : ndDown;
    const QList<TkvxComponent *> selected = SelectedComponents();
    // Plain arrows only move the selection to a neighbour, and only with exactly one selected
    // object; nothing is edited and no snapshot is taken.
    if (!ctrl && !shift && !alt) {
        if (selected.size() == 1) {
            const QSizeF size = SurfaceSize();
            if (TkvxComponent *n = kvxSelectNeighbour(selected.first(), m_objects, direction, size.width(),
                                                      size.height())) {
                setSelection({n});
                AnnounceSelection();
            }
        }
        AdjustBands(true);
        return;
    }
    if (selected.isEmpty())
        return;
    // The snapshot is taken once per run of steps, so it keeps the state from before the first
    // step until KeyRelease compares it.
    if (m_keySnapshot.IsEmpty())
        m_keySnapshot.Capture(m_page, m_selection, m_objects);
    if (ctrl) {
        // Ctrl moves by 1, or by the grid step with Shift or a character grid: with GridX 8,
        // Ctrl+Shift+Right moves 8 and plain Ctrl+Right moves 1. Shift alone resizes by the grid,
        // and Alt alone pushes a single object to its neighbour.
        const bool byGrid = shift || m_settings->GridType == gtChar;
        moveSelection(sx * (byGrid ? m_settings->GridX : 1), sy * (byGrid ? m_settings->GridY : 1));
    } else if (shift) {
        resizeSelection(sx * m_settings->GridX, sy * m_settings->GridY);
    } else if (selected.size() == 1) {
        kvxPushToNeighbour(selected.first(), m_objects, direction);
    }
    AdjustBands(true);
    if (OnNotifyPosition)
        OnNotifyPosition(SelectionBounds());
    repaint();
}

void TkvxDesignerWorkspace::DeleteObjects()
{
    const QList<TkvxComponent *> selected = SelectedComponents();
    if (selected.isEmpty())
        return;
    // Every object is checked before any is deleted, so a refusal leaves
    // the report as it was.
    QList<TkvxComponent *> doomed;
    for (TkvxComponent *c : selected) {
        // Objects marked rfDontDelete are skipped without error. An ancestor object raises
        // EKvxException before anything is removed.
        if (c->Restrictions().Contains(rfDontDelete))
            continue;
        if (c->IsAncestor())
            throw EKvxException(kvxFormatText(kvxResources().Get(QStringLiteral("dsCantDelAncestor")), {c->Name()}));
        doomed.append(c);
    }
    // Any running drag is cancelled before objects are removed.
    if (m_drag) {
        std::unique_ptr<TkvxWorkspaceDrag> drag = std::move(m_drag);
        drag->Cancel();
    }
    // The hovered object, the pressed object and the sized band may be among those about to be
    // freed, so these pointers are cleared first.
    m_lastObjectOver = nullptr;
    m_mouseDownObject = nullptr;
    m_sizedBand = nullptr;
    bool subreports = false;
    QList<TkvxComponent *> toFree;
    for (TkvxComponent *c : std::as_const(doomed)) {
        // The subreport check covers every doomed object, including ones nested in another doomed
        // object.
        subreports |= holdsSubreport(c);
        // Children go with their parent.
        if (!kvxHasSelectedAncestor(c, doomed))
            toFree.append(c);
    }
    // Every doomed object, children included, leaves the lists before any memory is freed.
    RemoveObjectsFromLits(doomed);
    for (TkvxComponent *c : std::as_const(toFree))
        delete c;
    // When the selection is left empty, the page becomes selected.
    if (m_selection->Count() == 0)
        selectPage();
    AdjustBands(true);
    // doomed is empty when every selected object had rfDontDelete; then no modification is
    // reported.
    if (!doomed.isEmpty())
        fireModify();
    AnnounceSelection();
    // Raised once, however many subreports went.
    if (subreports && OnSubreportsDeleted)
        OnSubreportsDeleted();
}
