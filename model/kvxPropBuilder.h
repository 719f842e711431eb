/*
 * Builds TkvxPropInfo records from member pointers for the class descriptions. Prop and Field wrap
 * the member in typed lambdas over T and hand them to make, which picks the property type from the
 * value type and fills only the getter and setter pair of the matching kind; Sub and Ref fill the
 * object accessors instead. Enumeration and set members need TkvxEnumTraits or TkvxSetTraits
 * specialised through the KVX_DECLARE and KVX_DEFINE macros, or make fails to compile for them.
 * Every accessor static_casts the TkvxPersistent it is given to T, so a record must only be used
 * on objects of class T.
 */
#pragma once

// Helpers for declaring a class's persistent properties compactly, one line
// per property, e.g.
//   P::Prop("Visible", &T::Visible, &T::SetVisible, true)
//   P::Sub("Frame", &T::Frame)
//   P::Ref("DataSet", &T::DataSet, &T::SetDataSet)

#include "model/kvxPersistent.h"
#include "model/kvxTypes.h"

#include <type_traits>

template <typename E>
struct TkvxEnumTraits;   // specialised by KVX_DECLARE_ENUM
template <typename E>
struct TkvxSetTraits;    // specialised by KVX_DECLARE_SET

#define KVX_DECLARE_ENUM(E)                                                    \
    template <>                                                                \
    struct TkvxEnumTraits<E> {                                                 \
        static const TkvxTypeInfo *Type();                                     \
    };
// Names is the comma-separated string split as is, with no trimming: "a,b" gives a and b, but "a,
// b" gives a and " b".
#define KVX_DEFINE_ENUM(E, names)                                              \
    const TkvxTypeInfo *TkvxEnumTraits<E>::Type()                              \
    {                                                                          \
        static const TkvxTypeInfo t{QStringLiteral(#E), TkvxTypeKind::Enumeration, \
                                    QStringLiteral(names).split(QLatin1Char(','))}; \
        return &t;                                                             \
    }
#define KVX_DECLARE_SET(E)                                                     \
    template <>                                                                \
    struct TkvxSetTraits<E> {                                                  \
        static const TkvxTypeInfo *Type();                                     \
    };
// Takes the element enumeration's names, so the element type also needs KVX_DECLARE_ENUM and
// KVX_DEFINE_ENUM.
#define KVX_DEFINE_SET(SetName, E)                                             \
    const TkvxTypeInfo *TkvxSetTraits<E>::Type()                               \
    {                                                                          \
        static const TkvxTypeInfo t{QStringLiteral(#SetName), TkvxTypeKind::Set, \
                                    TkvxEnumTraits<E>::Type()->Names};         \
        return &t;                                                             \
    }

// Detects TkvxSet instances so make can route them to the set branch and find their element type.
template <typename T>
struct kvxIsSet : std::false_type {};
template <typename E>
struct kvxIsSet<TkvxSet<E>> : std::true_type {
    using Element = E;
};

template <class T>
struct TkvxProps
{
    // Ordinal, float, string and variant properties read and written through
    // member functions; the kind follows the getter's type.
    template <typename R, typename A, typename CG, typename CS>
    static TkvxPropInfo Prop(const char *name, R (CG::*get)() const, void (CS::*set)(A),
                             std::optional<qint64> def = std::nullopt)
    {
        // Getter and setter may be declared in a base of T; the lambdas call them through T
        // pointers.
        static_assert(std::is_base_of_v<CG, T> && std::is_base_of_v<CS, T>);
        using V = std::remove_cvref_t<R>;
        // V has const and reference removed, so a getter returning const QString & yields a
        // QString property.
        std::function<V(const T *)> g = [get](const T *o) { return V((o->*get)()); };
        // A null setter leaves s empty, and make then fills no setter, so the property has only a
        // getter.
        std::function<void(T *, const V &)> s;
        if (set)
            s = [set](T *o, const V &v) { (o->*set)(v); };
        return make<V>(name, std::move(g), std::move(s), def);
    }

    // Read-only variant of Prop.
    template <typename R, typename CG>
    static TkvxPropInfo Prop(const char *name, R (CG::*get)() const, std::nullptr_t,
                             std::optional<qint64> def = std::nullopt)
    {
        static_assert(std::is_base_of_v<CG, T>);
        using V = std::remove_cvref_t<R>;
        std::function<V(const T *)> g = [get](const T *o) { return V((o->*get)()); };
        return make<V>(name, std::move(g), {}, def);
    }

    // A property kept in a plain data member.
    template <typename V, typename C>
    static TkvxPropInfo Field(const char *name, V C::*field, std::optional<qint64> def = std::nullopt)
    {
        static_assert(std::is_base_of_v<C, T>);
        // Reads and writes the member directly, so no setter side effect runs.
        std::function<V(const T *)> g = [field](const T *o) { return o->*field; };
        std::function<void(T *, const V &)> s = [field](T *o, const V &v) { o->*field = v; };
        return make<V>(name, std::move(g), std::move(s), def);
    }

    // A sub-object owned by the object (font, frame, option group, string list).
    template <typename S, typename CG>
    static TkvxPropInfo Sub(const char *name, S *(CG::*get)() const)
    {
        static_assert(std::is_base_of_v<CG, T>);
        TkvxPropInfo p;
        p.Name = QString::fromLatin1(name);
        // Only a getter is set: the sub-object is read through it and has no default.
        p.Type = S::StaticClassInfo()->AsType();
        p.GetObj = [get](const TkvxPersistent *o) -> TkvxPersistent * { return (static_cast<const T *>(o)->*get)(); };
        return p;
    }

    // A reference to another object, stored by name.
    template <typename C, typename A, typename CG, typename CS>
    static TkvxPropInfo Ref(const char *name, C *(CG::*get)() const, void (CS::*set)(A))
    {
        static_assert(std::is_base_of_v<CG, T> && std::is_base_of_v<CS, T>);
        TkvxPropInfo p;
        p.Name = QString::fromLatin1(name);
        p.Type = C::StaticClassInfo()->AsType();
        p.GetObj = [get](const TkvxPersistent *o) -> TkvxPersistent * { return (static_cast<const T *>(o)->*get)(); };
        // An object of another class passed in is turned into nullptr by kvxCast before the setter
        // sees it.
        p.SetObj = [set](TkvxPersistent *o, TkvxPersistent *v) { (static_cast<T *>(o)->*set)(kvxCast<C>(v)); };
        return p;
    }

private:
    template <typename V>
    static TkvxPropInfo make(const char *name, std::function<V(const T *)> g,
                             std::function<void(T *, const V &)> s, std::optional<qint64> def)
    {
        TkvxPropInfo p;
        p.Name = QString::fromLatin1(name);
        p.Default = def;
        auto self = [](const TkvxPersistent *o) { return static_cast<const T *>(o); };
        auto mut = [](TkvxPersistent *o) { return static_cast<T *>(o); };
        // Bool must be tested first because it is also integral; qint64 gets the Int64 type,
        // enumerations their declared type, and every other integral type Integer.
        if constexpr (std::is_same_v<V, bool> || std::is_integral_v<V> || std::is_enum_v<V>) {
            if constexpr (std::is_same_v<V, bool>)
                p.Type = kvxTypeBoolean();
            else if constexpr (std::is_same_v<V, qint64>)
                p.Type = kvxTypeInt64();
            else if constexpr (std::is_enum_v<V>)
                p.Type = TkvxEnumTraits<V>::Type();
            else
                p.Type = kvxTypeInteger();
            p.GetOrd = [g, self](const TkvxPersistent *o) { return qint64(g(self(o))); };
            // The value is narrowed with static_cast, so a value outside V's range is converted by
            // the language's rules, not checked.
            if (s)
                p.SetOrd = [s, mut](TkvxPersistent *o, qint64 v) { s(mut(o), static_cast<V>(v)); };
        } else if constexpr (kvxIsSet<V>::value) {
            p.Type = TkvxSetTraits<typename kvxIsSet<V>::Element>::Type();
            // The set travels as its bit mask; on writing, only the low 32 bits are kept.
            p.GetOrd = [g, self](const TkvxPersistent *o) { return qint64(g(self(o)).Bits()); };
            if (s)
                p.SetOrd = [s, mut](TkvxPersistent *o, qint64 v) { s(mut(o), V::FromBits(quint32(v))); };
        } else if constexpr (std::is_floating_point_v<V>) {
            // Every floating type, float included, is described as Extended and exchanged as
            // double.
            p.Type = kvxTypeExtended();
            p.GetFloat = [g, self](const TkvxPersistent *o) { return double(g(self(o))); };
            if (s)
                p.SetFloat = [s, mut](TkvxPersistent *o, double v) { s(mut(o), V(v)); };
        } else if constexpr (std::is_same_v<V, QString>) {
            p.Type = kvxTypeString();
            p.GetStr = [g, self](const TkvxPersistent *o) { return g(self(o)); };
            if (s)
                p.SetStr = [s, mut](TkvxPersistent *o, const QString &v) { s(mut(o), v); };
        } else if constexpr (std::is_same_v<V, QVariant>) {
            p.Type = kvxTypeVariant();
            p.GetVar = [g, self](const TkvxPersistent *o) { return g(self(o)); };
            if (s)
                p.SetVar = [s, mut](TkvxPersistent *o, const QVariant &v) { s(mut(o), v); };
        } else {
            // Depends on V, so it fires only when make is instantiated with a type no branch
            // accepts.
            static_assert(sizeof(V) == 0, "unsupported property type");
        }
        return p;
    }
};

template <class T>
TkvxCreateFn kvxCreator()
{
    return [](TkvxComponent *owner) -> TkvxComponent * { return new T(owner); };
}

// A stored rule from a member test, e.g. .StoredIf(kvxStored(&T::IsFontStored)).
template <class C>
TkvxStoredFn kvxStored(bool (C::*fn)() const)
{
    // The object is static_cast to C unchecked, so the rule must only be attached to properties of
    // C or its descendants.
    return [fn](const TkvxPersistent *o) { return (static_cast<const C *>(o)->*fn)(); };
}
