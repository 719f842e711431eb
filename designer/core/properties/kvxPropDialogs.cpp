/*
 * The process-wide property dialog hooks, built on first call and shared after.
 */
#include "designer/core/properties/kvxPropDialogs.h"

#include "model/look/kvxFill.h"
#include "model/values/kvxFont.h"

TkvxPropDialogs &kvxPropDialogs()
{
    static TkvxPropDialogs dialogs;
    return dialogs;
}
