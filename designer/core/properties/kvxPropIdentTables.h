#pragma once

#include "model/tree/kvxTypes.h"

#include <QString>
#include <QStringList>

// The named values the platform offers for colours, character sets and
// cursors, and the text form of keyboard shortcuts.

struct TkvxIdentValue {
    const char *Name;
    int Value;
};

QStringList kvxColorIdents();
// The identifier of a colour, else "$" and eight hexadecimal digits.
QString kvxColorToString(TColor color);
// An identifier (letter case ignored) or an integer; false for anything else.
bool kvxStringToColor(const QString &text, TColor *color);

QStringList kvxCharsetIdents();
QString kvxCharsetToString(int charset);
bool kvxStringToCharset(const QString &text, int *charset);

QStringList kvxCursorIdents();
QString kvxCursorToString(int cursor);
bool kvxStringToCursor(const QString &text, int *cursor);

// Shortcuts: a key code with Shift 0x2000, Ctrl 0x4000 and Alt 0x8000 added.
constexpr int scShift = 0x2000;
constexpr int scCtrl = 0x4000;
constexpr int scAlt = 0x8000;
// "Shift+Ctrl+F1", "Ctrl+A", "Alt+Backspace"; empty for 0.
QString kvxShortCutToText(int shortCut);
// The inverse; false when the text names no key.
bool kvxTextToShortCut(const QString &text, int *shortCut);
// The shortcuts a shortcut list offers after "(None)".
QList<int> kvxShortCutChoices();
