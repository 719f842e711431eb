/*
 * Fills only the empty hooks of the shared property-dialog table with dialogs parented to the
 * active window: the platform colour and font dialogs, the lines editor, and a memo editor built
 * on the lines editor. The font hook copies name, point size and four style flags between TkvxFont
 * and QFont field by field. Every hook returns an empty optional on cancel.
 */
#include "designer/widgets/kvxPropDialogsInstall.h"

#include "designer/core/kvxPropDialogs.h"
#include "designer/widgets/kvxLinesEditor.h"
#include "drawing/kvxDrawCanvas.h"
#include "model/kvxColors.h"
#include "model/kvxFont.h"
#include "model/kvxMemoView.h"
#include "model/kvxStrings.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>

namespace {
QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

std::optional<TColor> chooseColor(TColor current)
{
    // clNone has no colour to show, so the dialog starts on white.
    const QColor start = current == clNone ? QColor(Qt::white) : kvxQColor(current);
    const QColor chosen = QColorDialog::getColor(start, dialogParent());
    if (!chosen.isValid())
        return std::nullopt;
    return kvxRGB(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<TkvxFont> chooseFont(const TkvxFont &current)
{
    QFont start(current.Name());
    // A size of 0 or less starts the dialog at 1 point.
    start.setPointSize(qMax(1, current.Size()));
    start.setBold(current.Style().Contains(fsBold));
    start.setItalic(current.Style().Contains(fsItalic));
    start.setUnderline(current.Style().Contains(fsUnderline));
    start.setStrikeOut(current.Style().Contains(fsStrikeOut));
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, start, dialogParent());
    if (!ok)
        return std::nullopt;
    TkvxFont font(current);
    font.SetName(f.family());
    // pointSize() is -1 for a pixel-sized font; the current size is then kept.
    if (f.pointSize() > 0)
        font.SetSize(f.pointSize());
    // The style set is built from scratch, so the style passed to SetStyle holds only these four
    // flags.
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
    return font;
}

std::optional<QStringList> editLines(const QStringList &lines)
{
    TkvxLinesEditor editor(lines, dialogParent());
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    return editor.Lines();
}
}

void kvxInstallPropertyDialogs()
{
    TkvxPropDialogs &d = kvxPropDialogs();
    // A hook that is already set is kept, so calling this twice changes nothing.
    if (!d.ChooseColor)
        d.ChooseColor = chooseColor;
    if (!d.ChooseFont)
        d.ChooseFont = chooseFont;
    if (!d.EditLines)
        d.EditLines = editLines;
    if (!d.EditMemo)
        d.EditMemo = [](TkvxComponent *memo) -> std::optional<QString> {
            const auto *m = kvxCast<TkvxCustomMemoView>(memo);
            // A component that is not a text view yields no edit.
            if (!m)
                return std::nullopt;
            const std::optional<QStringList> lines = editLines(m->Memo()->Lines());
            if (!lines)
                return std::nullopt;
            // Memo lines are joined with CRLF breaks.
            return lines->join(QStringLiteral("\r\n"));
        };
}
