/*
 * Draws report components for the interactive surface: a single component with its optional
 * highlight, or a component followed by its direct children.
 */
#include "model/kvxReportComponent.h"

void TkvxReportComponent::InteractiveDraw(QPainter *canvas, double scaleX, double scaleY, double offsetX,
                                          double offsetY, bool highlighted, TColor hlColor)
{
    // The highlighted flag is set only for the duration of Draw, so Draw can paint the component
    // highlighted. It is cleared afterwards so the flag does not outlive this call.
    SetHighlighted(highlighted);
    Draw(canvas, scaleX, scaleY, offsetX, offsetY);
    SetHighlighted(false);
    // The highlight outline is added when one is asked for, or for a selected object outside
    // design mode.
    if (highlighted || (IsSelected() && !IsDesigning()))
        DrawHighlight(canvas, scaleX, scaleY, offsetX, offsetY, hlColor);
}

void TkvxReportComponent::DrawChilds(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY,
                                     bool highlighted, bool isDesigning)
{
    for (TkvxComponent *object : Objects()) {
        auto child = kvxCast<TkvxReportComponent>(object);
        if (!child)
            continue;
        // Each child receives the design flag before it draws. Owner-drawn children are skipped,
        // and only direct children are visited, with no recursion.
        child->SetIsDesigning(isDesigning);
        if (!child->IsOwnerDraw())
            child->InteractiveDraw(canvas, scaleX, scaleY, offsetX, offsetY, highlighted, clNone);
    }
}

void TkvxReportComponent::DrawWithChilds(QPainter *canvas, double scaleX, double scaleY, double offsetX,
                                         double offsetY, bool highlighted, bool isDesigning)
{
    InteractiveDraw(canvas, scaleX, scaleY, offsetX, offsetY, highlighted, clNone);
    DrawChilds(canvas, scaleX, scaleY, offsetX, offsetY, highlighted, isDesigning);
}
