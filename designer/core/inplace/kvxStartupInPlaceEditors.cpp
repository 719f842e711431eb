/*
 * Defines the class objects of the start-up in-place editors and registers them for text objects,
 * pictures and master data bands. The memo editor's class makes its editors through a maker that
 * the widget layer may install at any time. Calls to Create after that use the maker, and calls
 * before it make a plain base editor.
 */
#include "designer/core/inplace/kvxStartupInPlaceEditors.h"

#include "designer/core/inplace/kvxInPlaceEditorClasses.h"
#include "model/objects/kvxDataBand.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"

// Each line defines a StaticEditorClass that returns one function-local class object, named after
// the class.
KVX_DEFINE_INPLACE_EDITOR(TkvxInPlaceMemoCopyPasteEditor)
KVX_DEFINE_INPLACE_EDITOR(TkvxInPlacePictureCopyPasteEditor)
KVX_DEFINE_INPLACE_EDITOR(TkvxInPlaceDataFieldEditor)
KVX_DEFINE_INPLACE_EDITOR(TkvxInPlaceBandEditor)

namespace {

TkvxInPlaceEditorMaker &memoEditorMaker()
{
    static TkvxInPlaceEditorMaker maker;
    return maker;
}

} // namespace

const TkvxInPlaceEditorClass *kvxInPlaceMemoEditorClass()
{
    static const TkvxInPlaceEditorClass cls{
        QStringLiteral("TkvxInPlaceMemoEditor"),
        [](const TkvxInPlaceEditorClass *c, QObject *owner) -> TkvxInPlaceEditor * {
            // The maker is read on every creation, so a maker installed after registration still
            // applies; an empty std::function tests false.
            if (const TkvxInPlaceEditorMaker &maker = memoEditorMaker())
                return maker(c, owner);
            return new TkvxInPlaceEditor(c, owner);
        }};
    return &cls;
}

void kvxSetInPlaceMemoEditorMaker(TkvxInPlaceEditorMaker maker)
{
    memoEditorMaker() = std::move(maker);
}

void kvxRegisterInPlaceEditors()
{
    // Once per run: a second call would append every editor again.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TkvxComponentEditorsClasses &classes = kvxInPlaceEditorClasses();
    // The data field and band editors work in the designer only, and the copy-paste and memo
    // editors in both places. The one data field class object is shared by the text and picture
    // entries, so UnRegisterEditor removes it from both.
    const TkvxComponentEditorVisibility designer{evDesigner};
    classes.Register(TkvxMemoView::StaticClassInfo(),
                     {TkvxInPlaceMemoCopyPasteEditor::StaticEditorClass(), TkvxInPlaceDataFieldEditor::StaticEditorClass(),
                      kvxInPlaceMemoEditorClass()},
                     {kvxEditorVisibleEverywhere, designer, kvxEditorVisibleEverywhere});
    classes.Register(TkvxPictureView::StaticClassInfo(),
                     {TkvxInPlacePictureCopyPasteEditor::StaticEditorClass(),
                      TkvxInPlaceDataFieldEditor::StaticEditorClass()},
                     {kvxEditorVisibleEverywhere, designer});
    classes.Register(TkvxMasterData::StaticClassInfo(), {TkvxInPlaceBandEditor::StaticEditorClass()}, {designer});
}
