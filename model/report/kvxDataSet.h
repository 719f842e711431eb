#pragma once

#include "model/tree/kvxCollections.h"
#include "model/tree/kvxComponent.h"

// The least of a data set this editor needs: an object that text objects,
// bands and pages refer to by name. Data access itself is not part of it.
class TkvxDataSet : public TkvxComponent
{
    KVX_CLASS
public:
    explicit TkvxDataSet(TkvxComponent *owner = nullptr);
    QString UserName() const { return m_userName.isEmpty() ? Name() : m_userName; }
    void SetUserName(const QString &value)
    {
        m_userName = value;
        LookupChanged();
    }

private:
    QString m_userName;
};

// One entry of the report's list of usable data sets.
class TkvxDataSetItem : public TkvxCollectionItem
{
    KVX_CLASS
public:
    TkvxDataSet *DataSet() const { return m_dataSet; }
    void SetDataSet(TkvxDataSet *value);
    QString DataSetName() const;
    void SetDataSetName(const QString &value) { m_dataSetName = value; }

private:
    TkvxDataSet *m_dataSet = nullptr;
    QString m_dataSetName;
};

class TkvxReportDataSets : public TkvxTypedCollection<TkvxDataSetItem>
{
public:
    TkvxDataSetItem *Find(const TkvxDataSet *dataSet) const;
    TkvxDataSetItem *Find(const QString &name) const;
    void Remove(const TkvxComponent *dataSet);
};
