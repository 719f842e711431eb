/*
 * Publishes the properties of the two line views and implements how a line is created in the
 * designer, made straight and hit-tested. The class info of TkvxLineView chains to that of
 * TkvxCustomLineView, which chains to TkvxStretcheable's, so a line view sees the properties of
 * all three. IsContain and IsInRect both branch on IsSlanted. A straight or zero-length line is
 * tested against its bounding box, widened a little on the side where it has no extent. A slanted
 * line is tested against the infinite line through its start point (AbsLeft, AbsTop) with slope
 * Height/Width.
 */
#include "model/objects/kvxLineView.h"

#include "resources/kvxRes.h"

#include <cmath>

const TkvxClassInfo *TkvxCustomLineView::StaticClassInfo()
{
    using T = TkvxCustomLineView;
    using P = TkvxProps<T>;
    // Built once, on the first call; the custom line publishes only Color and TagStr, and no
    // creator is passed here.
    static const TkvxClassInfo info(QStringLiteral("TkvxCustomLineView"), TkvxStretcheable::StaticClassInfo(), {
        P::Prop("Color", &T::Color, &T::SetColor, clNone).OfType(kvxTypeColor()),
        P::Prop("TagStr", &T::TagStr, &T::SetTagStr),
    });
    return &info;
}

const TkvxClassInfo *TkvxLineView::StaticClassInfo()
{
    using T = TkvxLineView;
    using P = TkvxProps<T>;
    // The defaults listed here (20, 5, false) match the member initializers, and kvxCreator lets
    // this class, unlike the custom one, be created from its class info.
    static const TkvxClassInfo info(QStringLiteral("TkvxLineView"), TkvxCustomLineView::StaticClassInfo(), {
        P::Prop("ArrowEnd", &T::ArrowEnd, &T::SetArrowEnd, false),
        P::Prop("ArrowLength", &T::ArrowLength, &T::SetArrowLength, 20),
        P::Prop("ArrowSolid", &T::ArrowSolid, &T::SetArrowSolid, false),
        P::Prop("ArrowStart", &T::ArrowStart, &T::SetArrowStart, false),
        P::Prop("ArrowWidth", &T::ArrowWidth, &T::SetArrowWidth, 5),
        P::Sub("Frame", &T::Frame),
        P::Prop("Diagonal", &T::Diagonal, &T::SetDiagonal, false),
    }, 0, kvxCreator<TkvxLineView>());
    return &info;
}

TkvxCustomLineView::TkvxCustomLineView(TkvxComponent *owner) : TkvxStretcheable(owner)
{
    m_componentStyle.Exclude(csDefaultDiff);
}

void TkvxCustomLineView::DesignCreate(quint16 flags)
{
    TkvxStretcheable::DesignCreate(flags);
    // Flags 0 keeps the defaults: a straight line without arrows. Any other value makes it
    // diagonal; for example 1 gives no arrows, 2 an end arrow, 3 a start arrow and 4 both.
    if (flags == 0)
        return;
    m_diagonal = true;
    m_arrowEnd = flags == 2 || flags == 4;
    m_arrowStart = flags == 3 || flags == 4;
}

QString TkvxCustomLineView::GetDescription() const
{
    return kvxResources().Get(QStringLiteral("obLine"));
}

void TkvxCustomLineView::ApplyDirection()
{
    if (m_diagonal)
        return;
    // Compared by size, so that a line with a negative extent is not folded
    // into a point.
    if (std::fabs(Width()) <= std::fabs(Height())) {
        // Ties go vertical. For example, width 10 and height -30 give 10 <= 30, so the line
        // becomes vertical with width 0; a 20 by 20 line becomes vertical too.
        SetWidth(0);
        Frame()->SetTyp({ftLeft});
    } else {
        SetHeight(0);
        Frame()->SetTyp({ftTop});
    }
}

bool TkvxCustomLineView::IsContain(double x, double y)
{
    // The box is normalized because a diagonal line may have a negative extent: left 100 and width
    // -40 give l = 60 and r = 100.
    double l = AbsLeft();
    double t = AbsTop();
    double r = l + Width();
    double b = t + Height();
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
    if (!IsSlanted()) {
        // For a vertical line, a widens the x range by 4. For a horizontal line, c widens the y
        // range by 4. A line of zero size gets only the x margin.
        const double a = Width() == 0 ? 4 : 0;
        const double c = Width() != 0 && Height() == 0 ? 4 : 0;
        return l - a <= x && x <= r + a && t - c <= y && y <= b + c;
    }
    const bool inBounds = l <= x && x <= r && t <= y && y <= b;
    // IsSlanted guarantees Width != 0. cos(atan(k)) equals 1/sqrt(1+k*k), so distance is the
    // perpendicular distance from (x, y) to the line. For a 100 by 100 line, k = 1, and the point
    // (x0+50, y0+40) lies 10 * 0.707 = 7.07 away. It still counts, because it lies inside the box.
    const double k = Height() / Width();
    const double distance = std::fabs(std::cos(std::atan(k)) * (k * (x - AbsLeft()) - (y - AbsTop())));
    const bool nearBounds = l - 5 <= x && x <= r + 5 && t - 5 <= y && y <= b + 5;
    return (inBounds || distance < 5) && nearBounds;
}

bool TkvxCustomLineView::IsInRect(const TkvxRect &rect) const
{
    if (IsSlanted()) {
        const double k = Height() / Width();
        const double x0 = AbsLeft();
        const double y0 = AbsTop();
        // Tells which side of the line a point is on; points on the line count as the >= 0 side.
        // If all four corners of the rect are on one side, the line cannot cross the rect.
        auto side = [&](double x, double y) { return k * (x - x0) - (y - y0) >= 0; };
        const bool first = side(rect.Left, rect.Top);
        if (side(rect.Right, rect.Top) == first && side(rect.Left, rect.Bottom) == first
            && side(rect.Right, rect.Bottom) == first)
            return false;
    }
    // The corners straddle the line, or the line is not slanted; the base test then checks the
    // bounding box, which is still needed because the line is a finite segment.
    return TkvxStretcheable::IsInRect(rect);
}
