/*
 * Computes where two areas overlap along one axis, giving nothing when InterceptsX or InterceptsY,
 * with their 0.0001 tolerance, finds no overlap.
 */
#include "model/tree/kvxGeometry.h"

#include <algorithm>

std::optional<TkvxRectArea> TkvxRectArea::InterceptX(const TkvxRectArea &a) const
{
    if (!InterceptsX(a))
        return std::nullopt;
    // For X 0..10 against 5..20 this gives 5..10.
    return TkvxRectArea(std::max(X, a.X), 0, std::min(X1, a.X1), 0);
}

std::optional<TkvxRectArea> TkvxRectArea::InterceptY(const TkvxRectArea &a) const
{
    if (!InterceptsY(a))
        return std::nullopt;
    return TkvxRectArea(0, std::max(Y, a.Y), 0, std::min(Y1, a.Y1));
}
