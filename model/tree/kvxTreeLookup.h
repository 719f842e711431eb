#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class TkvxComponent;
class TkvxDataSet;

// Finding objects of one tree by name without walking it each time: each
// table is made on first use from one walk, and all are dropped by any
// change of the tree's shape or of a name in it, so that resolving every
// reference after a load costs one walk, not one per reference. Answers as
// the walk in tree order would.
class TkvxTreeLookup
{
public:
    explicit TkvxTreeLookup(TkvxComponent *root) : m_root(root) {}

    // The first object in tree order (the root first) with the name,
    // ignoring case; duplicated tells whether another one has it too.
    TkvxComponent *Object(const QString &name, bool *duplicated);
    // The first data set in tree order with the user name, ignoring case.
    TkvxDataSet *DataSet(const QString &userName);

private:
    struct Entry {
        TkvxComponent *Object = nullptr;
        bool Duplicated = false;
    };
    void addNames(TkvxComponent *object);
    void addDataSets(TkvxComponent *object);

    TkvxComponent *m_root;
    std::optional<QHash<QString, Entry>> m_names;   // case-folded name
    std::optional<QList<TkvxDataSet *>> m_dataSets; // in tree order; few
};
