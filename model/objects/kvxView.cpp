/*
 * Defines the shared base of printable report items and its persisted pieces: hyperlink,
 * processing settings, frame and fill. Registration tables give each property its stored name and
 * default. Setters route legacy properties into the newer ones: Printable into Visibility, URL
 * into Hyperlink, and BrushStyle into the current brush fill. TkvxStretcheable adds shrink and
 * stretch settings on top of this base.
 */
#include "model/objects/kvxView.h"

#include "model/report/kvxDataSet.h"
#include "model/report/kvxReport.h"

KVX_DEFINE_ENUM(TkvxShiftMode, "smDontShift,smAlways,smWhenOverlapped")
KVX_DEFINE_ENUM(TkvxVisibilityType, "vsPreview,vsExport,vsPrint")
KVX_DEFINE_SET(TkvxVisibilityTypes, TkvxVisibilityType)
KVX_DEFINE_ENUM(TkvxStretchMode, "smDontStretch,smActualHeight,smMaxHeight")
KVX_DEFINE_ENUM(TkvxHyperlinkKind, "hkURL,hkAnchor,hkPageNumber,hkDetailReport,hkDetailPage,hkCustom")
KVX_DEFINE_ENUM(TkvxProcessAtMode, "paDefault,paReportFinished,paReportPageFinished,paPageFinished,"
                                   "paColumnFinished,paDataFinished,paGroupFinished,paCustom")

const TkvxClassInfo *TkvxHyperlink::StaticClassInfo()
{
    using T = TkvxHyperlink;
    using P = TkvxProps<T>;
    // Fields are read and written directly, with no setter. ValuesSeparator is saved only while
    // IsValuesSeparatorStored holds.
    static const TkvxClassInfo info(QStringLiteral("TkvxHyperlink"), TkvxPersistent::StaticClassInfo(), {
        P::Field("Kind", &T::Kind, hkURL),
        P::Field("DetailReport", &T::DetailReport),
        P::Field("DetailPage", &T::DetailPage),
        P::Field("Expression", &T::Expression),
        P::Field("ReportVariable", &T::ReportVariable),
        P::Field("Value", &T::Value),
        P::Field("ValuesSeparator", &T::ValuesSeparator).StoredIf(kvxStored(&T::IsValuesSeparatorStored)),
        P::Field("TabCaption", &T::TabCaption),
    });
    return &info;
}

const TkvxClassInfo *TkvxObjectProcessing::StaticClassInfo()
{
    using T = TkvxObjectProcessing;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxObjectProcessing"), TkvxPersistent::StaticClassInfo(), {
        P::Field("ProcessAt", &T::ProcessAt, paDefault),
        P::Field("GroupLevel", &T::GroupLevel, 0),
    });
    return &info;
}

const TkvxClassInfo *TkvxView::StaticClassInfo()
{
    using T = TkvxView;
    using P = TkvxProps<T>;
    const TkvxTypeInfo *event = kvxTypeNotifyEvent();
    static const TkvxClassInfo info(QStringLiteral("TkvxView"), TkvxReportComponent::StaticClassInfo(), {
        kvxAmendProp("IndexTag", pfHidden),
        P::Prop("Anchors", &T::Anchors, &T::SetAnchors, TkvxAnchors{kvaLeft, kvaTop}.Bits()),
        P::Prop("Align", &T::Align, &T::SetAlign, baNone),
        P::Prop("AllowVectorExport", &T::AllowVectorExport, &T::SetAllowVectorExport),
        P::Prop("Printable", &T::Printable, &T::SetPrintable, true).NotStored(),
        P::Prop("ShiftMode", &T::ShiftMode, &T::SetShiftMode, smAlways),
        P::Prop("Left", &T::Left, &T::SetLeft),
        P::Prop("Top", &T::Top, &T::SetTop),
        P::Prop("Width", &T::Width, &T::SetWidth),
        P::Prop("Height", &T::Height, &T::SetHeight),
        P::Prop("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0).Hidden(),
        P::Prop("Restrictions", &T::Restrictions, &T::SetRestrictions, 0),
        P::Prop("Visible", &T::Visible, &T::SetVisible, true),
        P::Prop("OnAfterData", &T::OnAfterData, &T::SetOnAfterData).OfType(event),
        P::Prop("OnAfterPrint", &T::OnAfterPrint, &T::SetOnAfterPrint).OfType(event),
        P::Prop("OnBeforePrint", &T::OnBeforePrint, &T::SetOnBeforePrint).OfType(event),
        P::Prop("OnContentChanged", &T::OnContentChanged, &T::SetOnContentChanged).OfType(event),
        P::Prop("OnMouseEnter", &T::OnMouseEnter, &T::SetOnMouseEnter).OfType(event),
        P::Prop("OnMouseLeave", &T::OnMouseLeave, &T::SetOnMouseLeave).OfType(event),
        P::Prop("OnMouseDown", &T::OnMouseDown, &T::SetOnMouseDown).OfType(event),
        P::Prop("OnMouseMove", &T::OnMouseMove, &T::SetOnMouseMove).OfType(event),
        P::Prop("OnMouseUp", &T::OnMouseUp, &T::SetOnMouseUp).OfType(event),
        P::Prop("OnPreviewClick", &T::OnPreviewClick, &T::SetOnPreviewClick).OfType(event),
        P::Prop("OnPreviewDblClick", &T::OnPreviewDblClick, &T::SetOnPreviewDblClick).OfType(event),
        P::Sub("Hyperlink", &T::Hyperlink),
        P::Prop("Hint", &T::Hint, &T::SetHint),
        P::Prop("ShowHint", &T::ShowHint, &T::SetShowHint, false),
        P::Prop("Visibility", &T::Visibility, &T::SetVisibility, TkvxVisibilityTypes{vsPreview, vsExport, vsPrint}.Bits()),
    });
    return &info;
}

TkvxView::TkvxView(TkvxComponent *owner)
    : TkvxReportComponent(owner), m_frame(std::make_unique<TkvxFrame>()),
      m_hyperlink(std::make_unique<TkvxHyperlink>()), m_processing(std::make_unique<TkvxObjectProcessing>())
{
    // Subclasses such as the picture, shape and subreport items remove this style again.
    m_componentStyle.Include(csDefaultDiff);
}

TkvxView::~TkvxView() = default;

void TkvxView::SetPrintable(bool v)
{
    // Example: SetPrintable(false) on the default visibility leaves only preview and export.
    if (v)
        m_visibility.Include(vsPrint);
    else
        m_visibility.Exclude(vsPrint);
}

void TkvxView::FillSwitched()
{
    // The fill became another kind with other properties: whoever shows
    // them hears it as a change of the fill.
    NotifyPropertyChanged(QStringLiteral("Fill"));
}

void TkvxView::SetFillType(TkvxFillType v)
{
    // The notice is sent only when the fill reports that it actually switched. Repeating the same
    // type stays silent.
    if (m_fill.SetFillType(v))
        FillSwitched();
}

void TkvxView::SetFill(const TkvxCustomFill *v)
{
    if (m_fill.SetFill(v))
        FillSwitched();
}

TBrushStyle TkvxView::BrushStyle() const
{
    auto b = kvxCast<TkvxBrushFill>(m_fill.Fill());
    // Fills other than a brush fill report bsClear.
    return b ? b->Style() : bsClear;
}

void TkvxView::SetBrushStyle(TBrushStyle v)
{
    // Setting a brush style does nothing unless the current fill is a brush fill.
    if (auto b = kvxCast<TkvxBrushFill>(m_fill.Fill()))
        b->SetStyle(v);
}

void TkvxView::Notification(TkvxComponent *component)
{
    // Every freed component is passed to the data set link.
    m_dataSetLink.Forget(component);
}

void TkvxView::SetURL(const QString &v)
{
    // An empty string leaves the hyperlink unchanged.
    if (v.isEmpty())
        return;
    // The prefix is dropped and the value is capped at 255 characters. For example, @12 becomes a
    // page-number link with value 12, and #top becomes an anchor top.
    if (v.startsWith(QLatin1Char('@'))) {
        m_hyperlink->Kind = hkPageNumber;
        m_hyperlink->Value = v.mid(1, 255);
    } else if (v.startsWith(QLatin1Char('#'))) {
        m_hyperlink->Kind = hkAnchor;
        m_hyperlink->Value = v.mid(1, 255);
    } else {
        m_hyperlink->Kind = hkURL;
        // Any other text becomes a URL link and is kept whole.
        m_hyperlink->Value = v;
    }
}

const TkvxClassInfo *TkvxStretcheable::StaticClassInfo()
{
    using T = TkvxStretcheable;
    using P = TkvxProps<T>;
    // Both properties default to no change in height.
    static const TkvxClassInfo info(QStringLiteral("TkvxStretcheable"), TkvxView::StaticClassInfo(), {
        P::Prop("CanShrink", &T::CanShrink, &T::SetCanShrink, false),
        P::Prop("StretchMode", &T::StretchMode, &T::SetStretchMode, smDontStretch),
    });
    return &info;
}

TkvxStretcheable::TkvxStretcheable(TkvxComponent *owner) : TkvxView(owner) {}
