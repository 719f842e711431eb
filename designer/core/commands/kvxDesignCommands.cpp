/*
 * Carries out the designer's editing commands on the document's current page. Each changing
 * command opens a TkvxGesture on the document, and FindNext relies on it to make one undo step of
 * all its changes. It then performs the change through the model helpers and updates the
 * selection. It restacks bands where objects or bands were added, and finally touches the changed
 * objects and announces the selection. Commands return null, false or an empty string when there
 * is no page or the helper refuses, leaving selection and document untouched.
 */
#include "designer/core/commands/kvxDesignCommands.h"

#include "designer/core/commands/kvxBandInsert.h"
#include "designer/core/commands/kvxSampleFormat.h"
#include "designer/core/commands/kvxZOrder.h"
#include "designer/core/document/kvxDesignDocument.h"
#include "designer/core/document/kvxDesignerSettings.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxDataPage.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"

namespace {

QList<TkvxComponent *> selectedComponents(const TkvxSelectedObjectsList &selection)
{
    QList<TkvxComponent *> result;
    // Selected entries that are not components are left out of the Touch lists.
    for (TkvxPersistent *p : selection.List())
        if (auto *c = kvxCast<TkvxComponent>(p))
            result.append(c);
    return result;
}

// Whether the insertion (design pixels of the printable area) starts on the
// sheet: a click on the desk around it places nothing. One placed in the
// margins comes onto the printable area with the band stacking.
bool onPage(const TkvxInsertion &ins, const TkvxDesignerWorkspace &ws)
{
    const double scale = ws.Scale() > 0 ? ws.Scale() : 1;
    const QSizeF size = ws.SurfaceSize() / scale;
    const QRect m = ws.Margins();
    // Dragging up or to the left gives negative extents, so the start corner is normalised. For
    // example, Left 100 with Width -40 is tested at 60.
    const double left = std::min(ins.Left, ins.Left + ins.Width);
    const double top = std::min(ins.Top, ins.Top + ins.Height);
    // The margins extend the accepted area, so a start up to m.left() to the left of the printable
    // area still counts as on the page.
    return left >= -m.left() && top >= -m.top() && left < size.width() + m.right() && top < size.height() + m.bottom();
}

} // namespace

TkvxDesignCommands::TkvxDesignCommands(TkvxDesignDocument &document, TkvxDesignerWorkspace &workspace,
                                       TkvxSampleFormat &sample)
    : m_document(document), m_ws(workspace), m_sample(sample)
{
}

TkvxComponent *TkvxDesignCommands::InsertObject(const TkvxInsertion &ins)
{
    TkvxPage *page = m_document.Page();
    TkvxReport *report = m_document.Report();
    // A drag with both extents 0 is refused, but a line with one extent of 0 passes. These checks
    // come before the gesture, so a refused insert opens none.
    if (!page || !report || !ins.ComponentClass || (ins.Width == 0 && ins.Height == 0) || !onPage(ins, m_ws))
        return nullptr;
    TkvxGesture gesture(&m_document);
    TkvxComponent *object = TkvxComponent::CreateDesigning(ins.ComponentClass, page, ins.Flags);
    if (!object)
        return nullptr;
    object->SetBounds(ins.Left, ins.Top, ins.Width, ins.Height);
    object->CreateUniqueName(report);
    if (auto *memo = kvxCast<TkvxCustomMemoView>(object)) {
        m_sample.ApplySample(memo);
        // Memos on the data page lose WYSIWYG after the sample format is applied.
        if (kvxCast<TkvxDataPage>(page))
            memo->SetWysiwyg(false);
    }
    // A container that holds the whole new object adopts it.
    for (TkvxComponent *c : m_ws.Objects()) {
        if (c == object || !c->kvComponentStyle().Contains(csContainer))
            continue;
        // Containment is tested in absolute coordinates with the insertion's own left and top. The
        // first container in Objects order that fits wins.
        if (ins.Left >= c->AbsLeft() && ins.Top >= c->AbsTop() && ins.Left + ins.Width <= c->AbsLeft() + c->Width()
            && ins.Top + ins.Height <= c->AbsTop() + c->Height()) {
            c->ContainerAdd(object);
            break;
        }
    }
    // Selected first: stacking gives the selection the band under it.
    m_document.Selection().Clear();
    m_document.Selection().Add(object);
    m_ws.AdjustBands(true);
    // The settings callback runs after band stacking, so it sees the object's final band and
    // place.
    if (TkvxDesigner *settings = kvxDesignerComp(); settings && settings->OnInsertObject)
        settings->OnInsertObject(object);
    m_document.Touch(object);
    m_document.AnnounceSelection();
    return object;
}

TkvxBand *TkvxDesignCommands::InsertBand(int tag, TkvxDesignerUnits units)
{
    TkvxPage *page = m_document.Page();
    if (!page)
        return nullptr;
    TkvxGesture gesture(&m_document);
    TkvxBand *band = kvxInsertBand(page, tag, kvxBandInsertParams(m_ws, units));
    if (!band)
        return nullptr;
    m_document.Selection().Clear();
    m_document.Selection().Add(band);
    m_ws.AdjustBands(true);
    m_document.Touch(band);
    m_document.AnnounceSelection();
    return band;
}

TkvxBand *TkvxDesignCommands::AddChildBand(TkvxDesignerUnits units)
{
    TkvxSelectedObjectsList &selection = m_document.Selection();
    // Only a single selected band can take a child. A selected object of another kind gives null
    // before any gesture opens.
    auto *band = selection.Count() == 1 ? kvxCast<TkvxBand>(selection[0]) : nullptr;
    if (!m_document.Page() || !band)
        return nullptr;
    TkvxGesture gesture(&m_document);
    TkvxBand *child = kvxInsertChildBand(band, kvxBandInsertParams(m_ws, units));
    if (!child)
        return nullptr;
    selection.Clear();
    selection.Add(child);
    m_ws.AdjustBands(true);
    // Both bands are touched, because the parent's child link changed as well as the new band
    // being added.
    m_document.Touch({band, child});
    m_document.AnnounceSelection();
    return child;
}

TkvxReportPage *TkvxDesignCommands::NewPage()
{
    TkvxReport *report = m_document.Report();
    if (!report || !kvxDesignerAllows(drDontCreatePage))
        return nullptr;
    TkvxGesture gesture(&m_document);
    // The page is named and given defaults but not selected. TouchPages reports the change to the
    // page list.
    auto *page = new TkvxReportPage(report);
    page->CreateUniqueName(report);
    page->SetDefaults();
    m_document.TouchPages();
    return page;
}

bool TkvxDesignCommands::SelectAll()
{
    // No gesture here, because only the selection changes.
    if (!kvxSelectAll(m_document.Selection(), m_document.Page()))
        return false;
    m_ws.AnnounceSelection();
    return true;
}

bool TkvxDesignCommands::SelectSameType(TkvxSameTypeScope scope)
{
    if (!kvxSelectSameType(m_document.Selection(), m_document.Page(), scope))
        return false;
    m_ws.AnnounceSelection();
    return true;
}

QString TkvxDesignCommands::DeleteSelection()
{
    if (!m_document.Page())
        return QString();
    TkvxGesture gesture(&m_document);
    // Returns the string that kvxDeleteSelected produces.
    return kvxDeleteSelected(m_ws);
}

bool TkvxDesignCommands::BringToFront()
{
    // Here the gesture opens before the page check, unlike the insert commands, so a refused
    // reorder still creates one.
    TkvxGesture gesture(&m_document);
    if (!m_document.Page() || !kvxBringToFront(m_document.Selection().List()))
        return false;
    m_document.Touch(selectedComponents(m_document.Selection()));
    return true;
}

bool TkvxDesignCommands::SendToBack()
{
    TkvxGesture gesture(&m_document);
    if (!m_document.Page() || !kvxSendToBack(m_document.Selection().List()))
        return false;
    m_document.Touch(selectedComponents(m_document.Selection()));
    return true;
}

bool TkvxDesignCommands::ApplyTool(const TkvxToolRequest &request)
{
    TkvxGesture gesture(&m_document);
    if (!m_document.Page() || !kvxApplyToolRequest(request, m_document.Selection().List(), m_sample))
        return false;
    m_document.Touch(selectedComponents(m_document.Selection()));
    return true;
}

bool TkvxDesignCommands::Align(TkvxAlignCommand command, double viewWidth, double viewHeight)
{
    TkvxGesture gesture(&m_document);
    if (!m_document.Page() || !kvxApplyAlignCommand(command, m_document.Selection().List(), viewWidth, viewHeight))
        return false;
    m_document.Touch(selectedComponents(m_document.Selection()));
    return true;
}

TkvxSearchRun TkvxDesignCommands::FindNext(TkvxSearchState &state,
                                           const std::function<TkvxReplaceAnswer(TkvxComponent *)> &confirm)
{
    if (!m_document.Page())
        return {};
    // However many texts Yes to all changed, undo takes them back at once.
    TkvxGesture gesture(&m_document);
    // The callback selects and announces each match as it is reached, so every confirmation is
    // shown with its object selected.
    const TkvxSearchRun run = kvxSearchObjects(
        m_ws.Objects(), state,
        [this](TkvxComponent *found) {
            m_document.Selection().Clear();
            m_document.Selection().Add(found);
            m_document.AnnounceSelection();
        },
        confirm);
    // After Yes to all the texts changed without asking: any of them may have.
    if (run.Modified)
        m_document.Touch(nullptr);
    return run;
}
