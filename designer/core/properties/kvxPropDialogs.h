#pragma once

#include "model/tree/kvxTypes.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TkvxComponent;
class TkvxCustomFill;
class TkvxFont;
class TkvxFormat;
class TkvxFrame;
class TkvxPicture;

// The dialogs property editors open. The editors live without windows; the
// widget layer installs these at start, and tests install their own. A hook
// that is not installed, or gives no value, counts as a cancelled dialog.
struct TkvxPropDialogs {
    std::function<std::optional<TColor>(TColor current)> ChooseColor;
    std::function<std::optional<TkvxFont>(const TkvxFont &current)> ChooseFont;
    std::function<std::optional<QStringList>(const QStringList &lines)> EditLines;
    // The memo editor on a text object: the new text.
    std::function<std::optional<QString>(TkvxComponent *memo)> EditMemo;
    // Edit a copy in place; true when confirmed.
    std::function<bool(TkvxFrame *frame)> EditFrame;
    // The fill to write, or none when cancelled.
    std::function<std::unique_ptr<TkvxCustomFill>(const TkvxCustomFill *fill, bool simple)> EditFill;
    std::function<bool(TkvxPicture *picture)> EditPicture;
    std::function<bool(TkvxFormat *format)> EditFormat;
};

TkvxPropDialogs &kvxPropDialogs();
