/*
 * Implements page guides: finding the guide under a point, dragging one with the objects that
 * touch it, and adding guides dropped from a ruler. Guides are stored as text lines on the report
 * page and parsed on every read. A drag runs as Start, then repeated Step calls, then Release or
 * Cancel. Start sorts the touching objects into those that move and those that stretch. Step
 * rewrites the guide's text and reshapes those objects. Release may delete a guide left near the
 * surface edge. New and moved positions are rounded to 8 decimals before they are written back as
 * text.
 */
#include "designer/core/surface/kvxGuideDrag.h"

#include "model/tree/kvxComponent.h"
#include "model/values/kvxFloatText.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"
#include "model/objects/kvxView.h"

#include <cmath>

namespace {

// All three are design pixels: the hit distance for kvxGuideAt, the tolerance for "lies on another
// guide" in Start, and the margin at which Release deletes a guide.
constexpr double kHoverDistance = 5;
constexpr double kOnOtherGuide = 0.001;
constexpr double kEdgeMargin = 3;

double round8(double v)
{
    // Non-finite values and magnitudes above 1e15 come back unchanged rather than going through
    // the multiply-and-divide.
    if (!std::isfinite(v) || std::abs(v) > 1e15)
        return v;
    // For example, 10.000000004 becomes 1000000000.4 after scaling, rounds to 1000000000, and
    // gives 10.
    return std::round(v * 1e8) / 1e8;
}

TkvxStrings *guideLines(TkvxReportPage *page, TkvxGuideKind kind)
{
    if (!page)
        return nullptr;
    // guideNone maps to no list, so every caller treats it like a missing page.
    return kind == guideHorizontal ? page->HGuides() : kind == guideVertical ? page->VGuides() : nullptr;
}

bool guideValue(const TkvxStrings *lines, int index, double *value)
{
    // Fails for an index out of range and for a line that does not parse as a number.
    return lines && index >= 0 && index < lines->Count() && kvxStrToFloat(lines->Strings(index), value);
}

// Start and end of an object along the axis a guide of that kind cuts.
double startOf(const TkvxComponent *c, TkvxGuideKind kind) { return kind == guideVertical ? c->AbsLeft() : c->AbsTop(); }
double sizeOf(const TkvxComponent *c, TkvxGuideKind kind) { return kind == guideVertical ? c->Width() : c->Height(); }
double parentStart(const TkvxComponent *c, TkvxGuideKind kind)
{
    const TkvxComponent *p = c->Parent();
    // Parentless objects measure from 0; Step subtracts this to turn absolute positions into the
    // parent-relative Left or Top.
    return p ? startOf(p, kind) : 0;
}

} // namespace

TkvxGuideHit kvxGuideAt(const TkvxReportPage *page, double x, double y)
{
    TkvxGuideHit hit;
    if (!page)
        return hit;
    for (TkvxGuideKind kind : {guideHorizontal, guideVertical}) {
        // The cast only lets the shared helper be reused; the lines are only read here.
        const TkvxStrings *lines = guideLines(const_cast<TkvxReportPage *>(page), kind);
        const double at = kind == guideHorizontal ? y : x;
        for (int i = 0; lines && i < lines->Count(); ++i) {
            double g = 0;
            if (guideValue(lines, i, &g) && std::abs(at - g) <= kHoverDistance)
                hit = {i, kind};
        }
    }
    return hit;
}

void TkvxGuideDrag::Start(TkvxReportPage *page, TkvxGuideHit guide, const QList<TkvxComponent *> &objects,
                          const TkvxGuideDragOptions &options, bool ctrl)
{
    // Clears any previous drag first, so an unreadable guide leaves the drag inactive.
    Cancel();
    double position = 0;
    const TkvxStrings *lines = guideLines(page, guide.Kind);
    if (!guideValue(lines, guide.Index, &position))
        return;
    m_page = page;
    m_guide = guide;
    m_options = options;
    m_position = position;
    // With ctrl held or sticking off, both lists stay empty and Step moves only the guide.
    if (ctrl || !options.StickToGuides)
        return;

    QList<double> others;
    for (int i = 0; i < lines->Count(); ++i) {
        double g = 0;
        if (i != guide.Index && guideValue(lines, i, &g))
            others.append(g);
    }
    auto onOtherGuide = [&](double edge) {
        for (double g : others)
            if (std::abs(edge - g) < kOnOtherGuide)
                return true;
        return false;
    };
    // A negative accuracy counts by its size, and a non-finite one becomes 0, so only exact
    // touches stick.
    const double accuracy = std::isfinite(options.StickAccuracy) ? std::abs(options.StickAccuracy) : 0;
    for (TkvxComponent *c : objects) {
        if (!c)
            continue;
        const bool contained = c->kvComponentStyle().Contains(csContained);
        if (!contained && !kvxCast<TkvxView>(c))
            continue;
        const double start = startOf(c, guide.Kind);
        const double end = start + sizeOf(c, guide.Kind);
        bool startEdge;
        // The start edge is tested first. With accuracy 0.3 and the guide at 100, an object from
        // 99.9 to 100.2 counts by its start edge.
        if (std::abs(start - position) <= accuracy)
            startEdge = true;
        else if (std::abs(end - position) <= accuracy)
            startEdge = false;
        else
            continue;
        const double far = startEdge ? end : start;
        // An object whose far edge sits on another guide stretches, so that edge stays on that
        // guide.
        if (onOtherGuide(far) || (contained && options.GuidesAsAnchor)) {
            m_stretch.append(c);
            m_stretchEdges.append({c, startEdge});
        } else {
            m_move.append(c);
            m_moveEdges.append({c, startEdge});
        }
    }
}

double TkvxGuideDrag::Step(double delta)
{
    if (!IsActive() || !std::isfinite(delta))
        return 0;
    if (m_options.GridAlign) {
        const double step = m_options.GridStep;
        if (std::isfinite(step) && step > 0) {
            // Truncation goes toward zero in both directions. With step 3.77953, a delta of 9
            // gives 2 steps and applies 7.55906, while -3 applies nothing.
            const double steps = std::trunc(delta / step);
            if (steps == 0)
                return 0;
            delta = steps * step;
        }
    }
    if (delta == 0)
        return 0;
    const double old = m_position;
    const double now = round8(old + delta);
    if (!std::isfinite(now))
        return 0;
    TkvxStrings *lines = guideLines(m_page, m_guide.Kind);
    // The guide list may have shrunk since Start, which would leave the stored index out of range.
    if (!lines || m_guide.Index >= lines->Count())
        return 0;
    // The whole list is written back with the one line replaced.
    QStringList values = lines->Lines();
    values[m_guide.Index] = kvxFloatToStr(now);
    lines->SetLines(values);
    m_position = now;

    const bool vertical = m_guide.Kind == guideVertical;
    auto setStart = [vertical](TkvxComponent *c, double v) { vertical ? c->SetLeft(v) : c->SetTop(v); };
    auto setSize = [vertical](TkvxComponent *c, double v) { vertical ? c->SetWidth(v) : c->SetHeight(v); };
    for (const Stuck &s : std::as_const(m_moveEdges)) {
        const double size = sizeOf(s.Object, m_guide.Kind);
        // When the end edge is on the guide, the start goes to now minus the size, so the end
        // lands on the guide.
        const double absStart = s.StartEdge ? now : now - size;
        // Parent-relative: with the guide at 120, a parent at AbsLeft 20 and width 30 on the end
        // edge, absStart is 90 and Left becomes 70.
        const double value = round8(absStart - parentStart(s.Object, m_guide.Kind));
        if (std::isfinite(value))
            setStart(s.Object, value);
    }
    for (const Stuck &s : std::as_const(m_stretchEdges)) {
        const double size = sizeOf(s.Object, m_guide.Kind);
        if (s.StartEdge) {
            const double value = round8(now - parentStart(s.Object, m_guide.Kind));
            // The far edge stays fixed. With old 100, now 110 and size 50, the start becomes 110
            // and the size 40, so the end stays at 150.
            const double newSize = round8(size + old - now);
            if (std::isfinite(value) && std::isfinite(newSize)) {
                setStart(s.Object, value);
                setSize(s.Object, newSize);
            }
        } else {
            // The object's start stays put, and its size becomes the distance from that start to
            // the guide.
            const double newSize = round8(now - startOf(s.Object, m_guide.Kind));
            if (std::isfinite(newSize))
                setSize(s.Object, newSize);
        }
    }
    // May differ from the requested delta by the rounding in round8.
    return now - old;
}

bool TkvxGuideDrag::Release(double surfaceSize, double scale)
{
    bool deleted = false;
    if (IsActive()) {
        // Converts the surface size to design pixels; without a usable scale there is no far
        // limit, and only the near margin deletes.
        const double limit = std::isfinite(scale) && scale > 0 ? surfaceSize / scale : HUGE_VAL;
        // With surfaceSize 800 and scale 2 the limit is 400, so a guide at 398, which is past 397,
        // is deleted, and so is one at 2.
        const bool nearEdge = m_position < kEdgeMargin || (std::isfinite(limit) && m_position > limit - kEdgeMargin);
        TkvxStrings *lines = guideLines(m_page, m_guide.Kind);
        if (nearEdge && lines && m_guide.Index < lines->Count()) {
            QStringList values = lines->Lines();
            values.removeAt(m_guide.Index);
            lines->SetLines(values);
            deleted = true;
        }
    }
    // The drag state is dropped whether or not the guide was deleted.
    Cancel();
    return deleted;
}

void TkvxGuideDrag::Cancel()
{
    m_page = nullptr;
    m_guide = {};
    m_position = 0;
    m_move.clear();
    m_stretch.clear();
    m_moveEdges.clear();
    m_stretchEdges.clear();
}

double kvxRulerGuidePosition(double position, bool gridAlign, double gridStep)
{
    if (gridAlign && std::isfinite(gridStep) && gridStep > 0) {
        // Truncation toward zero: 10 with step 3.77953 gives 2 steps, so 7.55906.
        const double snapped = std::trunc(position / gridStep) * gridStep;
        if (std::isfinite(snapped))
            position = snapped;
    }
    return round8(position);
}

int kvxAddGuide(TkvxReportPage *page, TkvxGuideKind kind, double position, bool gridAlign, double gridStep)
{
    TkvxStrings *lines = guideLines(page, kind);
    const double value = kvxRulerGuidePosition(position, gridAlign, gridStep);
    if (!lines || !std::isfinite(value))
        return -1;
    // Appended at the end, so its index is the last one.
    lines->Add(kvxFloatToStr(value));
    return lines->Count() - 1;
}
