#pragma once

// Fills kvxPropertyEditors() with this program's editors, then the hidden
// properties, which are registered last so that they win. Runs once per program.
void kvxRegisterPropertyEditors();
void kvxRegisterHiddenProperties();
