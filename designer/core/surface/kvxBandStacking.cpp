#include "designer/core/surface/kvxBandStacking.h"

#include "designer/core/surface/kvxPointLookup.h"

#include "model/objects/kvxBand.h"
#include "model/objects/kvxBands.h"
#include "model/report/kvxPage.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxView.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

enum BandGroup { bgTop, bgMiddle, bgBottom };

bool finite(double v) { return std::isfinite(v); }

// Rounded to 8 decimals; values too large for that already carry no fraction.
double round8(double v)
{
    if (!finite(v) || std::abs(v) > 1e15)
        return v;
    return std::round(v * 1e8) / 1e8;
}

BandGroup groupOf(const TkvxBand *band)
{
    if (kvxCast<TkvxPageHeader>(band) || kvxCast<TkvxReportTitle>(band) || kvxCast<TkvxColumnHeader>(band))
        return bgTop;
    if (kvxCast<TkvxPageFooter>(band) || kvxCast<TkvxReportSummary>(band) || kvxCast<TkvxColumnFooter>(band))
        return bgBottom;
    return bgMiddle;
}

// The stacked bands in order: sorted by key, each chain of child bands
// right after the band that owns it.
QList<TkvxBand *> orderedBands(TkvxPage *page, const QList<TkvxComponent *> &objects)
{
    const auto *reportPage = kvxCast<TkvxReportPage>(page);
    const bool titleFirst = reportPage && reportPage->TitleBeforeHeader();
    struct Keyed {
        QString Key;
        TkvxBand *Band;
    };
    QList<Keyed> keyed;
    QSet<const TkvxBand *> listed;
    for (TkvxComponent *c : objects) {
        auto *band = kvxCast<TkvxBand>(c);
        if (!band || band->Vertical() || band->Parent() != page || listed.contains(band))
            continue;
        listed.insert(band);
        keyed.append({kvxBandOrderKey(band, titleFirst), band});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.Key < b.Key; });

    // A band reached through another band's Child link waits for that band.
    QSet<const TkvxBand *> followers;
    for (const Keyed &k : keyed)
        if (TkvxBand *child = k.Band->Child(); child && child != k.Band && listed.contains(child))
            followers.insert(child);
    QList<TkvxBand *> result;
    result.reserve(keyed.size());
    QSet<const TkvxBand *> placed;
    for (const Keyed &k : keyed) {
        if (followers.contains(k.Band))
            continue;
        for (TkvxBand *b = k.Band; b && listed.contains(b) && !placed.contains(b); b = b->Child()) {
            placed.insert(b);
            result.append(b);
        }
    }
    // Chains that loop back on themselves have no head; keep their bands in key order.
    for (const Keyed &k : keyed)
        if (!placed.contains(k.Band)) {
            placed.insert(k.Band);
            result.append(k.Band);
        }
    return result;
}

void placeBands(const QList<TkvxBand *> &bands, const TkvxBandStackParams &params)
{
    const double header = finite(params.BandHeader) ? params.BandHeader : 0;
    const double gap = finite(params.GapBetweenBands) ? params.GapBetweenBands : 0;
    const double gridY = finite(params.GridY) && params.GridY > 0 ? params.GridY : 0;
    const double groupGap = kvxBandGroupGap(params.GridType);
    BandGroup previousGroup = bgMiddle;
    for (int i = 0; i < bands.size(); ++i) {
        TkvxBand *band = bands.at(i);
        BandGroup group = groupOf(band);
        if (kvxCast<TkvxChild>(band) && i > 0)
            group = previousGroup;
        if (i == 0) {
            band->SetTop(header);
        } else {
            const TkvxBand *previous = bands.at(i - 1);
            const double prevTop = finite(previous->Top()) ? previous->Top() : 0;
            const double prevHeight = finite(previous->Height()) ? previous->Height() : 0;
            double top = prevTop + prevHeight + header + gap;
            if (gridY > 0) {
                const double rounded = std::round(top / gridY) * gridY;
                if (finite(rounded))
                    top = rounded;
            }
            if ((previousGroup == bgTop && group != bgTop) || (previousGroup != bgBottom && group == bgBottom))
                top += groupGap;
            top = round8(top);
            if (finite(top))
                band->SetTop(top);
        }
        previousGroup = group;
    }
}

// Moves the object under a new parent where it stays on the page.
void moveKeepingPlace(TkvxComponent *object, TkvxComponent *parent, double absLeft, double absTop)
{
    const double left = absLeft - parent->AbsLeft();
    const double top = absTop - parent->AbsTop();
    object->SetParent(parent);
    if (finite(left))
        object->SetLeft(round8(left));
    if (finite(top))
        object->SetTop(round8(top));
}

// The horizontal band an object lying where no band is goes into: the one
// nearest above it, or the first one when it lies above them all. None on a
// page without bands.
TkvxBand *bandForStray(TkvxPage *page, double absTop)
{
    TkvxBand *above = nullptr;
    TkvxBand *first = nullptr;
    for (TkvxComponent *c : page->Objects()) {
        auto *band = kvxCast<TkvxBand>(c);
        if (!band || band->Vertical())
            continue;
        if (!first || band->Top() < first->Top())
            first = band;
        if (band->Top() <= absTop && (!above || band->Top() > above->Top()))
            above = band;
    }
    return above ? above : first;
}

// A print item never lands outside the page or between bands, where it would
// be saved outside every band and never printed: its corner comes back onto
// the page, and where no band is under it the band above takes it in.
TkvxComponent *strayParent(TkvxPage *page, TkvxComponent *object, double &absLeft, double &absTop)
{
    if (!kvxCast<TkvxView>(object))
        return nullptr;
    // Bands may reach below the paper's height (receipt rolls), so only the
    // top and the sides hold the corner; below the bands the last one takes it.
    if (page->Width() > 0)
        absLeft = std::clamp(absLeft, 0.0, std::max(0.0, page->Width() - 1));
    absTop = std::max(absTop, 0.0);
    TkvxBand *band = bandForStray(page, absTop);
    if (!band)
        return nullptr;
    // Inside the band: its top edge no lower than the band allows.
    const double room = std::max(0.0, band->Height() - object->Height());
    absTop = band->AbsTop() + std::clamp(absTop - band->AbsTop(), 0.0, room);
    return band;
}

// Gives the selected objects the innermost object under their top-left
// corner as parent; an object that takes children adopts the siblings it
// covers.
void reparentSelection(TkvxPage *page, const QList<TkvxComponent *> &selected)
{
    TkvxPointLookup lookup(page);
    for (TkvxComponent *object : selected) {
        if (!object || object == page || object->Page() != page || !object->Parent())
            continue;
        if (object->kvComponentStyle().Contains(csContained))
            continue;
        TkvxComponent *oldParent = object->Parent();
        if (oldParent->kvComponentStyle().Contains(csContainer) && !oldParent->IsAcceptControl(object))
            continue;
        // An object that may not move cannot be given a new place in another parent.
        if (object->IsDesigning() && object->Restrictions().Contains(rfDontMove))
            continue;
        const double absLeft = object->AbsLeft();
        const double absTop = object->AbsTop();
        if (!finite(absLeft) || !finite(absTop))
            continue;
        double left = absLeft;
        double top = absTop;
        TkvxComponent *parent = lookup.InnermostAt(absLeft + 1, absTop + 1, object);
        if (!parent || parent == page) {
            if (TkvxComponent *band = strayParent(page, object, left, top))
                parent = band;
        }
        // A band's caption strip above its top is the designer's, not paper.
        if (auto *band = kvxCast<TkvxBand>(parent); band && !band->Vertical() && kvxCast<TkvxView>(object))
            top = std::max(top, band->AbsTop());
        bool treeChanged = false;
        if (parent && (parent != oldParent || left != absLeft || top != absTop)) {
            moveKeepingPlace(object, parent, left, top);
            treeChanged = object->IsAcceptControls();
        }
        if (object->IsAcceptControls() && !kvxCast<TkvxPage>(object)) {
            const QList<TkvxComponent *> siblings = object->Parent()->Objects();
            for (TkvxComponent *sibling : siblings) {
                if (sibling == object || !object->IsAcceptControl(sibling))
                    continue;
                const double l = sibling->AbsLeft();
                const double t = sibling->AbsTop();
                if (finite(l) && finite(t) && object->IsContain(l, t)) {
                    moveKeepingPlace(sibling, object, l, t);
                    treeChanged = true;
                }
            }
        }
        if (treeChanged)
            lookup.Invalidate();
    }
}

void rebuildObjects(TkvxPage *page, QList<TkvxComponent *> &objects)
{
    QList<TkvxComponent *> result;
    result.reserve(objects.size());
    QSet<const TkvxComponent *> listed;
    for (TkvxComponent *c : std::as_const(objects))
        if (kvxCast<TkvxBand>(c) && c->Page() == page && !listed.contains(c)) {
            listed.insert(c);
            result.append(c);
        }
    // Bands new to the list join after the known ones.
    for (TkvxComponent *c : page->Objects())
        if (kvxCast<TkvxBand>(c) && !listed.contains(c)) {
            listed.insert(c);
            result.append(c);
        }
    // Then everything else, depth-first: the order the objects are painted in.
    QList<TkvxComponent *> stack;
    for (auto it = page->Objects().crbegin(); it != page->Objects().crend(); ++it)
        stack.append(*it);
    while (!stack.isEmpty()) {
        TkvxComponent *c = stack.takeLast();
        if (!kvxCast<TkvxBand>(c))
            result.append(c);
        const QList<TkvxComponent *> &children = c->Objects();
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            stack.append(*it);
    }
    objects = std::move(result);
}

} // namespace

double kvxBandHeaderHeight(TkvxGridType gridType, bool showCaptions)
{
    if (!showCaptions)
        return 0;
    switch (gridType) {
    case gt1cm:
        return 5 * 3.77953;
    case gt1in:
        return 2 * 9.6;
    case gtChar:
        return 17;
    default:
        return 16;
    }
}

double kvxBandGroupGap(TkvxGridType gridType)
{
    switch (gridType) {
    case gt1pt:
        return 40;
    case gt1cm:
        return 37.7953;
    case gt1in:
        return 38.4;
    case gtChar:
        return 17;
    default:
        return 0;
    }
}

QString kvxBandOrderKey(const TkvxBand *band, bool titleBeforeHeader)
{
    double key;
    if (kvxCast<TkvxPageHeader>(band))
        key = titleBeforeHeader ? 0.01 : 0;
    else if (kvxCast<TkvxReportTitle>(band))
        key = titleBeforeHeader ? 0 : 0.01;
    else if (kvxCast<TkvxColumnHeader>(band))
        key = 0.02;
    else if (kvxCast<TkvxColumnFooter>(band))
        key = 99999;
    else if (kvxCast<TkvxReportSummary>(band))
        key = 100000;
    else if (kvxCast<TkvxPageFooter>(band))
        key = 100001;
    else
        key = std::isfinite(band->Top()) ? std::abs(band->Top()) : 0;
    return QString::asprintf("%9.2f", key);
}

void kvxAdjustBands(TkvxPage *page, const TkvxBandStackParams &params, const QList<TkvxComponent *> &selected,
                    QList<TkvxComponent *> &objects)
{
    if (!page)
        return;
    const QList<TkvxBand *> bands = orderedBands(page, objects);
    if (!params.FreeBandsPlacement)
        placeBands(bands, params);
    reparentSelection(page, selected);
    rebuildObjects(page, objects);
}

void kvxFitBandToObjects(TkvxBand *band)
{
    if (!band)
        return;
    bool any = false;
    double top = 0;
    double bottom = 0;
    for (TkvxComponent *c : band->Objects()) {
        if (auto view = kvxCast<TkvxView>(c); view && (view->Align() == baBottom || view->Align() == baClient))
            continue;
        const double t = std::min(c->Top(), c->Top() + c->Height());
        const double b = std::max(c->Top(), c->Top() + c->Height());
        if (!std::isfinite(t) || !std::isfinite(b))
            continue;
        top = any ? std::min(top, t) : t;
        bottom = any ? std::max(bottom, b) : b;
        any = true;
    }
    if (!any)
        return;
    if (top < 0) {
        for (TkvxComponent *c : band->Objects())
            if (std::isfinite(c->Top()))
                c->SetTop(c->Top() - top);
        bottom -= top;
    }
    if (std::isfinite(bottom) && bottom > band->Height())
        band->SetHeight(bottom);
}
