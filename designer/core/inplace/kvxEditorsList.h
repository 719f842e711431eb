#pragma once

#include "designer/core/inplace/kvxInPlaceTypes.h"
#include "drawing/objects/kvxPaint.h"
#include "model/tree/kvxTreeObserver.h"

#include <QHash>
#include <QList>
#include <QString>

class QObject;
class QPainter;
class QRect;
class TkvxComponent;
class TkvxComponentEditorsManager;
class TkvxComponentEditorsRegItem;
class TkvxInPlaceEditor;

// A surface's (or the preview's) in-place editors: one manager per report
// object class, under the class name, and every editor instance made for
// them; the list owns both. It also keeps the link between each object and
// the manager serving it. The links never dangle: an object destroyed or
// taken out of its tree, or its whole tree ending, drops its link, and every
// editor serving it forgets it without touching it; destroying the list lets
// go of every tree it watched. A paint given the list draws the attached
// editors' decorations.
class TkvxComponentEditorsList : public TkvxPaintDecorator, private TkvxTreeObserver
{
public:
    TkvxComponentEditorsList() = default;
    // Frees the managers, then the editors (each first leaves its object).
    virtual ~TkvxComponentEditorsList();
    TkvxComponentEditorsList(const TkvxComponentEditorsList &) = delete;
    TkvxComponentEditorsList &operator=(const TkvxComponentEditorsList &) = delete;

    // Adds a manager for the entry's class holding a new editor of every
    // editor class registered there with the visibility, in registry order;
    // the manager is added even when it gets no editor. Nothing for none.
    void CreateInstanceFromItem(const TkvxComponentEditorsRegItem *item, QObject *owner,
                                TkvxComponentEditorVisibilityState visibility);
    int Count() const { return int(m_managers.size()); }
    TkvxComponentEditorsManager *Editors(int index) const { return m_managers.at(index).Manager; }
    QString Names(int index) const { return m_managers.at(index).ClassName; }
    // Every editor made for this list, in the order made.
    const QList<TkvxInPlaceEditor *> &EditorsInstances() const { return m_editorsInstances; }

    // The manager stored under the object's own class name (no inheritance),
    // and only when it holds an editor; none otherwise.
    virtual TkvxComponentEditorsManager *GetComponentEditors(TkvxComponent *component);
    // Attaches the object's manager at the surface's offset and zoom and
    // remembers the link; answers the manager the object is linked to then
    // (none when none serves it, or when its editors are locked to another
    // object).
    TkvxComponentEditorsManager *Attach(TkvxComponent *component, double offsetX, double offsetY, double scale);
    // The manager linked to the object, or none.
    TkvxComponentEditorsManager *EditorsOf(const TkvxComponent *component) const;
    // Links the object to a manager, or unlinks it with none.
    void SetEditorsOf(TkvxComponent *component, TkvxComponentEditorsManager *manager);
    int LinkCount() const { return m_linkCount; }
    void DrawCustomEditor(const TkvxComponent &object, QPainter *canvas, const QRect &rect) const override;

private:
    friend class TkvxInPlaceEditor;   // reports the objects its editors serve

    // What the list knows of one object: the manager it is linked to, the
    // tree root watched for it, how many editors of the list serve it.
    struct Watch {
        TkvxComponentEditorsManager *Manager = nullptr;
        TkvxComponent *Root = nullptr;
        int Served = 0;
    };
    struct Entry {
        QString ClassName;
        TkvxComponentEditorsManager *Manager = nullptr;
    };

    void editorTook(TkvxComponent *component);
    void editorLeft(TkvxComponent *component);
    Watch &watch(TkvxComponent *component);
    void release(const TkvxComponent *component);
    void releaseIdleRoots();
    void dropCurrent(TkvxComponentEditorsManager *manager, const TkvxComponent *component);
    bool owns(const TkvxComponentEditorsManager *manager) const;
    void ComponentRemoved(TkvxComponent *component) override;
    void gone(TkvxComponent *component);

    QList<Entry> m_managers;
    QHash<QString, TkvxComponentEditorsManager *> m_byClassName;   // the first manager under each name
    QList<TkvxInPlaceEditor *> m_editorsInstances;
    QHash<const TkvxComponent *, Watch> m_watches;
    // Roots observed -> objects watched under them. A root may stay observed
    // with none until the tree's notification is over.
    QHash<TkvxComponent *, int> m_roots;
    // Managers this list did not make (a derived list's own) keep their
    // object themselves: the object each was last attached to.
    QHash<TkvxComponentEditorsManager *, TkvxComponent *> m_current;
    int m_linkCount = 0;
    int m_notifying = 0;
};
