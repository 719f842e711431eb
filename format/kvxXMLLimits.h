#pragma once

#include <QtGlobal>

// Templates nest about five levels deep; the reader is recursive, so a hostile
// file must not be able to exhaust the stack.
constexpr int kvxMaxXMLDepth = 1000;

// Pictures are stored as hexadecimal attribute text, so tags can be large, but
// an endless tag must not take unbounded memory.
constexpr qsizetype kvxMaxXMLTagSize = 64 * 1024 * 1024;

// Granularity of the reader's tag buffer.
constexpr qsizetype kvxXMLBufferStep = 4096;
