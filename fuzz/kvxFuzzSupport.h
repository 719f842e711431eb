#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Starts what every target needs once: a headless QGuiApplication, the built-in
// string tables and the class registry.
void kvxFuzzInit(int *argc, char ***argv);

inline QByteArray kvxFuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Stops the run as a finding when an invariant does not hold; the message
// tells which.
[[noreturn]] void kvxFuzzFail(const char *what);
// The same, showing where two byte strings that should be equal part.
[[noreturn]] void kvxFuzzFail(const char *what, const QByteArray &first, const QByteArray &second);
