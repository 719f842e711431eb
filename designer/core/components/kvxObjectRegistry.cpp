/*
 * Keeps the ordered list of objects the user can insert and fills it at start-up. RegisterObject1
 * is the one path that adds entries: RegisterObject and RegisterCategory pass it defaults, and
 * kvxRegisterObjectTools calls it through a lambda for each built-in tool. Each entry holds its
 * own picture until ButtonImageIndex first moves it into the shared object images.
 */
#include "designer/core/components/kvxObjectRegistry.h"

#include "model/tree/kvxClassRegistry.h"
#include "model/report/kvxDataSet.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPictureView.h"
#include "model/objects/kvxShapeView.h"
#include "model/objects/kvxSubreport.h"
#include "resources/kvxImageIndex.h"
#include "resources/kvxRes.h"

void TkvxObjectCollection::RegisterObject1(const TkvxClassInfo *classRef, const QImage &buttonBmp,
                                           const QString &buttonHint, const QString &categoryName, quint16 flags,
                                           int imageIndex, TkvxObjectCategories category)
{
    // Duplicates are judged by class pointer and flags together, so one class may appear several
    // times with different flags. Entries without a class are never rejected, and a rejected
    // duplicate does not reach kvxRegisterClass.
    if (classRef) {
        for (const TkvxObjectItem &item : std::as_const(m_items))
            if (item.ClassRef == classRef && item.Flags == flags)
                return;
        kvxRegisterClass(classRef);
    }
    TkvxObjectItem item;
    item.ClassRef = classRef;
    item.ButtonBmp = buttonBmp;
    item.ButtonImageIndex = imageIndex;
    item.ButtonHint = buttonHint;
    item.CategoryName = categoryName;
    item.Flags = flags;
    item.Category = category;
    // This applies only when no categories were given: a data set class gets ctData and any other
    // class gets ctReport. A category entry keeps an empty set.
    if (classRef && category.IsEmpty())
        item.Category = classRef->InheritsFrom(TkvxDataSet::StaticClassInfo()) ? TkvxObjectCategories{ctData}
                                                                                : TkvxObjectCategories{ctReport};
    m_items.append(item);
}

void TkvxObjectCollection::RegisterObject(const TkvxClassInfo *classRef, const QImage &buttonBmp,
                                          const QString &categoryName)
{
    RegisterObject1(classRef, buttonBmp, QString(), categoryName, 0, -1, {});
}

void TkvxObjectCollection::RegisterCategory(const QString &categoryName, const QImage &buttonBmp,
                                            const QString &buttonHint, int imageIndex)
{
    RegisterObject1(nullptr, buttonBmp, buttonHint, categoryName, 0, imageIndex, {});
}

void TkvxObjectCollection::Unregister(const TkvxClassInfo *classRef)
{
    // Matching is by class pointer only, so every flags variant is removed; passing null removes
    // all category entries.
    m_items.removeIf([classRef](const TkvxObjectItem &item) { return item.ClassRef == classRef; });
}

int TkvxObjectCollection::ButtonImageIndex(int index)
{
    TkvxObjectItem &item = m_items[index];
    // On the first call the picture is appended to the object images and the entry's own copy is
    // dropped. Later calls therefore return the stored index instead of adding the picture again.
    // An entry with no picture returns the index given at registration.
    if (!item.ButtonBmp.isNull()) {
        TkvxImageList &images = kvxResources().ObjectImages();
        images.Add(item.ButtonBmp);
        item.ButtonImageIndex = images.Count() - 1;
        item.ButtonBmp = QImage();
    }
    return item.ButtonImageIndex;
}

TkvxObjectCollection &kvxObjects()
{
    static TkvxObjectCollection objects;
    return objects;
}

void kvxRegisterObjectTools()
{
    // The flag is set before any registration, so a second call, even one from inside the
    // registration, returns at once.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    TkvxObjectCollection &r = kvxObjects();
    const QString draw = QStringLiteral("Draw");
    const QString diagonal = QStringLiteral("obDiagLine");
    const auto add = [&r](const TkvxClassInfo *cls, quint16 flags, int image, const QString &category,
                          const QString &hint, TkvxObjectCategories categories) {
        // No tool passes a picture of its own; each one names its place in the object images by
        // index.
        r.RegisterObject1(cls, QImage(), hint, category, flags, image, categories);
    };
    add(TkvxMemoView::StaticClassInfo(), 0, kvoText, {}, {}, {ctData, ctReport});
    add(TkvxPictureView::StaticClassInfo(), 0, kvoPicture, {}, {}, {});
    add(TkvxSubreport::StaticClassInfo(), 0, kvoSubreport, {}, {}, {ctReport, ctDMP});
    add(TkvxSysMemoView::StaticClassInfo(), 0, kvoSystemText, {}, {}, {});
    // Categories are appended before their members, so in registration order each category button
    // comes before the tools that name it.
    r.RegisterCategory(draw, QImage(), QStringLiteral("obCatDraw"), kvoDrawCategory);
    r.RegisterCategory(QStringLiteral("Other"), QImage(), QStringLiteral("obCatOther"), kvoOtherCategory);
    const TkvxClassInfo *line = TkvxLineView::StaticClassInfo();
    // One line class yields five entries, kept apart by flags 0 to 4. Only the plain line is given
    // explicit categories; the others get theirs from their class.
    add(line, 0, kvoLine, draw, {}, {ctData, ctReport});
    add(line, 1, kvoDiagonalLine, draw, diagonal, {});
    add(line, 2, kvoLineArrowEnd, draw, diagonal, {});
    add(line, 3, kvoLineArrowStart, draw, diagonal, {});
    add(line, 4, kvoLineArrows, draw, diagonal, {});
    const TkvxClassInfo *shape = TkvxShapeView::StaticClassInfo();
    add(shape, 0, kvoRectangle, draw, QStringLiteral("obRect"), {});
    add(shape, 1, kvoRoundRectangle, draw, QStringLiteral("obRoundRect"), {});
    add(shape, 2, kvoEllipse, draw, QStringLiteral("obEllipse"), {});
    add(shape, 3, kvoTriangle, draw, QStringLiteral("obTrian"), {});
    add(shape, 4, kvoDiamond, draw, QStringLiteral("obDiamond"), {});
}
