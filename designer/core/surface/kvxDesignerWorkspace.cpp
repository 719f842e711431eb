/*
 * Holds the state of one design surface: the current page, the list of its objects with bands
 * first, the selection, the design settings, the insertion preview and the active drag. It reports
 * to its host and to callback members such as OnModify and OnSelectionChanged, and watches the
 * page's tree root so that removed components drop out of every stored pointer. Setters that
 * change band layout (page, page size, grid type, band captions) call AdjustBands, which stacks
 * bands through kvxAdjustBands on a copy of the object list and puts the selection back
 * afterwards. The selection and settings may be borrowed from the caller or owned here. The drag
 * is owned and reset before page or tree changes, since it may touch this state.
 */
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/document/kvxDesignDocument.h"

#include "designer/core/surface/kvxBandStacking.h"
#include "designer/core/surface/kvxDragMove.h"
#include "designer/core/commands/kvxGroups.h"
#include "designer/core/inplace/kvxInteractiveRouting.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/core/surface/kvxWorkspaceDrag.h"
#include "model/objects/kvxBand.h"
#include "model/report/kvxDesignLayout.h"
#include "model/objects/kvxLineView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

#include <algorithm>

// ---- helpers shared by the drags ----

TkvxPoint TkvxWorkspaceDrag::Reference() const
{
    return m_ws.LastPoint();
}

// Only ancestors are checked, never the object itself; walks the Parent chain up to the top.
bool kvxHasSelectedAncestor(const TkvxComponent *object, const QList<TkvxComponent *> &objects)
{
    for (const TkvxComponent *p = object->Parent(); p; p = p->Parent())
        if (objects.contains(const_cast<TkvxComponent *>(p)))
            return true;
    return false;
}

// Nothing is written when any rounded value is not finite, and only bounds that changed are set,
// so an already rounded object fires no setter.
void kvxRoundBounds(TkvxComponent *object)
{
    const double l = kvxRound8(object->Left());
    const double t = kvxRound8(object->Top());
    const double w = kvxRound8(object->Width());
    const double h = kvxRound8(object->Height());
    if (!kvxAllFinite({l, t, w, h}))
        return;
    if (l != object->Left())
        object->SetLeft(l);
    if (t != object->Top())
        object->SetTop(t);
    if (w != object->Width())
        object->SetWidth(w);
    if (h != object->Height())
        object->SetHeight(h);
}

// ---- lifetime ----

TkvxDesignerWorkspace::TkvxDesignerWorkspace(TkvxWorkspaceHost *host, TkvxSelectedObjectsList *selection,
                                             TkvxDesignSettings *settings)
    : m_host(host), m_settings(settings), m_selection(selection)
{
    // The host is required; selection and settings fall back to ones owned by this workspace, so
    // m_selection and m_settings are never null afterwards.
    Q_ASSERT(host);
    if (!m_selection) {
        m_ownSelection = std::make_unique<TkvxSelectedObjectsList>();
        m_selection = m_ownSelection.get();
    }
    if (!m_settings) {
        m_ownSettings = std::make_unique<TkvxDesignSettings>();
        m_settings = m_ownSettings.get();
    }
    // The caption strip height must be known before the first AdjustBands.
    updateBandHeader();
}

void TkvxDesignerWorkspace::Insert()
{
    if (OnInsert)
        OnInsert();
}

TkvxDesignerWorkspace::~TkvxDesignerWorkspace()
{
    // A drag's destructor may still touch the surface's state.
    m_drag.reset();
    // Detaching stops the tree from calling ComponentRemoved on a destroyed workspace.
    if (m_watchedRoot)
        m_watchedRoot->RemoveTreeObserver(this);
}

void TkvxDesignerWorkspace::watchPage(TkvxPage *page)
{
    // The root watched is the page's top parent, or the page itself when it has none; a null page
    // stops watching.
    TkvxComponent *root = page ? (page->TopParent() ? page->TopParent() : page) : nullptr;
    // The same root stays registered once; re-adding it would give a second callback.
    if (root == m_watchedRoot)
        return;
    if (m_watchedRoot)
        m_watchedRoot->RemoveTreeObserver(this);
    m_watchedRoot = root;
    if (root)
        root->AddTreeObserver(this);
}

void TkvxDesignerWorkspace::ComponentRemoved(TkvxComponent *component)
{
    if (component == m_watchedRoot || component == m_page) {
        // The page or its whole tree is gone: nothing of it may be touched.
        if (component == m_watchedRoot)
            m_watchedRoot = nullptr;
        m_drag.reset();
        m_page = nullptr;
        m_objects.clear();
        m_lastObjectOver = nullptr;
        m_mouseDownObject = nullptr;
        m_sizedBand = nullptr;
        m_mouseDown = false;
        m_keySnapshot.Clear();
        // An insertion tool stays armed across the loss of the page; any other sub-mode is ended.
        m_mode1 = m_mode == TkvxDesignMode::dmInsert ? m_mode1 : TkvxDesignMode1::dmNone;
        return;
    }
    // Any other component only drops out of the object list and the hover and press pointers.
    m_objects.removeAll(component);
    if (m_lastObjectOver == component)
        m_lastObjectOver = nullptr;
    if (m_mouseDownObject == component)
        m_mouseDownObject = nullptr;
}

TkvxReportPage *TkvxDesignerWorkspace::reportPage() const
{
    return kvxCast<TkvxReportPage>(m_page);
}

// ---- page and objects ----

void TkvxDesignerWorkspace::SetPage(TkvxPage *page)
{
    // Everything tied to the old page is dropped before the switch, the drag first.
    m_drag.reset();
    m_mouseDown = false;
    m_lastObjectOver = nullptr;
    m_mouseDownObject = nullptr;
    m_sizedBand = nullptr;
    m_keySnapshot.Clear();
    m_page = page;
    watchPage(page);
    m_objects.clear();
    if (page) {
        QList<TkvxComponent *> others;
        // Bands are listed before all other objects, each group in AllObjects order.
        for (TkvxComponent *c : page->AllObjects())
            (kvxCast<TkvxBand>(c) ? m_objects : others).append(c);
        m_objects += others;
    }
    // Stacks the bands and re-parents the selected objects of the new page; this also repaints
    // nothing when updates are disabled.
    AdjustBands(true);
    repaint();
}

void TkvxDesignerWorkspace::SetObjects(const QList<TkvxComponent *> &objects)
{
    m_objects.clear();
    // Without a page the list stays empty; otherwise only objects of the page are kept, each once,
    // in the given order.
    if (!m_page)
        return;
    const QList<TkvxComponent *> all = m_page->AllObjects();
    for (TkvxComponent *c : objects)
        if (all.contains(c) && !m_objects.contains(c))
            m_objects.append(c);
}

void TkvxDesignerWorkspace::RemoveObjectsFromLits(const QList<TkvxComponent *> &objects)
{
    for (TkvxComponent *c : objects) {
        m_selection->Remove(c);
        m_objects.removeAll(c);
        // Recursion takes every descendant out of both lists too, so no child of a removed object
        // stays selected.
        RemoveObjectsFromLits(c->Objects());
    }
}

void TkvxDesignerWorkspace::SetPageDimensions(int width, int height, const QRect &margins)
{
    // Negative sizes are taken as 0.
    m_pageWidth = std::max(0, width);
    m_pageHeight = std::max(0, height);
    m_margins = margins;
    // SetScale revalidates the current scale and repaints.
    SetScale(m_settings->Scale);
    AdjustBands(true);
    repaint();
}

QSizeF TkvxDesignerWorkspace::SurfaceSize() const
{
    // Example: width 800, margins 20 and 20, scale 1: 800 − 39 = 761; the margins lose one pixel
    // less than their sum.
    const double w = kvxRound(m_pageWidth * m_settings->Scale)
                     - kvxRound((m_margins.left() + m_margins.right() - 1) * m_settings->Scale);
    const double h = kvxRound(m_pageHeight * m_settings->Scale)
                     - kvxRound((m_margins.top() + m_margins.bottom() - 1) * m_settings->Scale);
    return QSizeF(std::max(0.0, w), std::max(0.0, h));
}

// ---- selection ----

int TkvxDesignerWorkspace::SelectedCount() const
{
    const int n = m_selection->Count();
    if (n == 1) {
        TkvxPersistent *only = m_selection->Items(0);
        // A lone page or report in the selection counts as nothing selected.
        if (only == m_page || kvxCast<TkvxReport>(only) || kvxCast<TkvxPage>(only))
            return 0;
    }
    return n;
}

QList<TkvxComponent *> TkvxDesignerWorkspace::SelectedComponents() const
{
    QList<TkvxComponent *> result;
    if (SelectedCount() == 0)
        return result;
    for (TkvxPersistent *p : m_selection->List()) {
        auto *c = kvxCast<TkvxComponent>(p);
        // Page and report entries are left out also when other objects are selected with them.
        if (c && c != m_page && !kvxCast<TkvxReport>(c) && !kvxCast<TkvxPage>(c))
            result.append(c);
    }
    return result;
}

TkvxRect TkvxDesignerWorkspace::SelectionBounds() const
{
    const QList<TkvxComponent *> selected = SelectedComponents();
    if (selected.isEmpty())
        return {};
    // One object reports its own Left and Top, relative to its parent; several report the union of
    // their absolute rectangles.
    if (selected.size() == 1) {
        const TkvxComponent *c = selected.first();
        return {c->Left(), c->Top(), c->Width(), c->Height()};
    }
    double l = 0, t = 0, r = 0, b = 0;
    bool first = true;
    for (const TkvxComponent *c : selected) {
        const double cl = c->AbsLeft();
        const double ct = c->AbsTop();
        const double cr = cl + c->Width();
        const double cb = ct + c->Height();
        if (first) {
            // Taking the min and max of both edges keeps negative widths or heights from inverting
            // the rectangle.
            l = std::min(cl, cr); t = std::min(ct, cb); r = std::max(cl, cr); b = std::max(ct, cb);
            first = false;
        } else {
            l = std::min({l, cl, cr}); t = std::min({t, ct, cb});
            r = std::max({r, cl, cr}); b = std::max({b, ct, cb});
        }
    }
    return {l, t, r - l, b - t};
}

void TkvxDesignerWorkspace::setSelection(const QList<TkvxComponent *> &objects)
{
    m_selection->Clear();
    for (TkvxComponent *c : objects)
        m_selection->Add(c);
    // The selection is never left empty while a page is shown: the page stands in.
    if (m_selection->Count() == 0 && m_page)
        m_selection->Add(m_page);
}

void TkvxDesignerWorkspace::selectPage()
{
    m_selection->Clear();
    if (m_page)
        m_selection->Add(m_page);
}

void TkvxDesignerWorkspace::AnnounceSelection()
{
    // Group members of the selected objects are added first, so a group is always selected whole.
    const QList<TkvxComponent *> members = kvxGroupMembersToAdd(SelectedComponents(), m_objects);
    for (TkvxComponent *c : members)
        m_selection->Add(c);
    if (OnSelectionChanged)
        OnSelectionChanged();
    repaint();
}

// ---- settings ----

void TkvxDesignerWorkspace::SetColor(TColor value)
{
    m_settings->WorkspaceColor = value;
    repaint();
}

void TkvxDesignerWorkspace::SetGridLCD(bool value)
{
    m_settings->GridLCD = value;
    repaint();
}

void TkvxDesignerWorkspace::updateBandHeader()
{
    m_bandHeader = kvxBandHeaderHeight(m_settings->GridType, m_settings->ShowBandCaptions);
}

void TkvxDesignerWorkspace::SetGridType(TkvxGridType value)
{
    m_settings->GridType = value;
    updateBandHeader();
    // With no button held, the hover state is worked out again against the new grid.
    if (!m_mouseDown)
        updateHover(m_lastDevice, m_modifiers);
    AdjustBands(true);
    repaint();
}

void TkvxDesignerWorkspace::SetGridX(double value)
{
    // Steps that are not finite or not positive are ignored and the previous value stays.
    if (std::isfinite(value) && value > 0)
        m_settings->GridX = value;
}

void TkvxDesignerWorkspace::SetGridY(double value)
{
    if (std::isfinite(value) && value > 0)
        m_settings->GridY = value;
}

void TkvxDesignerWorkspace::SetScale(double value)
{
    // Example: 0 or NaN becomes 1, 35 becomes 20; values in between stay.
    if (!std::isfinite(value) || value <= 0)
        value = 1;
    else if (value > 20)
        value = 20;
    m_settings->Scale = value;
    repaint();
}

void TkvxDesignerWorkspace::SetShowBandCaptions(bool value)
{
    m_settings->ShowBandCaptions = value;
    updateBandHeader();
    AdjustBands(true);
    repaint();
}

void TkvxDesignerWorkspace::SetShowEdges(bool value)
{
    m_settings->ShowEdges = value;
    repaint();
}

void TkvxDesignerWorkspace::SetShowGrid(bool value)
{
    m_settings->ShowGrid = value;
    repaint();
}

void TkvxDesignerWorkspace::SetShowGuides(bool value)
{
    m_settings->ShowGuides = value;
    repaint();
}

void TkvxDesignerWorkspace::SetStickAccuracy(double value)
{
    // Zero is allowed; only negative or non-finite values are ignored.
    if (std::isfinite(value) && value >= 0)
        m_settings->StickAccuracy = value;
}

void TkvxDesignerWorkspace::SetTool(TkvxDesignTool value)
{
    m_tool = value;
    switch (value) {
    case dtHand:
        setCursor(TkvxWorkspaceCursor::Hand);
        break;
    case dtZoom:
        setCursor(TkvxWorkspaceCursor::Zoom);
        break;
    case dtText:
        setCursor(TkvxWorkspaceCursor::Text);
        break;
    case dtFormat:
        setCursor(TkvxWorkspaceCursor::Format);
        break;
    default:
        setCursor(TkvxWorkspaceCursor::Default);
        break;
    }
}

void TkvxDesignerWorkspace::SetDefaultObjectSize(const TkvxPoint &size)
{
    // Only a finite, positive size in both directions replaces the default.
    if (kvxAllFinite({size.X, size.Y}) && size.X > 0 && size.Y > 0)
        m_defaultObjectSize = size;
}

void TkvxDesignerWorkspace::SetVirtualGuids(double vGuid, double hGuid)
{
    // A guide that is not finite becomes 0.
    m_vVirtualGuid = std::isfinite(vGuid) ? vGuid : 0;
    m_hVirtualGuid = std::isfinite(hGuid) ? hGuid : 0;
    repaint();
}

QList<double> TkvxDesignerWorkspace::HGuides() const
{
    return kvxHorizontalGuides(reportPage());
}

QList<double> TkvxDesignerWorkspace::VGuides() const
{
    return kvxVerticalGuides(reportPage());
}

QRectF TkvxDesignerWorkspace::InsertionDeviceRect() const
{
    const TkvxInsertion &i = m_insertion;
    // Normalized so that an insertion dragged up or to the left still gives a positive rectangle.
    return QRectF(i.Left * m_settings->Scale, i.Top * m_settings->Scale, i.Width * m_settings->Scale, i.Height * m_settings->Scale).normalized();
}

// ---- operations ----

void TkvxDesignerWorkspace::SetInsertion(const TkvxClassInfo *componentClass, double width, double height,
                                         quint16 flags, bool dragInsertion)
{
    // No class ends insertion: back to selecting with the default cursor.
    if (!componentClass) {
        m_insertion = TkvxInsertion();
        m_mode = TkvxDesignMode::dmSelect;
        m_mode1 = TkvxDesignMode1::dmNone;
        setCursor(TkvxWorkspaceCursor::Default);
        repaint();
        return;
    }
    if (!std::isfinite(width) || width < 0)
        width = 0;
    if (!std::isfinite(height) || height < 0)
        height = 0;
    m_insertion = TkvxInsertion{componentClass, 0, 0, width, height, width, height, flags};
    m_mode = dragInsertion ? TkvxDesignMode::dmDrag : TkvxDesignMode::dmInsert;
    // Chooses line or object sub-mode and the matching cursor from the class.
    restoreInsertMode();
    // A drag insertion waits off-screen for the drag to place it; resetting
    // it would cancel it at once.
    if (dragInsertion) {
        m_insertion.Left = -1000 * m_settings->GridX;
        m_insertion.Top = -1000 * m_settings->GridY;
    } else {
        resetInsertionPreview();
    }
    repaint();
}

void TkvxDesignerWorkspace::restoreInsertMode()
{
    // Classes deriving from TkvxCustomLineView are drawn as lines with the pencil cursor; every
    // other class is inserted as an object with the cross.
    const bool line = m_insertion.ComponentClass
                      && m_insertion.ComponentClass->InheritsFrom(TkvxCustomLineView::StaticClassInfo());
    m_mode1 = line ? TkvxDesignMode1::dmInsertLine : TkvxDesignMode1::dmInsertObject;
    setCursor(line ? TkvxWorkspaceCursor::Pencil : TkvxWorkspaceCursor::Cross);
}

void TkvxDesignerWorkspace::resetInsertionPreview()
{
    // A drag insertion is not reset: it is cancelled outright.
    if (m_mode == TkvxDesignMode::dmDrag) {
        SetInsertion(nullptr);
        return;
    }
    if (m_mode1 == TkvxDesignMode1::dmInsertObject) {
        // The object preview waits 1000 grid steps above and left of the origin, out of view until
        // the mouse moves it.
        m_insertion.Left = -1000 * m_settings->GridX;
        m_insertion.Top = -1000 * m_settings->GridY;
    } else if (m_mode1 == TkvxDesignMode1::dmInsertLine) {
        // A line preview starts half a step in on the character grid, one step out otherwise.
        m_insertion.Left = m_settings->GridType == gtChar ? m_settings->GridX / 2 : -m_settings->GridX;
        m_insertion.Top = m_settings->GridType == gtChar ? m_settings->GridY / 2 : -m_settings->GridY;
    }
}

void TkvxDesignerWorkspace::AdjustBands(bool attachObjects)
{
    // Does nothing without a page or while updates are disabled, so callers can batch changes
    // between DisableUpdate and EnableUpdate.
    if (!m_page || m_disableUpdate)
        return;
    TkvxBandStackParams params;
    params.BandHeader = m_bandHeader;
    params.GapBetweenBands = m_settings->GapBetweenBands;
    params.GridY = m_settings->GridY;
    params.GridType = m_settings->GridType;
    params.FreeBandsPlacement = m_settings->FreeBandsPlacement;
    // Without attachObjects no object is re-parented; only the bands are stacked.
    const QList<TkvxComponent *> selected = attachObjects ? SelectedComponents() : QList<TkvxComponent *>();
    const QList<TkvxPersistent *> selection = m_selection->List();
    // Changing parents takes objects out of the lists that watch the tree;
    // the stacking works on a copy and the selection is put back after.
    QList<TkvxComponent *> objects = m_objects;
    kvxAdjustBands(m_page, params, selected, objects);
    m_objects = objects;
    // Report pages are prepared for the design view with the current caption strip height.
    if (auto *page = reportPage())
        kvxPrepareDesignView(page, m_bandHeader);
    // The selection is rebuilt only when the stacking changed it; entries that are the page, a
    // report, or still on the page are kept in their old order.
    if (m_selection->List() != selection) {
        const QList<TkvxComponent *> all = m_page->AllObjects();
        m_selection->Clear();
        for (TkvxPersistent *p : selection)
            if (p == m_page || all.contains(static_cast<TkvxComponent *>(p)) || kvxCast<TkvxReport>(p))
                m_selection->Add(p);
    }
}

void TkvxDesignerWorkspace::FitBandToObjects(TkvxBand *band)
{
    if (band)
        kvxFitBandToObjects(band);
}

void TkvxDesignerWorkspace::DisableUpdate()
{
    // The drag goes first, then every mode and transient pointer is reset; repaints stay
    // suppressed until EnableUpdate.
    m_drag.reset();
    m_disableUpdate = true;
    m_mode = TkvxDesignMode::dmSelect;
    m_mode1 = TkvxDesignMode1::dmNone;
    m_insertion = TkvxInsertion();
    m_ct = ct0;
    m_mouseDown = false;
    m_lastObjectOver = nullptr;
    m_mouseDownObject = nullptr;
    m_sizedBand = nullptr;
    m_selectionRect = QRectF();
    m_keySnapshot.Clear();
    m_simulateMove = false;
}

void TkvxDesignerWorkspace::EnableUpdate()
{
    m_disableUpdate = false;
    repaint();
}

void TkvxDesignerWorkspace::EditObject()
{
    // The edit callback runs only for exactly one real object, not for a lone page or report.
    if (SelectedCount() == 1 && OnEdit)
        OnEdit();
}

void TkvxDesignerWorkspace::GroupObjects()
{
    const QList<TkvxComponent *> selected = SelectedComponents();
    QList<int> before;
    // Group indices from before grouping are compared afterwards to tell whether anything changed.
    for (const TkvxComponent *c : selected)
        before.append(c->GroupIndex());
    kvxGroupObjects(selected, m_objects);
    // Grouping a group again gives it the number it had: nothing changed.
    for (qsizetype i = 0; i < selected.size(); ++i) {
        if (selected.at(i)->GroupIndex() != before.at(i)) {
            fireModify();
            return;
        }
    }
}

void TkvxDesignerWorkspace::UngroupObjects()
{
    const QList<TkvxComponent *> selected = SelectedComponents();
    bool grouped = false;
    // Ungrouping reports a change only when at least one selected object was in a group.
    for (const TkvxComponent *c : selected)
        grouped |= c->GroupIndex() != 0;
    kvxUngroupObjects(selected);
    if (grouped)
        fireModify();
}

void TkvxDesignerWorkspace::UpdateView()
{
    repaint();
    if (OnNotifyPosition)
        OnNotifyPosition(SelectionBounds());
}

void TkvxDesignerWorkspace::ClearLastView()
{
    if (m_lastObjectOver) {
        TkvxInteractiveEventsParams params;
        FillEditorParams(params);
        const TkvxPoint p = toDesign(m_lastDevice);
        TkvxComponent *left = m_lastObjectOver;
        // The pointer is cleared before the mouse-leave call, so anything it triggers already sees
        // no hovered object.
        m_lastObjectOver = nullptr;
        kvxMouseLeave(left, p.X, p.Y, nullptr, params);
        repaint();
    }
    // A selection change made meanwhile, by an in-place editor for instance, is announced here.
    if (m_selection->Updated()) {
        m_selection->SetUpdated(false);
        AnnounceSelection();
    }
    m_mouseDownObject = nullptr;
}

void TkvxDesignerWorkspace::FillEditorParams(TkvxInteractiveEventsParams &params)
{
    params.Sender = nullptr;
    params.EventSender = esDesigner;
    params.EditorsList = m_editors;
    params.SelectionList = m_selection;
    params.EditMode = m_tool;
    params.OffsetX = m_offsetX;
    params.OffsetY = m_offsetY;
    params.Scale = m_settings->Scale;
    params.GridAlign = m_settings->GridAlign;
    params.GridType = m_settings->GridType;
    params.GridX = m_settings->GridX;
    params.GridY = m_settings->GridY;
    // An in-place edit ends later, when its box is left: its change is one
    // gesture of its own.
    params.OnFinish = [this](TkvxComponent *, bool refresh, bool modified) {
        if (modified)
            fireModify();
        if (refresh || modified)
            repaint();
    };
    // Clearing the flag lets a later Updated check tell whether the editor changed the selection.
    m_selection->SetUpdated(false);
}

void TkvxDesignerWorkspace::CancelDrag()
{
    if (!m_drag)
        return;
    // The drag is taken out of m_drag first, so during Cancel the workspace already has no active
    // drag.
    std::unique_ptr<TkvxWorkspaceDrag> drag = std::move(m_drag);
    drag->Cancel();
    drag.reset();
    m_mouseDown = false;
    m_simulateMove = false;
    m_modifyFlag = false;
    m_ct = ct0;
    m_virtualGuides.Clear();
    // An armed insertion tool gets its sub-mode and cursor back; otherwise no sub-mode remains.
    if (m_mode == TkvxDesignMode::dmInsert)
        restoreInsertMode();
    else
        m_mode1 = TkvxDesignMode1::dmNone;
    repaint();
}

void TkvxDesignerWorkspace::SimulateMove()
{
    // Only when idle with real objects selected; the press is faked at the selection's top-left.
    if (m_disableUpdate || m_mouseDown || SelectedCount() == 0)
        return;
    const QList<TkvxComponent *> selected = SelectedComponents();
    double l = selected.first()->AbsLeft();
    double t = selected.first()->AbsTop();
    for (const TkvxComponent *c : selected) {
        l = std::min(l, c->AbsLeft());
        t = std::min(t, c->AbsTop());
    }
    // Example: selection corner at (10, 5), scale 2: the press lands at device (40, 30), 20 pixels
    // inside the corner.
    const QPointF press(l * m_settings->Scale + 20, t * m_settings->Scale + 20);
    if (!std::isfinite(press.x()) || !std::isfinite(press.y()))
        return;
    // The selection at press time is kept for the move drag to work from.
    m_selectionAtPress = m_selection->List();
    m_mouseDown = true;
    m_lastDevice = press;
    m_last = toDesign(press);
    m_mode1 = TkvxDesignMode1::dmMove;
    m_simulateMove = true;
    // The pasted objects are a change even when the click that puts them
    // down does not move them.
    m_modifyFlag = true;
    startDrag(std::make_unique<TkvxMoveDrag>(dragContext()));
}

// ---- small things ----

TkvxPoint TkvxDesignerWorkspace::toDesign(const QPointF &point) const
{
    // Device to design coordinates: divided by the scale; offsets are not subtracted here.
    return {point.x() / m_settings->Scale, point.y() / m_settings->Scale};
}

void TkvxDesignerWorkspace::setCursor(TkvxWorkspaceCursor cursor)
{
    // The host is told only when the cursor actually changes.
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    m_host->SetCursor(cursor);
}

void TkvxDesignerWorkspace::repaint()
{
    if (!m_disableUpdate)
        m_host->RepaintAll();
}

void TkvxDesignerWorkspace::repaintDesign(const TkvxRect &r)
{
    if (m_disableUpdate)
        return;
    const QRectF device(QPointF(r.Left * m_settings->Scale, r.Top * m_settings->Scale), QPointF(r.Right * m_settings->Scale, r.Bottom * m_settings->Scale));
    // The rectangle grows by 4 pixels left and up and 5 right and down beyond the scaled bounds.
    m_host->Repaint(device.normalized().adjusted(-4, -4, 5, 5));
}

void TkvxDesignerWorkspace::fireModify()
{
    // The pending-change flag is cleared before the callback, so a change is reported once.
    m_modifyFlag = false;
    if (OnModify)
        OnModify();
    // The gesture is one change of the template: what it acted on, or the
    // page as a whole when nothing stays selected (a deletion).
    if (m_document) {
        const QList<TkvxComponent *> touched = SelectedComponents();
        if (touched.isEmpty())
            m_document->Touch(nullptr);
        else
            m_document->Touch(touched);
    }
}

void TkvxDesignerWorkspace::notifyPosition(const QPointF &point)
{
    if (!OnNotifyPosition)
        return;
    // With a selection its bounds are reported; otherwise the pointer's design position with zero
    // size.
    if (SelectedCount() > 0) {
        OnNotifyPosition(SelectionBounds());
    } else {
        const TkvxPoint p = toDesign(point);
        OnNotifyPosition({p.X, p.Y, 0, 0});
    }
}

void TkvxDesignerWorkspace::TopLeftChanged()
{
    if (OnTopLeftChanged)
        OnTopLeftChanged();
}
