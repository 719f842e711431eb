#pragma once

#include "resources/kvxCursorNumbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

// Design units: screen pixels at 96 per inch.
constexpr double kv01cm = 3.77953;   // per millimetre
constexpr double kv1cm = 37.7953;    // per centimetre (its own constant, not 10 * kv01cm)
constexpr double kv01in = 9.6;       // per tenth of an inch
constexpr int kv1in = 96;            // per inch
constexpr double kv1CharX = 9.6;     // character cell width
constexpr int kv1CharY = 17;         // character cell height

struct TkvxRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

struct TkvxPoint {
    double X = 0;
    double Y = 0;
};

inline TkvxRect kvxRect(double left, double top, double right, double bottom)
{
    return TkvxRect{left, top, right, bottom};
}

// Rounding to a whole number: to the nearest integer, halves to even.
inline double kvxRound(double v)
{
    return std::nearbyint(v);
}

// A device coordinate as an int: rounded like kvxRound, and held to a range in
// which the sum or difference of two coordinates cannot overflow, so huge or
// non-finite geometry from a damaged file lands off-screen instead of being
// undefined.
inline int kvxRoundToInt(double v)
{
    constexpr double limit = double(1 << 28);
    if (std::isnan(v))
        return 0;
    return int(std::nearbyint(std::clamp(v, -limit, limit)));
}

// Changed coordinates are kept to 8 decimal places.
inline double kvxRound8(double v)
{
    return std::nearbyint(v * 1e8) / 1e8;
}

// Rectangles used by the report engine to find overlapping objects.
class TkvxRectArea
{
public:
    TkvxRectArea(double x, double y, double x1, double y1) : X(x), Y(y), X1(x1), Y1(y1) {}
    explicit TkvxRectArea(const TkvxRect &r) : TkvxRectArea(r.Left, r.Top, r.Right, r.Bottom) {}

    bool InterceptsX(const TkvxRectArea &a) const { return a.X < X1 - 0.0001 && a.X1 > X + 0.0001; }
    bool InterceptsY(const TkvxRectArea &a) const { return a.Y < Y1 - 0.0001 && a.Y1 > Y + 0.0001; }
    // The overlap along one axis (other coordinates zero), or none.
    std::optional<TkvxRectArea> InterceptX(const TkvxRectArea &a) const;
    std::optional<TkvxRectArea> InterceptY(const TkvxRectArea &a) const;

    double X, Y, X1, Y1;
};
