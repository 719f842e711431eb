#include "designer/core/document/kvxDesignerSettings.h"

namespace {
TkvxDesigner *s_current = nullptr;
}

TkvxDesigner::TkvxDesigner(QObject *parent)
    : QObject(parent)
{
    s_current = this;
}

TkvxDesigner::~TkvxDesigner()
{
    // Only the current settings clear the reference: an older settings object
    // going away must not lift the restrictions of the newer one.
    if (s_current == this)
        s_current = nullptr;
}

TkvxDesigner *kvxDesignerComp()
{
    return s_current;
}

bool kvxDesignerAllows(TkvxDesignerRestriction r)
{
    return !s_current || !s_current->Restrictions().Contains(r);
}
