/*
 * Runs a template without data on a private copy of the report. The constructor lays out the
 * printed bands of each visible page with kvxFlowBands and keeps one Page per resulting sheet,
 * with its margins and size. PaintPage fills the sheet white, sets the date, time and page numbers
 * and paints each placed band. paintBand puts those values into the band's texts only while it
 * draws, so every sheet starts from the written template.
 */
#include "engine/kvxPreparedReport.h"

#include "drawing/surface/kvxPagePainter.h"
#include "drawing/objects/kvxPaint.h"
#include "model/objects/kvxBand.h"
#include "model/tree/kvxGeometry.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/files/kvxStreamBytes.h"

#include <QPainter>

#include <cmath>

namespace {

// Draws an object and whatever it holds, as printed: hidden objects stay out.
void drawTree(const TkvxReportComponent &object, const TkvxPaintPlace &place)
{
    // A hidden object is skipped together with everything inside it, because the recursion runs
    // only past the visibility check.
    for (TkvxComponent *c : object.Objects()) {
        auto child = kvxCast<TkvxReportComponent>(c);
        if (!child || !child->Visible())
            continue;
        kvxDraw(*child, kvxPaintArgs(*child, place));
        drawTree(*child, place);
    }
}

// The text objects of a band whose text holds expressions, with their text.
void collectMemos(const TkvxComponent &object, QList<TkvxCustomMemoView *> *memos)
{
    // Descends into every child, memo or not, so memos inside other objects of the band are found
    // as well.
    for (TkvxComponent *c : object.Objects()) {
        if (auto memo = kvxCast<TkvxCustomMemoView>(c); memo && memo->AllowExpressions())
            memos->append(memo);
        collectMemos(*c, memos);
    }
}

} // namespace

TkvxPreparedReport::TkvxPreparedReport(TkvxReport &report, const QDateTime &now)
    : m_copy(std::make_unique<TkvxReport>()), m_now(now)
{
    // Saving to bytes and loading them into a new report gives an independent tree, so
    // SetIsPrinting and the text swaps touch only the copy.
    kvxLoadFromBytes(m_copy.get(), kvxSaveToBytes(&report));

    for (int i = 0; i < m_copy->PagesCount(); ++i) {
        auto source = kvxCast<TkvxReportPage>(m_copy->Pages(i));
        if (!source || !source->Visible())
            continue;
        source->SetIsPrinting(true);
        const TkvxPageLayout layout = kvxPageLayout(source, 1.0);
        TkvxFlowInput input;
        input.Bands = kvxPrintedBands(*source);
        input.PageHeight = layout.Surface.height();
        input.Endless = source->EndlessHeight();
        const double marginBelow = layout.Sheet.height() - layout.Surface.bottom() - 1;
        // One source page can give several sheets, one per flow page, all sharing the same source
        // and margins.
        for (const TkvxFlowPage &flow : kvxFlowBands(input)) {
            Page page;
            page.Source = source;
            page.Flow = flow;
            page.MarginLeft = layout.Surface.left();
            page.MarginTop = layout.Surface.top();
            // An endless page grows to its bands: top margin, flow height and the space below,
            // rounded up, so 38 + 500.4 + 38 gives 577. Every other sheet keeps the layout's
            // height.
            const int height = input.Endless ? int(std::ceil(page.MarginTop + flow.Height + marginBelow))
                                             : layout.Sheet.height();
            page.Sheet = QSize(layout.Sheet.width(), height);
            m_pages.append(page);
        }
    }
}

TkvxPreparedReport::~TkvxPreparedReport() = default;

QSize TkvxPreparedReport::PageSize(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index).Sheet : QSize();
}

void TkvxPreparedReport::PaintPage(QPainter *painter, int index, double zoom) const
{
    if (index < 0 || index >= m_pages.size())
        return;
    const Page &page = m_pages.at(index);
    painter->save();
    painter->fillRect(QRectF(0, 0, page.Sheet.width() * zoom, page.Sheet.height() * zoom), Qt::white);
    TkvxSystemValues values;
    values.Now = m_now;
    // Page numbers count prepared sheets across all source pages, from 1, and Line keeps its
    // default.
    values.Page = index + 1;
    values.TotalPages = PageCount();
    for (const TkvxBandPlacement &placed : page.Flow.Bands)
        paintBand(painter, placed, page, zoom, values);
    painter->restore();
}

void TkvxPreparedReport::paintBand(QPainter *painter, const TkvxBandPlacement &placed, const Page &page, double zoom,
                                   const TkvxSystemValues &values) const
{
    auto band = const_cast<TkvxBand *>(placed.Band);
    // Bands draw at their design coordinates, so the offset moves AbsTop to the flowed position.
    // With AbsTop 200, Top 40 and top margin 38 the offset is -122 * zoom, and design y 200 lands
    // at 78.
    const TkvxPaintPlace place{painter, zoom, zoom, page.MarginLeft * zoom,
                               (page.MarginTop + placed.Top - band->AbsTop()) * zoom};
    // The copy is the run's own: its texts take this page's values while it
    // is painted and get their written text back afterwards.
    QList<TkvxCustomMemoView *> memos;
    collectMemos(*band, &memos);
    QStringList written;
    written.reserve(memos.size());
    for (TkvxCustomMemoView *memo : memos) {
        written.append(memo->Text());
        const QString filled = kvxFillSystemValues(written.last(), memo->ExpressionDelimiters(), values);
        if (filled != written.last())
            memo->SetText(filled);
    }
    kvxDraw(*band, kvxPaintArgs(*band, place));
    drawTree(*band, place);
    // Restoring the written text keeps the expressions for the next sheet. If the filled text
    // stayed, page 2 would show the number put in on page 1.
    for (int i = 0; i < memos.size(); ++i)
        if (memos.at(i)->Text() != written.at(i))
            memos.at(i)->SetText(written.at(i));
}

QImage TkvxPreparedReport::RenderPage(int index, double zoom) const
{
    const QSize size = PageSize(index);
    // The image is at least one pixel each way, so an out-of-range index (empty size) still gives
    // a valid image. Rounding up keeps a part pixel at the edge.
    QImage image(qMax(1, int(std::ceil(size.width() * zoom))), qMax(1, int(std::ceil(size.height() * zoom))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(&painter, index, zoom);
    return image;
}
