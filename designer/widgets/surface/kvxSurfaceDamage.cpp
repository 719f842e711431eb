/*
 * Takes snapshots of what the surface paints and compares two of them to find the pixels to
 * repaint or whether to lay the page out again. kvxSurfaceState records the settings, each painted
 * object's geometry, bounds and grips, the gesture marks and the pointed objects. kvxSurfaceDamage
 * then returns either the whole surface or the union of the parts that changed. Both comparisons
 * pair entries by index, so sameObjects first checks that the two object lists match one for one.
 */
#include "designer/widgets/surface/kvxSurfaceDamage.h"

#include "model/tree/kvxComponent.h"
#include "model/tree/kvxGeometry.h"
#include "model/objects/kvxLineView.h"
#include "model/tree/kvxReportComponent.h"
#include "model/objects/kvxView.h"

#include <QSet>

#include <cmath>

namespace {

// The objects the drawing layer paints itself; parts of another object are
// painted by their owner.
const TkvxReportComponent *painted(const TkvxComponent *c)
{
    // Non-report components and contained parts give null, so they get no entry and no bounds.
    auto *object = kvxCast<TkvxReportComponent>(c);
    return object && !object->kvComponentStyle().Contains(csContained) ? object : nullptr;
}

bool finite(double v)
{
    // Rejects NaN, infinities and magnitudes of 1e8 or more, which keeps the int conversions in
    // designRect in range.
    return std::isfinite(v) && std::abs(v) < 1e8;
}

// The pixels a rectangle in design pixels covers at the zoom, with a margin.
QRect designRect(double l, double t, double r, double b, double scale, int margin)
{
    // Any non-finite corner gives an empty rectangle, which adds nothing to a region.
    if (!finite(l * scale) || !finite(t * scale) || !finite(r * scale) || !finite(b * scale))
        return {};
    // Low edges are floored and high edges are ceiled so that partly covered pixels count. For
    // example, l=1.3 and r=2.1 at scale 2 give x from 2 (2.6 floored) to 5 (4.2 ceiled) before the
    // margin is added.
    const QRect rect(QPoint(int(std::floor(std::min(l, r) * scale)), int(std::floor(std::min(t, b) * scale))),
                     QPoint(int(std::ceil(std::max(l, r) * scale)), int(std::ceil(std::max(t, b) * scale))));
    return rect.adjusted(-margin, -margin, margin, margin);
}

QRect boundsOf(const TkvxComponent *c, const TkvxSurfacePaintOptions &options)
{
    const TkvxReportComponent *object = painted(c);
    return object ? kvxSurfaceBounds(*object, options) : QRect();
}

bool sameObjects(const TkvxSurfaceState &a, const TkvxSurfaceState &b)
{
    // Equal length and the same pointer at every index means the same objects in the same paint
    // order.
    if (a.Entries.size() != b.Entries.size())
        return false;
    for (qsizetype i = 0; i < a.Entries.size(); ++i)
        if (a.Entries.at(i).Object != b.Entries.at(i).Object)
            return false;
    return true;
}

} // namespace

bool TkvxSurfaceState::NeedsLayout(const TkvxSurfaceState &other) const
{
    if (!Valid || !other.Valid || Shown.Page != other.Shown.Page || !sameObjects(*this, other))
        return true;
    for (qsizetype i = 0; i < Entries.size(); ++i) {
        const Entry &a = Entries.at(i);
        const Entry &b = other.Entries.at(i);
        if (a.Parent != b.Parent || a.Free != b.Free)
            return true;
        const bool moved = a.Left != b.Left || a.Top != b.Top || a.Width != b.Width || a.Height != b.Height;
        // Position or size changes count only for entries that are not free. A free view that
        // moved still needs a repaint, but not a layout; both sides share the Free flag, as
        // checked above.
        if (moved && !b.Free)
            return true;
    }
    return false;
}

QRegion kvxSurfaceMarks(const TkvxSurfacePaintOptions &o)
{
    const double s = o.Scale;
    QRegion marks;
    if (o.RubberBand)
        marks += o.RubberBand->normalized().adjusted(-1, -1, 2, 2);
    if (o.InsertionPreview) {
        const TkvxRect &r = *o.InsertionPreview;
        marks += designRect(r.Left, r.Top, r.Right, r.Bottom, s, 2);
    }
    // The line start is a single point, so the margin makes it a small square around that point.
    if (o.LineStart)
        marks += designRect(o.LineStart->X, o.LineStart->Y, o.LineStart->X, o.LineStart->Y, s, 4);
    if (o.InsertionLine) {
        const TkvxRect &r = *o.InsertionLine;
        marks += designRect(r.Left, r.Top, r.Right, r.Bottom, s, 3);
    }
    for (const TkvxRect &r : o.VirtualGuides)
        marks += designRect(r.Left, r.Top, r.Right, r.Bottom, s, 2);
    return marks;
}

TkvxSurfaceState kvxSurfaceState(const TkvxPage *page, const QSize &surfaceSize, const TkvxSurfacePaintOptions &o,
                                 const TkvxComponent *pointed, const TkvxComponent *pressed)
{
    TkvxSurfaceState state;
    state.Valid = true;
    // Copied whole, so one equality test on Settings catches any change that touches every pixel.
    state.Shown = {.Page = page,
                   .SurfaceSize = surfaceSize,
                   .Scale = o.Scale,
                   .OffsetX = o.OffsetX,
                   .OffsetY = o.OffsetY,
                   .Color = o.Color,
                   .ShowGrid = o.ShowGrid,
                   .GridLCD = o.GridLCD,
                   .PaintObjects = o.PaintObjects,
                   .ShowGuides = o.ShowGuides,
                   .SingleSelection = o.SingleSelection,
                   .GridType = int(o.GridType),
                   .GridX = o.GridX,
                   .GridY = o.GridY,
                   .BandHeader = o.BandHeader,
                   .VIndicator = o.VIndicator,
                   .HIndicator = o.HIndicator,
                   .HGuides = o.HGuides,
                   .VGuides = o.VGuides,
                   .Columns = o.Columns};

    QSet<const TkvxReportComponent *> selected;
    // Grips are recorded only while the selection is shown. The grips hidden during a press
    // therefore differ from the ones shown after release, and that difference damages them.
    if (o.ShowSelection)
        selected = QSet<const TkvxReportComponent *>(o.Selection.cbegin(), o.Selection.cend());
    if (o.Objects) {
        state.Entries.reserve(o.Objects->size());
        for (const TkvxComponent *c : *o.Objects) {
            const TkvxReportComponent *object = painted(c);
            if (!object)
                continue;
            TkvxSurfaceState::Entry e;
            e.Object = c;
            e.Parent = c->Parent();
            e.Left = c->Left();
            e.Top = c->Top();
            e.Width = c->Width();
            e.Height = c->Height();
            e.Bounds = kvxSurfaceBounds(*object, o);
            const auto *view = kvxCast<TkvxView>(c);
            e.Free = view && view->Align() == baNone && !kvxCast<TkvxCustomLineView>(c);
            if (selected.contains(object))
                for (const QRect &grip : kvxSelectionHandleRects(*object, o.Scale, o.SingleSelection))
                    e.Grips |= grip.adjusted(-1, -1, 1, 1);
            state.Entries.append(e);
        }
    }
    state.Marks = kvxSurfaceMarks(o);
    state.PointedObject = pointed;
    // The bounding rectangle of the pointed object and the pressed object together.
    state.Pointed = boundsOf(pointed, o) | boundsOf(pressed, o);
    return state;
}

QRegion kvxSurfaceDamage(const TkvxSurfaceState &before, const TkvxSurfaceState &after)
{
    const QRect all(QPoint(0, 0), after.Shown.SurfaceSize);
    // An invalid state, a changed setting or a different object list repaints everything.
    // Otherwise, entries pair by index.
    if (!before.Valid || !after.Valid || before.Shown != after.Shown || !sameObjects(before, after))
        return all;
    QRegion damage;
    for (qsizetype i = 0; i < after.Entries.size(); ++i) {
        const TkvxSurfaceState::Entry &a = before.Entries.at(i);
        const TkvxSurfaceState::Entry &b = after.Entries.at(i);
        if (a.Bounds != b.Bounds || a.Grips != b.Grips || a.Left != b.Left || a.Top != b.Top
            || a.Width != b.Width || a.Height != b.Height || a.Parent != b.Parent) {
            // Both the old and the new area are added, so the vacated pixels and the newly covered
            // ones are repainted.
            damage += (a.Bounds | a.Grips) & all;
            damage += (b.Bounds | b.Grips) & all;
        }
    }
    if (before.Marks != after.Marks) {
        damage += before.Marks;
        damage += after.Marks;
    }
    // In-place editors draw on the object under the pointer; leaving one
    // takes their marks away.
    if (before.PointedObject != after.PointedObject)
        damage += before.Pointed & all;
    // Always added, even when unchanged, so whatever the in-place editors draw there is refreshed
    // on every comparison.
    damage += after.Pointed & all;
    // The marks are not clipped when added, so this final clip keeps the result inside the
    // surface.
    return damage & all;
}
