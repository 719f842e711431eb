#pragma once

#include <QList>

class TkvxComponent;
class TkvxReportPage;

// Orientation of a page guide: a horizontal guide is a y position (HGuides),
// a vertical one an x position (VGuides).
enum TkvxGuideKind { guideNone, guideHorizontal, guideVertical };

struct TkvxGuideHit {
    int Index = -1;
    TkvxGuideKind Kind = guideNone;
    bool IsValid() const { return Kind != guideNone && Index >= 0; }
};

// The guide under a point (design pixels, page coordinates): a horizontal
// guide within 5 of y or a vertical one within 5 of x; the last matching
// guide wins (vertical guides are tested after the horizontal ones).
TkvxGuideHit kvxGuideAt(const TkvxReportPage *page, double x, double y);

// Settings of a guide drag.
struct TkvxGuideDragOptions {
    bool StickToGuides = true;   // objects touching the guide follow it
    bool GuidesAsAnchor = false; // contained objects touching it stretch
    double StickAccuracy = 0.3;  // distance at which an edge touches a guide
    bool GridAlign = false;      // the guide moves by whole grid steps
    double GridStep = 3.77953;   // the grid step along the guide's axis
};

// One drag of a page guide: press (Start), mouse moves (Step), release.
class TkvxGuideDrag
{
public:
    // Takes the guide and, unless `ctrl` is held or StickToGuides is off,
    // collects the views and contained objects of `objects` with an edge on
    // the guide: those whose opposite edge lies on another guide of the same
    // orientation (within 0.001), or contained ones with GuidesAsAnchor,
    // stretch; the others move.
    void Start(TkvxReportPage *page, TkvxGuideHit guide, const QList<TkvxComponent *> &objects,
               const TkvxGuideDragOptions &options, bool ctrl = false);
    // Moves the guide by the mouse delta along its axis (whole grid steps with
    // GridAlign, nothing below one step), rounded to 8 decimals, writes it
    // back into the page and moves or stretches the collected objects.
    // Returns the delta applied (0 when ignored); the caller advances its last
    // mouse point by it.
    double Step(double delta);
    // Ends the drag; deletes the guide when it lies closer than 3 to either
    // side of the surface (`surfaceSize` in device pixels along the guide's
    // axis). True when the guide was deleted.
    bool Release(double surfaceSize, double scale);
    // Drops the drag without touching the page.
    void Cancel();

    bool IsActive() const { return m_page && m_guide.IsValid(); }
    TkvxGuideHit Guide() const { return m_guide; }
    double Position() const { return m_position; }
    const QList<TkvxComponent *> &MoveList() const { return m_move; }
    const QList<TkvxComponent *> &StretchList() const { return m_stretch; }

private:
    struct Stuck {
        TkvxComponent *Object;
        bool StartEdge;  // the left (top) edge lies on the guide, else the right (bottom)
    };
    TkvxReportPage *m_page = nullptr;
    TkvxGuideHit m_guide;
    TkvxGuideDragOptions m_options;
    double m_position = 0;
    QList<TkvxComponent *> m_move;
    QList<TkvxComponent *> m_stretch;
    QList<Stuck> m_moveEdges;
    QList<Stuck> m_stretchEdges;
};

// Where a guide dropped from a ruler goes: the position truncated to whole
// grid steps with `gridAlign`, rounded to 8 decimals.
double kvxRulerGuidePosition(double position, bool gridAlign, double gridStep);

// Adds a guide dropped from a ruler: a vertical guide at x from the vertical
// (left) ruler, a horizontal one at y from the horizontal ruler. Returns its
// index, or -1 when nothing was added (no page, position not finite).
int kvxAddGuide(TkvxReportPage *page, TkvxGuideKind kind, double position, bool gridAlign, double gridStep);
