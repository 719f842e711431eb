#pragma once

#include "model/report/kvxPage.h"

// The page that holds the report's data components.
class TkvxDataPage : public TkvxPage
{
    KVX_CLASS
public:
    explicit TkvxDataPage(TkvxComponent *owner = nullptr);
    QString GetDescription() const override;
};
