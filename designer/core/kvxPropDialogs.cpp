/*
 * Gives the one shared set of property dialog hooks, built on first call.
 */
#include "designer/core/kvxPropDialogs.h"

#include "model/kvxFill.h"
#include "model/kvxFont.h"

TkvxPropDialogs &kvxPropDialogs()
{
    static TkvxPropDialogs dialogs;
    return dialogs;
}
