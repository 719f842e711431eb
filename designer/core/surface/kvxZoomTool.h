#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The zoom after a click with the zoom tool (1 = 100%): zooming in adds 1 from
// 100% on, 0.25 below; zooming out (right button) takes 1 from 200% on, 0.25
// above 40%, and leaves it below.
double kvxZoomClickScale(double scale, bool zoomIn);

// A rubber band of the zoom tool counts as one when wider and taller than 5
// surface pixels; otherwise the release is a click.
bool kvxIsZoomRubberBand(const QRectF &band);

// A new zoom and the scroll position (of the scroll box, device pixels of the
// new zoom) that goes with it.
struct TkvxZoomTarget {
    double Scale = 1;
    QPointF Scroll;
};

// The page margins in design pixels from millimetres.
QPointF kvxZoomMarginOffset(double leftMarginMm, double topMarginMm);

// A click at `point` (surface device pixels at `scale`): the new zoom, and the
// scroll position that centres the clicked page point in a view of `viewport`
// pixels. `margins` are the page's left and top margins in design pixels.
TkvxZoomTarget kvxZoomClick(double scale, bool zoomIn, const QPointF &point, const QSizeF &viewport,
                            const QPointF &margins);

// A rubber band (surface device pixels at `scale`) zoomed to fill the client
// area less 16 pixels, the smaller ratio deciding; the scroll puts the band's
// top-left at the view's top-left. The zoom stays when the client area is too
// small or the band empty.
TkvxZoomTarget kvxZoomToRect(double scale, const QRectF &band, const QSizeF &clientArea, const QPointF &margins);
