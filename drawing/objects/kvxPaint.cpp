/*
 * Chooses the painter for each report object and draws objects with their optional highlight and
 * their children. kvxDraw tries the object kinds in a fixed order, most derived first. The first
 * kind the object casts to paints it, and the kinds after it are not tried.
 */
#include "drawing/objects/kvxPaint.h"
#include "drawing/objects/kvxViewPaint.h"

#include "model/objects/kvxBand.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/objects/kvxShapeView.h"
#include "model/objects/kvxSubreport.h"

namespace {

// The painter of an object is the one of its nearest class listed here,
// most derived first.
template <class T, void (*Paint)(const T &, const TkvxPaintArgs &)>
bool paintAs(const TkvxReportComponent &object, const TkvxPaintArgs &args)
{
    // Returns whether the cast succeeded, which stops the chain in kvxDraw at the first match.
    auto typed = kvxCast<T>(&object);
    if (typed)
        Paint(*typed, args);
    return typed;
}

} // namespace

TkvxPaintArgs kvxPaintArgs(const TkvxComponent &object, const TkvxPaintPlace &place)
{
    TkvxPaintArgs args;
    // Only the place part of the arguments is copied; the decorator and metafile flags keep their
    // defaults.
    static_cast<TkvxPaintPlace &>(args) = place;
    args.Designing = object.IsDesigning();
    return args;
}

void kvxDraw(const TkvxReportComponent &object, const TkvxPaintArgs &args)
{
    paintAs<TkvxCustomMemoView, kvxPaintMemo>(object, args) || paintAs<TkvxCustomLineView, kvxPaintLine>(object, args)
        || paintAs<TkvxPictureView, kvxPaintPicture>(object, args)
        || paintAs<TkvxShapeView, kvxPaintShape>(object, args)
        || paintAs<TkvxSubreport, kvxPaintSubreport>(object, args) || paintAs<TkvxView, kvxPaintView>(object, args)
        || paintAs<TkvxBand, kvxPaintBand>(object, args);
}

void kvxDrawHighlight(const TkvxReportComponent &object, const TkvxPaintArgs &args, TColor color)
{
    if (auto view = kvxCast<TkvxView>(&object))
        kvxPaintViewHighlight(*view, args, color);
}

void kvxInteractiveDraw(const TkvxReportComponent &object, const TkvxPaintArgs &args, bool highlighted, TColor color)
{
    kvxDraw(object, args);
    if (highlighted)
        kvxDrawHighlight(object, args, color);
}

void kvxDrawChilds(const TkvxReportComponent &object, const TkvxPaintArgs &args, bool highlighted)
{
    // Children that are not report components, or that draw themselves, are skipped; the rest get
    // no highlight colour.
    for (TkvxComponent *c : object.Objects()) {
        auto child = kvxCast<TkvxReportComponent>(c);
        if (child && !child->IsOwnerDraw())
            kvxInteractiveDraw(*child, args, highlighted, clNone);
    }
}
