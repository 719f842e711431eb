/*
 * Registers the data set and data set item classes and implements the report's list of data set
 * entries. The list finds an entry by object or by name and removes every entry of a data set.
 */
#include "model/report/kvxDataSet.h"

const TkvxClassInfo *TkvxDataSet::StaticClassInfo()
{
    using T = TkvxDataSet;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxDataSet"), TkvxComponent::StaticClassInfo(), {
        P::Prop("UserName", &T::UserName, &T::SetUserName),
    });
    return &info;
}

TkvxDataSet::TkvxDataSet(TkvxComponent *owner) : TkvxComponent(owner) {}

const TkvxClassInfo *TkvxDataSetItem::StaticClassInfo()
{
    using T = TkvxDataSetItem;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxDataSetItem"), TkvxCollectionItem::StaticClassInfo(), {
        P::Ref("DataSet", &T::DataSet, &T::SetDataSet),
        P::Prop("DataSetName", &T::DataSetName, &T::SetDataSetName),
    });
    return &info;
}

void TkvxDataSetItem::SetDataSet(TkvxDataSet *value)
{
    // Passing null clears the object but keeps the last name, so the item still names its data
    // set.
    m_dataSet = value;
    if (value)
        m_dataSetName = value->UserName();
}

QString TkvxDataSetItem::DataSetName() const
{
    return m_dataSet ? m_dataSet->UserName() : m_dataSetName;
}

TkvxDataSetItem *TkvxReportDataSets::Find(const TkvxDataSet *dataSet) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->DataSet() == dataSet)
            return Items(i);
    return nullptr;
}

// Names are matched ignoring case, so "orders" finds an entry named "Orders"; the first match
// wins.
TkvxDataSetItem *TkvxReportDataSets::Find(const QString &name) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->DataSetName().compare(name, Qt::CaseInsensitive) == 0)
            return Items(i);
    return nullptr;
}

void TkvxReportDataSets::Remove(const TkvxComponent *dataSet)
{
    // Walks backwards so that deleting entry i does not shift entries still to be checked.
    for (int i = Count() - 1; i >= 0; --i)
        if (static_cast<const TkvxComponent *>(Items(i)->DataSet()) == dataSet)
            Delete(i);
}
