/*
 * Builds the data band's description and implements its column and row-count bookkeeping. The
 * description publishes the shared band properties together with the data band's own, including a
 * DataSet reference whose Hidden name companion goes through the data set link. The constructor
 * creates the band's own virtual data set, set to end at a count; SetRowCount keeps that count
 * equal to RowCount. SetCurColumn moves the band sideways for multi-column printing and starts a
 * new row when it wraps. Notification forwards freed components to the child link and then to the
 * data set link. The six data kinds add nothing to the data band's description.
 */
#include "model/objects/kvxDataBand.h"

#include "resources/kvxRes.h"

using B = TkvxBandProps;

const TkvxClassInfo *TkvxDataBand::StaticClassInfo()
{
    using T = TkvxDataBand;
    using P = TkvxProps<T>;
    // Base is TkvxBand's description, so the six kinds below inherit this whole list.
    static const TkvxClassInfo info(QStringLiteral("TkvxDataBand"), TkvxBand::StaticClassInfo(), {
        B::AllowSplit(),
        B::Child(),
        P::Prop("Columns", &T::Columns, &T::SetColumns, 0),
        P::Prop("ColumnWidth", &T::ColumnWidth, &T::SetColumnWidth),
        P::Prop("ColumnGap", &T::ColumnGap, &T::SetColumnGap),
        P::Ref("DataSet", &T::DataSet, &T::SetDataSet),
        P::Prop("DataSetName", &T::DataSetName, &T::SetDataSetName).Hidden(),
        P::Prop("FooterAfterEach", &T::FooterAfterEach, &T::SetFooterAfterEach, false),
        P::Prop("Filter", &T::Filter, &T::SetFilter),
        B::KeepChild(),
        P::Prop("KeepFooter", &T::KeepFooter, &T::SetKeepFooter, false),
        P::Prop("KeepHeader", &T::KeepHeader, &T::SetKeepHeader, false),
        P::Prop("KeepTogether", &T::KeepTogether, &T::SetKeepTogether, false),
        B::OutlineText(),
        B::PrintChildIfInvisible(),
        P::Prop("PrintIfDetailEmpty", &T::PrintIfDetailEmpty, &T::SetPrintIfDetailEmpty, false),
        P::Prop("RowCount", &T::RowCount, &T::SetRowCount),
        B::StartNewPage(),
        B::Stretched(),
        B::ShiftEngine(),
        P::Prop("OnMasterDetail", &T::OnMasterDetail, &T::SetOnMasterDetail).OfType(kvxTypeNotifyEvent()),
    }, 0, kvxCreator<TkvxDataBand>());
    return &info;
}

TkvxDataBand::TkvxDataBand(TkvxComponent *owner)
    : TkvxBand(owner), m_virtualDataSet(std::make_unique<TkvxUserDataSet>())
{
    // Its starting count is 0, the same as m_rowCount, until SetRowCount changes both.
    m_virtualDataSet->SetRangeEnd(reCount);
}

TkvxDataBand::~TkvxDataBand() = default;

void TkvxDataBand::SetCurColumn(int v)
{
    // Wraps past the last column. With Columns 0, every column from 1 up wraps to 1.
    if (v > m_columns)
        v = 1;
    // Column 1 starts a new row of columns, so the lowest printed point starts over.
    if (v == 1)
        m_maxY = 0;
    m_curColumn = v;
    // Example: width 50 and gap 10 put column 2 at 60 and column 3 at 120; with Columns 3, column
    // 4 wraps to 1 at 0.
    StoreLeft((m_columnWidth + m_columnGap) * (v - 1));
}

void TkvxDataBand::SetRowCount(int v)
{
    m_rowCount = v;
    // The virtual data set's count follows RowCount.
    m_virtualDataSet->SetRangeEndCount(v);
}

void TkvxDataBand::Notification(TkvxComponent *component)
{
    // Lets the base clear the child link first; the data set link then drops the component if it
    // refers to it.
    TkvxBand::Notification(component);
    m_dataSetLink.Forget(component);
}

QString TkvxDataBand::GetDescription() const
{
    return kvxResources().Get(QStringLiteral("obDataBand"));
}

const TkvxClassInfo *TkvxMasterData::StaticClassInfo()
{
    // All six data kinds register an empty property list and a creator of their own.
    static const TkvxClassInfo info(QStringLiteral("TkvxMasterData"), TkvxDataBand::StaticClassInfo(), {}, 0,
                                    kvxCreator<TkvxMasterData>());
    return &info;
}

const TkvxClassInfo *TkvxDetailData::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TkvxDetailData"), TkvxDataBand::StaticClassInfo(), {}, 0,
                                    kvxCreator<TkvxDetailData>());
    return &info;
}

const TkvxClassInfo *TkvxSubdetailData::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TkvxSubdetailData"), TkvxDataBand::StaticClassInfo(), {}, 0,
                                    kvxCreator<TkvxSubdetailData>());
    return &info;
}

const TkvxClassInfo *TkvxDataBand4::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TkvxDataBand4"), TkvxDataBand::StaticClassInfo(), {}, 0,
                                    kvxCreator<TkvxDataBand4>());
    return &info;
}

const TkvxClassInfo *TkvxDataBand5::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TkvxDataBand5"), TkvxDataBand::StaticClassInfo(), {}, 0,
                                    kvxCreator<TkvxDataBand5>());
    return &info;
}

const TkvxClassInfo *TkvxDataBand6::StaticClassInfo()
{
    static const TkvxClassInfo info(QStringLiteral("TkvxDataBand6"), TkvxDataBand::StaticClassInfo(), {}, 0,
                                    kvxCreator<TkvxDataBand6>());
    return &info;
}
