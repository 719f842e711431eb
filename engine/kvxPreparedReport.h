#pragma once

#include "engine/kvxBandFlow.h"
#include "engine/kvxSystemValues.h"

#include <QImage>
#include <QList>
#include <QSize>

#include <memory>

class QPainter;
class TkvxReport;
class TkvxReportPage;

// A template run without data, page by page, as the preview shows it. The
// run works on a copy of the template made when it is prepared, so nothing
// it does reaches the report being designed.
class TkvxPreparedReport
{
public:
    explicit TkvxPreparedReport(TkvxReport &report, const QDateTime &now = QDateTime::currentDateTime());
    ~TkvxPreparedReport();
    TkvxPreparedReport(const TkvxPreparedReport &) = delete;
    TkvxPreparedReport &operator=(const TkvxPreparedReport &) = delete;

    int PageCount() const { return int(m_pages.size()); }
    // The sheet in design pixels (96 per inch).
    QSize PageSize(int index) const;
    // Paints the sheet with its top-left corner at the painter's origin.
    void PaintPage(QPainter *painter, int index, double zoom) const;
    QImage RenderPage(int index, double zoom) const;

private:
    struct Page {
        const TkvxReportPage *Source = nullptr;
        TkvxFlowPage Flow;
        QSize Sheet;
        double MarginLeft = 0;
        double MarginTop = 0;
    };

    void paintBand(QPainter *painter, const TkvxBandPlacement &placed, const Page &page, double zoom,
                   const TkvxSystemValues &values) const;

    std::unique_ptr<TkvxReport> m_copy;
    QList<Page> m_pages;
    QDateTime m_now;
};
