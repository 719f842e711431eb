/*
 * Fills the paint options from the workspace in one read: the view settings, the object list and
 * in-place editors, the selection, the page lines and guides, and the marks of the running
 * gesture. The marks are the alignment segments, the rubber band, and either an insertion preview
 * or a line.
 */
#include "designer/widgets/surface/kvxSurfaceOptions.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "model/tree/kvxReportComponent.h"
#include "model/report/kvxReportPage.h"

#include <cmath>

namespace {

bool finiteRect(const QRectF &r)
{
    // Only a rectangle with four finite edges is rounded to pixels.
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right())
           && std::isfinite(r.bottom());
}

} // namespace

TkvxSurfacePaintOptions kvxSurfaceOptions(const TkvxDesignerWorkspace &ws)
{
    TkvxSurfacePaintOptions o;
    o.Scale = ws.Scale();
    o.OffsetX = ws.OffsetX();
    o.OffsetY = ws.OffsetY();
    o.Color = ws.Color();
    o.ShowGrid = ws.ShowGrid();
    // Both enumerations list the grids in the same order.
    o.GridType = TkvxSurfaceGrid(int(ws.GridType()));
    o.GridX = ws.GridX();
    o.GridY = ws.GridY();
    o.GridLCD = ws.GridLCD();
    // Objects are not painted while the workspace has updates disabled.
    o.PaintObjects = !ws.IsUpdateDisabled();
    o.BandHeader = ws.BandHeader();
    o.Objects = &ws.Objects();
    o.Decorator = ws.InPlaceEditors();

    const QList<TkvxComponent *> selected = ws.SelectedComponents();
    // Grips are hidden while the button is held, but the selection list is still filled.
    o.ShowSelection = !ws.IsMouseDown();
    // Whether exactly one object is selected decides which handle set kvxSelectionHandleRects
    // gives.
    o.SingleSelection = selected.size() == 1;
    for (TkvxComponent *c : selected)
        if (auto *object = kvxCast<TkvxReportComponent>(c))
            o.Selection.append(object);

    if (const auto *page = kvxCast<TkvxReportPage>(ws.Page()))
        kvxTakePageLines(*page, o);
    o.ShowGuides = ws.ShowGuides();
    o.VIndicator = ws.VVirtualGuid();
    o.HIndicator = ws.HVirtualGuid();

    // Inserting requires a mode other than select and a chosen component class.
    const bool inserting = ws.Mode() != TkvxDesignMode::dmSelect && ws.Insertion().ComponentClass;
    // The alignment segments live while the button is held or an insertion waits.
    if (ws.IsMouseDown() || inserting)
        for (const TkvxGuideSegment &s : ws.VirtualGuides().Items())
            o.VirtualGuides.append(TkvxRect{s.Left, s.Top, s.Right, s.Bottom});

    const QRectF band = ws.SelectionRect();
    // An empty selection rectangle, meaning no drag is running, gives no rubber band.
    if (!band.isEmpty() && finiteRect(band))
        o.RubberBand = QRect(QPoint(kvxRoundToInt(band.left()), kvxRoundToInt(band.top())),
                             QPoint(kvxRoundToInt(band.right()), kvxRoundToInt(band.bottom())));

    if (inserting) {
        const TkvxInsertion &i = ws.Insertion();
        // Width and height become right and bottom. For example, left 10 and width 30 give right
        // 40.
        const TkvxRect r{i.Left, i.Top, i.Left + i.Width, i.Top + i.Height};
        if (ws.Mode1() == TkvxDesignMode1::dmInsertObject)
            o.InsertionPreview = r;
        else if (ws.Mode1() == TkvxDesignMode1::dmInsertLine) {
            // While the button is held, the line runs from its start to the pointer. Before the
            // press, only its start point is marked.
            if (ws.IsMouseDown())
                o.InsertionLine = r;
            else
                o.LineStart = TkvxPoint{i.Left, i.Top};
        }
    }
    return o;
}
