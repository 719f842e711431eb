/*
 * Builds the objects for a drop of data-tree entries onto a page. kvxBuildDataDrop first makes one
 * data band per distinct dragged data set. It then walks the remaining entries left to right,
 * making text objects in rows that wrap at the right edge, with an optional caption object above
 * each. Field objects are named through kvxDataFieldObjectName and giveName, which falls back to
 * numbering. New bands that received nothing are deleted again; the others are grown to their
 * objects with kvxFitBandToObjects, and kvxDataFieldWidth is a separate sizing helper for callers.
 */
#include "designer/core/surface/kvxDataDrop.h"

#include "designer/core/surface/kvxBandStacking.h"
#include "designer/core/surface/kvxDataDrag.h"
#include "designer/core/commands/kvxSampleFormat.h"
#include "format/kvxException.h"
#include "model/objects/kvxDataBand.h"
#include "model/tree/kvxGeometry.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxPage.h"
#include "model/report/kvxReport.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

const QString kMemo = QStringLiteral("Memo");

bool isNameStart(char32_t c)
{
    return c == U'_' || QChar(c).isLetter();
}

bool isNamePart(char32_t c)
{
    return isNameStart(c) || (c >= U'0' && c <= U'9');
}

// Searches the whole tree from the top parent, so a name is taken anywhere in the report. Finding
// the object itself does not count, so an object keeps its own name. Without a top parent nothing
// counts as taken.
bool nameTaken(TkvxComponent *object, const QString &name)
{
    TkvxComponent *root = object->TopParent();
    if (!root)
        return false;
    TkvxComponent *found = root->FindObject(name);
    return found && found != object;
}

// The wanted name, else the wanted name with the first free number; "Memo"
// is never taken as it is, it numbers like any new text object.
void giveName(TkvxComponent *object, const QString &wanted)
{
    if (wanted.compare(kMemo, Qt::CaseInsensitive) != 0) {
        // A name the tree's index holds without an object (kept by an earlier
        // numbering) is refused by the setter only: try the next one then.
        for (int k = 0; k < 10000; ++k) {
            // k 0 tries the wanted name itself, then "Price1", "Price2" and so on up to 9999; when
            // every try fails, CreateUniqueName below gives the usual numbered name.
            const QString name = k == 0 ? wanted : wanted + QString::number(k);
            if (nameTaken(object, name))
                continue;
            // SetName may throw EKvxException for a name it refuses; the exception is swallowed
            // and the next number is tried.
            try {
                object->SetName(name);
                return;
            } catch (const EKvxException &) {
            }
        }
    }
    object->CreateUniqueName();
}

TkvxMemoView *newMemo(TkvxComponent *parent, const TkvxSampleFormat *sample)
{
    // CreateDesigning may give nothing, or something the cast rejects; the caller then skips the
    // object. The format sample is applied only when one is given.
    auto *memo = kvxCast<TkvxMemoView>(
        TkvxComponent::CreateDesigning(TkvxMemoView::StaticClassInfo(), parent, 0));
    if (memo && sample)
        sample->ApplySample(memo);
    return memo;
}

} // namespace

double kvxDataFieldWidth(int displayWidth, double gridX)
{
    // Example: display width 0 gives 10 characters, so 80 pixels without a grid; display width 120
    // is capped at 50 characters, 400 pixels.
    const double chars = displayWidth > 0 ? std::min(displayWidth, 50) : 10;
    if (!std::isfinite(gridX) || gridX <= 0)
        return chars * 8;
    // The width is a whole number of grid steps: with gridX 8 and 10 characters, 80 / 8 = 10
    // steps, so 80. Any count below one becomes one step, so gridX 200 gives 200.
    return std::max(1.0, kvxRound(chars * 8 / gridX)) * gridX;
}

QString kvxDataFieldObjectName(const QString &field)
{
    // Code points rather than UTF-16 units, so a character outside the basic plane counts once in
    // the two-thirds test.
    const QList<uint> chars = field.toUcs4();
    QString name;
    for (uint c : chars) {
        if (c > 255)
            continue;
        // Characters before the first letter or underscore are dropped: "2nd_total" becomes
        // "nd_total", 8 of 9 characters, and 8 × 3 = 24 is not below 9 × 2 = 18, so it stands.
        if (name.isEmpty() ? isNameStart(c) : isNamePart(c))
            name += QChar(c);
    }
    // Example: "Price €" keeps "Price", 5 of 7 characters; 15 is not below 14, so the name is
    // "Price". A name wholly above code 255 leaves nothing, giving "Memo".
    if (name.isEmpty() || name.size() * 3 < chars.size() * 2)
        return kMemo;
    return name;
}

TkvxDataDropResult kvxBuildDataDrop(TkvxPage *page, const TkvxDataDragSource &source, const TkvxDataDropPlace &place,
                                    const TkvxSampleFormat *sample)
{
    TkvxDataDropResult result;
    // A placement that is not finite makes nothing at all: the result comes back empty.
    if (!page || !std::isfinite(place.Left) || !std::isfinite(place.Top) || !std::isfinite(place.Width)
        || !std::isfinite(place.Height))
        return result;

    // Every dragged data set gets its band first, so that its fields find it
    // in whatever order they were picked.
    QHash<const TkvxDataSet *, TkvxDataBand *> bandOf;
    QList<TkvxDataBand *> newBands;
    for (const TkvxDataDragItem &item : source.Items) {
        // Entries of the same data set share one band; fields and plain names are skipped here.
        if (!item.IsDataSet() || bandOf.contains(item.DataSet))
            continue;
        const TkvxClassInfo *cls = item.HasMaster ? TkvxDetailData::StaticClassInfo()
                                                  : TkvxMasterData::StaticClassInfo();
        auto *band = kvxCast<TkvxDataBand>(TkvxComponent::CreateDesigning(cls, page, 0));
        if (!band)
            continue;
        band->CreateUniqueName();
        band->SetDataSet(item.DataSet);
        // The band spans from the left edge to the printable right edge, or to the page width when
        // RightEdge is 0 or less, at the drop's top and height.
        band->SetBounds(0, place.Top, place.RightEdge > 0 ? place.RightEdge : page->Width(), place.Height);
        bandOf.insert(item.DataSet, band);
        newBands.append(band);
    }

    const bool captions = source.CaptionBox;
    // With captions each row holds two lines, the caption line above the object line, so rows
    // advance by twice the object height.
    const double rowStep = place.Height * (captions ? 2 : 1);
    double x = place.Left;
    double y = place.Top;
    qint64 number = 0;
    for (const TkvxDataDragItem &item : source.Items) {
        if (item.IsDataSet())
            continue;
        const bool field = item.IsDataField();
        // A plain name always becomes an object; a field only with the field tick. An entry giving
        // neither object nor caption is skipped without moving x.
        const bool makeObject = !field || source.FieldBox;
        if (!makeObject && !captions)
            continue;
        // The first object of a row stays even when it is wider than the page.
        if (place.RightEdge > 0 && x > place.Left && x + place.Width > place.RightEdge) {
            x = place.Left;
            y += rowStep;
        }
        if (captions) {
            if (TkvxMemoView *caption = newMemo(page, sample)) {
                caption->SetBounds(x, y, place.Width, place.Height);
                caption->CreateUniqueName();
                caption->SetText(item.Caption());
                result.Objects.append(caption);
            }
        }
        if (makeObject) {
            // A field goes into its data set's band only when that data set was itself dragged;
            // otherwise bandOf gives null and the object goes onto the page.
            TkvxDataBand *band = field ? bandOf.value(item.DataSet) : nullptr;
            TkvxMemoView *memo = newMemo(band ? static_cast<TkvxComponent *>(band) : page, sample);
            if (memo) {
                if (band) {
                    // Inside the band the top is 0, relative to the band, and the object is
                    // aligned left.
                    memo->SetBounds(x, 0, place.Width, place.Height);
                    memo->SetAlign(baLeft);
                } else {
                    memo->SetBounds(x, captions ? y + place.Height : y, place.Width, place.Height);
                }
                giveName(memo, kvxDataFieldObjectName(item.Caption()));
                if (field) {
                    memo->SetDataSet(item.DataSet);
                    memo->SetDataField(item.Field);
                } else {
                    memo->SetText(QLatin1Char('[') + item.Name + QLatin1Char(']'));
                }
                // Only objects made for entries are numbered, captions not, starting at 1 in drop
                // order.
                memo->SetIndexTag(++number);
                result.Objects.append(memo);
            }
        }
        // x advances for every handled entry, also when only a caption was made.
        x += place.Width;
    }

    for (TkvxDataBand *band : std::as_const(newBands)) {
        // The deleted band is not added to the result, so the caller never sees it.
        if (band->Objects().isEmpty()) {
            delete band;
            continue;
        }
        kvxFitBandToObjects(band);
        result.Bands.append(band);
    }
    return result;
}
