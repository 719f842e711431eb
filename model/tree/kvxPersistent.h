#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <functional>
#include <unordered_map>

class TkvxPersistent;
class TkvxComponent;
struct TkvxClassInfo;

// Kinds of persistent properties; the file format, the inspector and copying
// switch on these and never on a property's name.
enum class TkvxTypeKind {
    Integer,      // 32-bit integers, colours, cursors
    Char,
    WChar,
    Enumeration,  // includes Boolean
    Set,
    Int64,
    Float,
    String,
    Variant,
    Class,        // sub-objects, references, string lists
};

// Type information of a property: a name (used by the editor registry, e.g.
// "TColor", "Boolean", "TkvxFrameStyle") and its kind.
struct TkvxTypeInfo {
    QString Name;
    TkvxTypeKind Kind = TkvxTypeKind::Integer;
    QStringList Names;                        // enumeration values; set elements
    const TkvxClassInfo *ClassType = nullptr; // Class kind

    bool IsOrdinal() const;
    int EnumValue(const QString &name) const; // case-insensitive, -1 when absent
};

// Every property is read and written as a value, whatever its kind:
//   ordinal kinds (integers, characters, enumerations with Boolean, colours,
//   64-bit integers) and sets (the bit mask)         qint64
//   Float                                            double
//   String                                           QString
//   Variant                                          the QVariant itself
//   Class                                            TkvxPersistent * (kvxObjectValue)
// For a Class property the value is the sub-object, and writing copies from
// the given object into it; or it is the referenced object (IsReference),
// and writing sets the reference. Getter and setter take and give exactly
// these forms; kvxPropValue.h checks values from outside before they get here.
using TkvxGetter = std::function<QVariant(const TkvxPersistent *)>;
using TkvxSetter = std::function<void(TkvxPersistent *, const QVariant &)>;
using TkvxStoredFn = std::function<bool(const TkvxPersistent *)>;

// A value in its kind's form without the QVariant around it: the writer reads
// every stored value of every object for each undo snapshot. Only the member
// of the property's kind is filled (ordinal kinds and sets in Ordinal).
struct TkvxRawValue {
    qint64 Ordinal = 0;
    double Float = 0;
    QString String;
    TkvxPersistent *Object = nullptr;
};
using TkvxRawGetter = std::function<void(const TkvxPersistent *, TkvxRawValue &)>;

enum TkvxPropFlag {
    pfReadOnly = 1,       // the value path and the inspector do not write it
    pfHidden = 2,         // not shown in the object inspector
    pfReloadsReport = 4,  // a change replaces the report's tree, so views reload it
};

// One persistent (published) property.
struct TkvxPropInfo {
    QString Name;
    const TkvxTypeInfo *Type = nullptr;
    // Written to files only when the value differs from it; none (an invalid
    // QVariant) means always written.
    QVariant Default;
    // Whether Default holds one; set with the class description, for the
    // writer that asks it of every value.
    bool HasDefault = false;
    int Flags = 0;
    bool StoredNever = false;
    TkvxStoredFn Stored;             // empty: stored
    TkvxGetter Get;
    // The same value as Get without a QVariant; set by the property builder
    // for every kind but Variant, empty for properties declared by hand.
    TkvxRawGetter GetRaw;
    TkvxSetter Set;                  // empty: the property cannot be set
    // Declared in a class only to add flags to the inherited property of
    // that name (kvxAmendProp).
    bool Amends = false;

    TkvxTypeKind Kind() const { return Type->Kind; }
    bool IsStored(const TkvxPersistent *obj) const;
    bool IsWritable() const { return Set && !(Flags & pfReadOnly); }
    bool Has(TkvxPropFlag flag) const { return Flags & flag; }
    // A Class property naming another report object rather than owning a part.
    bool IsReference() const;

    // Fluent modifiers used in the class descriptions.
    TkvxPropInfo &WithDefault(const QVariant &value) { Default = value; return *this; }
    TkvxPropInfo &NoDefault() { Default = QVariant(); return *this; }
    TkvxPropInfo &NotStored() { StoredNever = true; return *this; }
    TkvxPropInfo &StoredIf(TkvxStoredFn fn) { Stored = std::move(fn); return *this; }
    TkvxPropInfo &OfType(const TkvxTypeInfo *type) { Type = type; return *this; }
    TkvxPropInfo &ReadOnly() { Flags |= pfReadOnly; return *this; }
    TkvxPropInfo &Hidden() { Flags |= pfHidden; return *this; }
    TkvxPropInfo &ReloadsReport() { Flags |= pfReloadsReport; return *this; }
};

// Adds flags to a property a class inherits, keeping everything else of it,
// e.g. kvxAmendProp("Tag", pfHidden) where a class hides an inherited property.
TkvxPropInfo kvxAmendProp(const char *name, int flags);

enum TkvxClassFlag {
    cfComponent = 1,     // a TkvxComponent: class-kind properties of it are references
    cfStrings = 2,       // a string list, written as Property.Text
    cfWideStrings = 4,   // a wide string list, never written as a sub-object
};

using TkvxCreateFn = std::function<TkvxComponent *(TkvxComponent *owner)>;

// The ordered description of a class's persistent properties, inherited down
// the class tree: the parent's properties come first; a property declared
// again keeps its place and takes the new declaration.
struct TkvxClassInfo {
    TkvxClassInfo(const QString &name, const TkvxClassInfo *parent,
                  QList<TkvxPropInfo> ownProps, int flags = 0, TkvxCreateFn create = {});
    TkvxClassInfo(const TkvxClassInfo &) = delete;
    TkvxClassInfo &operator=(const TkvxClassInfo &) = delete;

    QString Name;
    const TkvxClassInfo *Parent;
    int Flags;
    TkvxCreateFn Create;

    const QList<const TkvxPropInfo *> &Props() const { return m_props; }
    const TkvxPropInfo *FindProp(const QString &name) const;   // case-insensitive
    bool InheritsFrom(const TkvxClassInfo *ancestor) const;
    bool IsComponent() const { return Flags & cfComponent; }
    const TkvxTypeInfo *AsType() const { return &m_type; }

private:
    QList<TkvxPropInfo> m_own;
    QList<const TkvxPropInfo *> m_props;
    QHash<QString, const TkvxPropInfo *> m_byUpperName;
    // The names as declared, which is how files spell them: found without
    // making an upper-case copy of every name read, and with a hash cheaper
    // than Qt's for names this short (every attribute read looks one up).
    struct NameHash {
        size_t operator()(QStringView name) const noexcept;
    };
    std::unordered_map<QStringView, const TkvxPropInfo *, NameHash> m_byName;
    TkvxTypeInfo m_type;
};

// A named datum of binary property data ("PropData"), such as a picture's image.
struct TkvxBinaryDatum {
    QString Name;
    QByteArray Bytes;
};

// Base of every object that has persistent properties.
class TkvxPersistent
{
public:
    virtual ~TkvxPersistent() = default;
    virtual const TkvxClassInfo *ClassInfo() const = 0;
    QString ClassName() const { return ClassInfo()->Name; }
    bool InheritsFrom(const TkvxClassInfo *ancestor) const { return ClassInfo()->InheritsFrom(ancestor); }

    // Binary property data beside the ordinary properties. Empty by default.
    virtual QList<TkvxBinaryDatum> DefineBinaryData() const { return {}; }
    virtual bool ReadBinaryDatum(const QString &name, const QByteArray &bytes) { return false; }

    // Copies the source's state when it is of this object's class or one
    // derived from it: by default its published properties (kvxCopyProps). A
    // class with state beyond them overrides.
    virtual void CopyFrom(const TkvxPersistent *source);

    static const TkvxClassInfo *StaticClassInfo();
};

// Checked downcast by class description (no RTTI needed, no dynamic_cast).
template <typename T>
T *kvxCast(TkvxPersistent *obj)
{
    return obj && obj->InheritsFrom(T::StaticClassInfo()) ? static_cast<T *>(obj) : nullptr;
}
template <typename T>
const T *kvxCast(const TkvxPersistent *obj)
{
    return obj && obj->InheritsFrom(T::StaticClassInfo()) ? static_cast<const T *>(obj) : nullptr;
}

// Class-kind values: an object as a value and back (null when the value holds none).
inline QVariant kvxObjectValue(TkvxPersistent *object)
{
    return QVariant::fromValue(object);
}
inline TkvxPersistent *kvxValueObject(const QVariant &value)
{
    return value.value<TkvxPersistent *>();
}

// Copies every property that is stored at all from source to target, through
// the setters, in description order; sub-objects copy themselves (CopyFrom).
// Nothing happens unless source is of target's class or one derived from it.
void kvxCopyProps(TkvxPersistent *target, const TkvxPersistent *source);

// Common property types.
const TkvxTypeInfo *kvxTypeInteger();
const TkvxTypeInfo *kvxTypeInt64();
const TkvxTypeInfo *kvxTypeBoolean();
const TkvxTypeInfo *kvxTypeExtended();
const TkvxTypeInfo *kvxTypeDouble();
const TkvxTypeInfo *kvxTypeString();
const TkvxTypeInfo *kvxTypeWideString();
const TkvxTypeInfo *kvxTypeVariant();
const TkvxTypeInfo *kvxTypeColor();        // "TColor"
const TkvxTypeInfo *kvxTypeCursor();       // "TCursor"
const TkvxTypeInfo *kvxTypeDateTime();     // "TDateTime"
const TkvxTypeInfo *kvxTypeDate();         // "TDate"
const TkvxTypeInfo *kvxTypeTime();         // "TTime"
const TkvxTypeInfo *kvxTypeComponentName();// "TComponentName"
const TkvxTypeInfo *kvxTypeNotifyEvent();  // "TkvxNotifyEvent": script procedure names
const TkvxTypeInfo *kvxTypeChar();
const TkvxTypeInfo *kvxTypeWideChar();
// A named integer or string type, e.g. "TFontCharset" or "TFontName".
const TkvxTypeInfo *kvxTypeNamed(const QString &name, TkvxTypeKind kind);

// Declares a class's description accessors inside its body.
#define KVX_CLASS                                                              \
public:                                                                        \
    static const TkvxClassInfo *StaticClassInfo();                             \
    const TkvxClassInfo *ClassInfo() const override { return StaticClassInfo(); } \
                                                                               \
private:
