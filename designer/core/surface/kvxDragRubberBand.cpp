#include "designer/core/surface/kvxDragRubberBand.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/inplace/kvxInteractiveRouting.h"
#include "designer/core/document/kvxSelection.h"
#include "designer/core/surface/kvxZoomTool.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReportPage.h"

// ---- the band itself ----

TkvxRubberBandDrag::TkvxRubberBandDrag(TkvxDesignerWorkspace &workspace, const QPointF &start)
    : TkvxWorkspaceDrag(workspace), m_start(start), m_end(start)
{
    m_ws.m_selectionRect = band();
}

TkvxRubberBandDrag::~TkvxRubberBandDrag()
{
    m_ws.m_selectionRect = QRectF();
}

QRectF TkvxRubberBandDrag::band() const
{
    return QRectF(m_start, m_end).normalized();
}

void TkvxRubberBandDrag::Track(const QPointF &device)
{
    const QRectF old = band();
    m_end = device;
    m_ws.m_selectionRect = band();
    m_ws.m_host->Repaint(old.united(band()).adjusted(-1, -1, 2, 2));
}

void TkvxRubberBandDrag::Cancel()
{
    m_ws.m_host->Repaint(band().adjusted(-1, -1, 2, 2));
    m_ws.m_selectionRect = QRectF();
}

// ---- selecting ----

TkvxSelectionRectDrag::TkvxSelectionRectDrag(TkvxDesignerWorkspace &workspace, const QPointF &start)
    : TkvxRubberBandDrag(workspace, start), m_selection(workspace.m_selectionAtPress)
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
        const double v = (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
        return v > 0 ? 1 : (v < 0 ? -1 : 0);
    };
    const int s[] = {side(r.Left, r.Top), side(r.Right, r.Top), side(r.Left, r.Bottom), side(r.Right, r.Bottom)};
    bool positive = false, negative = false;
    for (int v : s) {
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
        if (c->kvComponentStyle().Contains(csContainer)) {
            for (TkvxComponent *inner : c->ContainerObjects())
                if (inner->Visible() && meets(inner, r) && !found.contains(inner))
                    found.append(inner);
            continue;
        }
        if (!found.contains(c))
            found.append(c);
    }
    m_ws.setSelection(found);
    return false;
}

void TkvxSelectionRectDrag::Cancel()
{
    TkvxRubberBandDrag::Cancel();
    m_ws.m_selection->Clear();
    for (TkvxPersistent *p : std::as_const(m_selection))
        m_ws.m_selection->Add(p);
}

// ---- zooming ----

TkvxZoomRectDrag::TkvxZoomRectDrag(TkvxDesignerWorkspace &workspace, const QPointF &start, bool zoomIn)
    : TkvxRubberBandDrag(workspace, start), m_zoomIn(zoomIn)
{
}

bool TkvxZoomRectDrag::Finish(const QPointF &device)
{
    m_end = device;
    const QRectF b = band();
    QPointF margins;
    if (const auto *page = kvxCast<TkvxReportPage>(m_ws.Page()))
        margins = kvxZoomMarginOffset(page->LeftMargin(), page->TopMargin());
    const TkvxZoomTarget target = kvxIsZoomRubberBand(b)
        ? kvxZoomToRect(m_ws.Scale(), b, m_ws.m_host->ViewportSize(), margins)
        : kvxZoomClick(m_ws.Scale(), m_zoomIn, device, m_ws.m_host->ViewportSize(), margins);
    m_ws.m_selectionRect = QRectF();
    if (target.Scale != m_ws.Scale())
        m_ws.m_host->RequestZoom(target.Scale);
    m_ws.m_host->ScrollTo(target.Scroll);
    m_ws.m_host->RepaintAll();
    return false;
}

// ---- the text tool ----

TkvxTextToolDrag::TkvxTextToolDrag(TkvxDesignerWorkspace &workspace, const QPointF &start)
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
        l = std::floor(l / gridX) * gridX;
        r = std::floor(r / gridX) * gridX;
        t = std::floor(t / gridY) * gridY;
        b = std::floor(b / gridY) * gridY;
    }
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
    if (drawn.width() <= 5 && drawn.height() <= 5) {
        const TkvxPoint at = m_ws.toDesign(device);
        TkvxComponent *under = m_ws.objectAt(at.X, at.Y);
        if (kvxCast<TkvxCustomMemoView>(under)) {
            m_ws.m_selectionRect = QRectF();
            m_ws.setSelection({under});
            m_ws.AnnounceSelection();
            TkvxInteractiveEventsParams params;
            m_ws.FillEditorParams(params);
            kvxMouseUp(under, at.X, at.Y, mbLeft, TkvxShiftState{}, params);
            return false;
        }
    }
    TkvxRect r;
    const bool ok = kvxTextToolRect(band(), m_ws.Scale(), m_ws.GridAlign(), m_ws.GridX(), m_ws.GridY(),
                                    m_ws.DefaultObjectSize(), r);
    m_ws.m_selectionRect = QRectF();
    if (!ok)
        return false;
    const TkvxInsertion saved = m_ws.m_insertion;
    m_ws.m_insertion = TkvxInsertion{TkvxMemoView::StaticClassInfo(), r.Left, r.Top, r.Right - r.Left,
                                     r.Bottom - r.Top, m_ws.DefaultObjectSize().X, m_ws.DefaultObjectSize().Y, 0};
    if (m_ws.OnInsert)
        m_ws.OnInsert();
    m_ws.m_insertion = saved;
    m_ws.AdjustBands(true);
    // Typing can start at once in the new text object.
    const TkvxPoint p = m_ws.toDesign(device);
    TkvxComponent *under = m_ws.objectAt(p.X, p.Y);
    if (!kvxCast<TkvxCustomMemoView>(under))
        under = m_ws.objectAt(r.Left + 1, r.Top + 1);
    if (kvxCast<TkvxCustomMemoView>(under))
        m_ws.setSelection({under});
    return false;
}
