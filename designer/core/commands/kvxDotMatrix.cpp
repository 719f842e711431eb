/*
 * Tells whether an object belongs to a dot-matrix page: either the page itself, or a memo or line
 * view whose page reports IsDotMatrix.
 */
#include "designer/core/commands/kvxDotMatrix.h"

#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxPage.h"

bool kvxIsDotMatrixPage(const TkvxPersistent *object)
{
    const auto *page = kvxCast<TkvxPage>(object);
    return page && page->IsDotMatrix();
}

bool kvxIsDotMatrixObject(const TkvxPersistent *object)
{
    if (kvxIsDotMatrixPage(object))
        return true;
    // Only memo and line views go on to the page check, which makes the static_cast to a component
    // hold. An object without a page answers false.
    if (!kvxCast<TkvxCustomMemoView>(object) && !kvxCast<TkvxCustomLineView>(object))
        return false;
    const TkvxPage *page = static_cast<const TkvxComponent *>(object)->Page();
    return page && page->IsDotMatrix();
}
