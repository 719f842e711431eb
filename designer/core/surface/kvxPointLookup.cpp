/*
 * Implements TkvxPointLookup. build flattens the page tree into entries of accepting objects,
 * ordered from the top of the z-order with each subtree before its root, and gives each entry a
 * padded vertical reach. It then buckets the entries into equal horizontal strips spanning all
 * reaches. Entries that are too tall or not finite go to a list that is checked at every point.
 * InnermostAt builds lazily, tests the strip under y, then tests that list, and returns the
 * earliest entry whose object answers.
 */
#include "designer/core/surface/kvxPointLookup.h"

#include "model/objects/kvxBand.h"
#include "model/report/kvxPage.h"

#include <algorithm>
#include <cmath>

namespace {

// Every hit test reaches at most this far past an object's bounds besides a
// band's caption strip.
constexpr double kSlack = 6;
// Caps the strip count, which is twice the number of entries, clamped to 1 through this value.
constexpr int kMaxStrips = 4096;

// Checks every ancestor, not only the parent, so a vertical band anywhere above excludes the
// object wherever the band contains the point.
bool insideVerticalBand(const TkvxComponent *object, double x, double y)
{
    // A vertical band lets the hit test look through it, together with its children.
    for (TkvxComponent *p = object->Parent(); p; p = p->Parent())
        if (auto band = kvxCast<TkvxBand>(p); band && band->Vertical() && band->IsContain(x, y))
            return true;
    return false;
}

} // namespace

void TkvxPointLookup::build()
{
    m_entries.clear();
    m_strips.clear();
    m_everywhere.clear();
    m_built = true;
    if (!m_page)
        return;
    // Preference order: children from the top of the z-order down, each
    // subtree before its own root.
    struct Frame {
        TkvxComponent *Object;
        qsizetype Next;  // next child to visit, counting down
    };
    QList<Frame> stack;
    // Next starts at the last child index, so children are visited from the end of the list down.
    stack.append({m_page, m_page->Objects().size() - 1});
    while (!stack.isEmpty()) {
        Frame &top = stack.last();
        if (top.Next >= 0) {
            TkvxComponent *child = top.Object->Objects().at(top.Next--);
            // top is not used after this append, which may move the list's storage.
            stack.append({child, child->Objects().size() - 1});
            continue;
        }
        TkvxComponent *object = top.Object;
        stack.removeLast();
        if (!object->IsAcceptControls() || object->IsNullBand())
            continue;
        // Vertical bands get no entry; their area is handled by insideVerticalBand.
        if (auto band = kvxCast<TkvxBand>(object); band && band->Vertical())
            continue;
        double t = object->AbsTop();
        double b = t + object->Height();
        if (t > b)
            std::swap(t, b);
        // A band's reach grows by the slack plus the magnitude of its design header, for example 6
        // + 20 = 26 above and below.
        double extra = kSlack;
        if (auto band = kvxCast<TkvxBand>(object))
            extra += std::abs(band->BandDesignHeader());
        m_entries.append({object, t - extra, b + extra});
    }

    double lo = 0;
    double hi = 0;
    bool any = false;
    for (const Entry &e : std::as_const(m_entries)) {
        if (!std::isfinite(e.Top) || !std::isfinite(e.Bottom))
            continue;
        lo = any ? std::min(lo, e.Top) : e.Top;
        hi = any ? std::max(hi, e.Bottom) : e.Bottom;
        any = true;
    }
    // For example, 10 entries give 20 strips.
    const int count = std::clamp(int(m_entries.size()) * 2, 1, kMaxStrips);
    m_stripTop = lo;
    // Each strip covers an equal share of the span between the lowest top and the highest bottom;
    // with no finite span the height is 1.
    m_stripHeight = any && hi > lo ? (hi - lo) / count : 1;
    if (!std::isfinite(m_stripHeight) || m_stripHeight <= 0)
        m_stripHeight = 1;
    m_strips.resize(count);
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        const double first = std::floor((e.Top - m_stripTop) / m_stripHeight);
        const double last = std::floor((e.Bottom - m_stripTop) / m_stripHeight);
        // Objects of unknown or page-wide reach are asked for every point.
        if (!std::isfinite(first) || !std::isfinite(last) || last - first > count / 4) {
            m_everywhere.append(i);
            continue;
        }
        // The loop runs over ascending i, so each strip's list stays in preference order.
        for (int s = std::max(0, int(first)); s <= std::min(count - 1, int(last)); ++s)
            m_strips[s].append(i);
    }
}

bool TkvxPointLookup::answers(TkvxComponent *object, double x, double y, TkvxComponent *candidate) const
{
    if (object == candidate || !object->IsAcceptControl(candidate))
        return false;
    // A band answers only while it is in design state.
    if (auto band = kvxCast<TkvxBand>(object); band && !band->IsDesigning())
        return false;
    if (!object->IsContain(x, y))
        return false;
    if (insideVerticalBand(object, x, y))
        return false;
    // Rejects any object that lies inside the candidate's own subtree.
    for (const TkvxComponent *p = object->Parent(); p; p = p->Parent())
        if (p == candidate)
            return false;
    return true;
}

TkvxComponent *TkvxPointLookup::InnermostAt(double x, double y, TkvxComponent *candidate)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return nullptr;
    if (!m_built)
        build();
    int best = -1;
    // A y outside the strips' span selects no strip, leaving only the everywhere list.
    const double s = std::floor((y - m_stripTop) / m_stripHeight);
    if (s >= 0 && s < m_strips.size()) {
        for (int i : std::as_const(m_strips[int(s)]))
            if (answers(m_entries.at(i).Object, x, y, candidate)) {
                best = i;
                // The first hit is the most preferred, because entries are in preference order.
                break;
            }
    }
    for (int i : std::as_const(m_everywhere)) {
        // Everywhere indexes ascend, so once past the strip hit none can be preferred to it.
        if (best >= 0 && i > best)
            break;
        if (answers(m_entries.at(i).Object, x, y, candidate)) {
            best = i;
            break;
        }
    }
    return best >= 0 ? m_entries.at(best).Object : nullptr;
}
