/*
 * Turns designer clipboard text back into objects. First readElements parses every element after
 * the marker, and each element's class and shape are checked. Next each element is created on the
 * page and loaded with its Name held back; a failure at any of these steps deletes what was made
 * and sets Refused. Only then does a last pass decide which objects stay (suits, unique bands),
 * settle pictures and subreports, move objects into earlier pasted bands by their top, apply names
 * and build the selection. A band must come before the objects it is to take in, as
 * kvxClipboardCopy writes them.
 */
#include "designer/core/clipboard/kvxClipboardPaste.h"

#include "designer/core/clipboard/kvxClipboardCodec.h"
#include "designer/core/commands/kvxDotMatrix.h"
#include "designer/core/clipboard/kvxPictureCache.h"
#include "designer/core/document/kvxSelection.h"
#include "format/kvxXML.h"
#include "model/objects/kvxBand.h"
#include "model/objects/kvxBands.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/report/kvxDataPage.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/objects/kvxShapeView.h"
#include "model/objects/kvxSubreport.h"
#include "model/files/kvxXMLSerializer.h"

#include <QBuffer>
#include <QSet>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Far beyond any paper (8 times the height of the largest sheet is about
// 36,000 design pixels), yet small enough for every computation.
constexpr double kMaxCoordinate = 1e6;

template <class T>
bool isA(const TkvxClassInfo *cls)
{
    return cls->InheritsFrom(T::StaticClassInfo());
}

// Only what the objects toolbar can put on a page may come from the clipboard.
bool insertable(const TkvxClassInfo *cls)
{
    // A Create function is required as well, since every pasted object is built through it; a null
    // class fails here too.
    return cls && cls->Create
           && (isA<TkvxBand>(cls) || isA<TkvxCustomMemoView>(cls) || isA<TkvxPictureView>(cls)
               || isA<TkvxCustomLineView>(cls) || isA<TkvxShapeView>(cls) || isA<TkvxSubreport>(cls));
}

bool sane(double value)
{
    // Example: 2.5e6 fails, as does an infinite value, while -35000 passes.
    return std::isfinite(value) && std::abs(value) <= kMaxCoordinate;
}

bool saneGeometry(const TkvxComponent *c)
{
    // Checked after loading, on the values as stored, so a pasted object never keeps a huge or
    // infinite position or size.
    return sane(c->Left()) && sane(c->Top()) && sane(c->Width()) && sane(c->Height());
}

// A page holds at most one of these bands.
bool uniqueBand(const TkvxComponent *c)
{
    return kvxCast<TkvxReportTitle>(c) || kvxCast<TkvxReportSummary>(c) || kvxCast<TkvxPageHeader>(c)
           || kvxCast<TkvxPageFooter>(c) || kvxCast<TkvxColumnHeader>(c) || kvxCast<TkvxColumnFooter>(c);
}

bool suits(const TkvxComponent *c, const TkvxPage *page)
{
    // A data page takes only lines, memos and shapes; a dot-matrix page takes bands and dot-matrix
    // objects; any other page takes everything but dot-matrix objects.
    if (kvxCast<TkvxDataPage>(page))
        return kvxCast<TkvxCustomLineView>(c) || kvxCast<TkvxCustomMemoView>(c) || kvxCast<TkvxShapeView>(c);
    if (kvxIsDotMatrixPage(page))
        return kvxCast<TkvxBand>(c) || kvxIsDotMatrixObject(c);
    return !kvxIsDotMatrixObject(c);
}

// Reads every element of the text after the marker line; none when one of
// them is broken or the text ends inside one.
bool readElements(const QString &text, std::vector<std::unique_ptr<TkvxXMLItem>> &items)
{
    // The marker is skipped by its length only, as the caller has already checked it; any run of
    // CR and LF after it is passed over.
    qsizetype start = kvxClipboardMarker().size();
    while (start < text.size() && (text.at(start) == QLatin1Char('\n') || text.at(start) == QLatin1Char('\r')))
        ++start;
    QBuffer buffer;
    buffer.setData(text.mid(start).toUtf8());
    buffer.open(QIODevice::ReadOnly);
    try {
        TkvxXMLReader reader(&buffer);
        for (;;) {
            auto item = std::make_unique<TkvxXMLItem>();
            // A false here ends the loop at the end of the text; a cut-off inside an element, or
            // an exception from the reader, fails the whole read.
            if (!reader.ReadRootItem(item.get()))
                break;
            items.push_back(std::move(item));
        }
        if (reader.CutOff().Happened())
            return false;
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

} // namespace

TkvxPasteResult kvxClipboardPaste(const QString &text, TkvxPage *page, TkvxSelectedObjectsList &selection,
                                  TkvxPictureCache *cache, bool picturesValid)
{
    TkvxPasteResult result;
    result.DesignerText = kvxIsDesignerClipboardText(text);
    if (!result.DesignerText)
        return result;
    TkvxReport *report = page ? page->Report() : nullptr;
    std::vector<std::unique_ptr<TkvxXMLItem>> items;
    // A null page, or a page without a report, refuses the text as well.
    result.Refused = !report || !readElements(text, items);
    // No class that can be pasted holds other objects: an element with
    // children is not one the designer wrote.
    for (const auto &item : items)
        result.Refused = result.Refused || !insertable(kvxFindClass(item->Name)) || item->Count() > 0;
    if (result.Refused)
        return result;

    // Every element is read before anything is kept, so that one bad element
    // leaves the report as it was.
    TkvxXMLSerializer serializer;
    serializer.Owner = report;
    QList<TkvxComponent *> created;
    QStringList names;
    for (const auto &item : items) {
        // The name is taken out before loading so the serializer never sets it; it is applied in
        // the last pass, where a clash can be caught.
        names.append(DecodeXMLText(item->Prop(QStringLiteral("Name"))));
        item->DeleteProp(QStringLiteral("Name"));
        TkvxComponent *object = kvxFindClass(item->Name)->Create(page);
        created.append(object);
        object->SetIsLoading(true);
        serializer.XMLToObj(item->Text, object);
        object->SetIsLoading(false);
        result.Refused = result.Refused || !saneGeometry(object);
    }
    // Loader errors refuse too; every created object is then deleted, newest first.
    if (result.Refused || !serializer.Errors.IsEmpty()) {
        result.Refused = true;
        while (!created.isEmpty())
            delete created.takeLast();
        return result;
    }
    // References are resolved only once all objects exist and the text has been accepted.
    serializer.FixupReferences();

    selection.Clear();
    // pending holds pasted objects not yet reached, and these are ignored in the unique-band
    // check. Example: two page headers pasted onto a page without one keep the first and drop the
    // second, which by then meets the first.
    QSet<const TkvxComponent *> pending(created.begin(), created.end());
    QList<TkvxBand *> bands;
    for (int i = 0; i < created.size(); ++i) {
        TkvxComponent *object = created.at(i);
        pending.remove(object);
        bool keep = suits(object, page);
        if (keep && uniqueBand(object)) {
            for (const TkvxComponent *other : page->Objects())
                if (other != object && !pending.contains(other) && other->ClassInfo() == object->ClassInfo())
                    keep = false;
        }
        if (!keep) {
            delete object;
            continue;
        }
        // The subreport does not keep the page it showed in the copied template.
        if (auto *subreport = kvxCast<TkvxSubreport>(object))
            subreport->SetPage(nullptr);
        if (auto *picture = kvxCast<TkvxPictureView>(object)) {
            const int index = picture->ImageIndex();
            // Example: with 3 cached pictures, index 2 from this process loads entry 2, while
            // index 5, index 0 or any index from another process is reset to 0 and the view's own
            // picture is added as a new entry.
            if (cache && picturesValid && index > 0 && index <= cache->Count()) {
                cache->GetPicture(picture);
            } else {
                picture->SetImageIndex(0);
                if (cache)
                    cache->AddPicture(picture);
            }
        }
        if (auto *band = kvxCast<TkvxBand>(object)) {
            bands.append(band);
        } else {
            // The newest band is searched first. Example: with bands at Top 20 and Top 140, each
            // 95 high, an object at Top 150 goes into the second with Top 10, and one at Top 120
            // lies in neither and stays on the page.
            for (qsizetype b = bands.size() - 1; b >= 0; --b) {
                TkvxBand *band = bands.at(b);
                if (band->Top() <= object->Top() && object->Top() < band->Top() + band->Height()) {
                    object->SetParent(band);
                    object->SetLeft(object->Left() - band->Left());
                    object->SetTop(object->Top() - band->Top());
                    break;
                }
            }
        }
        const QString &name = names.at(i);
        if (!name.isEmpty()) {
            // A refused name is swallowed; the check below then generates a name if the object is
            // left without one.
            try {
                object->SetName(name);
            } catch (const EKvxException &) {
                // Held by another object, or not a name at all.
            }
        }
        if (object->Name().isEmpty())
            object->CreateUniqueName(report);
        object->SetGroupIndex(0);
        // Objects moved into a band are not selected; only those lying on the page are.
        if (object->Parent() == page)
            selection.Add(object);
        // OnPaste runs once parent, name and picture are settled.
        object->OnPaste();
        result.Objects.append(object);
    }
    // The selection is never left empty.
    if (selection.Count() == 0)
        selection.Add(page);
    return result;
}
