#pragma once

#include "designer/core/surface/kvxDataDrag.h"

#include <QMimeData>

// What a drag out of the data tree carries to the design surface: the
// dragged entries and the tree's ticks, owned by the drag's data.
class TkvxDataDragMime : public QMimeData
{
    Q_OBJECT
public:
    TkvxDataDragMime() : m_source(new TkvxDataDragSource(this)) {}

    TkvxDataDragSource *Source() const { return m_source; }

private:
    TkvxDataDragSource *m_source;
};
