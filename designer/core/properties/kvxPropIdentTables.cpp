/*
 * Keeps fixed name–value tables for colours, character sets and cursors, and converts property
 * values to and from their text forms through them. It also converts shortcut codes to and from
 * their "Shift+Ctrl+Key" text. Each table is a function-local static built on first use and read
 * through three shared helpers: names lists the identifiers in table order, nameOf finds the first
 * identifier for a value, and valueOf reads an identifier or falls back to an integer. Shortcut
 * text is built from a key name and modifier bits, and is parsed back by stripping modifier
 * prefixes before looking up the key.
 */
#include "designer/core/properties/kvxPropIdentTables.h"

#include "designer/core/properties/kvxPropEditor.h"

#include <QList>

namespace {

const QList<TkvxIdentValue> &colors()
{
    // Lookup by value takes the first matching entry, so a value listed twice always shows by its
    // earlier name. Values not listed fall back to the "$" hexadecimal form in kvxColorToString.
    static const QList<TkvxIdentValue> t = {
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
        {"clScrollBar", clScrollBar}, {"clBackground", clBackground}, {"clActiveCaption", clActiveCaption},
        {"clInactiveCaption", clInactiveCaption}, {"clMenu", clMenu}, {"clWindow", clWindow},
        {"clWindowFrame", clWindowFrame}, {"clMenuText", clMenuText}, {"clWindowText", clWindowText},
        {"clCaptionText", clCaptionText}, {"clActiveBorder", clActiveBorder}, {"clInactiveBorder", clInactiveBorder},
        {"clAppWorkSpace", clAppWorkSpace}, {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
        {"clBtnFace", clBtnFace}, {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText},
        {"clBtnText", clBtnText}, {"clInactiveCaptionText", clInactiveCaptionText},
        {"clBtnHighlight", clBtnHighlight}, {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight},
        {"clInfoText", clInfoText}, {"clInfoBk", clInfoBk}, {"clNone", clNone},
    };
    return t;
}

const QList<TkvxIdentValue> &charsets()
{
    static const QList<TkvxIdentValue> t = {
        {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"MAC_CHARSET", 77},
        {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130}, {"GB2312_CHARSET", 134},
        {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161}, {"TURKISH_CHARSET", 162},
        {"VIETNAMESE_CHARSET", 163}, {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186},
        {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222}, {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
    };
    return t;
}

const QList<TkvxIdentValue> &cursors()
{
    // crSize and crSizeAll share -22, and nameOf would return crSize as the first match. This is
    // why kvxCursorToString and kvxCursorIdents both treat that value apart.
    static const QList<TkvxIdentValue> t = {
        {"crDefault", 0}, {"crNone", -1}, {"crArrow", -2}, {"crCross", -3}, {"crIBeam", -4},
        {"crSize", -22}, {"crSizeNESW", -6}, {"crSizeNS", -7}, {"crSizeNWSE", -8}, {"crSizeWE", -9},
        {"crUpArrow", -10}, {"crHourGlass", -11}, {"crDrag", -12}, {"crNoDrop", -13}, {"crHSplit", -14},
        {"crVSplit", -15}, {"crMultiDrag", -16}, {"crSQLWait", -17}, {"crNo", -18}, {"crAppStart", -19},
        {"crHelp", -20}, {"crHandPoint", -21}, {"crSizeAll", -22},
    };
    return t;
}

QStringList names(const QList<TkvxIdentValue> &table)
{
    QStringList r;
    for (const TkvxIdentValue &e : table)
        r.append(QString::fromLatin1(e.Name));
    return r;
}

// Scans in table order and returns the first entry whose value matches, or null so each caller can
// pick its own fallback text.
const char *nameOf(const QList<TkvxIdentValue> &table, int value)
{
    for (const TkvxIdentValue &e : table)
        if (e.Value == value)
            return e.Name;
    return nullptr;
}

// Blanks around the text are ignored and names match in any letter case, so " clred " gives
// clRed's value. Text that names nothing is then read as an integer by kvxPropStrToInt and cast to
// int. Only text that is neither a name nor an integer leaves *value untouched and returns false.
bool valueOf(const QList<TkvxIdentValue> &table, const QString &text, int *value)
{
    const QString t = text.trimmed();
    for (const TkvxIdentValue &e : table)
        if (t.compare(QLatin1String(e.Name), Qt::CaseInsensitive) == 0) {
            *value = e.Value;
            return true;
        }
    qint64 v = 0;
    if (!kvxPropStrToInt(t, &v))
        return false;
    *value = int(v);
    return true;
}

// Pairs a key code with the name shown for it, for keys that are not letters, digits or function
// keys.
struct TkvxKeyName {
    int Code;
    const char *Name;
};

const QList<TkvxKeyName> &keyNames()
{
    static const QList<TkvxKeyName> t = {
        {0x08, "Backspace"}, {0x09, "Tab"}, {0x0D, "Enter"}, {0x1B, "Esc"}, {0x20, "Space"},
        {0x21, "PgUp"}, {0x22, "PgDn"}, {0x23, "End"}, {0x24, "Home"}, {0x25, "Left"}, {0x26, "Up"},
        {0x27, "Right"}, {0x28, "Down"}, {0x2D, "Insert"}, {0x2E, "Delete"},
    };
    return t;
}

QString keyText(int code)
{
    // Digits and capital letters are their own key codes, so 0x41 shows as "A".
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
        return QString(QChar(code));
    // Function keys run from 0x70 for F1 to 0x87 for F24. For example, 0x7B gives 0x7B - 0x70 + 1
    // = 12, so "F12".
    if (code >= 0x70 && code <= 0x87)
        return QStringLiteral("F%1").arg(code - 0x70 + 1);
    for (const TkvxKeyName &k : keyNames())
        if (k.Code == code)
            return QString::fromLatin1(k.Name);
    // An empty result marks a code with no name, and kvxShortCutToText turns that into an empty
    // shortcut text.
    return QString();
}

int keyCode(const QString &text)
{
    // A single character matches in either case: "a" becomes 'A', code 0x41.
    if (text.size() == 1) {
        const QChar c = text.at(0).toUpper();
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            return c.unicode();
    }
    // Example: "f10" gives n = 10, so 0x70 + 9 = 0x79. "F25" or "Fx" fail here, go on to the name
    // table and match nothing there.
    if (text.size() >= 2 && text.at(0).toUpper() == QLatin1Char('F')) {
        bool ok = false;
        const int n = text.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 24)
            return 0x70 + n - 1;
    }
    for (const TkvxKeyName &k : keyNames())
        if (text.compare(QLatin1String(k.Name), Qt::CaseInsensitive) == 0)
            return k.Code;
    // 0 means no key; it never collides with a real code because every range and table entry here
    // lies above it.
    return 0;
}

} // namespace

QStringList kvxColorIdents()
{
    return names(colors());
}

QString kvxColorToString(TColor color)
{
    if (const char *name = nameOf(colors(), color))
        return QString::fromLatin1(name);
    // Example: an unnamed colour 0x123456 becomes "$00123456", always eight zero-padded digits in
    // capitals.
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

bool kvxStringToColor(const QString &text, TColor *color)
{
    int v = 0;
    if (!valueOf(colors(), text, &v))
        return false;
    *color = v;
    return true;
}

QStringList kvxCharsetIdents()
{
    return names(charsets());
}

QString kvxCharsetToString(int charset)
{
    if (const char *name = nameOf(charsets(), charset))
        return QString::fromLatin1(name);
    return QString::number(charset);
}

bool kvxStringToCharset(const QString &text, int *charset)
{
    return valueOf(charsets(), text, charset);
}

QStringList kvxCursorIdents()
{
    QStringList r = names(cursors());
    r.removeAll(QStringLiteral("crSize"));   // the same cursor as crSizeAll
    return r;
}

QString kvxCursorToString(int cursor)
{
    // Checked before the table because nameOf would find crSize first for -22.
    if (cursor == -22)
        return QStringLiteral("crSizeAll");
    if (const char *name = nameOf(cursors(), cursor))
        return QString::fromLatin1(name);
    return QString::number(cursor);
}

bool kvxStringToCursor(const QString &text, int *cursor)
{
    return valueOf(cursors(), text, cursor);
}

// Only the low byte holds the key, and modifiers are written in the fixed order Shift, Ctrl, Alt.
// So 0x6070, which is scShift|scCtrl|0x70, reads "Shift+Ctrl+F1". A low byte with no key name
// gives empty text even when modifier bits are set.
QString kvxShortCutToText(int shortCut)
{
    const QString key = keyText(shortCut & 0xFF);
    if (key.isEmpty())
        return QString();
    QString r;
    if (shortCut & scShift)
        r += QStringLiteral("Shift+");
    if (shortCut & scCtrl)
        r += QStringLiteral("Ctrl+");
    if (shortCut & scAlt)
        r += QStringLiteral("Alt+");
    return r + key;
}

bool kvxTextToShortCut(const QString &text, int *shortCut)
{
    QString rest = text.trimmed();
    int mods = 0;
    // Strips modifier prefixes in any order and case until none is left. For "ctrl+shift+f1" the
    // first pass takes Ctrl+, the second takes Shift+, and "f1" remains with scCtrl|scShift set.
    for (;;) {
        const struct {
            const char *Prefix;
            int Bit;
        } prefixes[] = {{"Shift+", scShift}, {"Ctrl+", scCtrl}, {"Alt+", scAlt}};
        bool found = false;
        for (const auto &p : prefixes)
            if (rest.startsWith(QLatin1String(p.Prefix), Qt::CaseInsensitive) && rest.size() > int(strlen(p.Prefix))) {
                mods |= p.Bit;
                rest.remove(0, int(strlen(p.Prefix)));
                found = true;
            }
        if (!found)
            break;
    }
    const int code = keyCode(rest);
    if (!code)
        return false;
    *shortCut = code | mods;
    return true;
}

// Builds the offered list in a fixed order, 108 codes in all: 26 Ctrl+letter, 26 Ctrl+Alt+letter,
// F1 to F12 plain and then with Ctrl, Shift and Shift+Ctrl (48), and 8 Insert, Delete and
// Backspace combinations.
QList<int> kvxShortCutChoices()
{
    QList<int> r;
    for (int c = 'A'; c <= 'Z'; ++c)
        r.append(scCtrl | c);
    for (int c = 'A'; c <= 'Z'; ++c)
        r.append(scCtrl | scAlt | c);
    for (int mods : {0, scCtrl, scShift, scShift | scCtrl})
        for (int f = 0x70; f <= 0x7B; ++f)
            r.append(mods | f);
    r += {0x2D, scShift | 0x2D, scCtrl | 0x2D, 0x2E, scShift | 0x2E, scCtrl | 0x2E, scAlt | 0x08,
          scShift | scAlt | 0x08};
    return r;
}
