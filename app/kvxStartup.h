#pragma once

#include <QString>

// The modules' start-up registrations, in the one order the program relies
// on; main() runs it once, after the application object exists and before
// the main window does.
void kvxRunStartupRegistrations();

// The application's title, as the desktop shows the program.
QString kvxApplicationTitle();
void kvxSetApplicationTitle();

// Qt's own dialogs and menus (the file, colour and font dialogs, the edit menu
// of a text box) speak Chinese like the rest of the program when Qt's Chinese
// translation is found in the folder (Qt's translations folder when empty);
// false when it is not, and they stay as Qt ships them.
bool kvxInstallQtTranslation(const QString &folder = QString());
