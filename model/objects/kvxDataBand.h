/*
 * Declares the data band, its owned virtual data set, and the six numbered data kinds.
 * TkvxUserDataSet only records where its range ends and the count of records. The data band keeps
 * one alive for bands that run on RowCount. It reaches a real data set through a TkvxDataSetLink,
 * which it resolves when loading finishes and clears in Notification. It also carries the column
 * layout that SetCurColumn applies, plus MaxY, the engine's low point for the current row of
 * columns. The kinds add nothing but their own class.
 */
#pragma once

#include "model/report/kvxDataSetLink.h"
#include "model/objects/kvxBand.h"
#include "model/report/kvxDataSet.h"

#include <memory>

// The data band sets reCount on its virtual data set.
enum TkvxRangeEnd { reLast, reCurrent, reCount };

// The data set a data band owns for running on RowCount alone: its range ends
// at a count of records. Reading data is not part of this program; the band
// only keeps the count up to date.
class TkvxUserDataSet : public TkvxDataSet
{
public:
    using TkvxDataSet::TkvxDataSet;
    TkvxRangeEnd RangeEnd() const { return m_rangeEnd; }
    void SetRangeEnd(TkvxRangeEnd v) { m_rangeEnd = v; }
    int RangeEndCount() const { return m_rangeEndCount; }
    void SetRangeEndCount(int v) { m_rangeEndCount = v; }

private:
    // reCount is both this default and the value the data band sets.
    TkvxRangeEnd m_rangeEnd = reCount;
    int m_rangeEndCount = 0;
};

// A band printed once per record of its data set (or RowCount times).
class TkvxDataBand : public TkvxBand
{
    KVX_CLASS
public:
    explicit TkvxDataBand(TkvxComponent *owner = nullptr);
    ~TkvxDataBand() override;

    double ColumnGap() const { return m_columnGap; }
    void SetColumnGap(double v) { m_columnGap = v; }
    double ColumnWidth() const { return m_columnWidth; }
    void SetColumnWidth(double v) { m_columnWidth = v; }
    int Columns() const { return m_columns; }
    void SetColumns(int v) { m_columns = v; }
    int CurColumn() const { return m_curColumn; }
    // Engine: moves the band to the given column (past the last one: the first).
    void SetCurColumn(int v);
    // Both the data set and its name are read and written through m_dataSetLink.
    TkvxDataSet *DataSet() const { return m_dataSetLink.DataSet(); }
    void SetDataSet(TkvxDataSet *v) { m_dataSetLink.SetDataSet(v); }
    QString DataSetName() const { return m_dataSetLink.DataSetName(); }
    void SetDataSetName(const QString &v) { m_dataSetLink.SetDataSetName(v); }
    // Asks the link to Resolve once loading has finished.
    void Loaded() override { m_dataSetLink.Resolve(); }
    QString Filter() const { return m_filter; }
    void SetFilter(const QString &v) { m_filter = v; }
    bool FooterAfterEach() const { return m_footerAfterEach; }
    void SetFooterAfterEach(bool v) { m_footerAfterEach = v; }
    bool KeepFooter() const { return m_keepFooter; }
    void SetKeepFooter(bool v) { m_keepFooter = v; }
    bool KeepHeader() const { return m_keepHeader; }
    void SetKeepHeader(bool v) { m_keepHeader = v; }
    bool KeepTogether() const { return m_keepTogether; }
    void SetKeepTogether(bool v) { m_keepTogether = v; }
    bool PrintIfDetailEmpty() const { return m_printIfDetailEmpty; }
    void SetPrintIfDetailEmpty(bool v) { m_printIfDetailEmpty = v; }
    int RowCount() const { return m_rowCount; }
    void SetRowCount(int v);
    QString OnMasterDetail() const { return m_onMasterDetail; }
    void SetOnMasterDetail(const QString &v) { m_onMasterDetail = v; }
    // Owned by the band; the pointer stays with the band.
    TkvxUserDataSet *VirtualDataSet() const { return m_virtualDataSet.get(); }
    // Engine: the lowest point printed in the current row of columns.
    double MaxY() const { return m_maxY; }
    void SetMaxY(double v) { m_maxY = v; }

    // Vertical and horizontal data bands get different caption colours; other kinds keep
    // clBtnFace.
    TColor CaptionColor() const override { return Vertical() ? TColor(0xEEBB00) : TColor(0x30A7E0); }
    QString GetDescription() const override;

protected:
    void Notification(TkvxComponent *component) override;

private:
    double m_columnGap = 0;
    double m_columnWidth = 0;
    int m_columns = 0;
    // Stays 0 until the engine first calls SetCurColumn.
    int m_curColumn = 0;
    // Constructed with this band as its owner.
    TkvxDataSetLink m_dataSetLink{this};
    QString m_filter;
    bool m_footerAfterEach = false;
    bool m_keepFooter = false;
    bool m_keepHeader = false;
    bool m_keepTogether = false;
    bool m_printIfDetailEmpty = false;
    int m_rowCount = 0;
    QString m_onMasterDetail;
    std::unique_ptr<TkvxUserDataSet> m_virtualDataSet;
    // Reset to 0 each time SetCurColumn lands on column 1.
    double m_maxY = 0;
};

class TkvxMasterData : public TkvxDataBand
{
    KVX_CLASS
public:
    using TkvxDataBand::TkvxDataBand;
};

class TkvxDetailData : public TkvxDataBand
{
    KVX_CLASS
public:
    using TkvxDataBand::TkvxDataBand;
};

class TkvxSubdetailData : public TkvxDataBand
{
    KVX_CLASS
public:
    using TkvxDataBand::TkvxDataBand;
};

class TkvxDataBand4 : public TkvxDataBand
{
    KVX_CLASS
public:
    using TkvxDataBand::TkvxDataBand;
};

class TkvxDataBand5 : public TkvxDataBand
{
    KVX_CLASS
public:
    using TkvxDataBand::TkvxDataBand;
};

class TkvxDataBand6 : public TkvxDataBand
{
    KVX_CLASS
public:
    using TkvxDataBand::TkvxDataBand;
};
