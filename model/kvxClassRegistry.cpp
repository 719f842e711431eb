/*
 * Keeps a process-wide table of class descriptions keyed by upper-cased name, so lookups ignore
 * case and a later registration under the same name replaces the earlier one.
 */
#include "model/kvxClassRegistry.h"

#include "model/kvxPersistent.h"

#include <QHash>

namespace {
QHash<QString, const TkvxClassInfo *> &registry()
{
    static QHash<QString, const TkvxClassInfo *> classes;
    return classes;
}
}

void kvxRegisterClass(const TkvxClassInfo *cls)
{
    registry().insert(cls->Name.toUpper(), cls);
}

void kvxUnregisterClass(const TkvxClassInfo *cls)
{
    auto &r = registry();
    auto it = r.find(cls->Name.toUpper());
    // A description that was already replaced is not removed, so its successor stays registered.
    if (it != r.end() && it.value() == cls)
        r.erase(it);
}

const TkvxClassInfo *kvxFindClass(const QString &name)
{
    return registry().value(name.toUpper(), nullptr);
}
