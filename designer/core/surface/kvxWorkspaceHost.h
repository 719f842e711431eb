#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The mouse cursors the surface asks for. Pencil is the cursor resource
// "kvxPENCIL"; Hand, Zoom and Format are the program's cursors 150, 151, 152.
enum class TkvxWorkspaceCursor {
    Default,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    Cross,
    Text,
    SplitV,
    SplitH,
    Pencil,
    Hand,
    Zoom,
    Format,
};

// What the window-less surface asks of the widget that shows it. Device
// coordinates are pixels of the surface, relative to the printable area of
// the page at the current zoom, unless said otherwise.
class TkvxWorkspaceHost
{
public:
    virtual ~TkvxWorkspaceHost() = default;
    // Repaint a part of the surface, or all of it. The transient marks (rubber
    // band, insertion preview, line start cross, indicator lines) are state of
    // the surface the widget paints on the next repaint.
    virtual void Repaint(const QRectF &deviceRect) = 0;
    virtual void RepaintAll() = 0;
    virtual void SetCursor(TkvxWorkspaceCursor cursor) = 0;
    // Scroll the view by device pixels.
    virtual void ScrollBy(double dx, double dy) = 0;
    // Scroll the view to a position of the scroll box (device pixels of the
    // whole sheet, margins included).
    virtual void ScrollTo(const QPointF &position) = 0;
    // The part of the surface visible now.
    virtual QRectF VisibleArea() const = 0;
    // The size of the scroll box's client area.
    virtual QSizeF ViewportSize() const = 0;
    // Opens the context menu at the point; false when there is none.
    virtual bool PopupMenu(const QPointF &devicePoint) = 0;
    // The zoom tool asks the designer for a new zoom; the designer sets the
    // surface's Scale (the default does so through the surface's own caller).
    virtual void RequestZoom(double scale) = 0;
};
