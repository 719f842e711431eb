/*
 * Prepares a page for design. Each report component not styled csContained is marked as designing,
 * bands get the caption height, and bands placed directly on the page are pinned to its top or
 * left edge.
 */
#include "model/kvxDesignLayout.h"

#include "model/kvxBand.h"
#include "model/kvxLineView.h"
#include "model/kvxReportPage.h"

void kvxPrepareDesignView(TkvxReportPage *page, double bandCaptionHeight)
{
    const QList<TkvxComponent *> objects = page->AllObjects();
    for (TkvxComponent *c : objects) {
        auto object = kvxCast<TkvxReportComponent>(c);
        if (!object || object->kvComponentStyle().Contains(csContained))
            continue;
        object->SetIsDesigning(true);
        if (auto band = kvxCast<TkvxBand>(object)) {
            band->SetBandDesignHeader(bandCaptionHeight);
            if (band->Parent() == page) {
                if (band->Vertical())
                    band->SetTop(0);
                else
                    band->SetLeft(0);
            }
        }
    }
    page->AlignChildren();
    // Directions are reapplied after AlignChildren, so lines use the final positions.
    for (TkvxComponent *c : objects)
        if (auto line = kvxCast<TkvxCustomLineView>(c))
            line->ApplyDirection();
}
