#pragma once

#include "designer/core/document/kvxDesignerUnits.h"
#include "model/tree/kvxTypes.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

class QPainter;
class TkvxComponent;
class TkvxCustomDesigner;
class TkvxPersistent;
struct TkvxPropInfo;

// What a property editor offers; bit n of the set is member n.
enum TkvxPropAttr { paValueList, paSortList, paDialog, paMultiSelect, paSubProperties, paReadOnly, paOwnerDraw };
using TkvxPropertyAttribute = TkvxSet<TkvxPropAttr>;

// Declares an editor class's name, which the registry and the inspector
// compare (an editor is known by its class, as the Boolean flip by click is).
#define KVX_PROP_EDITOR(Class)                                                 \
public:                                                                        \
    static constexpr const char *StaticName = #Class;                          \
    QString ClassName() const override { return QString::fromLatin1(StaticName); } \
    using Base::Base;                                                          \
                                                                               \
private:

// Reads a property of one or more objects as text, writes text back to all
// of them, offers a list of values, opens a dialog and may draw its value.
// The first object is the one whose value is shown. An editor owns nothing
// of what it edits; the objects must outlive it (the inspector drops its
// editors before a report tree is freed).
class TkvxPropertyEditor
{
public:
    explicit TkvxPropertyEditor(TkvxCustomDesigner *designer);
    virtual ~TkvxPropertyEditor();
    TkvxPropertyEditor(const TkvxPropertyEditor &) = delete;
    TkvxPropertyEditor &operator=(const TkvxPropertyEditor &) = delete;

    static constexpr const char *StaticName = "TkvxPropertyEditor";
    virtual QString ClassName() const { return QString::fromLatin1(StaticName); }

    virtual bool Edit();
    virtual TkvxPropertyAttribute GetAttributes() const;
    virtual QString GetName() const;
    virtual int GetExtraLBSize() const;
    virtual QString GetValue() const;
    virtual void SetValue(const QString &value);
    virtual void OnDrawLBItem(QPainter &painter, int index, const QRect &rect, bool selected);
    virtual void OnDrawItem(QPainter &painter, const QRect &rect);

    // Fills Values() (GetValues), sorted when the editor asks for it.
    void UpdateValues();
    const QStringList &Values() const { return m_values; }

    void AddObject(TkvxPersistent *object, const TkvxPropInfo *prop);
    int ObjectCount() const { return int(m_objects.size()); }
    TkvxPersistent *Object(int index) const { return m_objects.at(index); }
    const TkvxPropInfo *Prop(int index) const { return m_props.at(index); }
    TkvxPersistent *Component() const { return m_objects.value(0); }
    TkvxComponent *kvComponent() const;
    const TkvxPropInfo *PropInfo() const { return m_props.value(0); }
    TkvxCustomDesigner *Designer() const { return m_designer; }

    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int value) { m_itemHeight = value; }
    // The units positions and paper values are shown in.
    TkvxDesignerUnits Units() const { return m_units; }
    void SetUnits(TkvxDesignerUnits value) { m_units = value; }

    QString Value() const { return GetValue(); }
    // Whether the last write changed at least one object; a write refused
    // part way through the objects still tells of those it changed.
    bool WroteAny() const { return m_wroteAny; }
    void ClearWroteAny() { m_wroteAny = false; }

protected:
    virtual void GetValues();
    QStringList &ValuesList() { return m_values; }

    qint64 GetOrdValue() const;
    void SetOrdValue(qint64 value);
    double GetFloatValue() const;
    void SetFloatValue(double value);
    QString GetStrValue() const;
    void SetStrValue(const QString &value);
    TkvxPersistent *GetObjValue() const;
    void SetObjValue(TkvxPersistent *value);
    // Writes to every object whose property can be written, in list order.
    void WriteAll(const QVariant &value);
    // Writes one object; false with *error when refused, false alone when
    // nothing changed.
    bool WriteOne(TkvxPersistent *object, const TkvxPropInfo *prop, const QVariant &value, QString *error);
    // A sub-object value to one object; a refusal is the prInvProp error.
    bool WriteObject(TkvxPersistent *object, const TkvxPropInfo *prop, TkvxPersistent *value);

private:
    TkvxCustomDesigner *m_designer;
    QList<TkvxPersistent *> m_objects;
    QList<const TkvxPropInfo *> m_props;
    QStringList m_values;
    int m_itemHeight = 16;
    TkvxDesignerUnits m_units = duCM;
    bool m_wroteAny = false;
};

// The refusal of a value: an error with the text "prInvProp".
[[noreturn]] void kvxInvalidPropValue();

// Text to integer as fields accept it: decimal, or hexadecimal after "$" or
// "0x"; surrounding blanks ignored. False for anything else or out of range.
bool kvxPropStrToInt(const QString &text, qint64 *value);
