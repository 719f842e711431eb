#pragma once

#include <QByteArray>

class TkvxComponent;

// A component (a whole report, usually) written to and read back from bytes
// in memory: snapshots, tools and tests all want the file form without a file.
QByteArray kvxSaveToBytes(TkvxComponent *component);
void kvxLoadFromBytes(TkvxComponent *component, const QByteArray &bytes);
// The same for bytes the component was saved to earlier (undo, a template
// put back): a report knows it is read again while it loads, so it asks for
// no password.
void kvxReloadFromBytes(TkvxComponent *component, const QByteArray &bytes);
