#pragma once

#include "drawing/kvxPaint.h"
#include "model/kvxEnums.h"
#include "model/kvxTreeObserver.h"

#include <QHash>

#include <functional>

class QObject;
class QPainter;
class QRect;
class TkvxComponent;
class TkvxSelectedObjectsList;
class TkvxComponentEditorsList;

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

// The in-place editors of one object class; serves one object at a time.
class TkvxComponentEditorsManager
{
public:
    virtual ~TkvxComponentEditorsManager() = default;
    // The object the editors work on now; none when it went away.
    virtual void SetComponent(TkvxComponent *component) = 0;
    virtual void SetOffset(double offsetX, double offsetY, double scale) = 0;
    virtual bool IsContain(int left, int top, int right, int bottom, double x, double y) = 0;
    // Each answers whether an editor consumed the event.
    virtual bool DoMouseDown(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                             TkvxInteractiveEventsParams &params) = 0;
    virtual bool DoMouseMove(double x, double y, TkvxShiftState shift, TkvxInteractiveEventsParams &params) = 0;
    virtual bool DoMouseUp(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                           TkvxInteractiveEventsParams &params) = 0;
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

// A surface's in-place editor list: hands out the manager for an object's
// class and keeps the link between each object and the manager attached to
// it. The links never dangle: an object destroyed or taken out of its tree,
// or its whole tree ending, drops its link (and leaves its manager without a
// component), and destroying the list lets go of every tree it watched. The
// managers belong to the concrete list and go with it.
// A paint given the list draws the attached editors' decorations.
class TkvxComponentEditorsList : public TkvxPaintDecorator, private TkvxTreeObserver
{
public:
    TkvxComponentEditorsList() = default;
    virtual ~TkvxComponentEditorsList();
    TkvxComponentEditorsList(const TkvxComponentEditorsList &) = delete;
    TkvxComponentEditorsList &operator=(const TkvxComponentEditorsList &) = delete;

    // The manager of the object's class, or none.
    virtual TkvxComponentEditorsManager *GetComponentEditors(TkvxComponent *component) = 0;
    // Attaches the object's manager at the surface's offset and zoom and
    // remembers the link; none when no manager serves the object.
    TkvxComponentEditorsManager *Attach(TkvxComponent *component, double offsetX, double offsetY, double scale);
    // The manager last attached to the object, or none.
    TkvxComponentEditorsManager *EditorsOf(const TkvxComponent *component) const;
    int LinkCount() const { return int(m_links.size()); }
    void DrawCustomEditor(const TkvxComponent &object, QPainter *canvas, const QRect &rect) const override;

private:
    void ComponentRemoved(TkvxComponent *component) override;
    void unlink(const TkvxComponent *component);

    struct Link {
        TkvxComponentEditorsManager *Manager = nullptr;
        TkvxComponent *Root = nullptr;
    };
    QHash<const TkvxComponent *, Link> m_links;
    QHash<TkvxComponentEditorsManager *, TkvxComponent *> m_current;   // manager -> its component now
    QHash<TkvxComponent *, int> m_watched;                             // root -> links under it
};
