// The designer form's zoom, units and grid.
#include "designer/widgets/form/kvxDesignerForm.h"
#include "designer/widgets/form/kvxDesignerToolbars.h"
#include <QToolButton>

#include "designer/core/document/kvxDesignerUnits.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/commands/kvxZoom.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxDesignerStatusBar.h"
#include "model/report/kvxReportPage.h"
#include "resources/kvxRes.h"

#include <QComboBox>
#include <QDockWidget>
#include <QScrollBar>
#include <QWheelEvent>

// The surface receives the clamped value. The box text is then taken from m_settings.Scale rather
// than from value, so the box shows the scale in force.
void TkvxDesignerForm::SetScale(double value)
{
    m_surface->SetScale(kvxClampScale(value));
    m_scaleBox->setEditText(kvxScaleText(m_settings.Scale));
}

// Entries 6 and 7 of the scale box are computed fits: page width and whole page. Any other entry,
// or typed text, is parsed. A fit without a report page also falls through to parsing.
void TkvxDesignerForm::ApplyScaleText(int itemIndex, const QString &text)
{
    auto *page = kvxCast<TkvxReportPage>(Page());
    const QSize box = m_surface->viewport()->size();
    // Paper sizes in whole pixels at 100%.
    auto pixels = [](double mm) { return double(kvxRoundToInt(mm * kv1in / 25.4)); };
    std::optional<double> scale;
    // Turns a percent into a factor, for example 150 into 1.5. An empty result stays empty, so a
    // fit that cannot be computed ends in the restore branch below.
    auto fromPercent = [](std::optional<int> percent) {
        return percent ? std::optional<double>(*percent / 100.0) : std::nullopt;
    };
    if (itemIndex == 6 && page)
        scale = fromPercent(kvxPageWidthPercent(box.width(), pixels(page->PaperWidth())));
    else if (itemIndex == 7 && page)
        scale = fromPercent(kvxWholePagePercent(box.width(), box.height(), pixels(page->PaperWidth()),
                                                pixels(page->PaperHeight())));
    else
        scale = kvxParseScaleText(text);
    if (!scale) {
        // Nothing usable typed: the box shows the zoom in force.
        m_scaleBox->setEditText(kvxScaleText(m_settings.Scale));
        return;
    }
    SetScale(*scale);
    // Focus goes back to the surface once a scale is applied, so keys reach the design again.
    m_surface->setFocus();
}

// Recomputes the grid for the new units from the first three stored grid sizes, then pushes the
// grid type, steps and default object size to the workspace. Bands are readjusted and the surface
// redrawn only when the workspace has a page.
void TkvxDesignerForm::SetUnits(TkvxDesignerUnits value)
{
    m_settings.Units = value;
    const TkvxUnitsGrid grid =
        kvxUnitsGrid(value, m_settings.GridSize[0], m_settings.GridSize[1], m_settings.GridSize[2]);
    m_status->SetUnitsText(kvxUnitsText(value));
    TkvxDesignerWorkspace &ws = m_surface->Workspace();
    ws.SetGridType(grid.Type);
    ws.SetGridX(grid.StepX);
    ws.SetGridY(grid.StepY);
    ws.SetDefaultObjectSize(GetDefaultObjectSize());
    UpdateInspector();   // positions are shown in the units
    if (ws.Page()) {
        ws.AdjustBands(false);
        m_surface->UpdateSurface();
    }
    if (m_document->Selection().Count() > 0)
        ws.UpdateView();
}

void TkvxDesignerForm::SetGridSize(int which, double value)
{
    // which is 1-based. The test !(value > 0) also rejects NaN, which a plain value <= 0 would let
    // through.
    if (which < 1 || which > 4 || !(value > 0))
        return;
    m_settings.GridSize[which - 1] = value;
    // Before the form is shown only the stored size changes. Once it is shown, SetUnits rebuilds
    // the grid from it.
    if (m_shown)
        SetUnits(m_settings.Units);
}

void TkvxDesignerForm::SetShowGrid(bool value)
{

    // The workspace and the toolbar button are kept in step. setChecked does not emit clicked, so
    // the button's handler does not run again.
    m_surface->Workspace().SetShowGrid(value);
    m_toolbars->Button(QStringLiteral("ShowGridB"))->setChecked(value);
}

void TkvxDesignerForm::SetGridAlign(bool value)
{

    m_surface->Workspace().SetGridAlign(value);
    m_toolbars->Button(QStringLiteral("AlignToGridB"))->setChecked(value);
}

TkvxPoint TkvxDesignerForm::GetDefaultObjectSize() const
{
    return kvxGetDefaultObjectSize(m_settings.Units);
}

bool TkvxDesignerForm::eventFilter(QObject *watched, QEvent *event)
{
    // The inspector is built the first time its dock is shown, not when the form is created.
    if (watched == m_inspectorDock && event->type() == QEvent::Show && !m_inspector)
        buildInspector();
    if (m_surface && watched == m_surface->viewport() && event->type() == QEvent::Wheel && Page()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            // A touchpad sends many small steps: one zoom step per notch.
            const int notches = m_zoomWheel.Add(wheel->angleDelta().y());
            if (notches != 0)
                SetScale(kvxWheelZoom(m_settings.Scale, notches));
            // A Ctrl+wheel on the viewport is consumed even when no whole notch has built up yet,
            // so the view never scrolls instead.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
