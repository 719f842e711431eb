#pragma once

#include "model/kvxComponent.h"

class QPainter;

// Common base of the pages of a report.
class TkvxPage : public TkvxComponent
{
    KVX_CLASS
public:
    explicit TkvxPage(TkvxComponent *owner = nullptr);
    // Pages laid out on a character grid snap their bands to it.
    virtual bool IsDotMatrix() const { return false; }
    // Only the in-place editors' decorations; bands and objects paint themselves.
    virtual void Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY);
};
