/*
 * Declares the record and interfaces through which the designer and the preview route mouse, drag
 * and paint events to in-place editors. The caller fills one TkvxInteractiveEventsParams with the
 * surface's tool, selection, editors list, offset, scale and grid. It then asks a
 * TkvxComponentEditorsList for the manager of the object under the pointer and calls that
 * manager's Do* methods with the record. The record is passed by non-const reference, so a manager
 * can write fields such as Refresh and Modified back for the caller to read after the call.
 */
#pragma once

#include "model/kvxEnums.h"

#include <functional>

class QObject;
class QPainter;
class QRect;
class TkvxComponent;
class TkvxSelectedObjectsList;
class TkvxComponentEditorsList;
struct TkvxRect;

enum TkvxInteractiveEventSender { esDesigner, esPreview };
enum TkvxDesignTool { dtSelect, dtHand, dtZoom, dtText, dtFormat, dtEditor };
enum TkvxGridType { gt1pt, gt1cm, gt1in, gtDialog, gtChar, gtNone };

using TkvxOnFinishInPlace = std::function<void(QObject *sender, bool refresh, bool modified)>;

// The record passed along with every routed mouse, drag or drawing event.
struct TkvxInteractiveEventsParams {
    QObject *Sender = nullptr;
    bool Refresh = false;
    bool Modified = false;
    bool FireParentEvent = false;
    // Tells whether the designer or the preview routed the event, so one manager can serve both
    // surfaces.
    TkvxInteractiveEventSender EventSender = esDesigner;
    TkvxOnFinishInPlace OnFinish;
    TkvxDesignTool EditMode = dtSelect;
    bool PopupVisible = false;
    bool EditRestricted = false;
    TkvxComponentEditorsList *EditorsList = nullptr;
    TkvxSelectedObjectsList *SelectionList = nullptr;
    // Surface offset and zoom; SetOffset takes the same three quantities as separate arguments.
    double OffsetX = 0;
    double OffsetY = 0;
    double Scale = 1;
    bool GridAlign = false;
    TkvxGridType GridType = gt1pt;
    double GridX = 0;
    double GridY = 0;
};

// The in-place editors attached to one report object; the designer supplies them.
class TkvxComponentEditorsManager
{
public:
    virtual ~TkvxComponentEditorsManager() = default;
    virtual void SetComponent(TkvxComponent *component) = 0;
    virtual void SetOffset(double offsetX, double offsetY, double scale) = 0;
    virtual bool IsContain(int left, int top, int right, int bottom, double x, double y) = 0;
    // Each answers whether an editor consumed the event.
    virtual bool DoMouseDown(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                             TkvxInteractiveEventsParams &params) = 0;
    virtual bool DoMouseMove(double x, double y, TkvxShiftState shift, TkvxInteractiveEventsParams &params) = 0;
    virtual bool DoMouseUp(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                           TkvxInteractiveEventsParams &params) = 0;
    // Enter gets the object the pointer comes from and Leave the one it moves to, so a manager can
    // follow moves between neighbouring objects.
    virtual bool DoMouseEnter(TkvxComponent *previous, TkvxInteractiveEventsParams &params) = 0;
    virtual bool DoMouseLeave(double x, double y, TkvxComponent *next, TkvxInteractiveEventsParams &params) = 0;
    virtual bool DoMouseClick(double x, double y, TkvxInteractiveEventsParams &params) = 0;
    virtual bool DoMouseWheel(TkvxShiftState shift, int wheelDelta, double x, double y,
                              TkvxInteractiveEventsParams &params) = 0;
    virtual bool DoDragOver(QObject *source, double x, double y, TkvxInteractiveEventsParams &params) = 0;
    virtual bool DoDragDrop(QObject *source, double x, double y, TkvxInteractiveEventsParams &params) = 0;
    // The editors' decorations over the object's device rectangle.
    virtual void DrawCustomEditor(QPainter *canvas, const QRect &rect) {}
};

// A surface's in-place editor list: hands out the manager for an object's class.
class TkvxComponentEditorsList
{
public:
    virtual ~TkvxComponentEditorsList() = default;
    virtual TkvxComponentEditorsManager *GetComponentEditors(TkvxComponent *component) = 0;
};
