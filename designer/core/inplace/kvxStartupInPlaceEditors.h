#pragma once

#include "designer/core/inplace/kvxInPlaceEditor.h"

// The in-place editors registered at start-up. Their work comes later: for
// now each is a named class that handles nothing (every event not handled,
// no active rectangle), so the registry, the settings and the surfaces'
// lists are already shaped as they will be.

// Copies and pastes a text object's text.
class TkvxInPlaceMemoCopyPasteEditor : public TkvxInPlaceEditor
{
    KVX_INPLACE_EDITOR
public:
    using TkvxInPlaceEditor::TkvxInPlaceEditor;
};

// Copies and pastes a picture object's picture.
class TkvxInPlacePictureCopyPasteEditor : public TkvxInPlaceEditor
{
    KVX_INPLACE_EDITOR
public:
    using TkvxInPlaceEditor::TkvxInPlaceEditor;
};

// Binds a text or picture object to a data field dragged onto it.
class TkvxInPlaceDataFieldEditor : public TkvxInPlaceEditor
{
    KVX_INPLACE_EDITOR
public:
    using TkvxInPlaceEditor::TkvxInPlaceEditor;
};

// The editor that types a text object's text in an edit box over the object
// ("TkvxInPlaceMemoEditor"). The box is a widget, so the widget layer makes
// the editor: until it installs its maker the class makes editors that
// handle nothing.
const TkvxInPlaceEditorClass *kvxInPlaceMemoEditorClass();
using TkvxInPlaceEditorMaker = std::function<TkvxInPlaceEditor *(const TkvxInPlaceEditorClass *cls, QObject *owner)>;
void kvxSetInPlaceMemoEditorMaker(TkvxInPlaceEditorMaker maker);

// Binds a master data band to a data set dragged onto it.
class TkvxInPlaceBandEditor : public TkvxInPlaceEditor
{
    KVX_INPLACE_EDITOR
public:
    using TkvxInPlaceEditor::TkvxInPlaceEditor;
};

// Registers the editors above for text objects, pictures and master data
// bands, in the order the surfaces ask them; once per run.
void kvxRegisterInPlaceEditors();
