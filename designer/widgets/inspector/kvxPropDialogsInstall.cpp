/*
 * Fills only the empty hooks of the shared property-dialog table with dialogs parented to the
 * active window. Colours and fonts use the platform dialogs, string lists use the lines editor,
 * and text objects reuse that editor on their memo lines. Each hook returns an empty optional when
 * the user cancels, so callers can tell no choice apart from a choice.
 */
#include "designer/widgets/inspector/kvxPropDialogsInstall.h"
#include "designer/widgets/dialogs/kvxFontDialogs.h"

#include "designer/core/properties/kvxPropDialogs.h"
#include "designer/widgets/inspector/kvxLinesEditor.h"
#include "drawing/objects/kvxDrawCanvas.h"
#include "model/values/kvxColors.h"
#include "model/values/kvxFont.h"
#include "model/objects/kvxMemoView.h"
#include "model/values/kvxStrings.h"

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
    // A cancelled colour dialog returns an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return kvxRGB(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<TkvxFont> chooseFont(const TkvxFont &current)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, kvxToQFont(current), dialogParent());
    if (!ok)
        return std::nullopt;
    // Starting from a copy keeps any part of the current font that kvxFromQFont leaves unset.
    TkvxFont font(current);
    kvxFromQFont(f, font);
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
    // A hook that is already set is kept, so a hook installed earlier wins and calling this twice
    // changes nothing.
    if (!d.ChooseColor)
        d.ChooseColor = chooseColor;
    if (!d.ChooseFont)
        d.ChooseFont = chooseFont;
    if (!d.EditLines)
        d.EditLines = editLines;
    if (!d.EditMemo)
        d.EditMemo = [](TkvxComponent *memo) -> std::optional<QString> {
            const auto *m = kvxCast<TkvxCustomMemoView>(memo);
            // A component that is not a text view has nothing to edit.
            if (!m)
                return std::nullopt;
            const std::optional<QStringList> lines = editLines(m->Memo()->Lines());
            if (!lines)
                return std::nullopt;
            // Memo lines are joined with CRLF breaks.
            return lines->join(QStringLiteral("\r\n"));
        };
}
