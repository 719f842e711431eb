// The designer form's formatting: the text and frame toolbars and the
// alignment palette, each use one change of the report.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/commands/kvxDesignCommands.h"
#include "designer/core/commands/kvxToolTags.h"
#include "designer/core/commands/kvxToolbarCommands.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxDesignerToolbars.h"
#include "designer/widgets/dialogs/kvxFontDialogs.h"
#include "model/tree/kvxComponent.h"
#include "model/values/kvxFont.h"

#include <QComboBox>
#include <QFontDialog>

void TkvxDesignerForm::connectFormatting()
{
    // Opens the font dialog on the current font and returns nothing on cancel; the choice is
    // written into a copy of the current font, so fields the QFont does not carry keep their
    // values.
    AskFont = [this](const TkvxFont &current) -> std::optional<TkvxFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, kvxToQFont(current), this);
        if (!ok)
            return std::nullopt;
        TkvxFont font(current);
        kvxFromQFont(chosen, font);
        return font;
    };
    connect(m_toolbars, &TkvxDesignerToolbars::ToolClicked, this,
            [this](int tag, const QVariant &value) { ToolButtonClick(tag, value); });
    connect(m_toolbars, &TkvxDesignerToolbars::AlignClicked, this,
            [this](const QString &name) { AlignButtonClick(name); });
}

void TkvxDesignerForm::ToolButtonClick(int tag, const QVariant &value)
{
    // While m_updatingControls is set, toolbar signals change nothing.
    if (m_updatingControls || !Page())
        return;
    TkvxToolRequest request;
    request.Tag = tag;
    // held owns the chosen font while request points at it through HeldFont, which is until
    // ApplyTool returns.
    std::optional<TkvxFont> held;
    switch (tag) {
    case ttFontName:
    case ttFontSize:
    case ttFrameWidth:
        request.Text = value.toString();
        break;
    case ttFontColor:
    case ttFillColor:
    case ttFrameColor:
        request.Color = value.value<TColor>();
        break;
    case ttFrameStyle:
        request.LineStyle = TkvxFrameStyle(value.toInt());
        break;
    case ttRotation:
        request.Angle = value.toInt();
        break;
    case ttSetToGrid:
        request.GridX = m_surface->Workspace().GridX();
        request.GridY = m_surface->Workspace().GridY();
        break;
    case ttStyle: {
        const int index = value.toInt();
        // Index 0 of the style box means no style (an empty name); index 2 takes the text of the
        // third item.
        request.StyleName = index > 0 ? m_toolbars->Box(QStringLiteral("StyleCB"))->itemText(index) : QString();
        break;
    }
    case ttFontDialog: {
        const TkvxSelectedObjectsList &selection = m_document->Selection();
        auto *first = selection.Count() > 0 ? kvxCast<TkvxComponent>(selection[0]) : nullptr;
        // Nothing happens without a first selected component that has a font, or without AskFont.
        if (!first || !first->Font() || !AskFont)
            return;
        held = AskFont(*first->Font());
        if (!held)
            return;
        request.HeldFont = &*held;
        break;
    }
    default:
        // Toggle buttons pass their state, but tags from ttAlignLeft to ttAlignBottom always count
        // as pressed.
        request.Pressed = value.toBool() || (tag >= ttAlignLeft && tag <= ttAlignBottom);
        break;
    }
    if (!m_editing->ApplyTool(request))
        return;
    // Controls that refresh the whole toolbar already show the style.
    const bool refreshes = tag == ttFrameAll || tag == ttFrameNo || tag >= ttDotMatrixFirst;
    if (!refreshes && kvxToolTagDropsStyle(tag))
        m_toolbars->ShowNoStyle();
}

void TkvxDesignerForm::AlignButtonClick(const QString &name)
{
    // The two grid buttons only toggle settings, so they work even without a page.
    if (name == QLatin1String("ShowGridB")) {
        SetShowGrid(!m_settings.ShowGrid);
        return;
    }
    if (name == QLatin1String("AlignToGridB")) {
        SetGridAlign(!m_settings.GridAlign);
        return;
    }
    static const struct {
        const char *Button;
        TkvxAlignCommand Command;
    } commands[] = {{"AlignLeftsB", acAlignLefts},         {"AlignHorzCentersB", acAlignHorzCenters},
                    {"AlignRightsB", acAlignRights},       {"AlignTopsB", acAlignTops},
                    {"AlignVertCentersB", acAlignVertCenters}, {"AlignBottomsB", acAlignBottoms},
                    {"SpaceHorzB", acSpaceHorz},           {"SpaceVertB", acSpaceVert},
                    {"CenterHorzB", acCenterHorz},         {"CenterVertB", acCenterVert},
                    {"SameWidthB", acSameWidth},           {"SameHeightB", acSameHeight}};
    if (!Page())
        return;
    // A name missing from the table does nothing.
    for (const auto &c : commands) {
        if (name != QLatin1String(c.Button))
            continue;
        // A scale of zero or less counts as 1, so the division never divides by zero; an 800 by
        // 600 viewport at scale 2 gives 400 by 300.
        const double scale = m_settings.Scale > 0 ? m_settings.Scale : 1;
        const QSize view = m_surface->viewport()->size();
        m_editing->Align(c.Command, view.width() / scale, view.height() / scale);
        return;
    }
}
