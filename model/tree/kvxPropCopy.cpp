#include "model/tree/kvxPersistent.h"

// Copying through the descriptions: what a class publishes is what it is, so
// one loop copies fills, frames, option groups and list entries alike.
void kvxCopyProps(TkvxPersistent *target, const TkvxPersistent *source)
{
    if (!target || !source || target == source || !source->InheritsFrom(target->ClassInfo()))
        return;
    for (const TkvxPropInfo *prop : target->ClassInfo()->Props()) {
        // Never-stored properties are views of others (a font's size, a
        // fill's colour) or run-time state; they follow what is copied.
        if (prop->StoredNever || !prop->Set)
            continue;
        prop->Set(target, prop->Get(source));
    }
}

void TkvxPersistent::CopyFrom(const TkvxPersistent *source)
{
    kvxCopyProps(this, source);
}
