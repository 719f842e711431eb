#pragma once

#include "format/kvxException.h"
#include "model/tree/kvxEnums.h"
#include "model/values/kvxFont.h"
#include "model/tree/kvxGeometry.h"
#include "model/tree/kvxPersistent.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class QIODevice;
class QObject;
class TkvxReport;
class TkvxPage;
class TkvxDataSet;
class TkvxTextEngine;
class TkvxNameIndex;
class TkvxStyles;
struct TkvxInteractiveEventsParams;
class TkvxTreeLookup;
class TkvxTreeObserver;
class TkvxXMLItem;

// Raised when a rename would give two objects of one report the same name.
class EDuplicateName : public EKvxException
{
public:
    using EKvxException::EKvxException;
};

// State flags of the component base: loading, destroying, inherited from an ancestor.
enum TkvxComponentStateKind { csLoading, csDestroying, csAncestor };
using TkvxComponentState = TkvxSet<TkvxComponentStateKind>;

// Actions reported by a child list.
enum TkvxListNotification { lnAdded, lnExtracted, lnDeleted };

// The node of every report object tree: geometry in design units, a name
// unique within its report, children in z-order (first = bottom), a font that
// may follow the parent's, restrictions and anchors.
class TkvxComponent : public TkvxPersistent
{
    KVX_CLASS
public:
    explicit TkvxComponent(TkvxComponent *owner = nullptr);
    ~TkvxComponent() override;
    TkvxComponent(const TkvxComponent &) = delete;
    TkvxComponent &operator=(const TkvxComponent &) = delete;

    // Runs right after construction when the designer creates an object;
    // subclasses read the flags (line and shape variants).
    virtual void DesignCreate(quint16 flags);
    // Creates an object of a registered class the way the designer does.
    static TkvxComponent *CreateDesigning(const TkvxClassInfo *cls, TkvxComponent *owner, quint16 flags);

    // Component base: name, tag, owner and its owned components.
    QString Name() const { return m_name; }
    void SetName(const QString &name);
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    TkvxComponent *Owner() const { return m_owner; }
    // The components this one owns, in no particular order.
    const QList<TkvxComponent *> &Components() const { return m_components; }
    TkvxComponent *FindComponent(const QString &name) const;
    TkvxComponentState ComponentState() const { return m_state; }
    void SetComponentState(TkvxComponentStateKind flag, bool on);

    // Tree.
    const QList<TkvxComponent *> &Objects() const { return m_objects; }
    const QList<TkvxComponent *> &AllObjects();
    virtual const QList<TkvxComponent *> &ContainerObjects() { return m_objects; }
    TkvxComponent *Parent() const { return m_parent; }
    virtual void SetParent(TkvxComponent *parent);
    // Moves a child to another place in the z-order (0 = bottom).
    void MoveObject(int from, int to);
    TkvxPage *Page() const;
    TkvxReport *Report() const;
    TkvxComponent *TopParent() const;
    TkvxReport *GetGlobalReport() const;
    // The report's text engine, or the process-wide one outside a report.
    TkvxTextEngine *GetDrawTextObject() const;
    virtual void Clear();
    // The first descendant in tree order with the name, ignoring case;
    // through the tree's lookup, not a walk per call.
    TkvxComponent *FindObject(const QString &name);
    // The tree's lookup by name, made on first use.
    TkvxTreeLookup &Lookup();
    // Drops the tree's lookup: called by whatever changes a name it holds.
    void LookupChanged();
    TkvxDataSet *FindDataSet(TkvxDataSet *dataSet, const QString &name) const;
    // The report recorded on a page made for the preview; none elsewhere.
    virtual TkvxReport *RecordedReport() const { return nullptr; }
    // True only for the engine's temporary band around objects lying on a page.
    virtual bool IsNullBand() const { return false; }

    // Names.
    // Stem of generated names: the class name without "Tkvx" and "View" unless set.
    QString BaseName() const;
    void CreateUniqueName(TkvxReport *report = nullptr);
    bool IsAncestor() const { return m_ancestor || m_state.Contains(csAncestor); }
    void SetAncestor(bool value) { m_ancestor = value; }

    // Geometry, relative to the parent, in design units.
    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Width() const { return m_width; }
    double Height() const { return m_height; }
    virtual void SetLeft(double value);
    virtual void SetTop(double value);
    virtual void SetWidth(double value);
    virtual void SetHeight(double value);
    void SetBounds(double left, double top, double width, double height);
    double AbsLeft() const;
    double AbsTop() const;
    bool IsLeftStored() const { return true; }
    bool IsTopStored() const { return true; }
    bool IsWidthStored() const { return true; }
    bool IsHeightStored() const { return true; }

    // Modes.
    bool IsDesigning() const { return m_isDesigning; }
    void SetIsDesigning(bool value) { m_isDesigning = value; }
    bool IsLoading() const { return m_isLoading || m_state.Contains(csLoading); }
    void SetIsLoading(bool value) { m_isLoading = value; }
    bool IsPrinting() const { return m_isPrinting; }
    void SetIsPrinting(bool value) { m_isPrinting = value; }
    bool IsWriting() const { return m_isWriting; }
    void SetIsWriting(bool value) { m_isWriting = value; }
    // Notification that the serializer finished reading the whole document.
    virtual void Loaded() {}

    // Other properties.
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int value) { m_groupIndex = value; }
    TkvxComponentStyle kvComponentStyle() const { return m_componentStyle; }
    void SetkvComponentStyle(TkvxComponentStyle value) { m_componentStyle = value; }
    QString Description() const { return m_description; }
    void SetDescription(const QString &value) { m_description = value; }
    bool ParentFont() const { return m_parentFont; }
    virtual void SetParentFont(bool value);
    virtual TkvxRestrictions Restrictions() const { return m_restrictions; }
    void SetRestrictions(TkvxRestrictions value) { m_restrictions = value; }
    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool value) { m_visible = value; }
    TkvxFont *Font() const { return m_font.get(); }
    virtual void SetFont(const TkvxFont *font);
    qint64 IndexTag() const { return m_indexTag; }
    void SetIndexTag(qint64 value) { m_indexTag = value; }
    bool IsIndexTagStored() const { return m_indexTag > 0; }
    TkvxAnchors Anchors() const { return m_anchors; }
    virtual void SetAnchors(TkvxAnchors value) { m_anchors = value; }
    bool AncestorOnlyStream() const { return m_ancestorOnlyStream; }
    void SetAncestorOnlyStream(bool value) { m_ancestorOnlyStream = value; }
    bool IsFontStored() const { return !m_parentFont; }

    // Engine-only bookkeeping, kept as plain values.
    QString AliasName() const { return m_aliasName; }
    void SetAliasName(const QString &value) { m_aliasName = value; }
    TkvxComponent *OriginalComponent() const { return m_originalComponent; }
    void SetOriginalComponent(TkvxComponent *value) { m_originalComponent = value; }
    TkvxRect OriginalRect() const { return m_originalRect; }
    void SetOriginalRect(const TkvxRect &value) { m_originalRect = value; }

    // Alignment and hit testing.
    virtual void AlignChildren(bool ignoreInvisible = false);
    virtual bool IsContain(double x, double y);
    virtual bool IsInRect(const TkvxRect &rect) const;
    virtual TkvxRect GetClientArea() const;
    virtual TkvxComponent *GetContainedComponent(double x, double y, TkvxComponent *candidate = nullptr);
    virtual void GetContainedComponents(const TkvxRect &rect, const TkvxClassInfo *cls,
                                        QList<TkvxComponent *> *list, bool selectContainers = false);
    virtual bool IsAcceptControl(TkvxComponent *candidate) const;
    virtual bool IsAcceptAsChild(const TkvxComponent *parent) const { return false; }
    virtual bool IsAcceptControls() const { return m_componentStyle.Contains(csAcceptsKvxComponents); }
    virtual QString GetDescription() const { return ClassName(); }

    // Copying and streaming through the template serializer.
    void Assign(TkvxComponent *source);
    void AssignAll(TkvxComponent *source, bool streaming = false);
    void AssignAllWithOriginals(TkvxComponent *source, bool streaming = false);
    virtual void LoadFromStream(QIODevice *stream);
    virtual void SaveToStream(QIODevice *stream, bool saveChildren = true, bool saveDefaultValues = false,
                              bool streaming = false);

    // Objects that name a style of the report take it again, or forget a
    // style the report no longer has.
    virtual void ReapplyStyle(const TkvxStyles *styles) {}

    // Text objects keep their text beside the properties, as the "Text"
    // attribute: the lines joined by CR LF, no line break after the last one.
    virtual bool StoresText() const { return false; }
    virtual QString Text() const { return QString(); }
    virtual void SetText(const QString &text) {}

    // Serializer hooks for properties stored as child elements.
    virtual void WriteNestedProperties(TkvxXMLItem *item, TkvxComponent *ancestor = nullptr) {}
    virtual bool ReadNestedProperty(TkvxXMLItem *item) { return false; }

    // Empty hooks here.
    virtual bool ContainerAdd(TkvxComponent *object) { return false; }
    virtual void UpdateBounds() {}
    virtual void AddSourceObjects() {}
    virtual void BeforeStartReport() {}
    virtual void OnNotify(TkvxPersistent *sender) {}
    virtual void OnPaste() {}

    // The pointer is over the object; the designer's routing of mouse events
    // (in-place editors first, then the object's own hooks) keeps it.
    bool MouseInView() const { return m_mouseInView; }
    void SetMouseInView(bool value) { m_mouseInView = value; }
    // The object's own hooks of that routing; each answers whether it
    // handled the event. The event record is the designer's.
    virtual bool DoMouseDown(double x, double y, TkvxMouseButton button, TkvxShiftState shift, TkvxInteractiveEventsParams &params) { return false; }
    virtual bool DoMouseMove(double x, double y, TkvxShiftState shift, TkvxInteractiveEventsParams &params) { return false; }
    virtual bool DoMouseUp(double x, double y, TkvxMouseButton button, TkvxShiftState shift, TkvxInteractiveEventsParams &params) { return false; }
    virtual void DoMouseEnter(TkvxComponent *previous, TkvxInteractiveEventsParams &params) {}
    virtual void DoMouseLeave(TkvxComponent *next, TkvxInteractiveEventsParams &params) {}
    virtual bool DoMouseClick(bool isDouble, TkvxInteractiveEventsParams &params) { return false; }
    virtual bool DoMouseWheel(TkvxShiftState shift, int wheelDelta, TkvxInteractiveEventsParams &params) { return false; }
    virtual bool DoDragOver(QObject *source, double x, double y, TkvxInteractiveEventsParams &params) { return false; }
    virtual bool DoDragDrop(QObject *source, double x, double y, TkvxInteractiveEventsParams &params) { return false; }

    // Observers of the tree this object is the root of (see TkvxTreeObserver);
    // on any other object they go to its root.
    void AddTreeObserver(TkvxTreeObserver *observer);
    void RemoveTreeObserver(TkvxTreeObserver *observer);
    // Tells the tree's observers that a property of this object changed as a value.
    void NotifyPropertyChanged(const QString &path);

    // Removal notifications: an object that refers to another asks to be told
    // when it is destroyed; owners are always told about their components.
    void FreeNotification(TkvxComponent *observer);
    void RemoveFreeNotification(TkvxComponent *observer);

protected:
    // A component this one observes, or owns, is being destroyed. Its own
    // class parts are already gone: compare the pointer, do not cast it.
    virtual void Notification(TkvxComponent *component) {}
    // Called when any property of the font changes.
    virtual void FontChanged();
    // Called for every change of the child list.
    virtual void ObjectListNotify(TkvxComponent *child, TkvxListNotification action);
    // The anchor step: children follow a size change of this object.
    virtual void UpdateAnchors(double dx, double dy);
    void SetBaseName(const QString &value) { m_baseName = value; }
    // The tree this root holds ends: its observers hear the root alone and
    // are dropped. Destructors of roots that free children themselves call
    // it first, so that a whole tree going is one message.
    void EndObservedTree();
    // Geometry written past the setters: no restrictions, anchors or overrides apply.
    void StoreLeft(double value) { m_left = value; }
    void StoreWidth(double value) { m_width = value; }
    void StoreHeight(double value) { m_height = value; }


    TkvxComponentStyle m_componentStyle;

private:
    friend class TkvxNameIndex;
    TkvxNameIndex *NameIndex();          // the tree's index, built on first use
    void insertChild(TkvxComponent *child);
    void removeChild(TkvxComponent *child, TkvxListNotification action);
    void addNamesToIndex(TkvxNameIndex *index);
    void deleteNamesFromIndex(TkvxNameIndex *index);
    void collectAll(QList<TkvxComponent *> &list) const;
    TkvxComponent *root();
    void notifyRemoved(const QList<TkvxTreeObserver *> &observers);
    void addOwned(TkvxComponent *component);
    void removeOwned(TkvxComponent *component);

    QString m_name;
    int m_tag = 0;
    TkvxComponent *m_owner = nullptr;
    QList<TkvxComponent *> m_components;
    // Where each owned component stands in m_components, so that one going
    // leaves in constant time: a report of thousands is torn down in one pass.
    QHash<const TkvxComponent *, qsizetype> m_componentIndex;
    QHash<QString, TkvxComponent *> m_componentsByName;   // upper-case names of owned components
    TkvxComponentState m_state;
    QList<TkvxComponent *> m_observers;   // told when this object goes
    QList<TkvxComponent *> m_observed;    // objects this one asked to be told about

    std::unique_ptr<TkvxFont> m_font;
    QList<TkvxComponent *> m_objects;
    QList<TkvxComponent *> m_allObjects;
    std::unique_ptr<TkvxNameIndex> m_sortedObjects;
    std::unique_ptr<QList<TkvxTreeObserver *>> m_treeObservers;   // on roots only
    std::unique_ptr<TkvxTreeLookup> m_lookup;                     // on roots only
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    bool m_parentFont = false;
    int m_groupIndex = 0;
    bool m_isDesigning = false;
    bool m_isLoading = false;
    bool m_isPrinting = false;
    bool m_isWriting = false;
    bool m_mouseInView = false;
    TkvxRestrictions m_restrictions;
    bool m_visible = true;
    QString m_description;
    bool m_ancestorOnlyStream = false;
    qint64 m_indexTag = 0;
    TkvxAnchors m_anchors;
    bool m_anchorsUpdating = false;
    TkvxComponent *m_parent = nullptr;
    QString m_aliasName;
    QString m_baseName;
    bool m_ancestor = false;
    TkvxComponent *m_originalComponent = nullptr;
    TkvxRect m_originalRect;
    TkvxComponent *m_originalBand = nullptr;
};
