#pragma once

#include "model/tree/kvxComponent.h"

class QPainter;

// Common base of the pages of a report.
class TkvxPage : public TkvxComponent
{
    KVX_CLASS
public:
    explicit TkvxPage(TkvxComponent *owner = nullptr);
    // Pages laid out on a character grid snap their bands to it.
    virtual bool IsDotMatrix() const { return false; }
    // What belongs to the page itself (a report page's background picture),
    // through the drawing layer; bands and objects paint themselves.
    void Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY) const;
};
