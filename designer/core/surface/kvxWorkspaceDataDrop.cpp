// Data-tree entries dragged onto the surface: an in-place editor of the
// object under the pointer may take them; otherwise a text object's preview
// follows the pointer and the drop makes the text objects.
#include "designer/core/surface/kvxDesignerWorkspace.h"

#include "designer/core/surface/kvxDataDrag.h"
#include "designer/core/surface/kvxDataDrop.h"
#include "designer/core/document/kvxDesignerSettings.h"
#include "designer/core/inplace/kvxInteractiveRouting.h"
#include "designer/core/commands/kvxSampleFormat.h"
#include "designer/core/document/kvxSelection.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReportPage.h"

#include <algorithm>
#include <cmath>

namespace {

// The preview lies this far up and left of the pointer, device pixels.
constexpr double kPreviewOffset = 8;

int draggedDisplayWidth(const TkvxDataDragSource &source)
{
    for (const TkvxDataDragItem &item : source.Items)
        if (item.IsDataField())
            return item.DisplayWidth;
    return 0;
}

} // namespace

bool TkvxDesignerWorkspace::dataDropAllowed(const QPointF &point) const
{
    return std::isfinite(point.x()) && std::isfinite(point.y()) && m_page && !m_disableUpdate && !m_mouseDown
           && kvxDesignerAllows(drDontInsertObject);
}

double TkvxDesignerWorkspace::printableWidth() const
{
    if (m_pageWidth > 0)
        return m_pageWidth - m_margins.left() - m_margins.right();
    if (const TkvxReportPage *page = reportPage())
        return (page->PaperWidth() - page->LeftMargin() - page->RightMargin()) * 96 / 25.4;
    return 0;
}

bool TkvxDesignerWorkspace::routeDataDrag(const QPointF &point, TkvxDataDragSource &source, bool drop)
{
    const TkvxPoint p = toDesign(point);
    TkvxComponent *object = objectAt(p.X, p.Y);
    if (!object)
        return false;
    TkvxInteractiveEventsParams params;
    FillEditorParams(params);
    const bool taken = drop ? kvxDragDrop(object, &source, p.X, p.Y, params)
                            : kvxDragOver(object, &source, p.X, p.Y, params);
    if (!taken)
        return false;
    // The editor has it: no preview of new objects.
    if (m_mode == TkvxDesignMode::dmDrag)
        SetInsertion(nullptr);
    if (drop && params.Modified) {
        AdjustBands(true);
        fireModify();
    }
    if (params.Refresh || params.Modified)
        repaint();
    return true;
}

void TkvxDesignerWorkspace::armDataDrag(const QPointF &point, const TkvxDataDragSource &source)
{
    if (m_mode != TkvxDesignMode::dmDrag)
        SetInsertion(TkvxMemoView::StaticClassInfo(), kvxDataFieldWidth(draggedDisplayWidth(source), m_settings->GridX),
                     m_defaultObjectSize.Y, 0, true);
    updateInsertionPreview(point - QPointF(kPreviewOffset, kPreviewOffset));
}

TkvxDesignerWorkspace::TkvxDataDragRoute TkvxDesignerWorkspace::startDataDrag(const QPointF &point,
                                                                              TkvxDataDragSource &source,
                                                                              Qt::KeyboardModifiers modifiers,
                                                                              bool drop)
{
    if (!dataDropAllowed(point)) {
        DataDragLeave();
        return TkvxDataDragRoute::Refused;
    }
    m_modifiers = modifiers;
    m_lastDevice = point;
    if (routeDataDrag(point, source, drop))
        return TkvxDataDragRoute::Editor;
    if (!source.AsksForObjects()) {
        DataDragLeave();
        return TkvxDataDragRoute::Refused;
    }
    // The point decides, also for a drop that no move over the surface came before.
    armDataDrag(point, source);
    return TkvxDataDragRoute::Objects;
}

bool TkvxDesignerWorkspace::DataDragOver(const QPointF &point, TkvxDataDragSource &source,
                                         Qt::KeyboardModifiers modifiers)
{
    return startDataDrag(point, source, modifiers, false) != TkvxDataDragRoute::Refused;
}

bool TkvxDesignerWorkspace::DataDragDrop(const QPointF &point, TkvxDataDragSource &source,
                                         Qt::KeyboardModifiers modifiers)
{
    const TkvxDataDragRoute route = startDataDrag(point, source, modifiers, true);
    if (route != TkvxDataDragRoute::Objects)
        return route == TkvxDataDragRoute::Editor;
    const TkvxInsertion ins = m_insertion;
    SetInsertion(nullptr);
    // Nothing is put above or left of the printable area.
    TkvxDataDropPlace place;
    place.Left = std::max(0.0, ins.Left);
    place.Top = std::max(0.0, ins.Top);
    place.Width = ins.Width;
    place.Height = ins.Height;
    place.RightEdge = printableWidth();

    m_selection->Clear();
    const TkvxSampleFormat defaults;
    const TkvxDataDropResult built =
        kvxBuildDataDrop(m_page, source, place, m_sampleFormat ? m_sampleFormat : &defaults);
    for (TkvxComponent *c : built.Objects)
        m_selection->Add(c);
    if (built.Objects.isEmpty()) {
        selectPage();
        AnnounceSelection();
        return false;
    }
    if (TkvxDesigner *settings = kvxDesignerComp(); settings && settings->OnInsertObject)
        for (TkvxComponent *c : built.Objects)
            settings->OnInsertObject(c);
    // Stacking puts the new bands in their place and the objects on the band
    // under them; the change is recorded once, after it.
    AdjustBands(true);
    fireModify();
    AnnounceSelection();
    return true;
}

void TkvxDesignerWorkspace::DataDragLeave()
{
    if (m_mode == TkvxDesignMode::dmDrag)
        SetInsertion(nullptr);
}
