#pragma once

#include <QByteArray>

class TkvxComponent;

// A component (a whole report, usually) written to and read back from bytes
// in memory: snapshots, tools and tests all want the file form without a file.
QByteArray kvxSaveToBytes(TkvxComponent *component);
void kvxLoadFromBytes(TkvxComponent *component, const QByteArray &bytes);
