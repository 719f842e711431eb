/*
 * Corrects a pending move or resize so that edges snap to page guides, and collects indicator
 * lines where moved edges line up with other objects. Guide positions are parsed from the report
 * page's text lines. Sizing handles map to the edges they move. The correction function first
 * snaps the x and y deltas edge by edge. It then builds sorted tables of the other objects' edges
 * and looks up each moved edge after the final delta.
 */
#include "designer/core/surface/kvxGuideSnap.h"

#include "model/tree/kvxComponent.h"
#include "model/values/kvxFloatText.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Both are design pixels: the capture distance to a guide, and the tolerance for two edges
// counting as the same.
constexpr double kSnapDistance = 6;
constexpr double kSameEdge = 0.001;

QList<double> readGuides(const TkvxStrings *lines)
{
    QList<double> result;
    if (!lines)
        return result;
    for (const QString &line : lines->Lines()) {
        double v = 0;
        // Lines that do not parse are skipped, so the positions no longer match the guide indices.
        if (kvxStrToFloat(line, &v))
            result.append(v);
    }
    return result;
}

// Snaps one edge: the first guide close enough decides.
void snapEdge(double edge, const QList<double> &guides, double &delta)
{
    if (!std::isfinite(edge))
        return;
    for (double g : guides)
        if (std::abs(edge + delta - g) < kSnapDistance) {
            delta = g - edge;
            return;
        }
}

// The other objects' values of one edge, sorted, for finding the ones on a moved edge.
struct EdgeTable {
    struct Item {
        double Value;
        double Along;  // the other object's left (for top/bottom) or top (for left/right)
    };
    QList<Item> Items;

    // Sorted by Value so forEachNear can binary-search to the first candidate.
    void sort() { std::sort(Items.begin(), Items.end(), [](const Item &a, const Item &b) { return a.Value < b.Value; }); }

    template <typename F>
    void forEachNear(double value, F f) const
    {
        // Finds the first Value not below value - 0.001; the loop stops at value + 0.001, and the
        // strict test inside excludes the boundaries.
        auto it = std::lower_bound(Items.begin(), Items.end(), value - kSameEdge,
                                   [](const Item &a, double v) { return a.Value < v; });
        for (; it != Items.end() && it->Value < value + kSameEdge; ++it)
            if (std::abs(it->Value - value) < kSameEdge)
                f(*it);
    }
};

} // namespace

int kvxHandleEdges(int handle)
{
    switch (handle) {
    // Corner handles move two edges and middle handles move one; anything unknown moves none, so
    // nothing snaps.
    case 1: return seLeft | seTop;
    case 2: return seRight | seBottom;
    case 3: return seRight | seTop;
    case 4: return seLeft | seBottom;
    case 5: return seRight;
    case 6: return seLeft;
    case 7: return seTop;
    case 8: return seBottom;
    default: return 0;
    }
}

TkvxSnapRect kvxSnapRectOf(const TkvxComponent *object, int edges)
{
    TkvxSnapRect r;
    if (!object)
        return r;
    r.Left = object->AbsLeft();
    r.Top = object->AbsTop();
    // Right and bottom come from the absolute left and top plus the size, all in page coordinates.
    r.Right = r.Left + object->Width();
    r.Bottom = r.Top + object->Height();
    r.Edges = edges;
    r.Object = object;
    return r;
}

QList<double> kvxHorizontalGuides(const TkvxReportPage *page)
{
    return page ? readGuides(page->HGuides()) : QList<double>();
}

QList<double> kvxVerticalGuides(const TkvxReportPage *page)
{
    return page ? readGuides(page->VGuides()) : QList<double>();
}

void kvxCorrectMoveToGuides(const QList<double> &vGuides, const QList<double> &hGuides,
                            const QList<TkvxSnapRect> &moved, const QList<TkvxComponent *> &others,
                            double &dx, double &dy, TkvxVirtualGuides &indicators)
{
    // Cleared before the finiteness check, so non-finite deltas also leave no indicators.
    indicators.Clear();
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    // Snapping works on copies. Each edge is tested with the delta as already adjusted by earlier
    // edges, and the result is committed only if both stay finite.
    double sx = dx;
    double sy = dy;
    for (const TkvxSnapRect &r : moved) {
        if (r.Edges & seLeft)
            snapEdge(r.Left, vGuides, sx);
        if (r.Edges & seRight)
            snapEdge(r.Right, vGuides, sx);
        if (r.Edges & seTop)
            snapEdge(r.Top, hGuides, sy);
        if (r.Edges & seBottom)
            snapEdge(r.Bottom, hGuides, sy);
    }
    if (std::isfinite(sx) && std::isfinite(sy)) {
        dx = sx;
        dy = sy;
    }

    // Moved objects are left out of the tables so they never line up with themselves.
    QSet<const TkvxComponent *> movedObjects;
    for (const TkvxSnapRect &r : moved)
        if (r.Object)
            movedObjects.insert(r.Object);
    EdgeTable lefts, rights, tops, bottoms;
    for (const TkvxComponent *o : others) {
        if (!o || movedObjects.contains(o))
            continue;
        const double l = o->AbsLeft();
        const double t = o->AbsTop();
        // Left and right tables carry the other object's top as Along, top and bottom tables its
        // left, giving the far end of each indicator.
        lefts.Items.append({l, t});
        rights.Items.append({l + o->Width(), t});
        tops.Items.append({t, l});
        bottoms.Items.append({t + o->Height(), l});
    }
    lefts.sort();
    rights.sort();
    tops.sort();
    bottoms.sort();
    for (const TkvxSnapRect &r : moved) {
        // Only the edges that move are shifted, and by the final, snapped delta.
        const double l = r.Left + ((r.Edges & seLeft) ? dx : 0);
        const double t = r.Top + ((r.Edges & seTop) ? dy : 0);
        const double rr = r.Right + ((r.Edges & seRight) ? dx : 0);
        const double b = r.Bottom + ((r.Edges & seBottom) ? dy : 0);
        if (r.Edges & seTop)
            tops.forEachNear(t, [&](const EdgeTable::Item &o) { indicators.Add(l, t, o.Along, t); });
        if (r.Edges & seBottom)
            bottoms.forEachNear(b, [&](const EdgeTable::Item &o) { indicators.Add(l, b, o.Along, b); });
        if (r.Edges & seLeft)
            lefts.forEachNear(l, [&](const EdgeTable::Item &o) { indicators.Add(l, t, l, o.Along); });
        if (r.Edges & seRight)
            rights.forEachNear(rr, [&](const EdgeTable::Item &o) { indicators.Add(rr, t, rr, o.Along); });
    }
}
