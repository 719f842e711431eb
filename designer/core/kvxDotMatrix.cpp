/*
 * Tells whether an object belongs to dot-matrix output: either a dot-matrix page itself, or a memo
 * or line view that sits on a dot-matrix page.
 */
#include "designer/core/kvxDotMatrix.h"

#include "model/kvxLineView.h"
#include "model/kvxMemoView.h"
#include "model/kvxPage.h"

bool kvxIsDotMatrixPage(const TkvxPersistent *object)
{
    const auto *page = kvxCast<TkvxPage>(object);
    return page && page->IsDotMatrix();
}

bool kvxIsDotMatrixObject(const TkvxPersistent *object)
{
    if (kvxIsDotMatrixPage(object))
        return true;
    // Any other kind of object answers false even on a dot-matrix page, and so does a memo or line
    // view with no page.
    if (!kvxCast<TkvxCustomMemoView>(object) && !kvxCast<TkvxCustomLineView>(object))
        return false;
    const TkvxPage *page = static_cast<const TkvxComponent *>(object)->Page();
    return page && page->IsDotMatrix();
}
