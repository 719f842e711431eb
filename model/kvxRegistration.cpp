/*
 * Registers the description of every report class with the class registry in one pass.
 */
#include "model/kvxRegistration.h"

#include "model/kvxBands.h"
#include "model/kvxClassRegistry.h"
#include "model/kvxDataBand.h"
#include "model/kvxDataPage.h"
#include "model/kvxLineView.h"
#include "model/kvxMemoView.h"
#include "model/kvxPictureView.h"
#include "model/kvxReport.h"
#include "model/kvxReportPage.h"
#include "model/kvxShapeView.h"
#include "model/kvxSubreport.h"

void kvxRegisterReportClasses()
{
    // Each StaticClassInfo call builds its class's description on first use as a function-local
    // static. Its constructor argument calls the parent's StaticClassInfo first, so a parent's
    // description always exists before its child's. The order of this list therefore only sets the
    // order of registration.
    for (const TkvxClassInfo *cls : {
             TkvxReport::StaticClassInfo(),
             TkvxReportPage::StaticClassInfo(),
             TkvxDataPage::StaticClassInfo(),
             TkvxReportTitle::StaticClassInfo(),
             TkvxReportSummary::StaticClassInfo(),
             TkvxPageHeader::StaticClassInfo(),
             TkvxPageFooter::StaticClassInfo(),
             TkvxHeader::StaticClassInfo(),
             TkvxFooter::StaticClassInfo(),
             TkvxDataBand::StaticClassInfo(),
             TkvxMasterData::StaticClassInfo(),
             TkvxDetailData::StaticClassInfo(),
             TkvxSubdetailData::StaticClassInfo(),
             TkvxDataBand4::StaticClassInfo(),
             TkvxDataBand5::StaticClassInfo(),
             TkvxDataBand6::StaticClassInfo(),
             TkvxGroupHeader::StaticClassInfo(),
             TkvxGroupFooter::StaticClassInfo(),
             TkvxChild::StaticClassInfo(),
             TkvxColumnHeader::StaticClassInfo(),
             TkvxColumnFooter::StaticClassInfo(),
             TkvxOverlay::StaticClassInfo(),
             TkvxNullBand::StaticClassInfo(),
             TkvxMemoView::StaticClassInfo(),
             TkvxSysMemoView::StaticClassInfo(),
             TkvxPictureView::StaticClassInfo(),
             TkvxLineView::StaticClassInfo(),
             TkvxShapeView::StaticClassInfo(),
             TkvxSubreport::StaticClassInfo(),
         })
        kvxRegisterClass(cls);
}
