// The mouse on the design surface: hover, press, drag, release, double
// click, leaving, and the wheel; in-place editors of the object under the
// pointer hear about each of them first.
#include "designer/core/surface/kvxDesignerWorkspace.h"

#include "designer/core/surface/kvxDragInsert.h"
#include "designer/core/surface/kvxDragMove.h"
#include "designer/core/surface/kvxDragResize.h"
#include "designer/core/surface/kvxDragRubberBand.h"
#include "designer/core/surface/kvxDragTools.h"
#include "designer/core/inplace/kvxInteractiveRouting.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/core/surface/kvxSelectionHandles.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReportPage.h"

#include <algorithm>

namespace {

// Every public mouse handler returns at once on a NaN or infinite pointer position.
bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// ssLeft is added only when the caller says the left button is held: routePress always passes
// true, MouseUp passes false, and hover or the wheel pass m_mouseDown.
TkvxShiftState shiftState(Qt::KeyboardModifiers modifiers, bool leftHeld)
{
    TkvxShiftState s;
    if (modifiers.testFlag(Qt::ShiftModifier))
        s.Include(ssShift);
    if (modifiers.testFlag(Qt::AltModifier))
        s.Include(ssAlt);
    if (modifiers.testFlag(Qt::ControlModifier))
        s.Include(ssCtrl);
    if (leftHeld)
        s.Include(ssLeft);
    return s;
}

// Any button other than right or middle maps to mbLeft.
TkvxMouseButton mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

// updateHover shows no sizing handles for an object with the csContained style.
bool isContained(const TkvxComponent *c)
{
    return c->kvComponentStyle().Contains(csContained);
}

// Editors keep listening while the pointer only hovers or places an insertion.
bool routesHover(TkvxDesignMode1 mode)
{
    // Move, size, scale, band-size, rubber-band and guide modes return false, so in-place editors
    // hear no hover while a handle, band edge or guide is under the pointer.
    switch (mode) {
    case TkvxDesignMode1::dmNone:
    case TkvxDesignMode1::dmInplaceEdit:
    case TkvxDesignMode1::dmInsertObject:
    case TkvxDesignMode1::dmInsertLine:
    case TkvxDesignMode1::dmContainer:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- finding things under the pointer ----

TkvxComponent *TkvxDesignerWorkspace::objectAt(double x, double y) const
{
    // Null only without a page or on a non-finite point. Otherwise it returns the contained
    // component found at the point, or the page itself when there is none.
    if (!m_page || !std::isfinite(x) || !std::isfinite(y))
        return nullptr;
    TkvxComponent *found = m_page->GetContainedComponent(x, y);
    return found ? found : m_page;
}

// ---- hover ----

void TkvxDesignerWorkspace::updateHover(const QPointF &point, Qt::KeyboardModifiers modifiers)
{
    // Each hover recomputes the pending action and cursor from scratch, in this order of priority:
    // single-object handle or group scale handle, band edge, Alt over a memo, then a guide.
    if (m_disableUpdate)
        return;
    // Outside select mode, hover only moves the insertion preview.
    if (m_mode != TkvxDesignMode::dmSelect) {
        updateInsertionPreview(point);
        return;
    }
    m_ct = ct0;
    m_mode1 = TkvxDesignMode1::dmNone;
    m_sizedBand = nullptr;
    m_guide = TkvxGuideHit();
    // A tool other than select sets its own mode and cursor through SetTool.
    if (m_tool != dtSelect) {
        SetTool(m_tool);
        return;
    }
    const TkvxPoint p = toDesign(point);
    TkvxWorkspaceCursor cursor = TkvxWorkspaceCursor::Default;
    const QList<TkvxComponent *> selected = SelectedComponents();
    if (selected.size() == 1 && !isContained(selected.first())) {
        m_ct = kvxHandleAt(selected.first(), p.X, p.Y);
        if (m_ct != ct0) {
            m_mode1 = TkvxDesignMode1::dmSize;
            cursor = kvxHandleCursor(m_ct);
        }
    } else if (selected.size() >= 2) {
        // The object reaching furthest right, then furthest down, carries
        // the scaling handle of the group.
        const TkvxComponent *corner = nullptr;
        // Example: objects ending at (100,50) and (100,80) tie on right, so the second wins by
        // bottom; one ending at (120,10) beats both because its right edge is larger.
        double right = 0, bottom = 0;
        for (const TkvxComponent *c : selected) {
            const double r = c->AbsLeft() + c->Width();
            const double b = c->AbsTop() + c->Height();
            if (!corner || r > right || (r == right && b > bottom)) {
                corner = c;
                right = r;
                bottom = b;
            }
        }
        if (kvxInHandleBox({right, bottom}, p.X, p.Y)) {
            m_mode1 = TkvxDesignMode1::dmScale;
            cursor = TkvxWorkspaceCursor::SizeNWSE;
        }
    }
    if (m_mode1 == TkvxDesignMode1::dmNone) {
        for (TkvxComponent *c : std::as_const(m_objects)) {
            auto *band = kvxCast<TkvxBand>(c);
            if (!band)
                continue;
            // The tolerance is 2 design units: a horizontal band with AbsTop 100 and Height 40
            // matches p.Y from 138 to 142. The first matching band in m_objects wins.
            if (band->Vertical() ? std::abs(p.X - (band->AbsLeft() + band->Width())) <= 2
                                 : std::abs(p.Y - (band->AbsTop() + band->Height())) <= 2) {
                m_mode1 = TkvxDesignMode1::dmSizeBand;
                m_sizedBand = band;
                cursor = band->Vertical() ? TkvxWorkspaceCursor::SplitH : TkvxWorkspaceCursor::SplitV;
                break;
            }
        }
    }
    if (m_mode1 == TkvxDesignMode1::dmNone && modifiers.testFlag(Qt::AltModifier)) {
        TkvxComponent *under = objectAt(p.X, p.Y);
        // With Alt held, a memo under the pointer offers in-place text editing.
        if (kvxCast<TkvxCustomMemoView>(under) && under->IsContain(p.X, p.Y)) {
            m_mode1 = TkvxDesignMode1::dmInplaceEdit;
            cursor = TkvxWorkspaceCursor::Text;
        }
    }
    // Guides are hit-tested only when shown, when no popup is active, and when the page is a
    // report page.
    if (m_mode1 == TkvxDesignMode1::dmNone && m_settings->ShowGuides && !m_popUpActive && reportPage()) {
        const TkvxGuideHit hit = kvxGuideAt(reportPage(), p.X, p.Y);
        if (hit.IsValid()) {
            m_mode1 = TkvxDesignMode1::dmMoveGuide;
            m_guide = hit;
            cursor = hit.Kind == guideHorizontal ? TkvxWorkspaceCursor::SplitV : TkvxWorkspaceCursor::SplitH;
        }
    }
    setCursor(cursor);
}

void TkvxDesignerWorkspace::updateInsertionPreview(const QPointF &point)
{
    const TkvxPoint p = toDesign(point);
    double x = p.X;
    double y = p.Y;
    // Snapping happens when GridAlign and Alt differ. With GridX 8, x 21 gives floor(2.625)·8 =
    // 16, so the preview jumps by whole cells.
    if (m_settings->GridAlign != m_modifiers.testFlag(Qt::AltModifier)) {
        x = std::floor(x / m_settings->GridX) * m_settings->GridX;
        y = std::floor(y / m_settings->GridY) * m_settings->GridY;
    }
    TkvxInsertion &ins = m_insertion;
    // dx and dy are deltas from the current preview position, which guide snapping may then
    // correct. A line preview is treated as a zero-size rect.
    double dx = x - ins.Left;
    double dy = y - ins.Top;
    if (m_settings->ShowGuides) {
        const bool line = m_mode1 == TkvxDesignMode1::dmInsertLine;
        const TkvxSnapRect rect{ins.Left, ins.Top, ins.Left + (line ? 0 : ins.Width),
                                ins.Top + (line ? 0 : ins.Height), seAll, nullptr};
        kvxCorrectMoveToGuides(VGuides(), HGuides(), {rect}, m_objects, dx, dy, m_virtualGuides);
    }
    // Without any movement there is no repaint.
    if (!kvxAllFinite({ins.Left + dx, ins.Top + dy}) || (dx == 0 && dy == 0))
        return;
    const QRectF before = InsertionDeviceRect();
    ins.Left += dx;
    ins.Top += dy;
    // The old and new areas are repainted together, grown by a few pixels so marks drawn just
    // outside the preview rect are also cleared.
    if (!m_disableUpdate)
        m_host->Repaint(before.united(InsertionDeviceRect()).adjusted(-6, -6, 7, 7));
}

// ---- in-place editors ----

void TkvxDesignerWorkspace::routeHover(const QPointF &point, Qt::KeyboardModifiers modifiers)
{
    if (!m_page)
        return;
    const TkvxPoint p = toDesign(point);
    TkvxInteractiveEventsParams params;
    FillEditorParams(params);
    // The object that took the press keeps the pointer while the button is held.
    TkvxComponent *object = m_mouseDown && m_mouseDownObject ? m_mouseDownObject : objectAt(p.X, p.Y);
    bool left = false;
    // m_lastObjectOver is set before the leave call. Enter and move are then sent only if it still
    // names object after the earlier call.
    if (object != m_lastObjectOver) {
        TkvxComponent *previous = m_lastObjectOver;
        m_lastObjectOver = object;
        if (previous) {
            kvxMouseLeave(previous, p.X, p.Y, object, params);
            left = true;
        }
        if (object && m_lastObjectOver == object)
            kvxMouseEnter(object, previous, params);
    }
    if (object && m_lastObjectOver == object)
        kvxMouseMove(object, p.X, p.Y, shiftState(modifiers, m_mouseDown), params);
    // Editor changes only raise m_modifyFlag here; the modify notification waits for the end of
    // the gesture.
    if (params.Modified)
        m_modifyFlag = true;
    if (left || params.Refresh)
        repaint();
}

bool TkvxDesignerWorkspace::routePress(const QPointF &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    m_mouseDownObject = nullptr;
    if (!m_page)
        return false;
    const TkvxPoint p = toDesign(point);
    TkvxComponent *current = m_lastObjectOver ? m_lastObjectOver : objectAt(p.X, p.Y);
    // A press outside every editor area of the object is not routed, and MouseDown goes on with
    // its own handling.
    if (!current || !kvxIsContain(current, p.X, p.Y, m_editors))
        return false;
    // Kept even when the editor does not handle the press, so that MouseUp sends the release to
    // the same object when no drag ran.
    m_mouseDownObject = current;
    TkvxInteractiveEventsParams params;
    FillEditorParams(params);
    const bool handled = kvxMouseDown(current, p.X, p.Y, mouseButton(button), shiftState(modifiers, true), params);
    if (params.Modified)
        m_modifyFlag = true;
    if (params.PopupVisible) {
        // The editor opened a window of its own: the object is what it edits.
        m_popUpActive = true;
        // Clearing m_mouseDown makes MouseUp ignore the coming release, so no gesture is finished
        // behind the popup.
        m_mouseDown = false;
        if (m_mouseDownObject) {
            setSelection({m_mouseDownObject});
            AnnounceSelection();
        }
        return true;
    }
    if (handled && params.Refresh)
        repaint();
    return handled;
}

// ---- pressing ----

void TkvxDesignerWorkspace::startDrag(std::unique_ptr<TkvxWorkspaceDrag> drag)
{
    // Only one drag exists at a time; the one it replaces is cancelled first.
    if (m_drag)
        m_drag->Cancel();
    m_drag = std::move(drag);
}

void TkvxDesignerWorkspace::selectAt(const QPointF &point, Qt::KeyboardModifiers modifiers)
{
    const TkvxPoint p = toDesign(point);
    // The page counts as no hit.
    TkvxComponent *hit = objectAt(p.X, p.Y);
    // An editor's area may lie beside its object.
    if (m_lastObjectOver && m_lastObjectOver != m_page && m_lastObjectOver != hit && (!hit || hit == m_page)
        && kvxIsContain(m_lastObjectOver, p.X, p.Y, m_editors))
        hit = m_lastObjectOver;
    // Inner objects are searched from the end of the list, so the last visible one containing the
    // point is picked.
    if (hit && hit->kvComponentStyle().Contains(csContainer)) {
        const QList<TkvxComponent *> inner = hit->ContainerObjects();
        for (auto it = inner.crbegin(); it != inner.crend(); ++it) {
            if ((*it)->Visible() && (*it)->IsContain(p.X, p.Y)) {
                hit = *it;
                break;
            }
        }
    }
    // A press on empty page area selects the page and starts a rubber band.
    if (!hit || hit == m_page) {
        selectPage();
        m_mode1 = TkvxDesignMode1::dmSelectionRect;
        startDrag(std::make_unique<TkvxSelectionRectDrag>(dragContext(), point));
        return;
    }
    // Shift toggles the object. A plain press on an object that is already selected keeps the
    // whole selection, so the group can be dragged together.
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        if (m_selection->Contains(hit))
            m_selection->Remove(hit);
        else
            m_selection->Add(hit);
    } else if (!m_selection->Contains(hit)) {
        m_selection->Clear();
        m_selection->Add(hit);
    }
    // The page never stays inside a selection of objects.
    if (m_page)
        m_selection->Remove(m_page);
    m_mode1 = TkvxDesignMode1::dmMove;
    // Shift-toggling off the last object leaves nothing selected: the page is selected and no move
    // starts.
    if (m_selection->Count() == 0) {
        selectPage();
        m_mode1 = TkvxDesignMode1::dmNone;
    }
}

void TkvxDesignerWorkspace::MouseDown(const QPointF &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (!isFinite(point) || m_disableUpdate)
        return;
    m_modifiers = modifiers;
    m_lastDevice = point;
    // The result is compared against the selection saved at the last press.
    if (m_simulateMove) {
        // Pasted objects were following the pointer: this click puts them down.
        m_simulateMove = false;
        m_mouseDown = false;
        finishGesture(point, m_selectionAtPress);
        return;
    }
    // A second press while a button is held, or a press without a page, is ignored.
    if (m_mouseDown || !m_page)
        return;
    // Saved so finishGesture can tell whether the selection changed and must be announced.
    m_selectionAtPress = m_selection->List();
    m_mouseDown = true;
    m_pressRouted = false;
    m_popUpActive = false;
    m_last = toDesign(point);
    // A press may come without a move before it.
    updateHover(point, modifiers);

    if (routePress(point, button, modifiers)) {
        m_pressRouted = true;
        return;
    }

    if (m_mode != TkvxDesignMode::dmSelect) {
        // In insert modes only the left button places an object; any other button ends the press.
        if (button != Qt::LeftButton) {
            m_mouseDown = false;
            return;
        }
        if (m_mode1 == TkvxDesignMode1::dmInsertLine)
            startDrag(std::make_unique<TkvxInsertLineDrag>(dragContext()));
        else
            startDrag(std::make_unique<TkvxInsertObjectDrag>(dragContext()));
        return;
    }

    // An active tool takes the press before any selection logic.
    switch (m_tool) {
    case dtHand:
        startDrag(std::make_unique<TkvxHandDrag>(dragContext(), point));
        return;
    case dtZoom:
        startDrag(std::make_unique<TkvxZoomRectDrag>(dragContext(), point, button != Qt::RightButton));
        return;
    case dtText:
        if (button == Qt::LeftButton)
            startDrag(std::make_unique<TkvxTextToolDrag>(dragContext(), point));
        return;
    case dtFormat:
        return;   // the release paints the format
    default:
        break;
    }

    const QList<TkvxComponent *> selected = SelectedComponents();
    // m_mode1 was just set by updateHover, and for dmNone by selectAt, and it decides which drag
    // starts.
    switch (m_mode1) {
    case TkvxDesignMode1::dmNone:
        // Ctrl with nothing special under the pointer starts a rubber band even over objects.
        if (modifiers.testFlag(Qt::ControlModifier)) {
            selectPage();
            m_mode1 = TkvxDesignMode1::dmSelectionRect;
            startDrag(std::make_unique<TkvxSelectionRectDrag>(dragContext(), point));
        } else {
            selectAt(point, modifiers);
        }
        break;
    case TkvxDesignMode1::dmSize:
        if (selected.size() == 1)
            startDrag(std::make_unique<TkvxSizeDrag>(dragContext(), selected.first()));
        break;
    case TkvxDesignMode1::dmScale:
        startDrag(std::make_unique<TkvxScaleDrag>(dragContext()));
        break;
    case TkvxDesignMode1::dmSizeBand:
        if (m_sizedBand)
            startDrag(std::make_unique<TkvxBandSizeDrag>(dragContext(), m_sizedBand));
        break;
    case TkvxDesignMode1::dmMoveGuide:
        if (reportPage())
            startDrag(std::make_unique<TkvxGuideMoveDrag>(dragContext(), m_guide, modifiers.testFlag(Qt::ControlModifier)));
        break;
    default:
        break;
    }
    // dmMove comes from selectAt. With Alt held on a single band, AdjustBands(false) runs before
    // the move starts.
    if (m_mode1 == TkvxDesignMode1::dmMove) {
        const QList<TkvxComponent *> moving = SelectedComponents();
        if (moving.size() == 1 && kvxCast<TkvxBand>(moving.first()) && modifiers.testFlag(Qt::AltModifier))
            AdjustBands(false);
        startDrag(std::make_unique<TkvxMoveDrag>(dragContext()));
    }

    // Without a change in the selection, only a repaint is needed.
    if (m_selection->List() != m_selectionAtPress)
        AnnounceSelection();
    else
        repaint();

    // The right button cancels whatever drag was started above but keeps the selection, then opens
    // the context menu. m_popUpActive stays true while a menu is shown, which keeps guides from
    // being hit-tested.
    if (button == Qt::RightButton) {
        if (m_drag) {
            std::unique_ptr<TkvxWorkspaceDrag> drag = std::move(m_drag);
            drag->Cancel();
        }
        m_mode1 = TkvxDesignMode1::dmNone;
        m_ct = ct0;
        m_mouseDown = false;
        m_popUpActive = m_host->PopupMenu(point);
    }
}

// ---- dragging ----

bool TkvxDesignerWorkspace::snapDelta(double &dx, double &dy) const
{
    // Returns false when no step should be applied. With GridX 8, dx 13 becomes trunc(1.625)·8 =
    // 8; dx 5 and dy 3 with GridY 8 give false, and nothing moves.
    if (!kvxAllFinite({dx, dy}))
        return false;
    // Alt turns snapping to the grid the other way.
    if (m_settings->GridAlign != m_modifiers.testFlag(Qt::AltModifier)) {
        if (std::abs(dx) < m_settings->GridX && std::abs(dy) < m_settings->GridY)
            return false;
        dx = std::trunc(dx / m_settings->GridX) * m_settings->GridX;
        dy = std::trunc(dy / m_settings->GridY) * m_settings->GridY;
    }
    return dx != 0 || dy != 0;
}

void TkvxDesignerWorkspace::correctMove(double &dx, double &dy)
{
    // With guides hidden or no drag, virtual guides are cleared and the delta is left unchanged.
    if (!m_settings->ShowGuides || !m_drag) {
        m_virtualGuides.Clear();
        return;
    }
    kvxCorrectMoveToGuides(VGuides(), HGuides(), m_drag->SnapRects(), m_objects, dx, dy, m_virtualGuides);
}

void TkvxDesignerWorkspace::dragStep(const QPointF &point)
{
    // Drags that do not snap track the raw device point. Snapping drags work on a design delta
    // from their reference point.
    if (!m_drag->Snapped()) {
        m_drag->Track(point);
    } else {
        const TkvxPoint p = toDesign(point);
        const TkvxPoint ref = m_drag->Reference();
        double dx = p.X - ref.X;
        double dy = p.Y - ref.Y;
        if (!snapDelta(dx, dy))
            return;
        correctMove(dx, dy);
        if ((dx == 0 && dy == 0) || !kvxAllFinite({dx, dy}))
            return;
        if (m_drag && m_drag->Apply(dx, dy)) {
            // Snapping is relative: the objects keep their offset from the grid.
            m_last.X += dx;
            m_last.Y += dy;
            repaint();
        }
    }
    // Drags that auto-scroll keep scrolling while the pointer stays outside the visible area.
    if (m_drag && m_drag->AutoScrolls())
        autoScroll(point);
}

void TkvxDesignerWorkspace::autoScroll(const QPointF &point)
{
    // Scrolls by how far the pointer is beyond an edge: with the visible right edge at 500 and
    // point.x 530, ScrollBy(30, 0).
    const QRectF visible = m_host->VisibleArea();
    if (visible.isEmpty())
        return;
    double sx = 0, sy = 0;
    if (point.x() > visible.right())
        sx = point.x() - visible.right();
    else if (point.x() < visible.left())
        sx = point.x() - visible.left();
    if (point.y() > visible.bottom())
        sy = point.y() - visible.bottom();
    else if (point.y() < visible.top())
        sy = point.y() - visible.top();
    if (sx != 0 || sy != 0)
        m_host->ScrollBy(sx, sy);
}

void TkvxDesignerWorkspace::MouseMove(const QPointF &point, Qt::KeyboardModifiers modifiers)
{
    if (!isFinite(point))
        return;
    m_modifiers = modifiers;
    m_lastDevice = point;
    if (m_disableUpdate)
        return;
    // A running drag takes the move first, then a held press without a drag (routed to the
    // editor), and only then plain hover.
    if (m_drag) {
        const TkvxDesignMode1 kind = m_drag->Kind();
        dragStep(point);
        // Insert drags also keep in-place editors informed.
        if (kind == TkvxDesignMode1::dmInsertObject || kind == TkvxDesignMode1::dmInsertLine)
            routeHover(point, modifiers);
        notifyPosition(point);
        return;
    }
    if (m_mouseDown) {
        routeHover(point, modifiers);
        notifyPosition(point);
        return;
    }
    updateHover(point, modifiers);
    if (routesHover(m_mode1))
        routeHover(point, modifiers);
    // On plain hover the position is reported only when nothing is selected.
    if (SelectedCount() == 0)
        notifyPosition(point);
}

// ---- releasing ----

void TkvxDesignerWorkspace::applyFormat(const QPointF &point)
{
    const QList<TkvxComponent *> selected = SelectedComponents();
    // The source is the first selected object, and it must be a view. The target is the last memo
    // in m_objects under the point, other than the source and not marked rfDontModify.
    auto *source = selected.isEmpty() ? nullptr : kvxCast<TkvxView>(selected.first());
    if (!source)
        return;
    const TkvxPoint p = toDesign(point);
    TkvxCustomMemoView *target = nullptr;
    for (auto it = m_objects.crbegin(); it != m_objects.crend(); ++it) {
        auto *memo = kvxCast<TkvxCustomMemoView>(*it);
        if (memo && memo != source && !memo->Restrictions().Contains(rfDontModify) && memo->IsContain(p.X, p.Y)) {
            target = memo;
            break;
        }
    }
    if (!target)
        return;
    target->SetColor(source->Color());
    target->SetFont(source->Font());
    target->SetFrame(source->Frame());
    target->SetBrushStyle(source->BrushStyle());
    // Alignment is copied only when the source is itself a memo.
    if (const auto *memo = kvxCast<TkvxCustomMemoView>(source)) {
        target->SetHAlign(memo->HAlign());
        target->SetVAlign(memo->VAlign());
    }
    m_modifyFlag = true;
}

void TkvxDesignerWorkspace::finishGesture(const QPointF &point, const QList<TkvxPersistent *> &before)
{
    bool changed = false;
    if (m_drag) {
        // The drag leaves m_drag before Finish runs, so m_drag is already empty during Finish.
        std::unique_ptr<TkvxWorkspaceDrag> drag = std::move(m_drag);
        changed = drag->Finish(point);
    }
    if (changed)
        m_modifyFlag = true;
    // In-place edit mode ends with the gesture.
    if (m_mode1 == TkvxDesignMode1::dmInplaceEdit)
        m_mode1 = TkvxDesignMode1::dmNone;
    AdjustBands(true);
    if (m_selection->List() != before)
        AnnounceSelection();
    else
        repaint();
    // One modify notification covers everything collected in m_modifyFlag during the gesture.
    if (m_modifyFlag)
        fireModify();
    m_ct = ct0;
    m_virtualGuides.Clear();
    // In an insert mode with an armed class, the surface returns to insert mode for the next
    // placement.
    if (m_mode != TkvxDesignMode::dmSelect && m_insertion.ComponentClass)
        restoreInsertMode();
    else
        m_mode1 = TkvxDesignMode1::dmNone;
    m_mouseDownObject = nullptr;
    notifyPosition(point);
}

void TkvxDesignerWorkspace::MouseUp(const QPointF &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (!isFinite(point) || m_disableUpdate)
        return;
    m_modifiers = modifiers;
    m_lastDevice = point;
    // A simulated move ends with the next click, not with this release.
    if (m_simulateMove || !m_mouseDown)
        return;
    m_mouseDown = false;
    // Without a drag, the release goes first to the object that took the press.
    if (!m_drag && m_mouseDownObject) {
        const TkvxPoint p = toDesign(point);
        TkvxInteractiveEventsParams params;
        FillEditorParams(params);
        const bool handled = kvxMouseUp(m_mouseDownObject, p.X, p.Y, mouseButton(button),
                                        shiftState(modifiers, false), params);
        if (params.Modified)
            m_modifyFlag = true;
        if (params.Refresh)
            repaint();
        // When the editor handled the release or took the press, the gesture ends here without
        // finishGesture.
        if (handled || m_pressRouted) {
            m_pressRouted = false;
            m_mouseDownObject = nullptr;
            if (m_modifyFlag)
                fireModify();
            return;
        }
    }
    m_pressRouted = false;
    // The format tool paints on a left release in select mode, before the gesture is finished.
    if (m_tool == dtFormat && m_mode == TkvxDesignMode::dmSelect && button == Qt::LeftButton)
        applyFormat(point);
    finishGesture(point, m_selectionAtPress);
}

// ---- the rest ----

void TkvxDesignerWorkspace::DoubleClick(const QPointF &point, Qt::KeyboardModifiers modifiers)
{
    if (!isFinite(point) || m_disableUpdate)
        return;
    m_modifiers = modifiers;
    // Only a double click edits; the press after it is an ordinary press.
    if (m_tool == dtSelect && m_mode == TkvxDesignMode::dmSelect)
        EditObject();
}

void TkvxDesignerWorkspace::MouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter();
}

void TkvxDesignerWorkspace::MouseLeave()
{
    // Leaving clears the popup flag and the hovered view. When no button is held in an insert
    // mode, the insertion preview is reset and repainted.
    m_popUpActive = false;
    ClearLastView();
    if (m_mode != TkvxDesignMode::dmSelect && !m_mouseDown) {
        resetInsertionPreview();
        repaint();
    }
}

bool TkvxDesignerWorkspace::MouseWheel(const QPointF &point, int delta, Qt::KeyboardModifiers modifiers)
{
    // Returns whether the editor handled the wheel. A change is reported at once unless a button
    // is held; then it waits for the end of the gesture through m_modifyFlag.
    if (!isFinite(point) || m_disableUpdate || !m_page)
        return false;
    const TkvxPoint p = toDesign(point);
    TkvxComponent *current = m_lastObjectOver ? m_lastObjectOver : objectAt(p.X, p.Y);
    if (!current)
        return false;
    TkvxInteractiveEventsParams params;
    FillEditorParams(params);
    const bool handled = kvxMouseWheel(current, shiftState(modifiers, m_mouseDown), delta, p.X, p.Y, params);
    if (params.Refresh)
        repaint();
    if (params.Modified && !m_mouseDown)
        fireModify();
    else if (params.Modified)
        m_modifyFlag = true;
    return handled;
}
