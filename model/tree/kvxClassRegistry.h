#pragma once

#include <QList>
#include <QString>

struct TkvxClassInfo;

// Report object classes by class name, so that files can create them.
// Registered at start-up, before any thread reads a template; only read
// afterwards, which needs no lock.
void kvxRegisterClass(const TkvxClassInfo *cls);
void kvxUnregisterClass(const TkvxClassInfo *cls);
const TkvxClassInfo *kvxFindClass(const QString &name);   // case-insensitive
// Every registered class, by name.
QList<const TkvxClassInfo *> kvxRegisteredClasses();
