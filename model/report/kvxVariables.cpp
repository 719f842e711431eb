/*
 * Looks variables up by name, ignoring case, and groups them under category headings by their
 * position in the list. A heading's name carries a leading space, which Categories and
 * VariablesOfCategory strip before returning or comparing it.
 */
#include "model/report/kvxVariables.h"

const TkvxClassInfo *TkvxVariable::StaticClassInfo()
{
    using T = TkvxVariable;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxVariable"), TkvxCollectionItem::StaticClassInfo(), {
        P::Prop("Name", &T::Name, &T::SetName),
        P::Prop("Value", &T::Value, &T::SetValue),
    });
    return &info;
}

QString TkvxVariable::InheritedName() const
{
    // An unnamed variable falls back to the collection item's generated name.
    return m_name.isEmpty() ? TkvxCollectionItem::InheritedName() : m_name;
}

int TkvxVariables::IndexOf(const QString &name) const
{
    // A linear scan that returns the first match, so with duplicate names IndexOf and Find only
    // ever see the earliest one.
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TkvxVariable *TkvxVariables::Find(const QString &name) const
{
    const int i = IndexOf(name);
    return i >= 0 ? Items(i) : nullptr;
}

TkvxVariable *TkvxVariables::AddVariable(const QString &name, const QVariant &value)
{
    TkvxVariable *v = Add();
    v->SetName(name);
    v->SetValue(value);
    return v;
}

QStringList TkvxVariables::Categories() const
{
    QStringList result;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->IsCategory())
            result.append(Items(i)->Name().mid(1));
    return result;
}

QStringList TkvxVariables::VariablesOfCategory(const QString &category) const
{
    QStringList result;
    bool inside = false;
    // Each heading switches membership on or off, and variables before the first heading belong to
    // no category. With " Totals", "Sum", " Dates", "Today", the category "totals" yields only
    // "Sum".
    for (int i = 0; i < Count(); ++i) {
        const TkvxVariable *v = Items(i);
        if (v->IsCategory())
            inside = v->Name().mid(1).compare(category, Qt::CaseInsensitive) == 0;
        else if (inside)
            result.append(v->Name());
    }
    return result;
}
