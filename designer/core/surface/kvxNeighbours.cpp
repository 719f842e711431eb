/*
 * Finds, for an object on the design surface, the nearest other report object in one of four
 * directions, for arrow-key selection and for pushing the object against it, and picks the next
 * object for Tab. Each object becomes a normalized box from its absolute position and size, and
 * that box is extended into a strip in the chosen direction. Candidates overlapping the strip
 * across it are ranked by the gap between facing edges. Others count only when fallback is asked,
 * ranked by corner distance. kvxPushToNeighbour searches without fallback and turns the
 * neighbour's edge into the object's parent-relative Left or Top.
 */
#include "designer/core/surface/kvxNeighbours.h"

#include "model/objects/kvxBand.h"
#include "model/look/kvxFrame.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxPage.h"
#include "model/tree/kvxReportComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kFar = 1e10;
// An other box may reach up to this far back past the facing edge and still count as lying beyond
// it, so objects that touch after rounding are found.
constexpr double kTolerance = 0.001;

struct Box {
    double L, T, R, B;
};

// The min and max normalize a negative width or height: left 10 with width -4 gives L 6 and R 10.
Box boxOf(const TkvxComponent *c)
{
    const double l = c->AbsLeft();
    const double t = c->AbsTop();
    return {std::min(l, l + c->Width()), std::min(t, t + c->Height()), std::max(l, l + c->Width()),
            std::max(t, t + c->Height())};
}

// An object with a NaN or infinite coordinate is left out; for the searching object itself it ends
// the search.
bool finiteBox(const Box &b)
{
    return std::isfinite(b.L) && std::isfinite(b.T) && std::isfinite(b.R) && std::isfinite(b.B);
}

// The strip the object extends into in that direction, from its edge on.
Box stripOf(const Box &b, TkvxNeighbourDirection d)
{
    switch (d) {
    case ndLeft: return {-kFar, b.T, b.L, b.B};
    case ndRight: return {b.R, b.T, kFar, b.B};
    case ndUp: return {b.L, -kFar, b.R, b.T};
    case ndDown: return {b.L, b.B, b.R, kFar};
    }
    return b;
}

// Distance from the object's facing edge to the other's; negative when the
// other does not lie beyond that edge.
double facingDistance(const Box &own, const Box &other, TkvxNeighbourDirection d)
{
    switch (d) {
    case ndLeft: return own.L - other.R;
    case ndRight: return other.L - own.R;
    case ndUp: return own.T - other.B;
    case ndDown: return other.T - own.B;
    }
    return -1;
}

// Strict comparisons: a box that only shares an edge across the strip, such as other.T equal to
// strip.B, is not in it.
bool acrossOverlap(const Box &strip, const Box &other, TkvxNeighbourDirection d)
{
    if (d == ndLeft || d == ndRight)
        return other.T < strip.B && other.B > strip.T;
    return other.L < strip.R && other.R > strip.L;
}

// Compares the two corners on the facing edge of each box, four pairs, and keeps the smallest
// Euclidean distance. For example, own corners (100,0) and (100,10) against other corners (130,40)
// and (130,50) give hypot(30,30), about 42.4.
double cornerDistance(const Box &own, const Box &other, TkvxNeighbourDirection d)
{
    QList<std::pair<double, double>> a, b;
    switch (d) {
    case ndLeft: a = {{own.L, own.T}, {own.L, own.B}}; b = {{other.R, other.T}, {other.R, other.B}}; break;
    case ndRight: a = {{own.R, own.T}, {own.R, own.B}}; b = {{other.L, other.T}, {other.L, other.B}}; break;
    case ndUp: a = {{own.L, own.T}, {own.R, own.T}}; b = {{other.L, other.B}, {other.R, other.B}}; break;
    case ndDown: a = {{own.L, own.B}, {own.R, own.B}}; b = {{other.L, other.T}, {other.R, other.T}}; break;
    }
    double best = std::numeric_limits<double>::infinity();
    for (const auto &p : a)
        for (const auto &q : b)
            best = std::min(best, std::hypot(p.first - q.first, p.second - q.second));
    return best;
}

// Null entries, the object itself and bands are skipped; only report components qualify.
bool isCandidate(const TkvxComponent *object, const TkvxComponent *c)
{
    return c && c != object && kvxCast<TkvxReportComponent>(c) && !kvxCast<TkvxBand>(c);
}

// Dot-matrix text objects keep one character between facing frame lines.
double dotMatrixGap(const TkvxComponent *object, const TkvxComponent *neighbour, TkvxNeighbourDirection d)
{
    // A gap applies only on a dot-matrix page and only between two memo views.
    const TkvxPage *page = object->Page();
    auto a = kvxCast<TkvxCustomMemoView>(object);
    auto b = kvxCast<TkvxCustomMemoView>(neighbour);
    if (!page || !page->IsDotMatrix() || !a || !b)
        return 0;
    TkvxFrameType own, their;
    switch (d) {
    case ndLeft: own = ftLeft; their = ftRight; break;
    case ndRight: own = ftRight; their = ftLeft; break;
    case ndUp: own = ftTop; their = ftBottom; break;
    default: own = ftBottom; their = ftTop; break;
    }
    // The object's frame must draw the line on the facing side and the neighbour's frame the
    // opposite line.
    if (!a->Frame()->Typ().Contains(own) || !b->Frame()->Typ().Contains(their))
        return 0;
    return d == ndLeft || d == ndRight ? kv1CharX : kv1CharY;
}

} // namespace

TkvxComponent *kvxFindNeighbour(const TkvxComponent *object, const QList<TkvxComponent *> &objects,
                                TkvxNeighbourDirection direction, bool fallback, double surfaceWidth,
                                double surfaceHeight)
{
    if (!object)
        return nullptr;
    const Box own = boxOf(object);
    if (!finiteBox(own))
        return nullptr;
    const Box strip = stripOf(own, direction);
    // Corner distances are scaled by the sum of the surface sizes, or by 1 when that sum is not a
    // positive finite number.
    const double weight = std::isfinite(surfaceWidth + surfaceHeight) && surfaceWidth + surfaceHeight > 0
                              ? surfaceWidth + surfaceHeight
                              : 1;
    TkvxComponent *inStrip = nullptr;
    double inStripDistance = std::numeric_limits<double>::infinity();
    TkvxComponent *outside = nullptr;
    double outsideDistance = std::numeric_limits<double>::infinity();
    for (TkvxComponent *c : objects) {
        if (!isCandidate(object, c))
            continue;
        const Box other = boxOf(c);
        if (!finiteBox(other))
            continue;
        const double distance = facingDistance(own, other, direction);
        // This check runs before the strip test, so fallback candidates must also lie beyond the
        // facing edge.
        if (distance < -kTolerance)
            continue;
        if (acrossOverlap(strip, other, direction)) {
            // Strict less-than keeps the earliest of equal distances in list order.
            if (distance < inStripDistance) {
                inStripDistance = distance;
                inStrip = c;
            }
        } else if (fallback) {
            const double d = cornerDistance(own, other, direction) * weight;
            if (d < outsideDistance) {
                outsideDistance = d;
                outside = c;
            }
        }
    }
    // Any object in the strip wins, even over a fallback object that is nearer.
    return inStrip ? inStrip : outside;
}

TkvxComponent *kvxSelectNeighbour(const TkvxComponent *object, const QList<TkvxComponent *> &objects,
                                  TkvxNeighbourDirection direction, double surfaceWidth, double surfaceHeight)
{
    return kvxFindNeighbour(object, objects, direction, true, surfaceWidth, surfaceHeight);
}

bool kvxPushToNeighbour(TkvxComponent *object, const QList<TkvxComponent *> &objects,
                        TkvxNeighbourDirection direction)
{
    // Without fallback, the object is only pushed against objects in its strip.
    TkvxComponent *neighbour = kvxFindNeighbour(object, objects, direction, false);
    if (!neighbour)
        return false;
    const Box own = boxOf(object);
    const Box other = boxOf(neighbour);
    const double gap = dotMatrixGap(object, neighbour, direction);
    const TkvxComponent *parent = object->Parent();
    // The boxes are absolute, but SetLeft and SetTop take parent-relative values, so the parent's
    // absolute origin is subtracted; an object without a parent uses 0.
    const double parentLeft = parent ? parent->AbsLeft() : 0;
    const double parentTop = parent ? parent->AbsTop() : 0;
    double value = 0;
    switch (direction) {
    // For example, with other.L 200, no gap, own width 50 and parent left 20, the value is 130,
    // which puts the right edge at absolute 200.
    case ndRight: value = other.L - gap - (own.R - own.L) - parentLeft; break;
    case ndLeft: value = other.R + gap - parentLeft; break;
    case ndDown: value = other.T - gap - (own.B - own.T) - parentTop; break;
    case ndUp: value = other.B + gap - parentTop; break;
    }
    if (!std::isfinite(value))
        return false;
    if (direction == ndLeft || direction == ndRight)
        object->SetLeft(value);
    else
        object->SetTop(value);
    return true;
}

TkvxComponent *kvxSelectNextObject(const TkvxComponent *object)
{
    if (!object)
        return nullptr;
    // For a band, Tab goes to its first child.
    if (kvxCast<TkvxBand>(object))
        return object->Objects().isEmpty() ? nullptr : object->Objects().first();
    const TkvxComponent *parent = object->Parent();
    if (!parent)
        return nullptr;
    const QList<TkvxComponent *> &siblings = parent->Objects();
    // indexOf needs the list's non-const pointer type, which is why constness is cast away; a
    // result below 0 means the parent does not list the object.
    const qsizetype i = siblings.indexOf(const_cast<TkvxComponent *>(object));
    if (i < 0)
        return nullptr;
    // The modulo wraps from the last sibling to the first: with 3 siblings, index 2 gives 0.
    return siblings.at((i + 1) % siblings.size());
}
