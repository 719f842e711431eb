/*
 * Registers the in-place editors of memo, picture and master-data band objects with the shared
 * editor class registry, once per run.
 */
#include "designer/core/kvxStartupInPlaceEditors.h"

#include "designer/core/kvxInPlaceEditorClasses.h"
#include "model/kvxDataBand.h"
#include "model/kvxMemoView.h"
#include "model/kvxPictureView.h"

KVX_DEFINE_INPLACE_EDITOR(TkvxInPlaceMemoCopyPasteEditor)
KVX_DEFINE_INPLACE_EDITOR(TkvxInPlacePictureCopyPasteEditor)
KVX_DEFINE_INPLACE_EDITOR(TkvxInPlaceDataFieldEditor)
KVX_DEFINE_INPLACE_EDITOR(TkvxInPlaceMemoEditor)
KVX_DEFINE_INPLACE_EDITOR(TkvxInPlaceBandEditor)

void kvxRegisterInPlaceEditors()
{
    // Once per run: a second call would append every editor again.
    static bool registered = false;
    if (registered)
        return;
    // The flag is set before any registering, so a call made while the registry is being filled
    // also returns at once.
    registered = true;
    TkvxComponentEditorsClasses &classes = kvxInPlaceEditorClasses();
    // Visibility limited to the designer surface; the copy-paste editors use
    // kvxEditorVisibleEverywhere instead.
    const TkvxComponentEditorVisibility designer{evDesigner};
    // The editor list and the visibility list run in parallel, one visibility per editor in the
    // same order: here the data-field editor is designer-only while both copy-paste and memo
    // editors differ as listed.
    classes.Register(TkvxMemoView::StaticClassInfo(),
                     {TkvxInPlaceMemoCopyPasteEditor::StaticEditorClass(), TkvxInPlaceDataFieldEditor::StaticEditorClass(),
                      TkvxInPlaceMemoEditor::StaticEditorClass()},
                     {kvxEditorVisibleEverywhere, designer, kvxEditorVisibleEverywhere});
    // Pictures get the copy-paste editor everywhere and the data-field editor only in the
    // designer.
    classes.Register(TkvxPictureView::StaticClassInfo(),
                     {TkvxInPlacePictureCopyPasteEditor::StaticEditorClass(),
                      TkvxInPlaceDataFieldEditor::StaticEditorClass()},
                     {kvxEditorVisibleEverywhere, designer});
    // Master-data bands get only the band editor, and only in the designer.
    classes.Register(TkvxMasterData::StaticClassInfo(), {TkvxInPlaceBandEditor::StaticEditorClass()}, {designer});
}
