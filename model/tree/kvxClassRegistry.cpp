/*
 * Keeps one process-wide table of class descriptions keyed by upper-cased name, so registering,
 * finding and unregistering all ignore case.
 */
#include "model/tree/kvxClassRegistry.h"

#include "model/tree/kvxPersistent.h"

#include <QHash>

#include <algorithm>

namespace {
QHash<QString, const TkvxClassInfo *> &registry()
{
    static QHash<QString, const TkvxClassInfo *> classes;
    return classes;
}
}

void kvxRegisterClass(const TkvxClassInfo *cls)
{
    // A later class with the same name replaces the earlier entry.
    registry().insert(cls->Name.toUpper(), cls);
}

void kvxUnregisterClass(const TkvxClassInfo *cls)
{
    auto &r = registry();
    auto it = r.find(cls->Name.toUpper());
    // Removes the entry only if it still points at this class, which leaves a replacement in
    // place.
    if (it != r.end() && it.value() == cls)
        r.erase(it);
}

const TkvxClassInfo *kvxFindClass(const QString &name)
{
    return registry().value(name.toUpper(), nullptr);
}

QList<const TkvxClassInfo *> kvxRegisteredClasses()
{
    QList<const TkvxClassInfo *> classes = registry().values();
    std::sort(classes.begin(), classes.end(),
              [](const TkvxClassInfo *a, const TkvxClassInfo *b) { return a->Name < b->Name; });
    return classes;
}
