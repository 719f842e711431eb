#pragma once

#include <QString>

// The modules' start-up registrations, in the one order the program relies
// on; main() runs it once, after the application object exists and before
// the main window does.
void kvxRunStartupRegistrations();

// The application's title, as the desktop shows the program.
QString kvxApplicationTitle();
void kvxSetApplicationTitle();
