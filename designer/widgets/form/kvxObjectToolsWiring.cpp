/*
 * Connects the objects toolbar's signals to the surface's workspace. A chosen tool first clears
 * any pending insertion and then sets the tool. A chosen registry index becomes an armed
 * insertion. The lambdas hold raw pointers and use the surface as context, so each connection ends
 * when either object is destroyed.
 */
#include "designer/widgets/form/kvxObjectToolsWiring.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/components/kvxObjectRegistry.h"
#include "designer/core/commands/kvxObjectTools.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/form/kvxObjectsToolbar.h"

void kvxConnectObjectTools(TkvxObjectsToolbar &toolbar, TkvxDesignSurface &surface,
                           std::function<TkvxPoint()> defaultSize)
{
    TkvxDesignSurface *s = &surface;
    QObject::connect(&toolbar, &TkvxObjectsToolbar::ToolChosen, s, [s](TkvxDesignTool tool) {
        // In this order: dropping the insertion resets the cursor, the tool sets its own.
        s->Workspace().SetInsertion(nullptr);
        s->Workspace().SetTool(tool);
    });
    TkvxObjectsToolbar *t = &toolbar;
    QObject::connect(&toolbar, &TkvxObjectsToolbar::ObjectChosen, s,
                     [s, t, defaultSize = std::move(defaultSize)](int index) {
                         // Indices outside the toolbar's registry are ignored.
                         if (index < 0 || index >= t->Objects().Count())
                             return;
                         const auto insertion = kvxObjectInsertion(t->Objects().GetObjectItem(index), t->Page(),
                                                                   defaultSize ? defaultSize() : TkvxPoint());
                         // kvxObjectInsertion may yield nothing, and then nothing is armed.
                         if (insertion)
                             s->Workspace().SetInsertion(insertion->ComponentClass, insertion->Width,
                                                         insertion->Height, insertion->Flags);
                     });
}
