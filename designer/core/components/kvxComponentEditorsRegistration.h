#pragma once

// Registers the editors of every kind of object in kvxComponentEditors(),
// once per process; the order decides which editor an object gets.
void kvxRegisterComponentEditors();
