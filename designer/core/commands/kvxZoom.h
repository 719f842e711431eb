#pragma once

#include <QString>

#include <optional>

// The zoom of the designer, 1 = 100%: the values it may take, how the scale
// box shows and reads them, and the zoom and scroll steps of the mouse wheel.

constexpr double kvxMaxScale = 20;
// Ctrl + wheel zooms in these steps and not below the smallest zoom.
constexpr double kvxWheelZoomStep = 0.05;
constexpr double kvxMinWheelScale = 0.3;
// The plain wheel scrolls the page this far per notch.
constexpr int kvxWheelScrollStep = 16;

// A zoom the designer can show: 0 (or anything not positive) gives 1, more
// than 20 gives 20.
double kvxClampScale(double scale);

// The scale box's text for a zoom: the percentage rounded, then "%" ("150%").
QString kvxScaleText(double scale);

// A zoom typed into the scale box. The first "%" and every blank are
// dropped; "." or "," separates decimals; the number is a percentage. An
// empty, unreadable, negative or zero number changes nothing (no value).
// The box then shows kvxScaleText of the zoom actually taken.
std::optional<double> kvxParseScaleText(const QString &text);

// The percentage at which the paper's width fills the scroll box, and the one
// at which the whole page fits in it (paper sizes in design pixels at scale
// 1). No value when the box or the paper leaves no positive zoom.
std::optional<int> kvxPageWidthPercent(double boxWidth, double paperWidth);
std::optional<int> kvxWholePagePercent(double boxWidth, double boxHeight, double paperWidth, double paperHeight);

// The zoom after Ctrl + wheel by whole notches (positive: rolled away from
// the user, zooming in).
double kvxWheelZoom(double scale, int notches);

// The change of the vertical scroll position for whole notches of the plain
// wheel: rolling away from the user scrolls up.
int kvxWheelScrollDelta(int notches);

// Collects wheel movement as Qt reports it (angleDelta, 120 to a notch) and
// hands out whole notches: a touchpad's many small deltas make one step per
// notch's worth, not one per event. Turning the other way drops what was
// collected in the old direction.
class TkvxWheelAccumulator
{
public:
    static constexpr int NotchDelta = 120;

    // Adds one event's delta; gives the whole notches now completed (0 when
    // none), positive away from the user.
    int Add(int angleDelta);
    void Reset() { m_rest = 0; }
    int Rest() const { return m_rest; }

private:
    int m_rest = 0;
};
