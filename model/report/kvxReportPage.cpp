/*
 * Implements a printed report page: its stored properties, paper size and orientation, margins,
 * columns and guides, background, its links to a data set, subreport and report, and the layout of
 * its bands. Paper width and height are kept as numbers of their own and turned into the
 * component's size by updateDimensions after paper changes. SetPaperSize looks codes below 256 up
 * in the paper table and treats 256 and above as custom. SetOrientation swaps the paper sides and
 * rotates the margins. Column positions and guides reject lines that are not numbers through
 * numberLineMessage. AlignChildren sizes the page to its printable area while laying out bands,
 * then restores the paper size.
 */
#include "model/report/kvxReportPage.h"

#include "resources/kvxRes.h"
#include "model/values/kvxFloatText.h"
#include "model/objects/kvxBands.h"
#include "model/report/kvxDataSet.h"
#include "model/tree/kvxGeometry.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/values/kvxStrings.h"
#include "model/objects/kvxSubreport.h"

#include <utility>

KVX_DEFINE_ENUM(TkvxPrinterOrientation, "poPortrait,poLandscape")

namespace {

// Column positions and guides are numbers kept as lines of text and read as
// numbers when the page is drawn: a file may not bring in a line that is not
// a finite number. Blank lines read as 0 and are let through.
QString numberLineMessage(const QString &line)
{
    // An empty return means the line is accepted; lines of only whitespace count as blank.
    if (line.trimmed().isEmpty() || kvxStrToFloat(line, nullptr))
        return QString();
    // Returns the clNotANumber resource text with the rejected line filled in.
    return kvxFormatText(kvxResources().Get(QStringLiteral("clNotANumber")), {line});
}

} // namespace

const TkvxClassInfo *TkvxReportPage::StaticClassInfo()
{
    using T = TkvxReportPage;
    using P = TkvxProps<T>;
    // Looked up on each call, but only the first call uses it, to build the static table.
    const TkvxTypeInfo *event = kvxTypeNotifyEvent();
    // Color, Frame and BackPicture are stored through accessors that forward to the back-picture
    // view. ColumnPositions and the two guide lists are hidden sub-objects.
    static const TkvxClassInfo info(QStringLiteral("TkvxReportPage"), TkvxPage::StaticClassInfo(), {
        P::Prop("Orientation", &T::Orientation, &T::SetOrientation, poPortrait),
        P::Prop("PaperWidth", &T::PaperWidth, &T::SetPaperWidth),
        P::Prop("PaperHeight", &T::PaperHeight, &T::SetPaperHeight),
        P::Prop("PaperSize", &T::PaperSize, &T::SetPaperSize),
        P::Prop("LeftMargin", &T::LeftMargin, &T::SetLeftMargin),
        P::Prop("RightMargin", &T::RightMargin, &T::SetRightMargin),
        P::Prop("TopMargin", &T::TopMargin, &T::SetTopMargin),
        P::Prop("BottomMargin", &T::BottomMargin, &T::SetBottomMargin),
        P::Prop("MirrorMargins", &T::MirrorMargins, &T::SetMirrorMargins, false),
        P::Prop("Columns", &T::Columns, &T::SetColumns, 0),
        P::Prop("ColumnWidth", &T::ColumnWidth, &T::SetColumnWidth).Hidden(),
        P::Sub("ColumnPositions", &T::ColumnPositions).Hidden(),
        P::Prop("Bin", &T::Bin, &T::SetBin, 7).Hidden(),
        P::Prop("BinOtherPages", &T::BinOtherPages, &T::SetBinOtherPages, 7).Hidden(),
        P::Sub("BackPicture", &T::BackPicture),
        P::Prop("BackPictureVisible", &T::BackPictureVisible, &T::SetBackPictureVisible, true),
        P::Prop("BackPicturePrintable", &T::BackPicturePrintable, &T::SetBackPicturePrintable, true),
        P::Prop("BackPictureStretched", &T::BackPictureStretched, &T::SetBackPictureStretched, true),
        P::Prop("PageCount", &T::PageCount, &T::SetPageCount, 1),
        P::Prop("Color", &T::Color, &T::SetColor, clNone).OfType(kvxTypeColor()),
        P::Ref("DataSet", &T::DataSet, &T::SetDataSet),
        P::Prop("DataSetName", &T::DataSetName, &T::SetDataSetName).Hidden(),
        P::Prop("Duplex", &T::Duplex, &T::SetDuplex, dmNone),
        P::Sub("Frame", &T::Frame),
        P::Prop("EndlessHeight", &T::EndlessHeight, &T::SetEndlessHeight, false),
        P::Prop("EndlessWidth", &T::EndlessWidth, &T::SetEndlessWidth, false),
        P::Prop("LargeDesignHeight", &T::LargeDesignHeight, &T::SetLargeDesignHeight, false),
        P::Prop("OutlineText", &T::OutlineText, &T::SetOutlineText),
        P::Prop("PrintIfEmpty", &T::PrintIfEmpty, &T::SetPrintIfEmpty, true),
        P::Prop("PrintOnPreviousPage", &T::PrintOnPreviousPage, &T::SetPrintOnPreviousPage, false),
        P::Prop("ShowTitleOnPreviousPage", &T::ShowTitleOnPreviousPage, &T::SetShowTitleOnPreviousPage, true),
        P::Prop("ResetPageNumbers", &T::ResetPageNumbers, &T::SetResetPageNumbers, false),
        P::Prop("TitleBeforeHeader", &T::TitleBeforeHeader, &T::SetTitleBeforeHeader, true),
        P::Sub("HGuides", &T::HGuides).Hidden(),
        P::Sub("VGuides", &T::VGuides).Hidden(),
        P::Prop("OnAfterPrint", &T::OnAfterPrint, &T::SetOnAfterPrint).OfType(event),
        P::Prop("OnBeforePrint", &T::OnBeforePrint, &T::SetOnBeforePrint).OfType(event),
        P::Prop("OnManualBuild", &T::OnManualBuild, &T::SetOnManualBuild).OfType(event),
    }, 0, kvxCreator<TkvxReportPage>());
    return &info;
}

TkvxReportPage::TkvxReportPage(TkvxComponent *owner)
    : TkvxPage(owner), m_backPicture(std::make_unique<TkvxPictureView>()),
      m_columnPositions(std::make_unique<TkvxStrings>()), m_hGuides(std::make_unique<TkvxStrings>()),
      m_vGuides(std::make_unique<TkvxStrings>())
{
    // Each of the three line lists checks every line it takes in through numberLineMessage.
    m_columnPositions->CheckLine = numberLineMessage;
    m_hGuides->CheckLine = numberLineMessage;
    m_vGuides->CheckLine = numberLineMessage;
    // The back picture starts with no colour and stretches freely, without keeping its aspect
    // ratio.
    m_backPicture->SetColor(clNone);
    m_backPicture->SetKeepAspectRatio(false);
    // Takes width and height from the paper table entry for this code, so the page has a size
    // before first use.
    SetPaperSize(9);
    SetBaseName(QStringLiteral("Page"));
}

TkvxReportPage::~TkvxReportPage()
{
    // A subreport still pointing at this page is detached from it first.
    if (m_subReport && m_subReport->Page() == this)
        m_subReport->SetPage(nullptr);
    // Then the page stops being notified by the subreport, so it is not called back once
    // destroyed.
    SetSubReport(nullptr);
}

TkvxReportPage *TkvxReportPage::CreateInPreview(TkvxComponent *owner, TkvxReport *report)
{
    auto *page = new TkvxReportPage(owner);
    // Set directly, then tied to a free notification, so Notification clears the pointer when the
    // report goes away.
    page->m_report = report;
    if (report)
        report->FreeNotification(page);
    return page;
}

QString TkvxReportPage::GetDescription() const
{
    return kvxResources().Get(QStringLiteral("obRepPage"));
}

// ---- paper ----

void TkvxReportPage::updateDimensions()
{
    // Paper measures are multiplied by kv01cm and rounded to give the component's width and
    // height.
    SetWidth(kvxRound(m_paperWidth * kv01cm));
    SetHeight(kvxRound(m_paperHeight * kv01cm));
}

void TkvxReportPage::SetPaperSize(int value)
{
    m_paperSize = value;
    // Codes of 256 and above mean a custom size. The stored width and height stay as they are, and
    // the component size is not recomputed here.
    if (value >= 256)
        return;
    // A code below 256 that is not in the table keeps the old width and height but still
    // recomputes the size. Table sizes are divided by 10: an entry of 2100 by 2970 gives 210 by
    // 297, or 297 by 210 when the page is landscape.
    if (const TkvxPaperTableEntry *paper = kvxFindPaper(value)) {
        m_paperWidth = paper->Width / 10.0;
        m_paperHeight = paper->Height / 10.0;
        if (m_orientation == poLandscape)
            std::swap(m_paperWidth, m_paperHeight);
    }
    updateDimensions();
}

void TkvxReportPage::SetPaperWidth(double value)
{
    // Rounded by kvxRound8 and marked as a custom size, so a later SetPaperSize(256) keeps it; the
    // height setter below follows the same rule.
    m_paperWidth = kvxRound8(value);
    m_paperSize = 256;
    updateDimensions();
}

void TkvxReportPage::SetPaperHeight(double value)
{
    m_paperHeight = kvxRound8(value);
    m_paperSize = 256;
    updateDimensions();
}

void TkvxReportPage::SetOrientation(TkvxPrinterOrientation value)
{
    // Setting the orientation already in effect changes nothing.
    const bool turned = value != m_orientation;
    m_orientation = value;
    if (!turned)
        return;
    std::swap(m_paperWidth, m_paperHeight);
    const double left = m_leftMargin;
    const double right = m_rightMargin;
    const double top = m_topMargin;
    const double bottom = m_bottomMargin;
    // The margins turn with the paper. Left 10, right 20, top 30, bottom 40 become left 30, right
    // 40, top 20, bottom 10 in landscape, and turning back to portrait restores the first four.
    if (value == poLandscape) {
        m_leftMargin = top;
        m_rightMargin = bottom;
        m_topMargin = right;
        m_bottomMargin = left;
    } else {
        m_leftMargin = bottom;
        m_rightMargin = top;
        m_topMargin = left;
        m_bottomMargin = right;
    }
    updateDimensions();
}

void TkvxReportPage::SetSizeAndDimensions(int paperSize, double paperWidth, double paperHeight)
{
    // No table lookup and no orientation swap: the code and both sizes are taken as given,
    // whatever the code.
    m_paperSize = paperSize;
    m_paperWidth = kvxRound8(paperWidth);
    m_paperHeight = kvxRound8(paperHeight);
    updateDimensions();
}

void TkvxReportPage::SetDefaults()
{
    // Writes the fields directly, so the margins are not rotated the way SetOrientation would
    // rotate them.
    m_leftMargin = 10;
    m_rightMargin = 10;
    m_topMargin = 10;
    m_bottomMargin = 10;
    const TkvxPaperInfo paper = kvxPrinters().DefaultPaper();
    m_paperSize = paper.Code;
    m_paperWidth = paper.Width;
    m_paperHeight = paper.Height;
    m_orientation = kvxPrinters().DefaultOrientation();
    // The printer reports the paper upright; a landscape page lies on its side.
    if (m_orientation == poLandscape)
        std::swap(m_paperWidth, m_paperHeight);
    updateDimensions();
}

// ---- columns, guides, counts ----

void TkvxReportPage::SetColumns(int value)
{
    m_columns = value;
    QStringList positions;
    // Zero or a negative count clears the positions and leaves the last column width. With paper
    // 210 wide, margins 10 and 10 and two columns, the width is 95 and the positions are 0 and 95,
    // written with the decimal separator. The width reflects paper and margins at this call only;
    // later changes to them do not recompute it.
    if (value > 0) {
        m_columnWidth = (m_paperWidth - m_leftMargin - m_rightMargin) / value;
        for (int i = 0; i < value; ++i)
            positions.append(kvxFloatToStr(i * m_columnWidth, kvxDecimalSeparator()));
    }
    m_columnPositions->SetLines(positions);
}

void TkvxReportPage::SetColumnPositions(const TkvxStrings *v)
{
    // Copies the lines into the page's own list. The argument is not kept, and it must not be
    // null.
    m_columnPositions->Assign(*v);
}

void TkvxReportPage::SetHGuides(const TkvxStrings *v)
{
    m_hGuides->Assign(*v);
}

void TkvxReportPage::SetVGuides(const TkvxStrings *v)
{
    m_vGuides->Assign(*v);
}

void TkvxReportPage::ClearGuides()
{
    m_hGuides->Clear();
    m_vGuides->Clear();
}

void TkvxReportPage::SetPageCount(int v)
{
    // Counts below 1 are ignored, so 0 leaves the previous count.
    if (v >= 1)
        m_pageCount = v;
}

// ---- background ----

TkvxPicture *TkvxReportPage::BackPicture() const
{
    // Background picture, colour and frame all live in the back-picture view; these accessors only
    // forward to it.
    return m_backPicture->Picture();
}

void TkvxReportPage::SetBackPicture(const TkvxPicture *v)
{
    m_backPicture->SetPicture(v);
}

TColor TkvxReportPage::Color() const
{
    return m_backPicture->Color();
}

void TkvxReportPage::SetColor(TColor v)
{
    m_backPicture->SetColor(v);
}

TkvxFrame *TkvxReportPage::Frame() const
{
    return m_backPicture->Frame();
}

void TkvxReportPage::SetFrame(const TkvxFrame *v)
{
    m_backPicture->SetFrame(v);
}

// ---- links ----

void TkvxReportPage::SetSubReport(TkvxSubreport *v)
{
    // Setting the same subreport again returns early. Otherwise the old one stops notifying this
    // page before the new one starts.
    if (m_subReport == v)
        return;
    if (m_subReport)
        m_subReport->RemoveFreeNotification(this);
    m_subReport = v;
    if (v)
        v->FreeNotification(this);
}

void TkvxReportPage::Notification(TkvxComponent *component)
{
    // Any link that pointed at the departing component is cleared, so the page keeps no pointer to
    // it.
    m_dataSetLink.Forget(component);
    if (component == m_subReport)
        m_subReport = nullptr;
    if (component == m_report)
        m_report = nullptr;
}

// ---- layout ----

TkvxBand *TkvxReportPage::FindBand(const TkvxClassInfo *bandClass) const
{
    // Children are searched in order; the first band whose class inherits bandClass is returned,
    // or null when none does.
    for (TkvxComponent *c : Objects())
        if (auto band = kvxCast<TkvxBand>(c); band && band->InheritsFrom(bandClass))
            return band;
    return nullptr;
}

namespace {
// Bands that span the whole printable width even on a page with columns.
bool spansAllColumns(const TkvxBand *band)
{
    return band->IsNullBand() || kvxCast<TkvxReportSummary>(band) || kvxCast<TkvxPageHeader>(band)
           || kvxCast<TkvxPageFooter>(band) || kvxCast<TkvxReportTitle>(band) || kvxCast<TkvxOverlay>(band);
}
}

void TkvxReportPage::AlignChildren(bool ignoreInvisible)
{
    // During the layout the page measures its printable area.
    SetWidth((m_paperWidth - m_leftMargin - m_rightMargin) * kv01cm);
    // Width and height are set without rounding here, unlike in updateDimensions.
    SetHeight((m_paperHeight - m_topMargin - m_bottomMargin) * kv01cm);
    // The base layout runs against the printable size set above, and only afterwards are the bands
    // sized.
    TkvxPage::AlignChildren(ignoreInvisible);
    for (TkvxComponent *c : QList<TkvxComponent *>(Objects())) {
        auto *band = kvxCast<TkvxBand>(c);
        if (!band)
            continue;
        // Vertical bands stretch down to the bottom. With more than one column, a band that does
        // not span all columns takes the column width, for example 95 each on paper 210 wide with
        // margins 10 and 10 and two columns. Other bands reach from their left edge to the right
        // edge of the printable area.
        if (band->Vertical())
            band->SetHeight(Height() - band->Top());
        else if (m_columns > 1 && !spansAllColumns(band))
            band->SetWidth(m_columnWidth * kv01cm);
        else
            band->SetWidth(Width() - band->Left());
        // Each band lays out its own children once it has its final size.
        band->AlignChildren(ignoreInvisible);
    }
    // Returns the page to the full paper size once the bands are done.
    updateDimensions();
}
