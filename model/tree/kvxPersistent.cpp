/*
 * Implements the property descriptions. The constructor of TkvxClassInfo builds each class's
 * ordered property list from its parent's list and its own declarations. It applies amendments and
 * checks defaults. It keeps an exact-case map and an upper-case map for FindProp. The file also
 * defines the shared type descriptions, each made once on first use, plus an interned table for
 * named types guarded by a mutex.
 */
#include "model/tree/kvxPersistent.h"

#include <QMutex>
#include <QMetaType>

#include <map>

bool TkvxTypeInfo::IsOrdinal() const
{
    switch (Kind) {
    case TkvxTypeKind::Integer:
    case TkvxTypeKind::Char:
    case TkvxTypeKind::WChar:
    case TkvxTypeKind::Enumeration:
    case TkvxTypeKind::Set:
    case TkvxTypeKind::Int64:
        return true;
    default:
        return false;
    }
}

int TkvxTypeInfo::EnumValue(const QString &name) const
{
    // The returned index is the enumeration's ordinal value.
    for (int i = 0; i < Names.size(); ++i)
        if (Names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TkvxPropInfo::IsStored(const TkvxPersistent *obj) const
{
    if (StoredNever)
        return false;
    // An empty Stored function means always stored.
    return !Stored || Stored(obj);
}

bool TkvxPropInfo::IsReference() const
{
    return Type->Kind == TkvxTypeKind::Class && Type->ClassType && Type->ClassType->IsComponent();
}

TkvxPropInfo kvxAmendProp(const char *name, int flags)
{
    TkvxPropInfo p;
    p.Name = QString::fromLatin1(name);
    p.Flags = flags;
    // Leaves Type unset; the constructor replaces the declaration with the inherited one before
    // any use.
    p.Amends = true;
    return p;
}

namespace {
// Defaults as declared may be any number or string; they are kept in the
// kind's value form, which is what getters give and the writer compares.
void normalizeDefault(const QString &className, TkvxPropInfo &p)
{
    // HasDefault is derived here, so a WithDefault call alone is enough.
    p.HasDefault = p.Default.isValid();
    if (!p.HasDefault)
        return;
    QMetaType form;
    switch (p.Kind()) {
    case TkvxTypeKind::Float:
        form = QMetaType::fromType<double>();
        break;
    case TkvxTypeKind::String:
        form = QMetaType::fromType<QString>();
        break;
    case TkvxTypeKind::Variant:
        return;
    case TkvxTypeKind::Class:
        // qFatal stops the program, so class descriptions with such mistakes fail at startup.
        qFatal("%s.%s: an object property has no default", qPrintable(className), qPrintable(p.Name));
    default:
        // Every other kind, ordinals and sets, holds its default as qint64.
        form = QMetaType::fromType<qint64>();
        break;
    }
    // Converting only when the type differs leaves values already in the right form untouched, so
    // running this again is harmless.
    if (p.Default.metaType() != form && !p.Default.convert(form))
        qFatal("%s.%s: the default is not of its kind", qPrintable(className), qPrintable(p.Name));
}
}

TkvxClassInfo::TkvxClassInfo(const QString &name, const TkvxClassInfo *parent,
                             QList<TkvxPropInfo> ownProps, int flags, TkvxCreateFn create)
    : Name(name), Parent(parent), Flags(flags | (parent ? parent->Flags : 0)),
      Create(std::move(create)), m_own(std::move(ownProps))
{
    m_type.Name = name;
    m_type.Kind = TkvxTypeKind::Class;
    m_type.ClassType = this;
    if (parent) {
        // Starts from the parent's pointers; these point into the parent's m_own, so the parent
        // must live at least as long as this class.
        m_props = parent->m_props;
        m_byUpperName = parent->m_byUpperName;
    }
    for (qsizetype i = 0; i < m_own.size(); ++i) {
        TkvxPropInfo &p = m_own[i];
        const QString key = p.Name.toUpper();
        auto it = m_byUpperName.find(key);
        if (p.Amends) {
            if (it == m_byUpperName.end())
                qFatal("%s amends %s, which it does not inherit", qPrintable(name), qPrintable(p.Name));
            const int flags = p.Flags;
            // The inherited declaration is copied whole, and the amend's flags are added to it.
            p = *it.value();
            p.Flags |= flags;
        }
        normalizeDefault(name, p);
        if (it != m_byUpperName.end()) {
            // A redeclared property keeps its inherited position and takes the new declaration.
            m_props[m_props.indexOf(it.value())] = &p;
            it.value() = &p;
        } else {
            m_props.append(&p);
            m_byUpperName.insert(key, &p);
        }
    }
    // Built last, after every pointer is final; its keys are views of the Name strings those
    // declarations hold.
    for (const TkvxPropInfo *p : std::as_const(m_props))
        m_byName.emplace(QStringView(p->Name), p);
}

size_t TkvxClassInfo::NameHash::operator()(QStringView name) const noexcept
{
    // FNV-1a over the UTF-16 units.
    size_t h = 14695981039346656037ull;
    for (const QChar c : name) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return h;
}

const TkvxPropInfo *TkvxClassInfo::FindProp(const QString &name) const
{
    // An exact spelling is found without making a copy; other casings fall back to the upper-case
    // map.
    const auto it = m_byName.find(QStringView(name));
    if (it != m_byName.end())
        return it->second;
    return m_byUpperName.value(name.toUpper(), nullptr);
}

bool TkvxClassInfo::InheritsFrom(const TkvxClassInfo *ancestor) const
{
    for (const TkvxClassInfo *c = this; c; c = c->Parent)
        if (c == ancestor)
            return true;
    return false;
}

const TkvxClassInfo *TkvxPersistent::StaticClassInfo()
{
    // The root of every class chain; it has no parent and no properties.
    static const TkvxClassInfo info(QStringLiteral("TPersistent"), nullptr, {});
    return &info;
}

namespace {
const TkvxTypeInfo *makeType(const char *name, TkvxTypeKind kind, QStringList names = {})
{
    return new TkvxTypeInfo{QString::fromLatin1(name), kind, std::move(names), nullptr};
}
}

// Each function builds its type once, on first call, through a function-local static.
#define KVX_TYPE(fn, ...)                                                      \
    const TkvxTypeInfo *fn()                                                   \
    {                                                                          \
        static const TkvxTypeInfo *t = makeType(__VA_ARGS__);                  \
        return t;                                                              \
    }

KVX_TYPE(kvxTypeInteger, "Integer", TkvxTypeKind::Integer)
KVX_TYPE(kvxTypeInt64, "Int64", TkvxTypeKind::Int64)
KVX_TYPE(kvxTypeBoolean, "Boolean", TkvxTypeKind::Enumeration, {QStringLiteral("False"), QStringLiteral("True")})
KVX_TYPE(kvxTypeExtended, "Extended", TkvxTypeKind::Float)
KVX_TYPE(kvxTypeDouble, "Double", TkvxTypeKind::Float)
KVX_TYPE(kvxTypeString, "String", TkvxTypeKind::String)
KVX_TYPE(kvxTypeWideString, "WideString", TkvxTypeKind::String)
KVX_TYPE(kvxTypeVariant, "Variant", TkvxTypeKind::Variant)
KVX_TYPE(kvxTypeColor, "TColor", TkvxTypeKind::Integer)
KVX_TYPE(kvxTypeCursor, "TCursor", TkvxTypeKind::Integer)
KVX_TYPE(kvxTypeDateTime, "TDateTime", TkvxTypeKind::Float)
KVX_TYPE(kvxTypeDate, "TDate", TkvxTypeKind::Float)
KVX_TYPE(kvxTypeTime, "TTime", TkvxTypeKind::Float)
KVX_TYPE(kvxTypeComponentName, "TComponentName", TkvxTypeKind::String)
KVX_TYPE(kvxTypeNotifyEvent, "TkvxNotifyEvent", TkvxTypeKind::String)
KVX_TYPE(kvxTypeChar, "Char", TkvxTypeKind::Char)
KVX_TYPE(kvxTypeWideChar, "WideChar", TkvxTypeKind::WChar)

const TkvxTypeInfo *kvxTypeNamed(const QString &name, TkvxTypeKind kind)
{
    // Interned, so that two properties of the same named type share one info;
    // the map owns them, and its nodes never move. Class descriptions are
    // made on first use, which may be on a thread that loads a template.
    static QMutex lock;
    static std::map<QString, TkvxTypeInfo> types;
    // The kind is part of the key, so one name used with two kinds gives two infos; for example
    // "TFontName" of kind String becomes "TFontName/7".
    const QString key = name + QLatin1Char('/') + QString::number(int(kind));
    QMutexLocker locker(&lock);
    // An existing entry is returned unchanged, and only the first call for a key creates one.
    return &types.try_emplace(key, TkvxTypeInfo{name, kind, {}, nullptr}).first->second;
}
