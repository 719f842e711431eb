#pragma once

#include "model/tree/kvxEnums.h"

#include <functional>

class QObject;
class TkvxComponent;
class TkvxSelectedObjectsList;
class TkvxComponentEditorsList;

enum TkvxInteractiveEventSender { esDesigner, esPreview };
enum TkvxDesignTool { dtSelect, dtHand, dtZoom, dtText, dtFormat, dtEditor };
enum TkvxGridType { gt1pt, gt1cm, gt1in, gtDialog, gtChar, gtNone };

// Told when an in-place edit ends: the object edited, whether the surface
// must repaint, whether the report changed.
using TkvxOnFinishInPlace = std::function<void(TkvxComponent *component, bool refresh, bool modified)>;

// The record passed along with every routed mouse, drag or drawing event.
struct TkvxInteractiveEventsParams {
    QObject *Sender = nullptr;
    bool Refresh = false;
    bool Modified = false;
    bool FireParentEvent = false;
    TkvxInteractiveEventSender EventSender = esDesigner;
    TkvxOnFinishInPlace OnFinish;
    TkvxDesignTool EditMode = dtSelect;
    bool PopupVisible = false;
    bool EditRestricted = false;
    TkvxComponentEditorsList *EditorsList = nullptr;
    TkvxSelectedObjectsList *SelectionList = nullptr;
    double OffsetX = 0;
    double OffsetY = 0;
    double Scale = 1;
    bool GridAlign = false;
    TkvxGridType GridType = gt1pt;
    double GridX = 0;
    double GridY = 0;
};

// The managers and the lists that route these events to in-place editors.
#include "designer/core/inplace/kvxEditorsList.h"
#include "designer/core/inplace/kvxEditorsManager.h"
