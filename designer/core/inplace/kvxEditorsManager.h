#pragma once

#include "designer/core/inplace/kvxInPlaceTypes.h"
#include "model/tree/kvxEnums.h"

#include <QList>
#include <QRect>

class QIODevice;
class QObject;
class QPainter;
class TkvxComponent;
class TkvxInPlaceEditor;
class TkvxPersistent;
struct TkvxClassInfo;
struct TkvxInteractiveEventsParams;

// The in-place editors of one report object class on one surface, in their
// registered order; serves one object at a time. It hands each routed
// request to its editors, copying its offsets and scale into an editor
// before every call: mouse and drag events until the first editor handles
// one; drawing, InitializeUI and FinalizeUI to all. It does not own the
// editors (its list does). The routing calls are virtual so that a surface
// test may stand in a manager of its own.
class TkvxComponentEditorsManager
{
public:
    explicit TkvxComponentEditorsManager(const TkvxClassInfo *componentClass = nullptr);
    virtual ~TkvxComponentEditorsManager();
    TkvxComponentEditorsManager(const TkvxComponentEditorsManager &) = delete;
    TkvxComponentEditorsManager &operator=(const TkvxComponentEditorsManager &) = delete;

    const TkvxClassInfo *ComponentClass() const { return m_componentClass; }
    int Count() const { return int(m_editorsGlasses.size()); }
    TkvxInPlaceEditor *Editors(int index) const { return m_editorsGlasses.at(index); }
    void Add(TkvxInPlaceEditor *editor) { m_editorsGlasses.append(editor); }

    virtual void SetOffset(double offsetX, double offsetY, double scale);
    double OffsetX() const { return m_offsetX; }
    double OffsetY() const { return m_offsetY; }
    double Scale() const { return m_scale; }
    // Every editor's Component; none when the object went away.
    virtual void SetComponent(TkvxComponent *component);
    // The first editor's object; none without editors.
    TkvxComponent *GetComponent() const;
    void SetClipboardObject(TkvxPersistent *clipboardObject);

    // Each answers whether an editor handled the event.
    virtual bool DoMouseDown(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                             TkvxInteractiveEventsParams &params);
    virtual bool DoMouseMove(double x, double y, TkvxShiftState shift, TkvxInteractiveEventsParams &params);
    virtual bool DoMouseUp(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                           TkvxInteractiveEventsParams &params);
    virtual bool DoMouseWheel(TkvxShiftState shift, int wheelDelta, double x, double y,
                              TkvxInteractiveEventsParams &params);
    // Editors have no enter, leave or click of their own: not handled here.
    virtual bool DoMouseEnter(TkvxComponent *previous, TkvxInteractiveEventsParams &params);
    virtual bool DoMouseLeave(double x, double y, TkvxComponent *next, TkvxInteractiveEventsParams &params);
    virtual bool DoMouseClick(double x, double y, TkvxInteractiveEventsParams &params);
    bool DoCustomDragOver(QObject *source, double x, double y, TkvxDragState state, bool &accept,
                          TkvxInteractiveEventsParams &params);
    bool DoCustomDragDrop(QObject *source, double x, double y, TkvxInteractiveEventsParams &params);
    // The drag as the object routing sees it: a move over the object, taken
    // when an editor handles it and accepts the drop.
    virtual bool DoDragOver(QObject *source, double x, double y, TkvxInteractiveEventsParams &params);
    virtual bool DoDragDrop(QObject *source, double x, double y, TkvxInteractiveEventsParams &params);

    // The editors' decorations over the object's device rectangle.
    virtual void DrawCustomEditor(QPainter *canvas, const QRect &rect);
    // Also gives each editor the record's selection, which FinalizeUI takes
    // back: the editors never keep a selection that may go before them.
    void InitializeUI(TkvxInteractiveEventsParams &params);
    void FinalizeUI(TkvxInteractiveEventsParams &params);

    // Each editor's active rectangle on the page: moved by the object's
    // absolute position, every edge rounded.
    QList<QRect> EditorsActiveRects(const TkvxComponent *component);
    // Whether the point lies in an editor's active rectangle, the object's
    // rectangle (left, top, right, bottom) given in whole design pixels.
    // Edges count as inside; an editor with an empty rectangle never hits.
    virtual bool IsContain(int left, int top, int right, int bottom, double x, double y);

    // Content copy and paste: refused for an object barred from editing in
    // the preview and for a restricted edit, except when several objects are
    // selected (each editor then works on the group). A default type becomes
    // the first editor's own and stays so for the ones after it.
    void CopyContent(TkvxComponent *source, TkvxInteractiveEventsParams &params, QIODevice *buffer,
                     TkvxCopyPasteType copyAs);
    void PasteContent(TkvxComponent *target, TkvxInteractiveEventsParams &params, QIODevice *buffer,
                      TkvxCopyPasteType pasteAs);
    bool IsPasteAvailable(TkvxComponent *target, TkvxInteractiveEventsParams &params, TkvxCopyPasteType pasteAs);

private:
    TkvxInPlaceEditor *prepared(int index) const;

    double m_offsetX = 0;
    double m_offsetY = 0;
    double m_scale = 0;
    QList<TkvxInPlaceEditor *> m_editorsGlasses;
    const TkvxClassInfo *m_componentClass = nullptr;
};
