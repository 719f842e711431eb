#pragma once

#include "model/tree/kvxCollections.h"

#include <QVariant>

// A report variable. A name that begins with a space is a category heading;
// the variables after it, up to the next heading, belong to that category.
class TkvxVariable : public TkvxCollectionItem
{
    KVX_CLASS
public:
    QString Name() const { return m_name; }
    void SetName(const QString &value) { m_name = value; }
    QVariant Value() const { return m_value; }
    void SetValue(const QVariant &value) { m_value = value; }
    bool IsCategory() const { return m_name.startsWith(QLatin1Char(' ')); }

    QString InheritedName() const override;

private:
    QString m_name;
    QVariant m_value;
};

class TkvxVariables : public TkvxTypedCollection<TkvxVariable>
{
public:
    // Position of a variable by name (ignoring case), or -1.
    int IndexOf(const QString &name) const;
    TkvxVariable *Find(const QString &name) const;
    TkvxVariable *AddVariable(const QString &name, const QVariant &value = QVariant());
    QStringList Categories() const;
    QStringList VariablesOfCategory(const QString &category) const;
};
