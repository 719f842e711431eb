#pragma once

#include "model/objects/kvxMemoView.h"

#include <QList>
#include <QString>
#include <QStringList>

class TkvxDrawText;
struct TkvxPaintArgs;
struct TkvxPaintPlace;

// The text engine a text object measures and paints with: its report's,
// or the shared one.
TkvxDrawText &kvxTextEngineOf(const TkvxComponent &object);
// Where the text of a text object lies at a paint: inside the gaps, the
// frame lines and the drop shadow.
TkvxIntRect kvxMemoTextRect(const TkvxCustomMemoView &memo, const TkvxPaintPlace &place);
// The text step of a paint; holds the engine lock.
void kvxPaintMemoText(const TkvxCustomMemoView &memo, const TkvxPaintArgs &args);
double kvxMemoCalcHeight(const TkvxCustomMemoView &memo);
double kvxMemoCalcWidth(const TkvxCustomMemoView &memo);
QString kvxMemoWrapText(const TkvxCustomMemoView &memo, bool wrapWords, QStringList *paraText,
                        QList<int> *paraFlags);
