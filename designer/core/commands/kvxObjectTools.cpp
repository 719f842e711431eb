/*
 * Derives the objects toolbar from the object registry without a window: which buttons exist, when
 * each one shows, its hint and picture, and what clicking an entry arms on the surface.
 * kvxObjectButtons lists the buttons. kvxObjectButtonVisible filters them by the page kind from
 * kvxObjectsPageKind, using the categories from kvxObjectButtonCategories. Hints and the insertion
 * size come from a short-lived object made from the entry's class.
 */
#include "designer/core/commands/kvxObjectTools.h"

#include "designer/core/commands/kvxPageTabs.h"
#include "model/report/kvxPage.h"
#include "model/tree/kvxReportComponent.h"
#include "resources/kvxImageIndex.h"
#include "resources/kvxRes.h"

#include <exception>
#include <memory>

namespace {

// A category entry (one without a class) is worth a button only if some entry with a class carries
// its name, so categories with no such entries are hidden.
bool hasClassedEntry(const TkvxObjectCollection &objects, const QString &categoryName)
{
    for (int i = 0; i < objects.Count(); ++i) {
        const TkvxObjectItem &item = objects.GetObjectItem(i);
        if (item.ClassRef && item.CategoryName == categoryName)
            return true;
    }
    return false;
}

// Resource keys of the tool hints. The band button is checked before the tool because it carries
// dtSelect too, and a tool not listed gets the select tool's hint.
int toolHint(const TkvxObjectButton &button)
{
    if (button.Kind == bkBand)
        return 2377;
    switch (button.Tool) {
    case dtHand:
        return 2373;
    case dtZoom:
        return 2374;
    case dtText:
        return 2375;
    case dtFormat:
        return 2376;
    default:
        return 2372;
    }
}

// The pictures follow the same scheme: band first, then the tool, with the select picture as the
// fallback.
int toolImage(const TkvxObjectButton &button)
{
    if (button.Kind == bkBand)
        return kvoBandTool;
    switch (button.Tool) {
    case dtHand:
        return kvoHandTool;
    case dtZoom:
        return kvoZoomTool;
    case dtText:
        return kvoTextTool;
    case dtFormat:
        return kvoFormatTool;
    default:
        return kvoSelectTool;
    }
}

// An exception from the class's constructor becomes no object, so callers only test for null. The
// unique_ptr frees the object when the caller drops it.
std::unique_ptr<TkvxComponent> createTemporary(const TkvxClassInfo *cls, TkvxComponent *owner)
{
    if (!cls || !cls->Create)
        return nullptr;
    try {
        return std::unique_ptr<TkvxComponent>(cls->Create(owner));
    } catch (const std::exception &) {
        return nullptr;
    }
}

} // namespace

QList<TkvxObjectButton> kvxObjectButtons(const TkvxObjectCollection &objects)
{
    QList<TkvxObjectButton> buttons;
    // The band button is stored with dtSelect, so only its Kind tells it apart from the select
    // tool.
    for (TkvxDesignTool tool : {dtSelect, dtHand, dtZoom, dtText, dtFormat})
        buttons.append({bkTool, tool, -1});
    buttons.append({bkBand, dtSelect, -1});
    for (int i = 0; i < objects.Count(); ++i) {
        const TkvxObjectItem &item = objects.GetObjectItem(i);
        if (item.ClassRef && item.CategoryName.isEmpty())
            buttons.append({bkObject, dtSelect, i});
    }
    for (int i = 0; i < objects.Count(); ++i) {
        const TkvxObjectItem &item = objects.GetObjectItem(i);
        if (!item.ClassRef && hasClassedEntry(objects, item.CategoryName))
            buttons.append({bkCategory, dtSelect, i});
    }
    return buttons;
}

TkvxObjectCategories kvxObjectButtonCategories(const TkvxObjectCollection &objects, const TkvxObjectButton &button)
{
    // For object and category buttons, RegistryIndex is used directly as an index into the
    // registry.
    if (button.Kind == bkObject)
        return objects.GetObjectItem(button.RegistryIndex).Category;
    if (button.Kind == bkCategory) {
        const QString &name = objects.GetObjectItem(button.RegistryIndex).CategoryName;
        for (int i = 0; i < objects.Count(); ++i) {
            const TkvxObjectItem &item = objects.GetObjectItem(i);
            if (item.ClassRef && item.CategoryName == name)
                return item.Category;
        }
    }
    return {};
}

TkvxObjectsPageKind kvxObjectsPageKind(const TkvxPage *page)
{
    switch (kvxPageKind(page)) {
    case pkReport:
        return page->IsDotMatrix() ? okDotMatrix : okReport;
    case pkData:
        return okData;
    case pkDialog:
        return okDialog;
    default:
        return okNone;
    }
}

bool kvxObjectButtonVisible(const TkvxObjectCollection &objects, const TkvxObjectButton &button,
                            TkvxObjectsPageKind kind)
{
    // The select tool answers before any categories are read. Tools and the band button have no
    // categories, so they are hidden on dialog and data pages, while IsTool shows them on report
    // and dot-matrix pages.
    if (button.Kind == bkTool && button.Tool == dtSelect)
        return true;
    const TkvxObjectCategories categories = kvxObjectButtonCategories(objects, button);
    switch (kind) {
    case okDialog:
        return categories.Contains(ctDialog);
    case okDotMatrix:
        return button.IsTool() || categories.Contains(ctDMP);
    case okReport:
        return button.IsTool() || categories.Contains(ctReport);
    case okData:
        return categories.Contains(ctData);
    default:
        return false;
    }
}

QString kvxObjectItemHint(const TkvxObjectItem &item)
{
    // An explicit hint key wins over the class's description.
    if (!item.ButtonHint.isEmpty())
        return kvxResources().Get(item.ButtonHint);
    // The description is the object's own answer, so ask a throw-away one.
    if (auto temporary = createTemporary(item.ClassRef, nullptr))
        return temporary->GetDescription();
    // With no hint key and no object that can be made, the category name serves as the hint.
    return item.CategoryName;
}

QString kvxObjectButtonHint(const TkvxObjectCollection &objects, const TkvxObjectButton &button)
{
    if (button.IsTool())
        return kvxResources().Get(toolHint(button));
    return kvxObjectItemHint(objects.GetObjectItem(button.RegistryIndex));
}

int kvxObjectButtonImage(TkvxObjectCollection &objects, const TkvxObjectButton &button)
{
    if (button.IsTool())
        return toolImage(button);
    return objects.ButtonImageIndex(button.RegistryIndex);
}

QList<int> kvxCategoryEntries(const TkvxObjectCollection &objects, const QString &categoryName, bool dotMatrixPage)
{
    QList<int> entries;
    for (int i = 0; i < objects.Count(); ++i) {
        const TkvxObjectItem &item = objects.GetObjectItem(i);
        if (!item.ClassRef || item.CategoryName != categoryName)
            continue;
        // Classes derived from the report component are left out on dot-matrix pages.
        if (dotMatrixPage && item.ClassRef->InheritsFrom(TkvxReportComponent::StaticClassInfo()))
            continue;
        entries.append(i);
    }
    return entries;
}

std::optional<TkvxObjectInsertion> kvxObjectInsertion(const TkvxObjectItem &item, TkvxPage *page,
                                                      const TkvxPoint &defaultSize)
{
    if (!page || !item.ClassRef)
        return std::nullopt;
    // The object is made on the page it would be inserted into; only its width and height are
    // kept.
    auto temporary = createTemporary(item.ClassRef, page);
    if (!temporary)
        return std::nullopt;
    TkvxObjectInsertion insertion{item.ClassRef, item.Flags, temporary->Width(), temporary->Height()};
    // It is freed here, before the size is checked, so no temporary object outlives the call.
    temporary.reset();
    // Only a 0 x 0 size falls back to defaultSize; a 0 x 20 object keeps its own width of 0.
    if (insertion.Width == 0 && insertion.Height == 0) {
        insertion.Width = defaultSize.X;
        insertion.Height = defaultSize.Y;
    }
    return insertion;
}
