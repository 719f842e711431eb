#pragma once

#include "designer/core/inplace/kvxInPlaceTypes.h"
#include "designer/core/inplace/kvxInteractive.h"
#include "model/tree/kvxEnums.h"

#include <QRect>

class QIODevice;
class QObject;
class QPainter;
class TkvxComponent;
class TkvxComponentEditorsList;
class TkvxPersistent;
class TkvxSelectedObjectsList;

// Base of every in-place editor: a helper of one report object class that
// the surface or the preview hands mouse, drag, drawing and content-copy
// requests of the object under the pointer. An editor serves at most one
// object at a time (Component); while an edit runs it is locked to it.
// Editors made for a list (TkvxComponentEditorsList) keep the object's link
// to its manager in that list, and the list clears Component when the object
// leaves its tree; an editor outside a list does not watch its object. The
// operations below are in their fixed order; the base answers "not handled"
// everywhere.
class TkvxInPlaceEditor
{
public:
    TkvxInPlaceEditor(const TkvxInPlaceEditorClass *classRef, QObject *owner);
    // Detaches the component first. Only this class's EditInPlaceDone runs
    // then: a descendant that must write a running edit back detaches in its
    // own destructor.
    virtual ~TkvxInPlaceEditor();
    TkvxInPlaceEditor(const TkvxInPlaceEditor &) = delete;
    TkvxInPlaceEditor &operator=(const TkvxInPlaceEditor &) = delete;

    // Where on the object, relative to its top-left corner in design pixels,
    // the editor reacts; may lie beside the object. Its right and bottom
    // edges are x + width and y + height (not QRect's right() and bottom()).
    // A zero width or height: nowhere.
    virtual QRect GetActiveRect();
    virtual bool HasInPlaceEditor();
    virtual bool HasCustomEditor();
    // Decorations over the object's device rectangle.
    virtual void DrawCustomEditor(QPainter *canvas, const QRect &rect);
    virtual bool FillData();
    // Opens an edit box on the parent control over the device rectangle.
    virtual void EditInPlace(QObject *parentControl, const QRect &rect);
    // Ends the running edit; answers whether the object was changed.
    virtual bool EditInPlaceDone();
    // Tells whoever waits for the end of the edit (once), with the object.
    virtual void DoFinishInPlace(QObject *sender, bool refresh, bool modified);
    virtual bool DoCustomDragOver(QObject *source, double x, double y, TkvxDragState state, bool &accept,
                                  TkvxInteractiveEventsParams &params);
    virtual bool DoCustomDragDrop(QObject *source, double x, double y, TkvxInteractiveEventsParams &params);
    virtual bool DoMouseMove(double x, double y, TkvxShiftState shift, TkvxInteractiveEventsParams &params);
    virtual bool DoMouseUp(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                           TkvxInteractiveEventsParams &params);
    virtual bool DoMouseDown(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                             TkvxInteractiveEventsParams &params);
    virtual bool DoMouseWheel(TkvxShiftState shift, int wheelDelta, double x, double y,
                              TkvxInteractiveEventsParams &params);
    virtual void InitializeUI(TkvxInteractiveEventsParams &params);
    virtual void FinalizeUI(TkvxInteractiveEventsParams &params);
    // Content of one object among several selected; by default as for one.
    virtual void CopyGoupContent(TkvxComponent *source, TkvxInteractiveEventsParams &params, QIODevice *buffer,
                                 TkvxCopyPasteType copyAs);
    virtual void PasteGoupContent(TkvxComponent *target, TkvxInteractiveEventsParams &params, QIODevice *buffer,
                                  TkvxCopyPasteType pasteAs);
    virtual void CopyContent(TkvxComponent *source, TkvxInteractiveEventsParams &params, QIODevice *buffer,
                             TkvxCopyPasteType copyAs);
    virtual void PasteContent(TkvxComponent *target, TkvxInteractiveEventsParams &params, QIODevice *buffer,
                              TkvxCopyPasteType pasteAs);
    virtual bool IsPasteAvailable(TkvxComponent *target, TkvxInteractiveEventsParams &params,
                                  TkvxCopyPasteType pasteAs);
    virtual TkvxCopyPasteType DefaultContentType();

    // Where the page lies on the owner; the manager copies its own values in
    // before every call it routes.
    void SetOffset(double offsetX, double offsetY, double scale);
    double OffsetX() const { return m_offsetX; }
    double OffsetY() const { return m_offsetY; }
    double Scale() const { return m_scale; }

    TkvxComponent *Component() const { return m_component; }
    // Switching ends the edit on the previous object (EditInPlaceDone), which
    // also ends the lock, and moves the manager link to the new one. While
    // locked, another object does not take the editor: it only loses its
    // link.
    void SetComponent(TkvxComponent *value);

    const TkvxInPlaceEditorClass *ClassRef() const { return m_classRef; }
    QObject *Owner() const { return m_owner; }
    bool Locked() const { return m_locked; }
    TkvxComponentEditorsList *Editors() const { return m_editors; }
    TkvxSelectedObjectsList *Components() const { return m_components; }
    TkvxPersistent *ClipboardObject() const { return m_clipboardObject; }
    QObject *ParentComponent() const { return m_parentComponent; }
    void SetOnFinishInPlace(TkvxOnFinishInPlace onFinish) { m_onFinishInPlace = std::move(onFinish); }
    bool HasOnFinishInPlace() const { return bool(m_onFinishInPlace); }

protected:
    void SetLocked(bool value) { m_locked = value; }
    void SetParentComponent(QObject *value) { m_parentComponent = value; }
    // The object served was destroyed or left its tree: Component is none
    // already and the edit over. The object must not be touched; an editor
    // with an edit box open closes it here, and may still DoFinishInPlace.
    virtual void ComponentGone() {}

private:
    friend class TkvxComponentEditorsList;      // sets m_editors; clears an object that went
    friend class TkvxComponentEditorsManager;   // hands out the selection and the clipboard object

    void forgetComponent();

    TkvxComponent *m_component = nullptr;
    QObject *m_parentComponent = nullptr;
    QObject *m_owner = nullptr;
    TkvxOnFinishInPlace m_onFinishInPlace;
    const TkvxInPlaceEditorClass *m_classRef = nullptr;
    double m_offsetX = 0;
    double m_offsetY = 0;
    double m_scale = 0;
    bool m_locked = false;
    TkvxComponentEditorsList *m_editors = nullptr;
    TkvxSelectedObjectsList *m_components = nullptr;
    TkvxPersistent *m_clipboardObject = nullptr;
};
