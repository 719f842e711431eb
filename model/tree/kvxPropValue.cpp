/*
 * Reads, checks and writes published properties by dotted path. kvxFindPropPath walks the names
 * through sub-object properties. kvxSetPropValue then refuses read-only properties and puts the
 * value in its kind's form with kvxCheckPropValue. It snapshots the property's deep state, calls
 * the setter and compares the state again, notifying the root component only when the two differ.
 * Every refusal goes through refuse, which fills the optional message and yields false.
 */
#include "model/tree/kvxPropValue.h"

#include "format/kvxException.h"
#include "model/tree/kvxComponent.h"
#include "model/tree/kvxPersistent.h"
#include "model/values/kvxStrings.h"

#include <QMetaType>
#include <QString>

#include <cmath>
#include <limits>

namespace {

// Stores the message only when a target was given and always answers false, so callers can return
// it directly.
bool refuse(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Bool counts as an integer here, so true becomes 1 for ordinal kinds.
bool isIntegerType(const QMetaType &type)
{
    switch (type.id()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// The range of values an ordinal kind can hold.
bool inOrdinalRange(const TkvxTypeInfo *type, qint64 v)
{
    switch (type->Kind) {
    case TkvxTypeKind::Integer:
        return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
    case TkvxTypeKind::Char:
        return v >= 0 && v <= 0xFF;
    case TkvxTypeKind::WChar:
        return v >= 0 && v <= 0xFFFF;
    case TkvxTypeKind::Enumeration:
        // Enumeration values index Names: with three names, only 0 to 2 pass.
        return v >= 0 && v < type->Names.size();
    case TkvxTypeKind::Set: {
        const qsizetype members = type->Names.size();
        // This is the mask of the members' bits: 3 members give 7, so 5 passes and 8 fails. From
        // 63 members on, the shift would overflow, so every non-negative value passes.
        const qint64 all = members >= 63 ? std::numeric_limits<qint64>::max() : (qint64(1) << members) - 1;
        return v >= 0 && (v & ~all) == 0;
    }
    default:
        return true;
    }
}

// What a property holds, deep for sub-objects, so that a write can be judged
// by comparing before and after.
QVariant stateOf(const TkvxPropInfo *prop, const TkvxPersistent *obj);

QVariant objectState(const TkvxPersistent *obj)
{
    if (!obj)
        return QVariant();
    QVariantList state;
    // Objects with either strings flag are read as TkvxStrings and add their lines first.
    if (obj->ClassInfo()->Flags & (cfStrings | cfWideStrings))
        state.append(static_cast<const TkvxStrings *>(obj)->Lines());
    for (const TkvxPropInfo *p : obj->ClassInfo()->Props())
        state.append(stateOf(p, obj));
    // Binary data join the state, so a write that changes only them still counts as a change.
    for (const TkvxBinaryDatum &d : obj->DefineBinaryData())
        state.append(d.Bytes);
    return state;
}

QVariant stateOf(const TkvxPropInfo *prop, const TkvxPersistent *obj)
{
    const QVariant v = prop->Get(obj);
    // A reference compares as the pointer it holds. An owned sub-object compares deep, since
    // copying into one keeps its pointer.
    if (prop->Kind() != TkvxTypeKind::Class || prop->IsReference())
        return v;
    return objectState(kvxValueObject(v));
}

} // namespace

TkvxPropTarget kvxFindPropPath(TkvxPersistent *object, QStringView path)
{
    if (!object || path.isEmpty())
        return {};
    TkvxPersistent *cur = object;
    qsizetype start = 0;
    for (;;) {
        const qsizetype dot = path.indexOf(QLatin1Char('.'), start);
        // For "Font.Size" the first pass takes "Font" (dot at 4). The next pass starts at 5 and
        // takes "Size", with no dot left.
        const QString part = path.mid(start, dot < 0 ? -1 : dot - start).toString();
        const TkvxPropInfo *prop = cur->ClassInfo()->FindProp(part);
        if (!prop)
            return {};
        if (dot < 0)
            return {cur, prop};
        // Only sub-objects lead further; a reference is another object's business.
        if (prop->Kind() != TkvxTypeKind::Class || prop->IsReference())
            return {};
        // Descends into the sub-object the getter returns; a null one ends the search with both
        // fields null.
        cur = kvxValueObject(prop->Get(cur));
        if (!cur)
            return {};
        start = dot + 1;
    }
}

QVariant kvxGetPropValue(const TkvxPersistent *object, QStringView path)
{
    // Reading changes nothing; the path search is shared with writing.
    const TkvxPropTarget t = kvxFindPropPath(const_cast<TkvxPersistent *>(object), path);
    return t.Prop ? t.Prop->Get(t.Object) : QVariant();
}

bool kvxCheckPropValue(const TkvxPropInfo *prop, const QVariant &value, QVariant *checked, QString *error)
{
    const TkvxTypeInfo *type = prop->Type;
    const QMetaType meta = value.metaType();
    switch (type->Kind) {
    case TkvxTypeKind::Integer:
    case TkvxTypeKind::Char:
    case TkvxTypeKind::WChar:
    case TkvxTypeKind::Enumeration:
    case TkvxTypeKind::Set:
    case TkvxTypeKind::Int64: {
        if (!isIntegerType(meta))
            return refuse(error, QStringLiteral("%1 takes an integer, not %2").arg(prop->Name, QString::fromLatin1(meta.name())));
        // A ULongLong above the qint64 maximum is refused before toLongLong could turn it
        // negative.
        if (meta.id() == QMetaType::ULongLong && value.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return refuse(error, QStringLiteral("%1 is out of the range of %2").arg(value.toString(), prop->Name));
        const qint64 v = value.toLongLong();
        if (!inOrdinalRange(type, v))
            return refuse(error, QStringLiteral("%1 is not a valid value of %2 (%3)").arg(QString::number(v), prop->Name, type->Name));
        *checked = QVariant(v);
        return true;
    }
    case TkvxTypeKind::Float: {
        double v = 0;
        // Bool is excluded below, so true is refused rather than read as 1.0; integers widen, e.g.
        // 3 to 3.0.
        if (meta.id() == QMetaType::Double || meta.id() == QMetaType::Float)
            v = value.toDouble();
        else if (isIntegerType(meta) && meta.id() != QMetaType::Bool)
            v = double(value.toLongLong());
        else
            return refuse(error, QStringLiteral("%1 takes a number, not %2").arg(prop->Name, QString::fromLatin1(meta.name())));
        if (!std::isfinite(v))
            return refuse(error, QStringLiteral("%1 takes no infinite value and no NaN").arg(prop->Name));
        *checked = QVariant(v);
        return true;
    }
    case TkvxTypeKind::String:
        if (meta.id() != QMetaType::QString)
            return refuse(error, QStringLiteral("%1 takes a string, not %2").arg(prop->Name, QString::fromLatin1(meta.name())));
        *checked = value;
        return true;
    case TkvxTypeKind::Variant:
        *checked = value;
        return true;
    case TkvxTypeKind::Class: {
        // Only a TkvxPersistent pointer wrapped in the QVariant is accepted.
        if (meta != QMetaType::fromType<TkvxPersistent *>())
            return refuse(error, QStringLiteral("%1 takes an object, not %2").arg(prop->Name, QString::fromLatin1(meta.name())));
        TkvxPersistent *obj = kvxValueObject(value);
        // Null is allowed for references only. When the type names no class, any object fits.
        if (!obj && !prop->IsReference())
            return refuse(error, QStringLiteral("%1 is a part of its object and cannot be empty").arg(prop->Name));
        if (obj && type->ClassType && !obj->InheritsFrom(type->ClassType))
            return refuse(error, QStringLiteral("%1 takes a %2, not a %3").arg(prop->Name, type->ClassType->Name, obj->ClassName()));
        *checked = value;
        return true;
    }
    }
    // Reached only by kinds the switch does not handle.
    return refuse(error, QStringLiteral("%1 cannot be set").arg(prop->Name));
}

bool kvxSetPropValue(TkvxPersistent *object, QStringView path, const QVariant &value, QString *error)
{
    // Cleared first, so a false answer with an empty message means the value was valid but nothing
    // changed.
    if (error)
        error->clear();
    const TkvxPropTarget t = kvxFindPropPath(object, path);
    if (!t.Prop)
        return refuse(error, QStringLiteral("No property %1").arg(path.toString()));
    if (!t.Prop->IsWritable())
        return refuse(error, QStringLiteral("%1 is read-only").arg(t.Prop->Name));
    QVariant checked;
    if (!kvxCheckPropValue(t.Prop, value, &checked, error))
        return false;

    // The deep snapshot lets a setter that clamps or ignores the value report no change.
    const QVariant before = stateOf(t.Prop, t.Object);
    try {
        // A throwing setter is reported through the error message instead of propagating, when the
        // exception is EKvxException or derives from std::exception.
        t.Prop->Set(t.Object, checked);
    } catch (const EKvxException &e) {
        return refuse(error, e.Message());
    } catch (const std::exception &e) {
        return refuse(error, QString::fromUtf8(e.what()));
    }
    if (stateOf(t.Prop, t.Object) == before)
        return false;
    // The root object given is notified with the whole path, not the sub-object that changed, and
    // only when it is a TkvxComponent.
    if (auto *comp = kvxCast<TkvxComponent>(object))
        comp->NotifyPropertyChanged(path.toString());
    return true;
}
