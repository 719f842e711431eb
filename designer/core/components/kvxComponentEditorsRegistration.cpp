/*
 * Fills the shared editor registry with each object class and its editor class, once however often
 * it is called. FindEditor takes an exact class match first and otherwise the last registered
 * ancestor, so an object whose class has no entry of its own gets the editor of its latest
 * registered ancestor. Each editor class object comes from kvxComponentEditorClass and is built
 * once per editor type.
 */
#include "designer/core/components/kvxComponentEditorsRegistration.h"

#include "designer/core/components/kvxComponentEditorsBands.h"
#include "designer/core/components/kvxComponentEditorsLine.h"
#include "designer/core/components/kvxComponentEditorsMemo.h"
#include "designer/core/components/kvxComponentEditorsPages.h"
#include "designer/core/components/kvxComponentEditorsPicture.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxSubreport.h"

namespace {

template <class Object, class Editor>
void add()
{
    // The editor class object is a static inside kvxComponentEditorClass<Editor>, so every call
    // for the same editor yields the same pointer, which UnRegister can match.
    kvxComponentEditors().Register(Object::StaticClassInfo(), kvxComponentEditorClass<Editor>(Editor::StaticName));
}

} // namespace

void kvxRegisterComponentEditors()
{
    // The flag keeps repeated calls from adding duplicate entries.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Dot-matrix lines and dialog controls do not exist in this program.
    add<TkvxReportPage, TkvxPageEditor>();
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
