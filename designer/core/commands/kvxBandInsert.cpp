/*
 * Builds the entries of the band popup, decides which of them are enabled on a page, and creates
 * the chosen band with its size and place. Tags below 100 make horizontal bands and tags from 100
 * make vertical ones; tag % 100 picks the class in kvxBandKinds(). kvxInsertBand measures the
 * page, creates the band and positions it. kvxInsertChildBand reuses it and then links the new
 * band into the band's child chain.
 */
#include "designer/core/commands/kvxBandInsert.h"

#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "model/objects/kvxBands.h"
#include "model/objects/kvxDataBand.h"
#include "model/report/kvxReportPage.h"

#include <cmath>

namespace {

bool isOncePerPage(int kind)
{
    // Receives the kind, not the tag. Vertical tags are reduced by % 100 first, so tag 115 is
    // checked as kind 15.
    return kind <= 3 || kind == 15 || kind == 16;
}

bool validTag(int tag)
{
    // These are the only tags whose tag % 100 stays within the 18 entries read from
    // kvxBandKinds().
    return (tag >= 0 && tag < 18) || (tag >= 100 && tag < 118);
}

} // namespace

const QList<TkvxBandEntry> &kvxHorizontalBandEntries()
{
    static const QList<TkvxBandEntry> entries = [] {
        QList<TkvxBandEntry> list;
        for (int tag = 0; tag < 18; ++tag)
            list.append({tag, 2429 + tag});
        return list;
    }();
    return entries;
}

const QList<TkvxBandEntry> &kvxVerticalBandEntries()
{
    static const QList<TkvxBandEntry> entries = {
        {104, 2448}, {105, 2449}, {106, 2450}, {107, 2451},
        {108, 2452}, {112, 2453}, {113, 2454}, {114, 2455},
    };
    return entries;
}

const TkvxClassInfo *kvxBandClass(int tag)
{
    return validTag(tag) ? kvxBandKinds().at(tag % 100) : nullptr;
}

bool kvxBandEntryEnabled(const TkvxPage *page, int tag)
{
    const TkvxClassInfo *cls = kvxBandClass(tag);
    if (!cls)
        return false;
    // Without a page, or for a kind that may repeat, every valid tag is enabled.
    if (!page || !isOncePerPage(tag % 100))
        return true;
    for (const TkvxComponent *c : page->Objects())
        if (c->InheritsFrom(cls))
            return false;
    return true;
}

TkvxBandInsertParams kvxBandInsertParams(const TkvxDesignerWorkspace &workspace, TkvxDesignerUnits units)
{
    return {units, workspace.FreeBandsPlacement(), workspace.BandHeader(), workspace.GridY()};
}

double kvxLowestBandBottom(const TkvxPage *page, double bandHeader, double gridY)
{
    // An empty page, or one with only vertical bands, starts from 0, which gives bandHeader + 4.
    double bottom = 0;
    if (page)
        for (const TkvxComponent *c : page->Objects())
            if (const auto *band = kvxCast<TkvxBand>(c); band && !band->Vertical())
                bottom = std::max(bottom, band->Top() + band->Height());
    double result = bottom + bandHeader + 4;
    // The surface refuses grid steps that are not positive; without one the
    // value stays off the grid rather than becoming infinite.
    if (gridY > 0 && std::isfinite(gridY))
        result = kvxRound(result / gridY) * gridY;
    return kvxRound8(result);
}

double kvxNewBandSize(TkvxDesignerUnits units)
{
    switch (units) {
    case duCM:
        return 6 * kv01cm;
    case duInches:
        return 3 * kv01in;
    case duPixels:
        return 20;
    case duChars:
        return kv1CharY;
    }
    // Reached only for a value outside the four enum cases.
    return 20;
}

TkvxBand *kvxInsertBand(TkvxPage *page, int tag, const TkvxBandInsertParams &params)
{
    auto *reportPage = kvxCast<TkvxReportPage>(page);
    const TkvxClassInfo *cls = kvxBandClass(tag);
    if (!reportPage || !cls || !kvxBandEntryEnabled(page, tag))
        return nullptr;
    // Measured before the new band joins the page.
    const double lowest = kvxLowestBandBottom(page, params.BandHeader, params.GridY);
    auto *band = static_cast<TkvxBand *>(TkvxComponent::CreateDesigning(cls, reportPage, 0));
    if (!band)
        return nullptr;
    band->CreateUniqueName();
    const double size = kvxNewBandSize(params.Units);
    // A vertical band uses the size for both its left and its width. A horizontal band keeps its
    // default left and gets only a top and a height.
    if (tag >= 100) {
        band->SetVertical(true);
        band->SetLeft(size);
        band->SetWidth(size);
    } else {
        band->SetTop(params.FreeBands ? lowest : 10000);
        band->SetHeight(size);
    }
    return band;
}

bool kvxCanAddChildBand(const TkvxBand *band)
{
    return band && !kvxCast<TkvxColumnFooter>(band) && !kvxCast<TkvxOverlay>(band);
}

TkvxBand *kvxInsertChildBand(TkvxBand *band, const TkvxBandInsertParams &params)
{
    if (!kvxCanAddChildBand(band))
        return nullptr;
    // Tag 14 is below 100, so the child is created as a horizontal band. The result is cast to
    // TkvxChild to reach SetChild.
    constexpr int childTag = 14;
    auto *child = static_cast<TkvxChild *>(kvxInsertBand(band->Page(), childTag, params));
    if (!child)
        return nullptr;
    TkvxChild *former = band->Child();
    // The new band goes between the band and its former child. For example, A → B becomes A → new
    // → B. When A had no child, the new band's child is null.
    band->SetChild(child);
    child->SetChild(former);
    return child;
}
