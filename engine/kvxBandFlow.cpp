/*
 * Lays report bands out on pages. kvxPrintedBands collects a page's visible, non-vertical bands
 * ordered by top, then left. kvxFlowBands passes them through Flow, which stacks the title, body
 * and summary bands and starts a new page when the next band would reach into the footers' space.
 * Each page opens with the page and column headers and closes with the column and page footers at
 * the sheet's foot, or right after the body on an endless page. The overlay goes last, at 0.
 */
#include "engine/kvxBandFlow.h"

#include "model/objects/kvxBand.h"
#include "model/objects/kvxBands.h"
#include "model/report/kvxReportPage.h"

#include <algorithm>

namespace {

enum class Role { Body, Title, Summary, PageHeader, PageFooter, ColumnHeader, ColumnFooter, Overlay };

// The first matching cast wins. Any other band counts as Body.
Role roleOf(const TkvxBand *band)
{
    if (kvxCast<TkvxReportTitle>(band))
        return Role::Title;
    if (kvxCast<TkvxReportSummary>(band))
        return Role::Summary;
    if (kvxCast<TkvxPageHeader>(band))
        return Role::PageHeader;
    if (kvxCast<TkvxPageFooter>(band))
        return Role::PageFooter;
    if (kvxCast<TkvxColumnHeader>(band))
        return Role::ColumnHeader;
    if (kvxCast<TkvxColumnFooter>(band))
        return Role::ColumnFooter;
    if (kvxCast<TkvxOverlay>(band))
        return Role::Overlay;
    return Role::Body;
}

// Only the first band of each role is used. Later page or column headers, footers and overlays are
// neither placed nor treated as body.
const TkvxBand *first(const QList<const TkvxBand *> &bands, Role role)
{
    for (const TkvxBand *b : bands)
        if (roleOf(b) == role)
            return b;
    return nullptr;
}

double heightOf(const TkvxBand *band)
{
    // A missing band or a negative height counts as zero.
    return band ? std::max(0.0, band->Height()) : 0.0;
}

class Flow
{
public:
    explicit Flow(const TkvxFlowInput &in) : m_in(in)
    {
        m_pageHeader = first(in.Bands, Role::PageHeader);
        m_pageFooter = first(in.Bands, Role::PageFooter);
        m_columnHeader = first(in.Bands, Role::ColumnHeader);
        m_columnFooter = first(in.Bands, Role::ColumnFooter);
        m_overlay = first(in.Bands, Role::Overlay);
    }

    QList<TkvxFlowPage> Run()
    {
        QList<const TkvxBand *> body;
        for (const TkvxBand *b : m_in.Bands) {
            const Role r = roleOf(b);
            if (r == Role::Title || r == Role::Summary || r == Role::Body)
                body.append(b);
        }
        // The title comes first and the summary last, wherever they were drawn.
        std::stable_sort(body.begin(), body.end(), [](const TkvxBand *a, const TkvxBand *b) {
            auto rank = [](const TkvxBand *x) { return roleOf(x) == Role::Title ? 0 : roleOf(x) == Role::Summary ? 2 : 1; };
            return rank(a) < rank(b);
        });
        startPage();
        for (const TkvxBand *b : body) {
            const double h = heightOf(b);
            // A page breaks only once it already holds a body band, so a band taller than the page
            // is placed alone rather than breaking forever. Endless pages never break.
            if (!m_in.Endless && m_bodyOnPage && m_y + h > bottomLimit()) {
                endPage(false);
                startPage();
            }
            place(b);
            m_bodyOnPage = true;
        }
        endPage(true);
        return m_pages;
    }

private:
    double footerHeight() const
    {
        return heightOf(m_columnFooter) + heightOf(m_pageFooter);
    }
    double bottomLimit() const { return m_in.PageHeight - footerHeight(); }

    void place(const TkvxBand *band)
    {
        m_current.Bands.append({band, m_y});
        m_y += heightOf(band);
    }

    void startPage()
    {
        m_current = TkvxFlowPage();
        m_y = 0;
        m_bodyOnPage = false;
        const bool firstPage = m_pages.isEmpty();
        if (m_pageHeader && (!firstPage || static_cast<const TkvxPageHeader *>(m_pageHeader)->PrintOnFirstPage()))
            place(m_pageHeader);
        if (m_columnHeader)
            place(m_columnHeader);
    }

    void endPage(bool lastPage)
    {
        const bool firstPage = m_pages.isEmpty();
        auto footer = static_cast<const TkvxPageFooter *>(m_pageFooter);
        // On a single page, the page is both the first and the last, so both flags must allow the
        // footer.
        const bool printFooter = footer && (!firstPage || footer->PrintOnFirstPage()) &&
                                 (!lastPage || footer->PrintOnLastPage());
        // Footers sit at the foot of a sheet; on a page that grows they follow the body.
        double y = m_in.Endless ? m_y : std::max(m_y, bottomLimit());
        if (m_columnFooter) {
            m_current.Bands.append({m_columnFooter, y});
            y += heightOf(m_columnFooter);
        }
        if (printFooter) {
            m_current.Bands.append({m_pageFooter, y});
            y += heightOf(m_pageFooter);
        }
        // The overlay lies over the page where it was drawn.
        if (m_overlay)
            m_current.Bands.append({m_overlay, 0});
        // An endless page is as tall as its content, footers included.
        m_current.Height = m_in.Endless ? std::max(y, m_y) : m_in.PageHeight;
        m_pages.append(m_current);
    }

    const TkvxFlowInput &m_in;
    const TkvxBand *m_pageHeader = nullptr;
    const TkvxBand *m_pageFooter = nullptr;
    const TkvxBand *m_columnHeader = nullptr;
    const TkvxBand *m_columnFooter = nullptr;
    const TkvxBand *m_overlay = nullptr;
    QList<TkvxFlowPage> m_pages;
    TkvxFlowPage m_current;
    double m_y = 0;
    bool m_bodyOnPage = false;
};

} // namespace

QList<TkvxFlowPage> kvxFlowBands(const TkvxFlowInput &input)
{
    return Flow(input).Run();
}

QList<const TkvxBand *> kvxPrintedBands(const TkvxReportPage &page)
{
    QList<const TkvxBand *> bands;
    for (const TkvxComponent *c : page.Objects()) {
        auto band = kvxCast<TkvxBand>(c);
        // Vertical bands cross the others and need data to repeat; hidden ones do not print.
        if (band && band->Visible() && !band->Vertical())
            bands.append(band);
    }
    // The stable sort keeps the objects' order among bands at the same top and left.
    std::stable_sort(bands.begin(), bands.end(), [](const TkvxBand *a, const TkvxBand *b) {
        return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    return bands;
}
