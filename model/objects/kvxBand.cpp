/*
 * Publishes the band's properties to the class-description system and implements the behaviour
 * every band kind shares. SetChild links a child band after refusing a circular chain; it
 * registers for the child's free notification, and Notification clears the link when that child
 * goes. Fill setters report a change of kind as a change of "Fill". Position setters snap to
 * character cells on dot-matrix pages. IsContain and GetContainedComponent hit-test with the
 * designer's caption strip counted in. TkvxBandProps builds the per-property descriptions that the
 * kinds in kvxBands.cpp and kvxDataBand.cpp pick from.
 */
#include "model/objects/kvxBand.h"

#include "resources/kvxRes.h"
#include "model/objects/kvxBands.h"
#include "model/tree/kvxGeometry.h"
#include "model/report/kvxPage.h"
#include "model/report/kvxReport.h"

// The names in each string follow the enumerators' declaration order in kvxBand.h.
KVX_DEFINE_ENUM(TkvxShiftEngine, "seLinear,seTree,seDontShift")
KVX_DEFINE_ENUM(TkvxToNRowsMode, "rmCount,rmAddToCount,rmTillPageEnds")

const TkvxClassInfo *TkvxFillGaps::StaticClassInfo()
{
    using T = TkvxFillGaps;
    using P = TkvxProps<T>;
    // Function-local static: the description is built on the first call only and every later call
    // returns the same object.
    static const TkvxClassInfo info(QStringLiteral("TkvxFillGaps"), TkvxPersistent::StaticClassInfo(), {
        P::Field("Top", &T::Top),
        P::Field("Left", &T::Left),
        P::Field("Bottom", &T::Bottom),
        P::Field("Right", &T::Right),
    });
    return &info;
}

const TkvxClassInfo *TkvxBand::StaticClassInfo()
{
    using T = TkvxBand;
    using P = TkvxProps<T>;
    // Fetched on every call, but only the first call's value reaches the static description.
    const TkvxTypeInfo *event = kvxTypeNotifyEvent();
    static const TkvxClassInfo info(QStringLiteral("TkvxBand"), TkvxReportComponent::StaticClassInfo(), {
        P::Prop("FillType", &T::FillType, &T::SetFillType),
        P::Sub("Fill", &T::Fill, &T::SetFill),
        P::Sub("FillGap", &T::FillGap),
        P::Sub("Frame", &T::Frame),
        P::Sub("Font", &T::Font, &T::SetFont).StoredIf(kvxStored(&T::IsFontStored)),
        P::Prop("Height", &T::Height, &T::SetHeight),
        P::Prop("Left", &T::Left, &T::SetLeft),
        P::Prop("Top", &T::Top, &T::SetTop),
        P::Prop("Width", &T::Width, &T::SetWidth),
        P::Prop("ParentFont", &T::ParentFont, &T::SetParentFont, true),
        P::Prop("Restrictions", &T::Restrictions, &T::SetRestrictions, 0),
        P::Prop("Vertical", &T::Vertical, &T::SetVertical, false).Hidden(),
        P::Prop("Visible", &T::Visible, &T::SetVisible, true),
        P::Prop("OnAfterCalcHeight", &T::OnAfterCalcHeight, &T::SetOnAfterCalcHeight).OfType(event),
        P::Prop("OnAfterPrint", &T::OnAfterPrint, &T::SetOnAfterPrint).OfType(event),
        P::Prop("OnBeforePrint", &T::OnBeforePrint, &T::SetOnBeforePrint).OfType(event),
    });
    return &info;
}

TkvxBand::TkvxBand(TkvxComponent *owner)
    : TkvxReportComponent(owner), m_fillGap(std::make_unique<TkvxFillGaps>()),
      m_frame(std::make_unique<TkvxFrame>())
{
    // Lets the band hold other components such as views.
    m_componentStyle.Include(csAcceptsKvxComponents);
}

TkvxBand::~TkvxBand() = default;

QString TkvxBand::BandName() const
{
    // Only the first occurrence of each part is removed, case-sensitively: "TkvxDataBand4" loses
    // "Tkvx" to give "DataBand4", then "Band" to give "Data4".
    QString name = ClassName();
    for (QLatin1String part : {QLatin1String("Tkvx"), QLatin1String("Band")}) {
        const int at = int(name.indexOf(part));
        if (at >= 0)
            name.remove(at, part.size());
    }
    return name;
}

QString TkvxBand::Caption() const
{
    return kvxResources().Get(BandName());
}

void TkvxBand::SetChild(TkvxChild *child)
{
    // Walks the proposed child's own chain. Example: A.Child is B and B.Child is C; C.SetChild(A)
    // visits A, B, C, meets this and throws before anything changes. A band given itself throws at
    // once.
    for (const TkvxBand *b = child; b; b = b->Child())
        if (b == this)
            throw EKvxException(kvxResources().Get(QStringLiteral("clCirRefNotAllow")));
    // Same child again: no re-registration, so the notification bookkeeping stays balanced.
    if (m_child == child)
        return;
    if (m_child)
        m_child->RemoveFreeNotification(this);
    m_child = child;
    if (child)
        child->FreeNotification(this);
}

void TkvxBand::Notification(TkvxComponent *component)
{
    // Keeps m_child from pointing at a freed band.
    if (component == m_child)
        m_child = nullptr;
}

void TkvxBand::fillSwitched()
{
    // The fill became another kind with other properties: whoever shows
    // them hears it as a change of the fill.
    NotifyPropertyChanged(QStringLiteral("Fill"));
}

void TkvxBand::SetFillType(TkvxFillType v)
{
    // fillSwitched runs only when the holder's setter returns true.
    if (m_fill.SetFillType(v))
        fillSwitched();
}

void TkvxBand::SetFill(const TkvxCustomFill *v)
{
    if (m_fill.SetFill(v))
        fillSwitched();
}

namespace {
double snap(double value, double cell)
{
    // Nearest multiple of cell via kvxRound: value 23 with cell 10 gives kvxRound(2.3) = 2, so 20.
    return kvxRound(value / cell) * cell;
}
}

void TkvxBand::SetLeft(double value)
{
    const TkvxPage *page = Page();
    // With no page, or a page that is not dot-matrix, the value passes through unchanged.
    TkvxReportComponent::SetLeft(page && page->IsDotMatrix() ? snap(value, kv1CharX) : value);
}

void TkvxBand::SetTop(double value)
{
    const TkvxPage *page = Page();
    TkvxReportComponent::SetTop(page && page->IsDotMatrix() ? snap(value, kv1CharY) : value);
}

void TkvxBand::SetHeight(double value)
{
    const TkvxPage *page = Page();
    TkvxReportComponent::SetHeight(page && page->IsDotMatrix() ? snap(value, kv1CharY) : value);
}

bool TkvxBand::IsContain(double x, double y)
{
    // Default margins around the band: none on the left and top, 2 on the right, and bottom equals
    // top. A zero-width band widens to 4 on both sides; otherwise a zero-height band gets 4 above
    // and below.
    double left = 0;
    double right = 2;
    double top = 0;
    if (Width() == 0) {
        left = 4;
        right = 4;
    } else if (Height() == 0) {
        top = 4;
    }
    // Taken before the caption strip replaces top, so the strip adds nothing below.
    const double bottom = top;
    // The caption strip overrides the matching margin: a vertical band's strip is on the left, a
    // horizontal band's on top. Example: a horizontal band at (0,100), 500 wide, 40 high, strip
    // 20, accepts x from 0 to 502 and y from 80 to 141.
    if (m_vertical)
        left = m_bandDesignHeader;
    else
        top = m_bandDesignHeader;
    const double l = AbsLeft();
    const double t = AbsTop();
    return l - left <= x && x <= l + Width() + right && t - top <= y && y <= t + Height() + bottom + 1;
}

TkvxComponent *TkvxBand::GetContainedComponent(double x, double y, TkvxComponent *candidate)
{
    TkvxComponent *result = nullptr;
    // Only a vertical band inside its parent that contains the point takes this path; with
    // candidate equal to this, the result stays null.
    if (m_vertical && Parent() && IsContain(x, y)) {
        if (candidate != this) {
            // Out of the way for a moment, so the parent finds what lies under the band.
            struct MovedAway {
                TkvxBand *band;
                double left;
                // Runs when the block is left, even by an exception from the parent's search, so
                // Left is always restored.
                ~MovedAway() { band->StoreLeft(left); }
            } moved{this, Left()};
            // Moves the band far off so that the parent's search cannot hit it and finds what lies
            // under it instead.
            StoreLeft(-10000);
            result = Parent()->GetContainedComponent(x, y, candidate);
            // With no candidate, a hit on the page or on another band counts as a hit on this
            // band; a hit on a view stays the view.
            if (result && !candidate && (kvxCast<TkvxPage>(result) || kvxCast<TkvxBand>(result)))
                result = this;
        }
    } else {
        result = TkvxReportComponent::GetContainedComponent(x, y, candidate);
    }
    // Outside the designer the band itself is never returned as a hit.
    if (result == this && !IsDesigning())
        result = nullptr;
    return result;
}

QString TkvxBand::GetDescription() const
{
    return kvxResources().Get(QStringLiteral("obBand"));
}

TkvxPropInfo TkvxBandProps::AllowSplit()
{
    return TkvxProps<TkvxBand>::Prop("AllowSplit", &TkvxBand::AllowSplit, &TkvxBand::SetAllowSplit, false);
}

TkvxPropInfo TkvxBandProps::Child()
{
    return ChildOfType(TkvxChild::StaticClassInfo()->AsType());
}

// Built by hand rather than through TkvxProps, because the type is supplied by the caller.
TkvxPropInfo TkvxBandProps::ChildOfType(const TkvxTypeInfo *childType)
{
    TkvxPropInfo p;
    p.Name = QStringLiteral("Child");
    p.Type = childType;
    p.Get = [](const TkvxPersistent *o) { return kvxObjectValue(static_cast<const TkvxBand *>(o)->Child()); };
    // Loaded and edited values both go through SetChild, so the cycle check and notification
    // bookkeeping apply to them too; the static_cast requires the object to be a TkvxBand.
    p.Set = [](TkvxPersistent *o, const QVariant &v) {
        static_cast<TkvxBand *>(o)->SetChild(kvxCast<TkvxChild>(kvxValueObject(v)));
    };
    return p;
}

TkvxPropInfo TkvxBandProps::KeepChild()
{
    return TkvxProps<TkvxBand>::Prop("KeepChild", &TkvxBand::KeepChild, &TkvxBand::SetKeepChild, false);
}

TkvxPropInfo TkvxBandProps::OutlineText()
{
    return TkvxProps<TkvxBand>::Prop("OutlineText", &TkvxBand::OutlineText, &TkvxBand::SetOutlineText);
}

TkvxPropInfo TkvxBandProps::PrintChildIfInvisible()
{
    return TkvxProps<TkvxBand>::Prop("PrintChildIfInvisible", &TkvxBand::PrintChildIfInvisible,
                                     &TkvxBand::SetPrintChildIfInvisible, false);
}

TkvxPropInfo TkvxBandProps::StartNewPage()
{
    return TkvxProps<TkvxBand>::Prop("StartNewPage", &TkvxBand::StartNewPage, &TkvxBand::SetStartNewPage, false);
}

TkvxPropInfo TkvxBandProps::Stretched()
{
    return TkvxProps<TkvxBand>::Prop("Stretched", &TkvxBand::Stretched, &TkvxBand::SetStretched, false);
}

TkvxPropInfo TkvxBandProps::ShiftEngine()
{
    // The default seTree matches m_shiftEngine's initial value.
    return TkvxProps<TkvxBand>::Prop("ShiftEngine", &TkvxBand::ShiftEngine, &TkvxBand::SetShiftEngine, seTree);
}
