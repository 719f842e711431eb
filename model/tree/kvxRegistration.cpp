/*
 * Registers the class descriptions of the report, its page kinds, the bands and the views in one
 * pass, each through kvxRegisterClass.
 */
#include "model/tree/kvxRegistration.h"

#include "model/objects/kvxBands.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataPage.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxShapeView.h"
#include "model/objects/kvxSubreport.h"

void kvxRegisterReportClasses()
{
    // Each entry is the description pointer from the class's StaticClassInfo. A new report class
    // needs both its header included above and an entry here to be registered by this call.
    // Entries are registered in list order.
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
