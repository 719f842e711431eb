/*
 * Registers one component editor class for each report object class in the designer's component
 * editor registry, once per run. The add helper pairs the object class's class info with an editor
 * class built from the editor's StaticName. Calls after the first return at once, because the
 * static flag is already set.
 */
#include "designer/core/kvxComponentEditorsRegistration.h"

#include "designer/core/kvxComponentEditorsBands.h"
#include "designer/core/kvxComponentEditorsLine.h"
#include "designer/core/kvxComponentEditorsMemo.h"
#include "designer/core/kvxComponentEditorsPages.h"
#include "designer/core/kvxComponentEditorsPicture.h"
#include "model/kvxBands.h"
#include "model/kvxDataBand.h"
#include "model/kvxLineView.h"
#include "model/kvxMemoView.h"
#include "model/kvxPictureView.h"
#include "model/kvxReportPage.h"
#include "model/kvxSubreport.h"

namespace {

template <class Object, class Editor>
void add()
{
    // Both the object type and the editor type must provide the static members used here,
    // StaticClassInfo and StaticName.
    kvxComponentEditors().Register(Object::StaticClassInfo(), kvxComponentEditorClass<Editor>(Editor::StaticName));
}

} // namespace

void kvxRegisterComponentEditors()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Dot-matrix lines and dialog controls do not exist in this program.
    add<TkvxReportPage, TkvxPageEditor>();
    // Base classes such as TkvxView and TkvxBand are registered next to their descendants; which
    // of them serves a given object is left to kvxComponentEditors.
    add<TkvxView, TkvxViewEditor>();
    add<TkvxCustomMemoView, TkvxMemoEditor>();
    add<TkvxSysMemoView, TkvxSysMemoEditor>();
    add<TkvxLineView, TkvxLineEditor>();
    add<TkvxPictureView, TkvxPictureEditor>();
    add<TkvxBand, TkvxBandEditor>();
    add<TkvxDataBand, TkvxDataBandEditor>();
    add<TkvxHeader, TkvxHeaderEditor>();
    add<TkvxPageHeader, TkvxPageHeaderEditor>();
    add<TkvxPageFooter, TkvxPageFooterEditor>();
    add<TkvxGroupHeader, TkvxGroupHeaderEditor>();
    add<TkvxColumnHeader, TkvxColumnHeaderEditor>();
    add<TkvxColumnFooter, TkvxColumnFooterEditor>();
    add<TkvxOverlay, TkvxOverlayEditor>();
    add<TkvxSubreport, TkvxSubreportEditor>();
}
