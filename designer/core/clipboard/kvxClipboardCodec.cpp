/*
 * Turns a selection on one page into designer clipboard text. The loop in kvxClipboardCopy keeps
 * the copyable objects of that page and finds the group's top-left corner in page coordinates. It
 * then walks the page's own object order and has element write each object from a detached copy
 * placed relative to that corner. When a cache is given, pictures go out as their number in the
 * picture cache: the source view's storage flags are switched for the copy and put back
 * afterwards.
 */
#include "designer/core/clipboard/kvxClipboardCodec.h"

#include "designer/core/clipboard/kvxPictureCache.h"
#include "format/kvxXML.h"
#include "model/objects/kvxBand.h"
#include "model/report/kvxPage.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/files/kvxXMLSerializer.h"

#include <QSet>

#include <cmath>
#include <limits>
#include <memory>

namespace {

bool isCopyable(const TkvxPersistent *item)
{
    // The page and the report are never copied, and neither is any item that is not a component.
    return item && !kvxCast<TkvxPage>(item) && !kvxCast<TkvxReport>(item) && dynamic_cast<const TkvxComponent *>(item);
}

// One element: the name first, then the other properties as a template
// writes them, from a detached copy whose position is relative to the group.
QString element(TkvxComponent *source, double minLeft, double minTop, TkvxPictureCache *cache)
{
    const TkvxClassInfo *cls = source->ClassInfo();
    // A class without a Create function cannot be copied detached, so it gives an empty string and
    // the object is left out of the text.
    if (!cls->Create)
        return QString();
    std::unique_ptr<TkvxComponent> copy(cls->Create(nullptr));
    auto *sourcePicture = kvxCast<TkvxPictureView>(source);
    // The source's flags are switched before Assign so that the copy takes the index and not the
    // bytes; Restore's destructor puts them back however the block ends.
    if (sourcePicture && cache) {
        // The picture goes by its number: its bytes are not copied at all.
        cache->EnsurePicture(sourcePicture);
        const bool picture = sourcePicture->IsPictureStored();
        const bool index = sourcePicture->IsImageIndexStored();
        sourcePicture->SetIsPictureStored(false);
        sourcePicture->SetIsImageIndexStored(true);
        struct Restore {
            TkvxPictureView *view;
            bool picture, index;
            ~Restore()
            {
                view->SetIsPictureStored(picture);
                view->SetIsImageIndexStored(index);
            }
        } restore{sourcePicture, picture, index};
        copy->Assign(source);
    } else {
        copy->Assign(source);
    }
    // The flags are set on the copy again after Assign, so the written element stores the index
    // whatever Assign carried over.
    if (auto *picture = kvxCast<TkvxPictureView>(copy.get()); picture && cache) {
        picture->SetIsPictureStored(false);
        picture->SetIsImageIndexStored(true);
    }
    // Example: an object at absolute (150, 40) in a group whose corner is (100, 30) is written at
    // Left 50, Top 10.
    copy->SetLeft(source->AbsLeft() - minLeft);
    copy->SetTop(source->AbsTop() - minTop);
    TkvxXMLSerializer serializer;
    QString text = QLatin1Char('<') + cls->Name;
    // The name comes from the source and is written ahead of the other properties;
    // kvxClipboardPaste takes it out before loading the rest.
    text += QLatin1String(" Name=\"") + EncodeXMLText(source->Name()) + QLatin1Char('"');
    text += serializer.ObjToXML(copy.get());
    text += QLatin1String("/>");
    return text;
}

} // namespace

QString kvxClipboardMarker()
{
    return QStringLiteral("#KV3 clipboard#");
}

QString kvxClipboardLineEnd()
{
    return QStringLiteral("\n\r");
}

bool kvxIsDesignerClipboardText(const QString &text)
{
    return text.startsWith(kvxClipboardMarker(), Qt::CaseSensitive);
}

bool kvxCopiesContentOnly(const QList<TkvxPersistent *> &selected)
{
    // Only the first selected item decides; an empty selection, or a first item that is not a
    // component, gives a normal object copy.
    const auto *first = selected.isEmpty() ? nullptr : dynamic_cast<const TkvxComponent *>(selected.first());
    return first && first->kvComponentStyle().Contains(csContained);
}

QString kvxClipboardCopy(TkvxPage *page, const QList<TkvxPersistent *> &selected, TkvxPictureCache *cache)
{
    if (!page)
        return QString();
    QSet<const TkvxPersistent *> chosen;
    // The reference point: the top-left corner of the group, in page
    // coordinates on both axes.
    double minLeft = std::numeric_limits<double>::infinity();
    double minTop = std::numeric_limits<double>::infinity();
    for (TkvxPersistent *item : selected) {
        if (!isCopyable(item))
            continue;
        auto *c = static_cast<TkvxComponent *>(item);
        // Objects of another page are skipped, so they neither appear in the text nor move the
        // reference corner.
        if (c->Page() != page)
            continue;
        chosen.insert(c);
        minLeft = std::min(minLeft, c->AbsLeft());
        minTop = std::min(minTop, c->AbsTop());
    }
    // With nothing chosen both values are still infinite; the finite checks also turn away a
    // corner that came out infinite.
    if (chosen.isEmpty() || !std::isfinite(minLeft) || !std::isfinite(minTop))
        return QString();
    QString text = kvxClipboardMarker() + kvxClipboardLineEnd();
    const QList<TkvxComponent *> all = page->AllObjects();
    // Walking the page's objects rather than the selection writes elements in page order, whatever
    // order they were selected in.
    for (TkvxComponent *c : all) {
        if (!chosen.contains(c) || c->kvComponentStyle().Contains(csContained))
            continue;
        text += element(c, minLeft, minTop, cache);
        if (!kvxCast<TkvxBand>(c))
            continue;
        // Example: select a band alone and it is written with all its objects; select the band and
        // one memo in it, and only that memo follows, met later in the walk.
        bool childChosen = false;
        for (const TkvxComponent *child : c->Objects())
            childChosen = childChosen || chosen.contains(child);
        if (!childChosen)
            for (TkvxComponent *child : c->Objects())
                text += element(child, minLeft, minTop, cache);
    }
    return text;
}
