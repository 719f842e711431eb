/*
 * Converts a template font to QFont and back, carrying only the name, the point size and the four
 * style flags.
 */
#include "designer/widgets/dialogs/kvxFontDialogs.h"

#include "model/values/kvxFont.h"

QFont kvxToQFont(const TkvxFont &font)
{
    QFont f(font.Name());
    // Clamped to at least 1, because a point size of zero or less is not usable for QFont.
    f.setPointSize(qMax(1, font.Size()));
    f.setBold(font.Style().Contains(fsBold));
    f.setItalic(font.Style().Contains(fsItalic));
    f.setUnderline(font.Style().Contains(fsUnderline));
    f.setStrikeOut(font.Style().Contains(fsStrikeOut));
    return f;
}

void kvxFromQFont(const QFont &f, TkvxFont &font)
{
    font.SetName(f.family());
    // A font set by pixel size reports a point size of -1; the template's size then stays as it
    // was.
    if (f.pointSize() > 0)
        font.SetSize(f.pointSize());
    // The styles are rebuilt from nothing, so a style switched off in the dialog is removed.
    TFontStyles styles;
    if (f.bold())
        styles.Include(fsBold);
    if (f.italic())
        styles.Include(fsItalic);
    if (f.underline())
        styles.Include(fsUnderline);
    if (f.strikeOut())
        styles.Include(fsStrikeOut);
    font.SetStyle(styles);
}
