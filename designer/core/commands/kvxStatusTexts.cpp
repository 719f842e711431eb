/*
 * Produces the texts of the status bar: the coordinate panel and the one-line description of the
 * selection. kvxPositionTexts decides from the design mode and the mouse state which of the three
 * texts to fill. It formats every pair through kvxFormatCoordinates, which relies on fixed2 for
 * locale-aware decimals. kvxSelectionDescription builds its summary from the name of a single
 * selected component and adds suffixes that depend on its kind.
 */
#include "designer/core/commands/kvxStatusTexts.h"

#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxDataSet.h"
#include "model/objects/kvxMemoView.h"

#include <QLocale>

namespace {

QString fixed2(double v, const QLocale &locale)
{
    // QString::number with 'f' always writes '.' and no grouping, so the locale's separator is
    // swapped in afterwards; 1.5 under a comma locale becomes "1,50".
    QString s = QString::number(v, 'f', 2);
    const QString point = locale.decimalPoint();
    // A locale with an empty decimal point keeps the '.'.
    if (!point.isEmpty())
        s.replace(QLatin1Char('.'), point);
    return s;
}

// Modes whose drag reports a rectangle; any other mode except dmScale shows all three texts empty
// while the mouse is down.
bool showsSize(TkvxDesignMode1 mode)
{
    switch (mode) {
    case TkvxDesignMode1::dmMove:
    case TkvxDesignMode1::dmSize:
    case TkvxDesignMode1::dmSizeBand:
    case TkvxDesignMode1::dmInsertObject:
    case TkvxDesignMode1::dmInsertLine:
        return true;
    default:
        return false;
    }
}

} // namespace

QString kvxFormatCoordinates(double a, double b, const QLocale &locale)
{
    return fixed2(a, locale) + QLatin1String("; ") + fixed2(b, locale);
}

TkvxPositionTexts kvxPositionTexts(const TkvxRect &units, const TkvxPositionState &state, const QLocale &locale)
{
    TkvxPositionTexts texts;
    // dmInsertObject counts as a drag even with the mouse up, so while inserting both position and
    // size are shown.
    if (state.MouseDown || state.Mode == TkvxDesignMode1::dmInsertObject) {
        if (showsSize(state.Mode)) {
            texts.First = kvxFormatCoordinates(units.Left, units.Top, locale);
            texts.Second = kvxFormatCoordinates(units.Right, units.Bottom, locale);
        } else if (state.Mode == TkvxDesignMode1::dmScale) {
            texts.First = kvxFormatCoordinates(units.Left, units.Top, locale);
            // While scaling, Right and Bottom hold factors rather than sizes; Second stays empty
            // and Third takes its place.
            texts.Third = QLatin1Char('%') + fixed2(units.Right * 100, locale) + QLatin1String("; ")
                + QLatin1Char('%') + fixed2(units.Bottom * 100, locale);
        }
        return texts;
    }
    texts.First = kvxFormatCoordinates(units.Left, units.Top, locale);
    // With the mouse up and the page selected first, only the position is shown.
    if (!state.PageSelected)
        texts.Second = kvxFormatCoordinates(units.Right, units.Bottom, locale);
    return texts;
}

QString kvxSelectionDescription(const QList<TkvxPersistent *> &selected)
{
    if (selected.size() != 1)
        return QString();
    // A single selection that is not a component gets no description.
    const auto *c = kvxCast<TkvxComponent>(selected.first());
    if (!c)
        return QString();
    QString text = c->Name();
    // The data-field suffix and the memo text exclude each other, but the data band and group
    // header suffixes below are added independently of them.
    if (const auto *view = kvxCast<TkvxView>(c); view && view->IsDataField()) {
        text += QLatin1String(": ") + view->DataSet()->UserName() + QLatin1Char('.') + QLatin1Char('"')
            + view->DataField() + QLatin1Char('"');
    } else if (const auto *memo = kvxCast<TkvxCustomMemoView>(c)) {
        // Only the first 128 characters of the text are used, so long texts do not flood the
        // panel.
        text += QLatin1String(": ") + memo->Text().left(128);
    }
    if (const auto *band = kvxCast<TkvxDataBand>(c); band && band->DataSet())
        text += QLatin1String(": ") + band->DataSet()->UserName();
    if (const auto *group = kvxCast<TkvxGroupHeader>(c))
        text += QLatin1String(": ") + group->Condition();
    return text;
}
