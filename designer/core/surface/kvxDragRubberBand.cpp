/*
 * A rubber-band rectangle in device coordinates, shown through SetSelectionRect from construction
 * until destruction or Cancel, with three uses on release: selecting the objects it meets, zooming
 * to it or by a click, and creating or editing a text object. Track moves the free corner and
 * repaints. The three Finish methods return false after doing their work. Hit tests and the text
 * rectangle convert to design coordinates by dividing by the workspace scale.
 */
#include "designer/core/surface/kvxDragRubberBand.h"

#include "designer/core/document/kvxDesignSettings.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/core/inplace/kvxInteractiveRouting.h"
#include "designer/core/surface/kvxZoomTool.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReportPage.h"

// ---- the band itself ----

TkvxRubberBandDrag::TkvxRubberBandDrag(TkvxDragContext &workspace, const QPointF &start)
    : TkvxWorkspaceDrag(workspace), m_start(start), m_end(start)
{
    m_ws.SetSelectionRect(band());
}

TkvxRubberBandDrag::~TkvxRubberBandDrag()
{
    m_ws.SetSelectionRect(QRectF());
}

QRectF TkvxRubberBandDrag::band() const
{
    // Normalising lets the band be dragged from any corner.
    return QRectF(m_start, m_end).normalized();
}

void TkvxRubberBandDrag::Track(const QPointF &device)
{
    const QRectF old = band();
    m_end = device;
    m_ws.SetSelectionRect(band());
    // The union of old and new bands is repainted so a shrinking band leaves no trace.
    m_ws.Host().Repaint(old.united(band()).adjusted(-1, -1, 2, 2));
}

void TkvxRubberBandDrag::Cancel()
{
    m_ws.Host().Repaint(band().adjusted(-1, -1, 2, 2));
    m_ws.SetSelectionRect(QRectF());
}

// ---- selecting ----

TkvxSelectionRectDrag::TkvxSelectionRectDrag(TkvxDragContext &workspace, const QPointF &start)
    : TkvxRubberBandDrag(workspace, start), m_selection(workspace.SelectionAtPress())
{
}

namespace {

// A slanted line meets the band only when it crosses it: the band's corners
// do not all lie on one side of it.
bool lineCrosses(const TkvxCustomLineView *line, const TkvxRect &r)
{
    const double x1 = line->AbsLeft();
    const double y1 = line->AbsTop();
    const double x2 = x1 + line->Width();
    const double y2 = y1 + line->Height();
    auto side = [&](double x, double y) {
        // v is the cross product of the line's direction with the vector to the corner, and its
        // sign gives the side; for a line (0,0)-(10,10), corner (5,0) gives -50 and corner (0,5)
        // gives +50, so the band crosses.
        const double v = (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
        return v > 0 ? 1 : (v < 0 ? -1 : 0);
    };
    const int s[] = {side(r.Left, r.Top), side(r.Right, r.Top), side(r.Left, r.Bottom), side(r.Right, r.Bottom)};
    bool positive = false, negative = false;
    for (int v : s) {
        // A corner exactly on the line counts for both sides, so a band that only touches the line
        // still selects it.
        positive |= v >= 0;
        negative |= v <= 0;
    }
    return positive && negative;
}

bool meets(TkvxComponent *c, const TkvxRect &r)
{
    if (!c->IsInRect(r))
        return false;
    const auto *line = kvxCast<TkvxCustomLineView>(c);
    // Lines with zero width or height are axis-aligned, so IsInRect alone decides.
    if (line && line->Diagonal() && line->Width() != 0 && line->Height() != 0)
        return lineCrosses(line, r);
    return true;
}

} // namespace

bool TkvxSelectionRectDrag::Finish(const QPointF &)
{
    const QRectF b = band();
    const double s = m_ws.Scale();
    const TkvxRect r{b.left() / s, b.top() / s, b.right() / s, b.bottom() / s};
    QList<TkvxComponent *> found;
    for (TkvxComponent *c : m_ws.Objects()) {
        if (!kvxCast<TkvxReportComponent>(c) || kvxCast<TkvxBand>(c) || c->kvComponentStyle().Contains(csContained))
            continue;
        if (!meets(c, r))
            continue;
        // A container is replaced by its visible inner objects that meet the band; the container
        // itself is not selected.
        if (c->kvComponentStyle().Contains(csContainer)) {
            for (TkvxComponent *inner : c->ContainerObjects())
                if (inner->Visible() && meets(inner, r) && !found.contains(inner))
                    found.append(inner);
            continue;
        }
        if (!found.contains(c))
            found.append(c);
    }
    m_ws.SetSelection(found);
    return false;
}

void TkvxSelectionRectDrag::Cancel()
{
    TkvxRubberBandDrag::Cancel();
    m_ws.Selection().Clear();
    // Cancel puts back the selection captured at press by SelectionAtPress.
    for (TkvxPersistent *p : std::as_const(m_selection))
        m_ws.Selection().Add(p);
}

// ---- zooming ----

TkvxZoomRectDrag::TkvxZoomRectDrag(TkvxDragContext &workspace, const QPointF &start, bool zoomIn)
    : TkvxRubberBandDrag(workspace, start), m_zoomIn(zoomIn)
{
}

bool TkvxZoomRectDrag::Finish(const QPointF &device)
{
    // The release point becomes the band's end so the final rectangle includes the last movement.
    m_end = device;
    const QRectF b = band();
    QPointF margins;
    if (const auto *page = kvxCast<TkvxReportPage>(m_ws.Page()))
        margins = kvxZoomMarginOffset(page->LeftMargin(), page->TopMargin());
    // kvxIsZoomRubberBand decides whether the band counts as a drawn rectangle or a click, which
    // zooms in or out by m_zoomIn around the release point.
    const TkvxZoomTarget target = kvxIsZoomRubberBand(b)
        ? kvxZoomToRect(m_ws.Scale(), b, m_ws.Host().ViewportSize(), margins)
        : kvxZoomClick(m_ws.Scale(), m_zoomIn, device, m_ws.Host().ViewportSize(), margins);
    m_ws.SetSelectionRect(QRectF());
    // A zoom request is made only when the scale changes, but the scroll target is always applied.
    if (target.Scale != m_ws.Scale())
        m_ws.Host().RequestZoom(target.Scale);
    m_ws.Host().ScrollTo(target.Scroll);
    m_ws.Host().RepaintAll();
    return false;
}

// ---- the text tool ----

TkvxTextToolDrag::TkvxTextToolDrag(TkvxDragContext &workspace, const QPointF &start)
    : TkvxRubberBandDrag(workspace, start)
{
}

bool kvxTextToolRect(const QRectF &deviceBand, double scale, bool gridAlign, double gridX, double gridY,
                     const TkvxPoint &defaultSize, TkvxRect &result)
{
    double l = deviceBand.left() / scale;
    double t = deviceBand.top() / scale;
    double r = deviceBand.right() / scale;
    double b = deviceBand.bottom() / scale;
    if (gridAlign) {
        // Each edge is floored to the grid, e.g. gridX 8 turns l=13.5 into 8 and r=30 into 24.
        l = std::floor(l / gridX) * gridX;
        r = std::floor(r / gridX) * gridX;
        t = std::floor(t / gridY) * gridY;
        b = std::floor(b / gridY) * gridY;
    }
    // Checked after snapping, so a band smaller than 4 in either direction, or one the grid
    // collapsed, gets defaultSize from its left-top corner.
    if (r - l < 4 || b - t < 4) {
        r = l + defaultSize.X;
        b = t + defaultSize.Y;
    }
    result = {kvxRound8(l), kvxRound8(t), kvxRound8(r), kvxRound8(b)};
    return kvxAllFinite({result.Left, result.Top, result.Right, result.Bottom});
}

bool TkvxTextToolDrag::Finish(const QPointF &device)
{
    m_end = device;
    // A click on a text object selects it and types into it in place when
    // its editor lets it; it never draws a new text over it.
    const QRectF drawn = band();
    // A release within 5 device pixels of the press both ways counts as a click.
    if (drawn.width() <= 5 && drawn.height() <= 5) {
        const TkvxPoint at = m_ws.ToDesign(device);
        TkvxComponent *under = m_ws.ObjectAt(at.X, at.Y);
        if (kvxCast<TkvxCustomMemoView>(under)) {
            m_ws.SetSelectionRect(QRectF());
            m_ws.SetSelection({under});
            m_ws.AnnounceSelection();
            TkvxInteractiveEventsParams params;
            m_ws.FillEditorParams(params);
            // The editor receives a left-button mouse-up at the design point of the click.
            kvxMouseUp(under, at.X, at.Y, mbLeft, TkvxShiftState{}, params);
            return false;
        }
    }
    TkvxRect r;
    const bool ok = kvxTextToolRect(band(), m_ws.Scale(), m_ws.Settings().GridAlign, m_ws.Settings().GridX, m_ws.Settings().GridY,
                                    m_ws.DefaultObjectSize(), r);
    m_ws.SetSelectionRect(QRectF());
    if (!ok)
        return false;
    // The armed insertion is swapped for a memo of the drawn rectangle and put back after Insert,
    // so the text tool leaves it unchanged.
    const TkvxInsertion saved = m_ws.EditInsertion();
    m_ws.EditInsertion() = TkvxInsertion{TkvxMemoView::StaticClassInfo(), r.Left, r.Top, r.Right - r.Left,
                                         r.Bottom - r.Top, m_ws.DefaultObjectSize().X, m_ws.DefaultObjectSize().Y, 0};
    const QList<TkvxPersistent *> before = m_ws.Selection().List();
    m_ws.Insert();
    m_ws.EditInsertion() = saved;
    m_ws.AdjustBands(true);
    // Typing starts at once in the new text object (the selection the
    // insertion left): its in-place editor opens as a click with the text
    // tool would open it.
    const QList<TkvxComponent *> selected = m_ws.SelectedComponents();
    // A new object is recognised by a changed selection holding exactly one memo; otherwise no
    // editor opens.
    auto *made = selected.size() == 1 && m_ws.Selection().List() != before
                     ? kvxCast<TkvxCustomMemoView>(selected.first()) : nullptr;
    if (made) {
        m_ws.AnnounceSelection();
        TkvxInteractiveEventsParams params;
        m_ws.FillEditorParams(params);
        kvxMouseUp(made, made->AbsLeft() + made->Width() / 2, made->AbsTop() + made->Height() / 2, mbLeft,
                   TkvxShiftState{}, params);
    }
    return false;
}
