#pragma once

#include "model/tree/kvxPersistent.h"

#include <QList>
#include <QString>

// The "PropData" attribute: binary property data as upper-case hexadecimal
// text. Each datum is its name (one length byte, then the bytes), the value
// type 10 (binary), a 32-bit little-endian length and the bytes.
QString kvxEncodePropData(const QList<TkvxBinaryDatum> &data);
// Reads data until the bytes are exhausted; a malformed datum ends reading,
// keeping what was read before it.
QList<TkvxBinaryDatum> kvxDecodePropData(const QString &hex);
