#pragma once

#include "model/values/kvxSortedStrings.h"

#include <QChar>
#include <QList>
#include <QString>
#include <functional>

class QIODevice;
class QVariant;
class TkvxCollection;
class TkvxComponent;
class TkvxPersistent;
class TkvxTextBuffer;
class TkvxXMLItem;
struct TkvxPropInfo;
struct TkvxRawValue;

// An object reference waiting to be resolved by name after a whole tree is read.
struct TkvxFixupItem {
    TkvxPersistent *Obj = nullptr;
    const TkvxPropInfo *PropInfo = nullptr;
    QString Value;
};

// Turns a tree of report objects into elements and attributes and back,
// working only through the classes' property descriptions.
class TkvxXMLSerializer
{
public:
    explicit TkvxXMLSerializer(QIODevice *stream = nullptr);
    ~TkvxXMLSerializer();
    TkvxXMLSerializer(const TkvxXMLSerializer &) = delete;
    TkvxXMLSerializer &operator=(const TkvxXMLSerializer &) = delete;

    // The attribute text of one object: " Name=\"value\"" items in property order.
    QString ObjToXML(TkvxPersistent *obj, const QString &prefix = QString(), TkvxPersistent *ancestor = nullptr);
    void XMLToObj(const QString &text, TkvxPersistent *obj);

    void WriteRootComponent(TkvxComponent *root, bool saveChildren = true, TkvxXMLItem *item = nullptr,
                            bool streaming = false);
    void ReadRootComponent(TkvxComponent *root, TkvxXMLItem *item = nullptr);
    QString WriteComponentStr(TkvxComponent *obj, TkvxComponent *ancestor = nullptr);
    void WriteComponent(TkvxComponent *obj);
    TkvxComponent *ReadComponentStr(TkvxComponent *root, const QString &text, bool skipFixups = false);
    TkvxComponent *ReadComponent(TkvxComponent *root);
    void ReadPersistentStr(TkvxComponent *root, TkvxPersistent *obj, const QString &text);

    // Item lists as child elements: one "item" element per entry.
    void WriteCollection(TkvxXMLItem *listItem, TkvxCollection *collection, TkvxCollection *ancestor = nullptr);
    void ReadCollection(TkvxXMLItem *listItem, TkvxCollection *collection);

    void AddFixup(TkvxPersistent *obj, const TkvxPropInfo *prop, const QString &name);
    void FixupReferences();
    void CopyFixupList(QList<TkvxFixupItem> &list) const { list.append(Fixups); }

    TkvxSortedStrings Errors;
    QList<TkvxFixupItem> Fixups;
    TkvxComponent *Owner = nullptr;
    bool SerializeDefaultValues = false;
    QIODevice *Stream = nullptr;
    bool OldFormat = false;
    std::function<TkvxComponent *(const QString &name)> OnGetAncestor;
    std::function<void(TkvxXMLItem *)> OnGetCustomData;
    std::function<void(TkvxXMLItem *)> OnSaveCustomData;
    bool HandleNestedProperties = false;
    bool SaveAncestorOnly = false;
    bool IgnoreName = false;

private:
    void writeElement(TkvxComponent *obj, TkvxXMLItem *item, bool isRoot, bool saveChildren, bool streaming);
    void readElement(TkvxXMLItem *item, TkvxComponent *parent, TkvxComponent *root,
                     QList<TkvxComponent *> &loaded);
    void applyPair(TkvxPersistent *obj, const QString &name, const QString &value);
    void applyProperty(TkvxPersistent *obj, const TkvxPropInfo *prop, const QString &value);
    void appendValue(TkvxTextBuffer &out, const TkvxPropInfo *prop, const TkvxRawValue &value);
    void appendObjXML(TkvxTextBuffer &out, TkvxPersistent *obj, QStringView prefix, TkvxPersistent *ancestor);
    // A sub-object's attributes, a string list's text or a reference's name.
    void writeObjectProp(TkvxTextBuffer &out, QStringView prefix, TkvxPersistent *obj, const TkvxPropInfo *prop,
                         TkvxPersistent *ancestor, const TkvxPropInfo *ancProp);
    QString referenceName(const TkvxComponent *obj) const;
    TkvxComponent *owner(TkvxComponent *root) const;
    // Asked of the system once per serializer, not for every number written.
    QChar decimalSeparator();
    TkvxComponent *m_root = nullptr;
    QChar m_decimalSeparator;
};
