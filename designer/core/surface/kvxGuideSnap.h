#pragma once

#include <QList>

class TkvxComponent;
class TkvxReportPage;

// A line segment in design pixels (page coordinates, as AbsLeft/AbsTop).
struct TkvxGuideSegment {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// The alignment indicator lines of the current drag step: recomputed by each
// step, painted once, then cleared.
class TkvxVirtualGuides
{
public:
    void Add(double left, double top, double right, double bottom) { m_items.append({left, top, right, bottom}); }
    const TkvxGuideSegment &Guides(int index) const { return m_items.at(index); }
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }
    const QList<TkvxGuideSegment> &Items() const { return m_items; }

private:
    QList<TkvxGuideSegment> m_items;
};

// Which edges of a rectangle move with the pending delta.
enum TkvxSnapEdge { seLeft = 1, seTop = 2, seRight = 4, seBottom = 8, seAll = 15 };

// A rectangle whose edges are being moved, in page coordinates. `Object` is
// the report object it stands for (left out of the indicator comparison), or
// none for an insertion preview.
struct TkvxSnapRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    int Edges = seAll;  // TkvxSnapEdge flags
    const TkvxComponent *Object = nullptr;
};

// Edges moved by a sizing handle, numbered as the surface's handles:
// 1 top-left, 2 bottom-right, 3 top-right, 4 bottom-left, 5 right middle,
// 6 left middle, 7 top middle, 8 bottom middle; 0 for anything else.
int kvxHandleEdges(int handle);

// The rectangle of a report object in page coordinates with the given edges.
TkvxSnapRect kvxSnapRectOf(const TkvxComponent *object, int edges = seAll);

// The guide positions of a page (design pixels); lines that are not numbers
// or not finite are skipped. Empty for no page.
QList<double> kvxHorizontalGuides(const TkvxReportPage *page);
QList<double> kvxVerticalGuides(const TkvxReportPage *page);

// Snaps a pending move to the guides and finds the indicator lines.
// Called by the surface for each drag step while guides are shown, with the
// rectangles of the mode:
//   moving:     every selected object, all edges (kvxSnapRectOf);
//   sizing:     the single object, edges kvxHandleEdges(handle);
//   band size:  the band, seBottom;
//   insertion:  the preview, seLeft | seTop, plus seRight | seBottom while hovering.
// `vGuides` are x positions tested against left/right edges, `hGuides` y
// positions tested against top/bottom edges. Each tested edge e snaps to the
// first guide g with |e + delta - g| < 6 (delta := g - e); later edges may
// override earlier ones. `indicators` is cleared, then receives a segment for
// every object of `others` (objects of `moved` skipped) whose same edge lies
// on a moved edge after the move (within 0.001): for top/bottom a horizontal
// segment from the moved rectangle's left to the other object's left, for
// left/right a vertical one from the moved top to the other top.
// Deltas that are not finite are left as they are and give no snapping.
void kvxCorrectMoveToGuides(const QList<double> &vGuides, const QList<double> &hGuides,
                            const QList<TkvxSnapRect> &moved, const QList<TkvxComponent *> &others,
                            double &dx, double &dy, TkvxVirtualGuides &indicators);
