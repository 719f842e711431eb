#pragma once

#include "model/report/kvxDataSetLink.h"
#include "model/report/kvxPage.h"
#include "model/report/kvxPrinters.h"
#include "model/report/kvxReportOptions.h"

#include <QList>
#include <memory>

class TkvxBand;
class TkvxDataSet;
class TkvxFrame;
class TkvxPicture;
class TkvxPictureView;
class TkvxStrings;
class TkvxSubreport;

KVX_DECLARE_ENUM(TkvxPrinterOrientation)

// The printable page: paper, margins, columns, bins, an optional background
// picture with frame and colour, designer guides and the engine's flags. Its
// Width and Height follow the paper; bands sit inside the margins.
class TkvxReportPage : public TkvxPage
{
    KVX_CLASS
public:
    explicit TkvxReportPage(TkvxComponent *owner = nullptr);
    ~TkvxReportPage() override;
    // A page made by the preview, which records the report it belongs to.
    static TkvxReportPage *CreateInPreview(TkvxComponent *owner, TkvxReport *report);

    // Paper, in millimetres; the page size follows every change.
    TkvxPrinterOrientation Orientation() const { return m_orientation; }
    // Rotates paper and margins with the page.
    void SetOrientation(TkvxPrinterOrientation value);
    double PaperWidth() const { return m_paperWidth; }
    virtual void SetPaperWidth(double value);
    double PaperHeight() const { return m_paperHeight; }
    virtual void SetPaperHeight(double value);
    // A code of the built-in paper table takes its dimensions; 256 and above are custom.
    int PaperSize() const { return m_paperSize; }
    virtual void SetPaperSize(int value);
    double LeftMargin() const { return m_leftMargin; }
    void SetLeftMargin(double v) { m_leftMargin = v; }
    double RightMargin() const { return m_rightMargin; }
    void SetRightMargin(double v) { m_rightMargin = v; }
    double TopMargin() const { return m_topMargin; }
    void SetTopMargin(double v) { m_topMargin = v; }
    double BottomMargin() const { return m_bottomMargin; }
    void SetBottomMargin(double v) { m_bottomMargin = v; }
    bool MirrorMargins() const { return m_mirrorMargins; }
    void SetMirrorMargins(bool v) { m_mirrorMargins = v; }

    // Columns share the width inside the margins evenly.
    int Columns() const { return m_columns; }
    void SetColumns(int value);
    double ColumnWidth() const { return m_columnWidth; }
    void SetColumnWidth(double v) { m_columnWidth = v; }
    TkvxStrings *ColumnPositions() const { return m_columnPositions.get(); }
    void SetColumnPositions(const TkvxStrings *v);

    int Bin() const { return m_bin; }
    void SetBin(int v) { m_bin = v; }
    int BinOtherPages() const { return m_binOtherPages; }
    void SetBinOtherPages(int v) { m_binOtherPages = v; }
    TkvxDuplexMode Duplex() const { return m_duplex; }
    void SetDuplex(TkvxDuplexMode v) { m_duplex = v; }

    // Background picture, colour and frame live on a private picture object.
    TkvxPicture *BackPicture() const;
    void SetBackPicture(const TkvxPicture *v);
    TColor Color() const;
    void SetColor(TColor v);
    TkvxFrame *Frame() const;
    void SetFrame(const TkvxFrame *v);
    TkvxPictureView *BackPictureObject() const { return m_backPicture.get(); }
    bool BackPictureVisible() const { return m_backPictureVisible; }
    void SetBackPictureVisible(bool v) { m_backPictureVisible = v; }
    bool BackPicturePrintable() const { return m_backPicturePrintable; }
    void SetBackPicturePrintable(bool v) { m_backPicturePrintable = v; }
    bool BackPictureStretched() const { return m_backPictureStretched; }
    void SetBackPictureStretched(bool v) { m_backPictureStretched = v; }

    // The data set the page is printed for, once per record.
    TkvxDataSet *DataSet() const { return m_dataSetLink.DataSet(); }
    void SetDataSet(TkvxDataSet *v) { m_dataSetLink.SetDataSet(v); }
    QString DataSetName() const { return m_dataSetLink.DataSetName(); }
    void SetDataSetName(const QString &v) { m_dataSetLink.SetDataSetName(v); }
    void Loaded() override { m_dataSetLink.Resolve(); }

    int PageCount() const { return m_pageCount; }
    // Values below 1 are ignored.
    void SetPageCount(int v);
    bool EndlessHeight() const { return m_endlessHeight; }
    void SetEndlessHeight(bool v) { m_endlessHeight = v; }
    bool EndlessWidth() const { return m_endlessWidth; }
    void SetEndlessWidth(bool v) { m_endlessWidth = v; }
    bool LargeDesignHeight() const { return m_largeDesignHeight; }
    void SetLargeDesignHeight(bool v) { m_largeDesignHeight = v; }
    QString OutlineText() const { return m_outlineText; }
    void SetOutlineText(const QString &v) { m_outlineText = v; }
    bool PrintIfEmpty() const { return m_printIfEmpty; }
    void SetPrintIfEmpty(bool v) { m_printIfEmpty = v; }
    bool PrintOnPreviousPage() const { return m_printOnPreviousPage; }
    void SetPrintOnPreviousPage(bool v) { m_printOnPreviousPage = v; }
    bool ShowTitleOnPreviousPage() const { return m_showTitleOnPreviousPage; }
    void SetShowTitleOnPreviousPage(bool v) { m_showTitleOnPreviousPage = v; }
    bool ResetPageNumbers() const { return m_resetPageNumbers; }
    void SetResetPageNumbers(bool v) { m_resetPageNumbers = v; }
    bool TitleBeforeHeader() const { return m_titleBeforeHeader; }
    void SetTitleBeforeHeader(bool v) { m_titleBeforeHeader = v; }

    // Designer guides.
    TkvxStrings *HGuides() const { return m_hGuides.get(); }
    void SetHGuides(const TkvxStrings *v);
    TkvxStrings *VGuides() const { return m_vGuides.get(); }
    void SetVGuides(const TkvxStrings *v);
    void ClearGuides();

    QString OnAfterPrint() const { return m_onAfterPrint; }
    void SetOnAfterPrint(const QString &v) { m_onAfterPrint = v; }
    QString OnBeforePrint() const { return m_onBeforePrint; }
    void SetOnBeforePrint(const QString &v) { m_onBeforePrint = v; }
    QString OnManualBuild() const { return m_onManualBuild; }
    void SetOnManualBuild(const QString &v) { m_onManualBuild = v; }

    // The subreport object that shows this page inside another page.
    TkvxSubreport *SubReport() const { return m_subReport; }
    void SetSubReport(TkvxSubreport *v);
    bool IsSubReport() const { return m_subReport != nullptr; }
    TkvxReport *ParentReport() const { return m_report; }
    TkvxReport *RecordedReport() const override { return m_report; }

    // 10 mm margins and the current printer's default paper.
    virtual void SetDefaults();
    // Paper code and dimensions at once, without a table lookup.
    void SetSizeAndDimensions(int paperSize, double paperWidth, double paperHeight);
    // The first child band of that class or a subclass.
    TkvxBand *FindBand(const TkvxClassInfo *bandClass) const;
    // Lays out the views and bands in the printable area.
    void AlignChildren(bool ignoreInvisible = false) override;
    QString GetDescription() const override;
    // The editors' decorations and the back picture.

    // Engine scratch lists.
    QList<TkvxBand *> SubBands;
    QList<TkvxBand *> VSubBands;

protected:
    void Notification(TkvxComponent *component) override;

private:
    void updateDimensions();

    std::unique_ptr<TkvxPictureView> m_backPicture;
    int m_bin = 7;
    int m_binOtherPages = 7;
    double m_bottomMargin = 0;
    int m_columns = 0;
    double m_columnWidth = 0;
    std::unique_ptr<TkvxStrings> m_columnPositions;
    TkvxDataSetLink m_dataSetLink{this};
    TkvxDuplexMode m_duplex = dmNone;
    bool m_endlessHeight = false;
    bool m_endlessWidth = false;
    std::unique_ptr<TkvxStrings> m_hGuides;
    bool m_largeDesignHeight = false;
    double m_leftMargin = 0;
    bool m_mirrorMargins = false;
    TkvxPrinterOrientation m_orientation = poPortrait;
    QString m_outlineText;
    bool m_printIfEmpty = true;
    bool m_printOnPreviousPage = false;
    bool m_resetPageNumbers = false;
    double m_rightMargin = 0;
    TkvxSubreport *m_subReport = nullptr;
    bool m_titleBeforeHeader = true;
    double m_topMargin = 0;
    std::unique_ptr<TkvxStrings> m_vGuides;
    QString m_onAfterPrint;
    QString m_onBeforePrint;
    QString m_onManualBuild;
    bool m_backPictureVisible = true;
    bool m_backPicturePrintable = true;
    bool m_backPictureStretched = true;
    int m_pageCount = 1;
    bool m_showTitleOnPreviousPage = true;
    TkvxReport *m_report = nullptr;
    double m_paperHeight = 0;
    int m_paperSize = 0;
    double m_paperWidth = 0;
};
