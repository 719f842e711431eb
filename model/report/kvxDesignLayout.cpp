/*
 * Prepares a page for the designer in three steps over one snapshot of its objects: mark and
 * place, align, then turn lines.
 */
#include "model/report/kvxDesignLayout.h"

#include "model/objects/kvxBand.h"
#include "model/objects/kvxLineView.h"
#include "model/report/kvxReportPage.h"

void kvxPrepareDesignView(TkvxReportPage *page, double bandCaptionHeight)
{
    const QList<TkvxComponent *> objects = page->AllObjects();
    for (TkvxComponent *c : objects) {
        auto object = kvxCast<TkvxReportComponent>(c);
        // Contained objects are left as they are: neither marked as designing nor placed.
        if (!object || object->kvComponentStyle().Contains(csContained))
            continue;
        object->SetIsDesigning(true);
        if (auto band = kvxCast<TkvxBand>(object)) {
            band->SetBandDesignHeader(bandCaptionHeight);
            // Only bands placed directly on the page are moved to its edge; nested bands keep
            // their position.
            if (band->Parent() == page) {
                if (band->Vertical())
                    band->SetTop(0);
                else
                    band->SetLeft(0);
            }
        }
    }
    page->AlignChildren();
    for (TkvxComponent *c : objects)
        if (auto line = kvxCast<TkvxCustomLineView>(c))
            line->ApplyDirection();
}
