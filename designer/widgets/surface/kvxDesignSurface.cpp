/*
 * Shows a workspace's page inside a scroll box and passes input to that workspace. Each event
 * handler turns viewport pixels into printable-area pixels with toSurface, calls the workspace
 * inside guarded, then calls repaintChanges. repaintChanges compares the state last shown
 * (m_shown) with the current one and updates only the damaged region, laying the page out again
 * first when the state asks for it. The workspace calls back through the private host methods for
 * repaints, cursors, scrolling, the menu and zoom. m_layout holds the sheet and printable-area
 * sizes at the current zoom, and relayout must follow any change of page, paper or zoom so that
 * scroll ranges and origins agree with it.
 */
#include "designer/widgets/surface/kvxDesignSurface.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/widgets/surface/kvxDataDragMime.h"
#include "designer/widgets/surface/kvxInPlaceMemo.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "designer/widgets/surface/kvxSurfaceCursor.h"
#include "designer/widgets/surface/kvxSurfaceOptions.h"
#include "format/kvxException.h"
#include "model/report/kvxDesignLayout.h"
#include "model/tree/kvxGeometry.h"
#include "model/report/kvxReportPage.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Converts at 96 pixels per inch and 25.4 mm per inch. For example, 210 mm gives 793.7 before it
// is turned into an int.
int mmToPixels(double mm)
{
    return kvxRoundToInt(mm * 96 / 25.4);
}

// The keys the workspace acts on; the others scroll the box as usual.
bool surfaceKey(int key)
{
    // Any key not listed here is passed to QAbstractScrollArea and never reaches the workspace.
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Alt:
        return true;
    default:
        return false;
    }
}

// Only sizes and positions are compared, so a change of content with the same geometry still
// counts as the same layout.
bool sameLayout(const TkvxPageLayout &a, const TkvxPageLayout &b)
{
    return a.Sheet == b.Sheet && a.Surface == b.Surface;
}

// The data-tree entries a drag carries, if it comes from the data tree.
TkvxDataDragSource *dataDragSource(const QDropEvent *event)
{
    // qobject_cast yields null for a drag from anywhere else, and callers treat a null source as a
    // drag to refuse.
    const auto *mime = qobject_cast<const TkvxDataDragMime *>(event->mimeData());
    return mime ? mime->Source() : nullptr;
}

} // namespace

TkvxDesignSurface::TkvxDesignSurface(QWidget *parent, TkvxSelectedObjectsList *selection,
                                     TkvxDesignSettings *settings)
    : QAbstractScrollArea(parent)
{
    // The cast to the private host base is allowed only inside the class, which is why this is the
    // place that hands the workspace its host.
    m_ws = std::make_unique<TkvxDesignerWorkspace>(static_cast<TkvxWorkspaceHost *>(this), selection, settings);
    // A workspace change goes through modified(), which repaints before the public OnModify is
    // called.
    m_ws->OnModify = [this] { modified(); };
    // The in-place editors registered for the designer, the text box among them.
    kvxInstallInPlaceMemoEditor();
    m_ws->CreateInPlaceEditorsList(this);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    // Every pixel of the viewport is painted: no background fill first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    m_autoScroll.setInterval(40);
    // Each tick repeats the last pointer move while a button is held outside the viewport (see
    // autoScrollStep).
    connect(&m_autoScroll, &QTimer::timeout, this, &TkvxDesignSurface::autoScrollStep);
    // Sets up the scroll ranges for the workspace's initial page size.
    relayout();
}

TkvxDesignSurface::~TkvxDesignSurface()
{
    // The workspace calls its host while it goes; the host goes after it.
    m_ws.reset();
}

// ---- page and zoom ----

void TkvxDesignSurface::SetPage(TkvxPage *page)
{
    // Any other kind of page skips the design preparation and keeps the dimensions it was given
    // through SetPageDimensions.
    auto *reportPage = kvxCast<TkvxReportPage>(page);
    if (reportPage)
        kvxPrepareDesignView(reportPage, m_ws->BandHeader());
    // Clears the old page's state so that the next damage comparison does not work against objects
    // that are no longer shown.
    m_shown = TkvxSurfaceState();
    guarded([&] { m_ws->SetPage(page); });
    if (reportPage) {
        // A large design height shows eight sheets' worth of height: a 297 mm paper becomes 2376
        // mm, about 8980 pixels.
        const double height = reportPage->LargeDesignHeight() ? reportPage->PaperHeight() * 8
                                                              : reportPage->PaperHeight();
        // The QRect only carries four margins, left and top in its first point and right and
        // bottom in its second. It is not a rectangle on the page.
        m_ws->SetPageDimensions(mmToPixels(reportPage->PaperWidth()), mmToPixels(height),
                                QRect(QPoint(mmToPixels(reportPage->LeftMargin()), mmToPixels(reportPage->TopMargin())),
                                      QPoint(mmToPixels(reportPage->RightMargin()),
                                             mmToPixels(reportPage->BottomMargin()))));
    }
    // Runs after the dimensions are set so the scroll ranges use the new paper size. UpdateSurface
    // then lays the page out and records it as shown.
    relayout();
    UpdateSurface();
}

TkvxPage *TkvxDesignSurface::Page() const
{
    return m_ws->Page();
}

void TkvxDesignSurface::SetPageDimensions(int width, int height, const QMargins &margins)
{
    // The margins travel as a QRect whose two points hold left/top and right/bottom, the same
    // packing SetPage uses.
    m_ws->SetPageDimensions(width, height, QRect(QPoint(margins.left(), margins.top()),
                                                 QPoint(margins.right(), margins.bottom())));
    relayout();
}

double TkvxDesignSurface::Scale() const
{
    return m_ws->Scale();
}

void TkvxDesignSurface::SetScale(double scale)
{
    // Keeps the view centred. design is the page point in unzoomed units under the viewport's
    // centre. After zooming, the scroll value is the one that puts design*after back at the
    // centre. Because SheetOrigin is SheetMargin minus the value, solving for the value gives
    // target. Example: a centre x of 400, scale 1→2, design 340 and a surface left of 50 give
    // 680+10+50−400 = 340.
    const double before = m_ws->Scale();
    // The page point in the middle of the view stays in the middle.
    const QPointF middle = QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0);
    const QPointF design = toSurface(middle) / before;
    m_ws->SetScale(scale);   // clamps, and asks for the repaint that lays the box out anew
    relayout();
    const double after = m_ws->Scale();
    // relayout has already set the new scroll ranges, so the bars clamp target to them. When the
    // sheet is smaller than the view, the range is 0 and the sheet stays centred.
    const QPointF target = design * after + QPointF(SheetMargin, SheetMargin) + m_layout.Surface.topLeft() - middle;
    // Only finite targets move the bars. A non-finite result leaves the scroll position unchanged.
    if (std::isfinite(target.x()) && std::isfinite(target.y())) {
        horizontalScrollBar()->setValue(kvxRoundToInt(target.x()));
        verticalScrollBar()->setValue(kvxRoundToInt(target.y()));
    }
    if (after != before)
        Q_EMIT ScaleChanged(after);
}

void TkvxDesignSurface::UpdateSurface()
{
    // Lays the report out before relayout reads the sizes, so the scroll ranges match the laid-out
    // page.
    prepare();
    relayout();
    // Updating the whole viewport means nothing is compared. The current state simply becomes the
    // shown one.
    m_shown = currentState();
    viewport()->update();
}

// ---- geometry of the box ----

QPoint TkvxDesignSurface::SheetOrigin() const
{
    // Both axes are decided separately. Example: a view 800 wide and a sheet 600 wide give content
    // 620, so the sheet is centred at x=100 and the scroll value is ignored. A sheet 1200 wide
    // scrolls instead, at 10 minus the value.
    const QSize view = viewport()->size();
    const QSize content = m_layout.Sheet + QSize(2 * SheetMargin, 2 * SheetMargin);
    // A sheet smaller than the view sits in its middle; a larger one scrolls.
    const int x = content.width() <= view.width() ? (view.width() - m_layout.Sheet.width()) / 2
                                                 : SheetMargin - horizontalScrollBar()->value();
    const int y = content.height() <= view.height() ? (view.height() - m_layout.Sheet.height()) / 2
                                                   : SheetMargin - verticalScrollBar()->value();
    return QPoint(x, y);
}

QPoint TkvxDesignSurface::SurfaceOrigin() const
{
    // Adds the printable area's offset inside the sheet. Every conversion between viewport and
    // workspace coordinates goes through this point.
    return SheetOrigin() + m_layout.Surface.topLeft();
}

QPointF TkvxDesignSurface::toSurface(const QPointF &viewportPoint) const
{
    return viewportPoint - QPointF(SurfaceOrigin());
}

void TkvxDesignSurface::relayout()
{
    const QRect m = m_ws->Margins();
    // Recomputes the sheet and printable-area sizes for the current zoom. The workspace's margins
    // are unpacked from its QRect into QMargins.
    m_layout = kvxPageLayout(m_ws->PageWidth(), m_ws->PageHeight(), QMargins(m.left(), m.top(), m.right(), m.bottom()),
                             m_ws->Scale());
    updateScrollBars();
    viewport()->update();
}

void TkvxDesignSurface::updateScrollBars()
{
    const QSize view = viewport()->size();
    // The range is content minus view. Example: content 1220 and view 800 give 0..420, and at 420
    // the sheet's right edge sits 10 pixels inside the view.
    const QSize content = m_layout.Sheet + QSize(2 * SheetMargin, 2 * SheetMargin);
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
}

void TkvxDesignSurface::resizeEvent(QResizeEvent *event)
{
    // The layout itself does not depend on the view size, so only the ranges and the picture need
    // refreshing.
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    viewport()->update();
}

void TkvxDesignSurface::scrollContentsBy(int, int)
{
    // Scrolling moves the origin, so the whole viewport is repainted rather than scrolled pixel by
    // pixel.
    viewport()->update();
    // The check matters because scroll-bar changes can arrive after the destructor has reset the
    // workspace.
    if (m_ws)
        m_ws->TopLeftChanged();
}

// ---- keeping the screen up to date ----

void TkvxDesignSurface::prepare()
{
    // Only report pages have a design view to prepare. Other pages are shown as they are.
    if (auto *page = kvxCast<TkvxReportPage>(m_ws->Page()))
        kvxPrepareDesignView(page, m_ws->BandHeader());
}

TkvxSurfaceState TkvxDesignSurface::currentState() const
{
    // The snapshot that damage is computed from: the page's contents at the current surface size,
    // options, and which objects are hovered and pressed.
    return kvxSurfaceState(m_ws->Page(), m_layout.Surface.size(), kvxSurfaceOptions(*m_ws), m_ws->LastObjectOver(),
                           m_ws->MouseDownObject());
}

void TkvxDesignSurface::ShowChanges()
{
    // Repaints only the damage, with no forced layout.
    repaintChanges(false);
}

void TkvxDesignSurface::repaintChanges(bool full, bool forcePrepare)
{
    // Returns early once the destructor has released the workspace.
    if (!m_ws)
        return;
    const QRect m = m_ws->Margins();
    // The layout is rebuilt from the workspace so that a page size or zoom change the workspace
    // made itself is caught here.
    const TkvxPageLayout layout = kvxPageLayout(m_ws->PageWidth(), m_ws->PageHeight(),
                                                QMargins(m.left(), m.top(), m.right(), m.bottom()), m_ws->Scale());
    if (!sameLayout(layout, m_layout)) {
        // A geometry change moves everything, so the partial damage is dropped in favour of a full
        // repaint.
        relayout();
        full = true;
    }
    TkvxSurfaceState now = currentState();
    // The page lays itself out again (bands take the width, aligned objects
    // follow) before anything is painted; a free view moved alone does not
    // need it, and a drag step stays cheap.
    if (forcePrepare || now.NeedsLayout(m_shown)) {
        prepare();
        // Preparing can move objects, so the state is taken again after it. Otherwise the damage
        // would describe positions from before the layout.
        now = currentState();
    }
    // kvxSurfaceDamage yields printable-area coordinates, which are shifted to viewport
    // coordinates below. A full repaint skips the comparison.
    const QRegion damage = full ? QRegion() : kvxSurfaceDamage(m_shown, now);
    // m_shown is updated before the paint happens, matching its meaning as what the screen shows
    // once pending updates are painted.
    m_shown = std::move(now);
    if (full)
        viewport()->update();
    else if (!damage.isEmpty())
        viewport()->update(damage.translated(SurfaceOrigin()));
}

void TkvxDesignSurface::modified()
{
    // A change of content is not seen by comparing geometry: all of it, laid out.
    repaintChanges(true, true);
    // Fires after the repaint, so a listener sees the surface already updated.
    if (OnModify)
        OnModify();
}

void TkvxDesignSurface::guarded(const std::function<void()> &action)
{
    // Nothing may leave an event handler: a refused operation is told.
    try {
        // Only EKvxException is caught and shown as a message. Any other exception still leaves
        // the handler.
        action();
    } catch (const EKvxException &e) {
        kvxShowErrorMsg(e.Message());
    }
}

// ---- the host ----

void TkvxDesignSurface::Repaint(const QRectF &deviceRect)
{
    if (!m_ws)
        return;
    // Only the marks of a gesture change here; the rectangle covers their
    // old and new places.
    m_shown.Marks = kvxSurfaceMarks(kvxSurfaceOptions(*m_ws));
    // The workspace's rectangle is relative to the printable area and is moved into viewport
    // coordinates. A non-finite corner makes the whole viewport repaint instead.
    const QRectF r = deviceRect.translated(SurfaceOrigin());
    if (std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom()))
        viewport()->update(r.toAlignedRect() & viewport()->rect());
    else
        viewport()->update();
}

void TkvxDesignSurface::RepaintAll()
{
    // The workspace's full-repaint request still goes through the damage comparison. It forces a
    // full update only when the geometry changed.
    repaintChanges(false);
}

void TkvxDesignSurface::SetCursor(TkvxWorkspaceCursor cursor)
{
    viewport()->setCursor(kvxSurfaceCursor(cursor));
}

void TkvxDesignSurface::ScrollBy(double dx, double dy)
{
    // Each axis moves only by a finite amount. The scroll bar clamps the sum to its range.
    if (std::isfinite(dx))
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + kvxRoundToInt(dx));
    if (std::isfinite(dy))
        verticalScrollBar()->setValue(verticalScrollBar()->value() + kvxRoundToInt(dy));
}

void TkvxDesignSurface::ScrollTo(const QPointF &position)
{
    // Adding SheetMargin puts the sheet point given by position at the viewport's top-left edge,
    // because SheetOrigin is SheetMargin minus the scroll value.
    if (std::isfinite(position.x()))
        horizontalScrollBar()->setValue(kvxRoundToInt(position.x()) + SheetMargin);
    if (std::isfinite(position.y()))
        verticalScrollBar()->setValue(kvxRoundToInt(position.y()) + SheetMargin);
}

QRectF TkvxDesignSurface::VisibleArea() const
{
    // The viewport seen from the printable area: its top-left corner is the negative of the
    // surface origin.
    return QRectF(-QPointF(SurfaceOrigin()), QSizeF(viewport()->size()));
}

QSizeF TkvxDesignSurface::ViewportSize() const
{
    return QSizeF(viewport()->size());
}

bool TkvxDesignSurface::PopupMenu(const QPointF &devicePoint)
{
    if (!OnContextMenu)
        return false;
    // The device point is relative to the printable area. It is moved into viewport coordinates,
    // then mapped to the screen for the menu.
    return OnContextMenu(viewport()->mapToGlobal((devicePoint + QPointF(SurfaceOrigin())).toPoint()));
}

void TkvxDesignSurface::RequestZoom(double scale)
{
    // Goes through SetScale so a zoom the workspace asks for also keeps the view's centre and
    // emits ScaleChanged.
    SetScale(scale);
}

// ---- painting ----

void TkvxDesignSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRegion region = event->region();
    const QPoint sheetOrigin = SheetOrigin();
    const QRect sheet(sheetOrigin, m_layout.Sheet);
    const TkvxPage *page = m_ws->Page();
    const QColor around = palette().color(QPalette::Mid);
    // Without a page the whole exposed region gets the background colour. With one, only the parts
    // off the sheet get it.
    for (const QRect &r : page ? region - sheet : region)
        painter.fillRect(r, around);
    if (!page)
        return;
    const QRect surface = m_layout.Surface.translated(sheetOrigin);
    // The paper is the sheet minus the printable area. It is drawn with the painter's origin at
    // the sheet's corner and clipped to the exposed part.
    const QRegion paper = (region & sheet) - surface;
    if (!paper.isEmpty()) {
        painter.save();
        painter.setClipRegion(paper);
        painter.translate(sheetOrigin);
        kvxPaintSheet(&painter, m_layout.Sheet, m_layout.Surface, m_ws->Color());
        painter.restore();
    }
    // The exposed region is handed over in printable-area coordinates, matching the translated
    // painter.
    const QRegion exposed = (region & surface).translated(-surface.topLeft());
    if (!exposed.isEmpty()) {
        painter.save();
        painter.translate(surface.topLeft());
        kvxPaintSurface(&painter, *page, kvxSurfaceOptions(*m_ws), exposed);
        painter.restore();
    }
}

// ---- input ----

void TkvxDesignSurface::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return QAbstractScrollArea::mousePressEvent(event);
    // Taking the focus here lets arrow keys, Delete and Tab reach the workspace after a click.
    setFocus(Qt::MouseFocusReason);
    // The pointer and modifiers are stored for autoScrollStep, which replays them while the mouse
    // rests.
    m_lastPointer = event->position();
    m_lastModifiers = event->modifiers();
    const QPointF p = toSurface(event->position());
    guarded([&] { m_ws->MouseDown(p, button, event->modifiers()); });
    // A right click ends the press behind the menu without asking for the
    // grips back: whatever changed state is shown.
    repaintChanges(false);
    event->accept();
}

void TkvxDesignSurface::mouseMoveEvent(QMouseEvent *event)
{
    m_lastPointer = event->position();
    m_lastModifiers = event->modifiers();
    const QPointF p = toSurface(event->position());
    // Read before the move, because the move can end a press.
    const bool down = m_ws->IsMouseDown();
    // Off the printable area a waiting insertion has no place to show.
    if (!down && m_ws->Mode() != TkvxDesignMode::dmSelect
        && !QRectF(QPointF(0, 0), QSizeF(m_layout.Surface.size())).contains(p)) {
        // Tells the workspace the pointer has left, so the insertion preview is withdrawn instead
        // of following the pointer off the area.
        guarded([&] { m_ws->MouseLeave(); });
        return;
    }
    guarded([&] { m_ws->MouseMove(p, event->modifiers()); });
    // The view follows a held button past its edge even when the pointer rests.
    if (m_ws->IsMouseDown() && !viewport()->rect().contains(event->position().toPoint()))
        m_autoScroll.start();
    else
        m_autoScroll.stop();
    event->accept();
}

void TkvxDesignSurface::mouseReleaseEvent(QMouseEvent *event)
{
    // Stops auto-scrolling on any button's release, even one passed on to the base class.
    m_autoScroll.stop();
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    m_lastPointer = event->position();
    const QPointF p = toSurface(event->position());
    guarded([&] { m_ws->MouseUp(p, button, event->modifiers()); });
    repaintChanges(false);
    event->accept();
}

void TkvxDesignSurface::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    const QPointF p = toSurface(event->position());
    guarded([&] { m_ws->DoubleClick(p, event->modifiers()); });
    event->accept();
}

void TkvxDesignSurface::wheelEvent(QWheelEvent *event)
{
    bool consumed = false;
    const QPointF p = toSurface(event->position());
    // The workspace gets the first chance at the wheel, for example for zoom. Only when it
    // declines does the view scroll.
    guarded([&] { consumed = m_ws->MouseWheel(p, event->angleDelta().y(), event->modifiers()); });
    if (!consumed) {
        // 16 pixels per notch; a touchpad's small deltas add up to notches.
        const int notches = m_scrollWheel.Add(event->angleDelta().y());
        if (notches != 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() - notches * kvxWheelScrollStep);
    }
    event->accept();
}

void TkvxDesignSurface::keyPressEvent(QKeyEvent *event)
{
    if (!surfaceKey(event->key()))
        return QAbstractScrollArea::keyPressEvent(event);
    // A key the workspace handles is accepted here, so it does not also scroll the box.
    guarded([&] { m_ws->KeyPress(Qt::Key(event->key()), event->modifiers(), event->isAutoRepeat()); });
    repaintChanges(false);
    event->accept();
}

void TkvxDesignSurface::keyReleaseEvent(QKeyEvent *event)
{
    if (!surfaceKey(event->key()))
        return QAbstractScrollArea::keyReleaseEvent(event);
    guarded([&] { m_ws->KeyRelease(Qt::Key(event->key()), event->modifiers(), event->isAutoRepeat()); });
    // Releases are not repainted. The workspace asks through the host if anything changed.
    event->accept();
}

void TkvxDesignSurface::contextMenuEvent(QContextMenuEvent *event)
{
    // The workspace opens the menu itself when the right button goes down.
    event->accept();
}

bool TkvxDesignSurface::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        // Both Enter and Leave still reach the base class after the workspace hears of them.
        guarded([&] { m_ws->MouseEnter(); });
        break;
    case QEvent::Leave:
        guarded([&] { m_ws->MouseLeave(); });
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool TkvxDesignSurface::focusNextPrevChild(bool)
{
    // Tab selects the next object on the page.
    return false;
}

// ---- data-tree entries dragged in ----

bool TkvxDesignSurface::onSurface(const QPointF &surfacePoint) const
{
    // The printable area in its own coordinates, from (0,0) to its size.
    return QRectF(QPointF(0, 0), QSizeF(m_layout.Surface.size())).contains(surfacePoint);
}

void TkvxDesignSurface::dataDragOver(QDragMoveEvent *event, bool entering)
{
    TkvxDataDragSource *source = dataDragSource(event);
    if (!source) {
        // A drag from anywhere but the data tree is refused at once, and every later move repeats
        // the check.
        event->ignore();
        return;
    }
    const QPointF p = toSurface(event->position());
    bool taken = false;
    // Off the printable area the preview has no place to show.
    if (onSurface(p))
        guarded([&] { taken = m_ws->DataDragOver(p, *source, event->modifiers()); });
    else
        m_ws->DataDragLeave();
    if (taken)
        event->acceptProposedAction();
    else if (entering)
        event->accept();   // the moves that follow decide, place by place
    else
        event->ignore();
    repaintChanges(false);
}

void TkvxDesignSurface::dragEnterEvent(QDragEnterEvent *event)
{
    dataDragOver(event, true);
}

void TkvxDesignSurface::dragMoveEvent(QDragMoveEvent *event)
{
    dataDragOver(event, false);
}

void TkvxDesignSurface::dragLeaveEvent(QDragLeaveEvent *event)
{
    // Clears any preview left from the last move before repainting.
    m_ws->DataDragLeave();
    repaintChanges(false);
    event->accept();
}

void TkvxDesignSurface::dropEvent(QDropEvent *event)
{
    TkvxDataDragSource *source = dataDragSource(event);
    const QPointF p = toSurface(event->position());
    bool taken = false;
    // A drop from elsewhere or off the printable area is ignored.
    if (source && onSurface(p))
        guarded([&] { taken = m_ws->DataDragDrop(p, *source, event->modifiers()); });
    // Whatever happened, no preview outlives the drag.
    m_ws->DataDragLeave();
    if (taken) {
        event->acceptProposedAction();
        // Moves the focus to the surface after a drop that was taken, so keys act on the surface.
        setFocus(Qt::OtherFocusReason);
    } else {
        event->ignore();
    }
    repaintChanges(false);
}

void TkvxDesignSurface::autoScrollStep()
{
    // Stops the timer when the press has ended or the pointer has come back inside, since a real
    // move event then takes over.
    if (!m_ws->IsMouseDown() || viewport()->rect().contains(m_lastPointer.toPoint())) {
        m_autoScroll.stop();
        return;
    }
    // Replays the last pointer position, so the workspace scrolls the view as if the mouse had
    // moved.
    guarded([&] { m_ws->MouseMove(toSurface(m_lastPointer), m_lastModifiers); });
}
