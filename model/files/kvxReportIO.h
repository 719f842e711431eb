#pragma once

#include <QString>
#include <functional>
#include <optional>

// What loading a template asks of the user interface. The designer installs
// the dialogs; without them no password can be entered and error messages
// are not shown (they stay in the report's Errors). Installed at start-up,
// before any template is read; not locked.

// Asks for a template's password; false when cancelled.
using TkvxPasswordAsker = std::function<bool(QString *password)>;
void kvxSetPasswordAsker(TkvxPasswordAsker asker);
const TkvxPasswordAsker &kvxPasswordAsker();

// Shows an error message box with the given caption.
using TkvxErrorShower = std::function<void(const QString &caption, const QString &message)>;
void kvxSetErrorShower(TkvxErrorShower shower);
const TkvxErrorShower &kvxErrorShower();

// Asks whether objects of an inheriting report whose names the template
// already uses are deleted (true) or renamed (false); empty: cancelled.
using TkvxInheritAsker = std::function<std::optional<bool>()>;
void kvxSetInheritAsker(TkvxInheritAsker asker);
const TkvxInheritAsker &kvxInheritAsker();

// The fixed shift that scrambles a template password in the file.
QString kvxScramblePassword(const QString &password);
QString kvxUnscramblePassword(const QString &scrambled);
