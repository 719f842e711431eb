#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <functional>
#include <optional>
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

using TkvxGetOrd = std::function<qint64(const TkvxPersistent *)>;
using TkvxSetOrd = std::function<void(TkvxPersistent *, qint64)>;
using TkvxGetFloat = std::function<double(const TkvxPersistent *)>;
using TkvxSetFloat = std::function<void(TkvxPersistent *, double)>;
using TkvxGetStr = std::function<QString(const TkvxPersistent *)>;
using TkvxSetStr = std::function<void(TkvxPersistent *, const QString &)>;
using TkvxGetVar = std::function<QVariant(const TkvxPersistent *)>;
using TkvxSetVar = std::function<void(TkvxPersistent *, const QVariant &)>;
using TkvxGetObj = std::function<TkvxPersistent *(const TkvxPersistent *)>;
using TkvxSetObj = std::function<void(TkvxPersistent *, TkvxPersistent *)>;
using TkvxStoredFn = std::function<bool(const TkvxPersistent *)>;

// One persistent (published) property.
struct TkvxPropInfo {
    QString Name;
    const TkvxTypeInfo *Type = nullptr;
    std::optional<qint64> Default;   // ordinal kinds; none means always written
    bool StoredNever = false;
    TkvxStoredFn Stored;             // empty: stored

    TkvxGetOrd GetOrd;
    TkvxSetOrd SetOrd;
    TkvxGetFloat GetFloat;
    TkvxSetFloat SetFloat;
    TkvxGetStr GetStr;
    TkvxSetStr SetStr;
    TkvxGetVar GetVar;
    TkvxSetVar SetVar;
    TkvxGetObj GetObj;
    TkvxSetObj SetObj;

    TkvxTypeKind Kind() const { return Type->Kind; }
    bool IsStored(const TkvxPersistent *obj) const;
    bool IsWritable() const;

    // Fluent modifiers used in the class descriptions.
    TkvxPropInfo &WithDefault(qint64 value) { Default = value; return *this; }
    TkvxPropInfo &NoDefault() { Default.reset(); return *this; }
    TkvxPropInfo &NotStored() { StoredNever = true; return *this; }
    TkvxPropInfo &StoredIf(TkvxStoredFn fn) { Stored = std::move(fn); return *this; }
    TkvxPropInfo &OfType(const TkvxTypeInfo *type) { Type = type; return *this; }
};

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
