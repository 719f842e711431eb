#pragma once

// Helpers for declaring a class's persistent properties compactly, one line
// per property, e.g.
//   P::Prop("Visible", &T::Visible, &T::SetVisible, true)
//   P::Sub("Frame", &T::Frame)
//   P::Ref("DataSet", &T::DataSet, &T::SetDataSet)
// The default, when given, is the last argument; flags follow as modifiers:
//   P::Prop("Vertical", &T::Vertical, &T::SetVertical, false).Hidden()

#include "model/tree/kvxPersistent.h"
#include "model/tree/kvxTypes.h"

#include <QMetaType>
#include <QVariant>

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
#define KVX_DEFINE_SET(SetName, E)                                             \
    const TkvxTypeInfo *TkvxSetTraits<E>::Type()                               \
    {                                                                          \
        static const TkvxTypeInfo t{QStringLiteral(#SetName), TkvxTypeKind::Set, \
                                    TkvxEnumTraits<E>::Type()->Names};         \
        return &t;                                                             \
    }

template <typename T>
struct kvxIsSet : std::false_type {};
template <typename E>
struct kvxIsSet<TkvxSet<E>> : std::true_type {
    using Element = E;
};

// A default as declared in a description line: none, an integral value
// (Booleans, enumerations, sets as bits, colours), a floating value or a
// string. The builder turns it into the property kind's value form.
class TkvxDefault
{
public:
    TkvxDefault() = default;
    template <typename V>
        requires(std::is_arithmetic_v<V> || std::is_enum_v<V>)
    TkvxDefault(V value)
    {
        if constexpr (std::is_floating_point_v<V>)
            m_value = double(value);
        else
            m_value = qint64(value);
    }
    TkvxDefault(const QString &value) : m_value(value) {}

    const QVariant &Value() const { return m_value; }

private:
    QVariant m_value;
};

template <class T>
struct TkvxProps
{
    // Ordinal, float, string and variant properties read and written through
    // member functions; the kind follows the getter's type.
    template <typename R, typename A, typename CG, typename CS>
    static TkvxPropInfo Prop(const char *name, R (CG::*get)() const, void (CS::*set)(A), TkvxDefault def = {})
    {
        static_assert(std::is_base_of_v<CG, T> && std::is_base_of_v<CS, T>);
        using V = std::remove_cvref_t<R>;
        TkvxPropInfo p = make<V>(name, [get](const T *o) { return V((o->*get)()); },
                                 [set](T *o, const V &v) { (o->*set)(v); }, def);
        if (!set)
            p.Set = nullptr;
        return p.Set ? p : p.ReadOnly();
    }

    // Read-only variant of Prop.
    template <typename R, typename CG>
    static TkvxPropInfo Prop(const char *name, R (CG::*get)() const, std::nullptr_t, TkvxDefault def = {})
    {
        static_assert(std::is_base_of_v<CG, T>);
        using V = std::remove_cvref_t<R>;
        TkvxPropInfo p = make<V>(name, [get](const T *o) { return V((o->*get)()); }, [](T *, const V &) {}, def);
        p.Set = nullptr;
        return p.ReadOnly();
    }

    // A property kept in a plain data member.
    template <typename V, typename C>
    static TkvxPropInfo Field(const char *name, V C::*field, TkvxDefault def = {})
    {
        static_assert(std::is_base_of_v<C, T>);
        return make<V>(name, [field](const T *o) { return o->*field; }, [field](T *o, const V &v) { o->*field = v; },
                       def);
    }

    // A sub-object owned by the object (font, frame, option group, string
    // list). Writing it copies from the given object (CopyFrom).
    template <typename S, typename CG>
    static TkvxPropInfo Sub(const char *name, S *(CG::*get)() const)
    {
        static_assert(std::is_base_of_v<CG, T>);
        TkvxPropInfo p = object<S>(name, get);
        p.Set = [get](TkvxPersistent *o, const QVariant &v) {
            S *to = (static_cast<T *>(o)->*get)();
            const TkvxPersistent *from = kvxValueObject(v);
            if (to && from && from != to)
                to->CopyFrom(from);
        };
        return p;
    }

    // A sub-object written through the class's own setter, for classes whose
    // setter does more than copy (a fill that changes its kind, a font that
    // stops following the parent's).
    template <typename S, typename CG, typename A, typename CS>
    static TkvxPropInfo Sub(const char *name, S *(CG::*get)() const, void (CS::*set)(A))
    {
        static_assert(std::is_base_of_v<CG, T> && std::is_base_of_v<CS, T>);
        using Arg = std::remove_cv_t<std::remove_pointer_t<A>>;
        TkvxPropInfo p = object<S>(name, get);
        p.Set = [set](TkvxPersistent *o, const QVariant &v) {
            if (const Arg *from = kvxCast<Arg>(kvxValueObject(v)))
                (static_cast<T *>(o)->*set)(from);
        };
        return p;
    }

    // A reference to another object, stored by name.
    template <typename C, typename A, typename CG, typename CS>
    static TkvxPropInfo Ref(const char *name, C *(CG::*get)() const, void (CS::*set)(A))
    {
        static_assert(std::is_base_of_v<CG, T> && std::is_base_of_v<CS, T>);
        TkvxPropInfo p = object<C>(name, get);
        p.Set = [set](TkvxPersistent *o, const QVariant &v) { (static_cast<T *>(o)->*set)(kvxCast<C>(kvxValueObject(v))); };
        return p;
    }

private:
    template <typename S, typename G>
    static TkvxPropInfo object(const char *name, G get)
    {
        TkvxPropInfo p;
        p.Name = QString::fromLatin1(name);
        p.Type = S::StaticClassInfo()->AsType();
        p.Get = [get](const TkvxPersistent *o) { return kvxObjectValue((static_cast<const T *>(o)->*get)()); };
        p.GetRaw = [get](const TkvxPersistent *o, TkvxRawValue &v) { v.Object = (static_cast<const T *>(o)->*get)(); };
        return p;
    }

    // A declared default must be of the property's kind; a float or string
    // default given as an integer would silently change what files hold.
    static QVariant defaultOf(const char *name, const TkvxDefault &def, int metaType)
    {
        const QVariant &v = def.Value();
        if (v.isValid() && v.metaType().id() != metaType)
            qFatal("The default of %s is not of its kind", name);
        return v;
    }

    template <typename V, typename G, typename S>
    static TkvxPropInfo make(const char *name, G g, S s, const TkvxDefault &def)
    {
        TkvxPropInfo p;
        p.Name = QString::fromLatin1(name);
        auto self = [](const TkvxPersistent *o) { return static_cast<const T *>(o); };
        auto mut = [](TkvxPersistent *o) { return static_cast<T *>(o); };
        if constexpr (std::is_same_v<V, bool> || std::is_integral_v<V> || std::is_enum_v<V>) {
            if constexpr (std::is_same_v<V, bool>)
                p.Type = kvxTypeBoolean();
            else if constexpr (std::is_same_v<V, qint64>)
                p.Type = kvxTypeInt64();
            else if constexpr (std::is_enum_v<V>)
                p.Type = TkvxEnumTraits<V>::Type();
            else
                p.Type = kvxTypeInteger();
            p.Default = defaultOf(name, def, QMetaType::LongLong);
            p.Get = [g, self](const TkvxPersistent *o) { return QVariant(qint64(g(self(o)))); };
            p.GetRaw = [g, self](const TkvxPersistent *o, TkvxRawValue &v) { v.Ordinal = qint64(g(self(o))); };
            p.Set = [s, mut](TkvxPersistent *o, const QVariant &v) { s(mut(o), static_cast<V>(v.toLongLong())); };
        } else if constexpr (kvxIsSet<V>::value) {
            p.Type = TkvxSetTraits<typename kvxIsSet<V>::Element>::Type();
            p.Default = defaultOf(name, def, QMetaType::LongLong);
            p.Get = [g, self](const TkvxPersistent *o) { return QVariant(qint64(g(self(o)).Bits())); };
            p.GetRaw = [g, self](const TkvxPersistent *o, TkvxRawValue &v) { v.Ordinal = qint64(g(self(o)).Bits()); };
            p.Set = [s, mut](TkvxPersistent *o, const QVariant &v) { s(mut(o), V::FromBits(quint32(v.toLongLong()))); };
        } else if constexpr (std::is_floating_point_v<V>) {
            p.Type = kvxTypeExtended();
            p.Default = defaultOf(name, def, QMetaType::Double);
            p.Get = [g, self](const TkvxPersistent *o) { return QVariant(double(g(self(o)))); };
            p.GetRaw = [g, self](const TkvxPersistent *o, TkvxRawValue &v) { v.Float = double(g(self(o))); };
            p.Set = [s, mut](TkvxPersistent *o, const QVariant &v) { s(mut(o), V(v.toDouble())); };
        } else if constexpr (std::is_same_v<V, QString>) {
            p.Type = kvxTypeString();
            // An empty string is the default unless another is declared.
            p.Default = def.Value().isValid() ? defaultOf(name, def, QMetaType::QString) : QVariant(QString());
            p.Get = [g, self](const TkvxPersistent *o) { return QVariant(g(self(o))); };
            p.GetRaw = [g, self](const TkvxPersistent *o, TkvxRawValue &v) { v.String = g(self(o)); };
            p.Set = [s, mut](TkvxPersistent *o, const QVariant &v) { s(mut(o), v.toString()); };
        } else if constexpr (std::is_same_v<V, QVariant>) {
            p.Type = kvxTypeVariant();
            p.Default = def.Value();
            p.Get = [g, self](const TkvxPersistent *o) { return g(self(o)); };
            p.Set = [s, mut](TkvxPersistent *o, const QVariant &v) { s(mut(o), v); };
        } else {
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
    return [fn](const TkvxPersistent *o) { return (static_cast<const C *>(o)->*fn)(); };
}
