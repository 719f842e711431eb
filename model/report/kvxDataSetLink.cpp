/*
 * Keeps the holder's free notification in step with the linked data set. Each change of object or
 * name first drops the old registration, and without an object the stored name answers.
 */
#include "model/report/kvxDataSetLink.h"

#include "model/report/kvxDataSet.h"

TkvxDataSetLink::~TkvxDataSetLink()
{
    unlink();
}

void TkvxDataSetLink::unlink()
{
    if (m_dataSet)
        m_dataSet->RemoveFreeNotification(m_holder);
    m_dataSet = nullptr;
}

void TkvxDataSetLink::SetDataSet(TkvxDataSet *dataSet)
{
    // Relinking the same data set would remove and re-register the notification for nothing.
    if (m_dataSet == dataSet)
        return;
    unlink();
    m_dataSet = dataSet;
    if (dataSet) {
        dataSet->FreeNotification(m_holder);
        m_name = dataSet->UserName();
    } else {
        m_name.clear();
    }
}

QString TkvxDataSetLink::DataSetName() const
{
    return m_dataSet ? m_dataSet->UserName() : m_name;
}

void TkvxDataSetLink::SetDataSetName(const QString &name)
{
    m_name = name;
    unlink();
    if (!m_holder->IsLoading())
        Resolve();
}

void TkvxDataSetLink::Resolve()
{
    if (m_dataSet || m_name.isEmpty())
        return;
    if (TkvxDataSet *found = m_holder->FindDataSet(nullptr, m_name))
        SetDataSet(found);
}

void TkvxDataSetLink::Forget(const TkvxComponent *gone)
{
    // The data set is going away, so the pointer is only cleared; the stored name stays for a
    // later Resolve.
    if (gone == static_cast<const TkvxComponent *>(m_dataSet))
        m_dataSet = nullptr;
}
