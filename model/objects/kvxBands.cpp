/*
 * Builds the class description of each band kind other than the data bands. Each description names
 * TkvxBand's description as its base, lists the shared band properties that kind publishes (taken
 * from TkvxBandProps) together with its own properties, and carries a creator that constructs the
 * kind. kvxBandKinds fixes the order in which the kinds are numbered, and BandNumber turns a
 * band's class into its index in that list. Like TkvxBand's description, each one is a
 * function-local static, built on the first call.
 */
#include "model/objects/kvxBands.h"

#include "model/objects/kvxDataBand.h"

using B = TkvxBandProps;

// The report title and summary publish the same seven shared properties and nothing of their own.
const TkvxClassInfo *TkvxReportTitle::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TkvxReportTitle"), TkvxBand::StaticClassInfo(), {
        B::AllowSplit(),
        B::Child(),
        B::KeepChild(),
        B::PrintChildIfInvisible(),
        B::StartNewPage(),
        B::Stretched(),
        B::ShiftEngine(),
    }, 0, kvxCreator<TkvxReportTitle>());
    return &info;
}

const TkvxClassInfo *TkvxReportSummary::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TkvxReportSummary"), TkvxBand::StaticClassInfo(), {
        B::AllowSplit(),
        B::Child(),
        B::KeepChild(),
        B::PrintChildIfInvisible(),
        B::StartNewPage(),
        B::Stretched(),
        B::ShiftEngine(),
    }, 0, kvxCreator<TkvxReportSummary>());
    return &info;
}

// A page header publishes no AllowSplit, KeepChild or StartNewPage; its own PrintOnFirstPage
// defaults to true, the same as the member's initial value.
const TkvxClassInfo *TkvxPageHeader::StaticClassInfo()
{
    using T = TkvxPageHeader;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxPageHeader"), TkvxBand::StaticClassInfo(), {
        B::Child(),
        B::PrintChildIfInvisible(),
        P::Prop("PrintOnFirstPage", &T::PrintOnFirstPage, &T::SetPrintOnFirstPage, true),
        B::Stretched(),
        B::ShiftEngine(),
    }, 0, kvxCreator<TkvxPageHeader>());
    return &info;
}

// Publishes none of the TkvxBandProps entries, only its two page flags.
const TkvxClassInfo *TkvxPageFooter::StaticClassInfo()
{
    using T = TkvxPageFooter;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxPageFooter"), TkvxBand::StaticClassInfo(), {
        P::Prop("PrintOnFirstPage", &T::PrintOnFirstPage, &T::SetPrintOnFirstPage, true),
        P::Prop("PrintOnLastPage", &T::PrintOnLastPage, &T::SetPrintOnLastPage, true),
    }, 0, kvxCreator<TkvxPageFooter>());
    return &info;
}

const TkvxClassInfo *TkvxHeader::StaticClassInfo()
{
    using T = TkvxHeader;
    using P = TkvxProps<T>;
    // Same shared set as the report title, with ReprintOnNewPage added among them.
    static const TkvxClassInfo info(QStringLiteral("TkvxHeader"), TkvxBand::StaticClassInfo(), {
        B::AllowSplit(),
        B::Child(),
        B::KeepChild(),
        B::PrintChildIfInvisible(),
        P::Prop("ReprintOnNewPage", &T::ReprintOnNewPage, &T::SetReprintOnNewPage, false),
        B::StartNewPage(),
        B::Stretched(),
        B::ShiftEngine(),
    }, 0, kvxCreator<TkvxHeader>());
    return &info;
}

const TkvxClassInfo *TkvxFooter::StaticClassInfo()
{
    // Unlike the header, the footer does not publish StartNewPage.
    static const TkvxClassInfo info(QStringLiteral("TkvxFooter"), TkvxBand::StaticClassInfo(), {
        B::AllowSplit(),
        B::Child(),
        B::KeepChild(),
        B::PrintChildIfInvisible(),
        B::Stretched(),
        B::ShiftEngine(),
    }, 0, kvxCreator<TkvxFooter>());
    return &info;
}

const TkvxClassInfo *TkvxGroupHeader::StaticClassInfo()
{
    using T = TkvxGroupHeader;
    using P = TkvxProps<T>;
    // Publishes the widest set of the kinds here; DrillName is marked Hidden.
    static const TkvxClassInfo info(QStringLiteral("TkvxGroupHeader"), TkvxBand::StaticClassInfo(), {
        B::AllowSplit(),
        B::Child(),
        P::Prop("Condition", &T::Condition, &T::SetCondition),
        P::Prop("DrillDown", &T::DrillDown, &T::SetDrillDown, false),
        P::Prop("ExpandDrillDown", &T::ExpandDrillDown, &T::SetExpandDrillDown, false),
        B::KeepChild(),
        P::Prop("KeepTogether", &T::KeepTogether, &T::SetKeepTogether, false),
        P::Prop("ReprintOnNewPage", &T::ReprintOnNewPage, &T::SetReprintOnNewPage, false),
        B::OutlineText(),
        B::PrintChildIfInvisible(),
        P::Prop("ResetPageNumbers", &T::ResetPageNumbers, &T::SetResetPageNumbers, false),
        P::Prop("ShowFooterIfDrillDown", &T::ShowFooterIfDrillDown, &T::SetShowFooterIfDrillDown, false),
        P::Prop("ShowChildIfDrillDown", &T::ShowChildIfDrillDown, &T::SetShowChildIfDrillDown, false),
        B::StartNewPage(),
        B::Stretched(),
        B::ShiftEngine(),
        P::Prop("DrillName", &T::DrillName, &T::SetDrillName).Hidden(),
    }, 0, kvxCreator<TkvxGroupHeader>());
    return &info;
}

const TkvxClassInfo *TkvxGroupFooter::StaticClassInfo()
{
    using T = TkvxGroupFooter;
    using P = TkvxProps<T>;
    // Adds HideIfSingleDataRecord; like the footer, it has no StartNewPage.
    static const TkvxClassInfo info(QStringLiteral("TkvxGroupFooter"), TkvxBand::StaticClassInfo(), {
        B::AllowSplit(),
        B::Child(),
        P::Prop("HideIfSingleDataRecord", &T::HideIfSingleDataRecord, &T::SetHideIfSingleDataRecord, false),
        B::KeepChild(),
        B::PrintChildIfInvisible(),
        B::Stretched(),
        B::ShiftEngine(),
    }, 0, kvxCreator<TkvxGroupFooter>());
    return &info;
}

const TkvxClassInfo *TkvxChild::StaticClassInfo()
{
    using T = TkvxChild;
    using P = TkvxProps<T>;
    // The Child property names this very class; its type is completed once the description exists.
    static TkvxTypeInfo childType{QStringLiteral("TkvxChild"), TkvxTypeKind::Class, {}, nullptr};
    static const TkvxClassInfo info(QStringLiteral("TkvxChild"), TkvxBand::StaticClassInfo(), {
        B::AllowSplit(),
        B::ChildOfType(&childType),
        B::KeepChild(),
        B::PrintChildIfInvisible(),
        B::StartNewPage(),
        B::Stretched(),
        B::ShiftEngine(),
        P::Prop("ToNRows", &T::ToNRows, &T::SetToNRows),
        P::Prop("ToNRowsMode", &T::ToNRowsMode, &T::SetToNRowsMode),
    }, 0, kvxCreator<TkvxChild>());
    // Filled in on the first call, once info exists; the check stops later calls from writing it
    // again.
    if (!childType.ClassType)
        childType.ClassType = &info;
    return &info;
}

const TkvxClassInfo *TkvxColumnHeader::StaticClassInfo()
{
    // A column header publishes only Child, Stretched and ShiftEngine.
    static const TkvxClassInfo info(QStringLiteral("TkvxColumnHeader"), TkvxBand::StaticClassInfo(), {
        B::Child(),
        B::Stretched(),
        B::ShiftEngine(),
    }, 0, kvxCreator<TkvxColumnHeader>());
    return &info;
}

const TkvxClassInfo *TkvxColumnFooter::StaticClassInfo()
{
    // An empty list: a column footer publishes only what TkvxBand's description publishes.
    static const TkvxClassInfo info(QStringLiteral("TkvxColumnFooter"), TkvxBand::StaticClassInfo(), {}, 0,
                                    kvxCreator<TkvxColumnFooter>());
    return &info;
}

const TkvxClassInfo *TkvxOverlay::StaticClassInfo()
{
    using T = TkvxOverlay;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxOverlay"), TkvxBand::StaticClassInfo(), {
        P::Prop("PrintOnTop", &T::PrintOnTop, &T::SetPrintOnTop, false),
    }, 0, kvxCreator<TkvxOverlay>());
    return &info;
}

const TkvxClassInfo *TkvxNullBand::StaticClassInfo()
{
    // Left out of kvxBandKinds, so BandNumber gives it 0, the same number as the report title.
    static const TkvxClassInfo info(QStringLiteral("TkvxNullBand"), TkvxBand::StaticClassInfo(), {}, 0,
                                    kvxCreator<TkvxNullBand>());
    return &info;
}

// The kinds in the order of their numbers; kept beside the kinds so that a
// new kind is numbered where it is declared.
const QList<const TkvxClassInfo *> &kvxBandKinds()
{
    // Eighteen kinds, indices 0 to 17. The six data kinds take 6 to 11, group header and footer 12
    // and 13, child 14, and column header, column footer and overlay 15 to 17.
    static const QList<const TkvxClassInfo *> kinds = {
        TkvxReportTitle::StaticClassInfo(), TkvxReportSummary::StaticClassInfo(),
        TkvxPageHeader::StaticClassInfo(),  TkvxPageFooter::StaticClassInfo(),
        TkvxHeader::StaticClassInfo(),      TkvxFooter::StaticClassInfo(),
        TkvxMasterData::StaticClassInfo(),  TkvxDetailData::StaticClassInfo(),
        TkvxSubdetailData::StaticClassInfo(), TkvxDataBand4::StaticClassInfo(),
        TkvxDataBand5::StaticClassInfo(),   TkvxDataBand6::StaticClassInfo(),
        TkvxGroupHeader::StaticClassInfo(), TkvxGroupFooter::StaticClassInfo(),
        TkvxChild::StaticClassInfo(),       TkvxColumnHeader::StaticClassInfo(),
        TkvxColumnFooter::StaticClassInfo(), TkvxOverlay::StaticClassInfo(),
    };
    return kinds;
}

int TkvxBand::BandNumber() const
{
    const QList<const TkvxClassInfo *> &kinds = kvxBandKinds();
    int number = 0;
    // Every kind is checked, and the last one the class inherits from wins. Example: a
    // TkvxGroupFooter matches only index 13. A kind derived from a listed kind would get the
    // higher of the two indices.
    for (int i = 0; i < kinds.size(); ++i)
        if (InheritsFrom(kinds.at(i)))
            number = i;
    return number;
}
