/*
 * Converts zooms to and from the scale box's text, works out the fit-to-width and whole-page
 * percentages, and steps the zoom and the scroll position for the mouse wheel. kvxClampScale
 * bounds the scale functions' results, and positivePercent caps both fit percentages at
 * kvxMaxScale times 100. The wheel accumulator carries the leftover angle delta from one Add to
 * the next, so events must be added in the order they arrive.
 */
#include "designer/core/commands/kvxZoom.h"

#include "model/values/kvxFloatText.h"
#include "model/tree/kvxGeometry.h"

#include <QRegularExpression>

#include <cmath>

double kvxClampScale(double scale)
{
    // The negated test also catches NaN, which fails every comparison, so NaN gives 1 as well.
    if (!(scale > 0))
        return 1;
    return scale > kvxMaxScale ? kvxMaxScale : scale;
}

QString kvxScaleText(double scale)
{
    // Goes through percent first: 1.5 gives 150 and so "150%".
    return QString::number(qint64(kvxRound(scale * 100))) + QLatin1Char('%');
}

std::optional<double> kvxParseScaleText(const QString &text)
{
    QString t = text;
    // Only the first "%" is blanked and then removed with the other blanks; a second "%" is kept
    // in the text.
    const qsizetype percent = t.indexOf(QLatin1Char('%'));
    if (percent >= 0)
        t[percent] = QLatin1Char(' ');
    t.removeIf([](QChar c) { return c.isSpace(); });
    // "2,000" groups thousands; "2,5" is a decimal comma.
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}([,\\x{00A0}']\\d{3})+$"));
    // A grouped number such as "2,000" or "1'250" loses its separators and becomes "2000"; "2,5"
    // does not match and keeps its comma for kvxStrToFloat.
    if (grouped.match(t).hasMatch() && t.size() > 4)
        t.removeIf([](QChar c) { return !c.isDigit(); });
    double value = 0;
    // A typed negative or zero zoom is refused rather than shown as 100%.
    if (t.isEmpty() || !kvxStrToFloat(t, &value) || !(value > 0))
        return std::nullopt;
    // "150" gives 1.5; the result is not clamped here.
    return value / 100;
}

namespace {

std::optional<int> positivePercent(double ratio)
{
    if (!std::isfinite(ratio))
        return std::nullopt;
    // A ratio that rounds to 0 percent, such as 0.004, gives no value.
    const double percent = kvxRound(ratio * 100);
    if (!(percent > 0))
        return std::nullopt;
    // The cap is in percent: kvxMaxScale 20 allows at most 2000.
    return int(std::min(percent, kvxMaxScale * 100));
}

} // namespace

std::optional<int> kvxPageWidthPercent(double boxWidth, double paperWidth)
{
    if (!(paperWidth > 0))
        return std::nullopt;
    // 40 pixels of the box are kept as margin: an 840-wide box over 800-wide paper gives 800 / 800
    // = 100 percent.
    return positivePercent((boxWidth - 40) / paperWidth);
}

std::optional<int> kvxWholePagePercent(double boxWidth, double boxHeight, double paperWidth, double paperHeight)
{
    const double w = kvxRound(paperWidth);
    const double h = kvxRound(paperHeight);
    if (!(w > 0) || !(h > 0))
        return std::nullopt;
    // The smaller ratio wins so both sides fit: box 620 by 420 over paper 600 by 800 gives min(1,
    // 0.5) = 50 percent.
    return positivePercent(std::min((boxWidth - 20) / w, (boxHeight - 20) / h));
}

double kvxWheelZoom(double scale, int notches)
{
    // Rounded so that many steps do not drift away from whole percentages.
    const double next = kvxRound8(scale + notches * kvxWheelZoomStep);
    // From 0.3, two notches down give 0.2, raised to kvxMinWheelScale 0.3; from 19.98, one notch
    // up gives 20.03, clamped to 20.
    return kvxClampScale(std::max(next, kvxMinWheelScale));
}

int kvxWheelScrollDelta(int notches)
{
    // One notch away from the user gives -16, scrolling up.
    return -notches * kvxWheelScrollStep;
}

int TkvxWheelAccumulator::Add(int angleDelta)
{
    // A reversal drops the old direction's leftover before the new delta is added.
    if ((angleDelta > 0 && m_rest < 0) || (angleDelta < 0 && m_rest > 0))
        m_rest = 0;
    // Summed in qint64 so that adding to the leftover cannot overflow int.
    const qint64 total = qint64(m_rest) + angleDelta;
    // Division truncates toward zero, so the rest keeps the total's sign: -130 gives -1 notch and
    // rest -10; 50 then 80 give 0 and then 1 notch with rest 10.
    const qint64 notches = total / NotchDelta;
    m_rest = int(total - notches * NotchDelta);
    return int(notches);
}
