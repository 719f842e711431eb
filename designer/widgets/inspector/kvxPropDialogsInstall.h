#pragma once

// Gives the property editors their dialogs: the colour and font dialogs of
// the platform, and the lines editor for string lists and text objects.
void kvxInstallPropertyDialogs();
