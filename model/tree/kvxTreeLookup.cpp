/*
 * Builds a case-folded name table and a list of data sets from one recursive walk of the tree
 * below the root, each on first use, and answers lookups from them. Each walk handles an object
 * before its children, so the first entry kept is the first in tree order.
 */
#include "model/tree/kvxTreeLookup.h"

#include "model/tree/kvxComponent.h"
#include "model/report/kvxDataSet.h"

void TkvxTreeLookup::addNames(TkvxComponent *object)
{
    if (!object->Name().isEmpty()) {
        const QString key = object->Name().toCaseFolded();
        auto it = m_names->find(key);
        // Only the first holder of a name is stored; a later one just marks that entry duplicated.
        if (it == m_names->end())
            m_names->insert(key, Entry{object, false});
        else
            it->Duplicated = true;
    }
    for (TkvxComponent *child : object->Objects())
        addNames(child);
}

void TkvxTreeLookup::addDataSets(TkvxComponent *object)
{
    if (auto *dataSet = kvxCast<TkvxDataSet>(object))
        m_dataSets->append(dataSet);
    for (TkvxComponent *child : object->Objects())
        addDataSets(child);
}

TkvxComponent *TkvxTreeLookup::Object(const QString &name, bool *duplicated)
{
    if (!m_names) {
        m_names.emplace();
        addNames(m_root);
    }
    // A missing or empty name yields a default entry: a null object, not duplicated.
    const Entry entry = m_names->value(name.toCaseFolded());
    if (duplicated)
        *duplicated = entry.Duplicated;
    return entry.Object;
}

TkvxDataSet *TkvxTreeLookup::DataSet(const QString &userName)
{
    // A report holds a handful of data sets, if any: a list, not a table.
    if (!m_dataSets) {
        m_dataSets.emplace();
        addDataSets(m_root);
    }
    for (TkvxDataSet *dataSet : std::as_const(*m_dataSets))
        if (dataSet->UserName().compare(userName, Qt::CaseInsensitive) == 0)
            return dataSet;
    return nullptr;
}
