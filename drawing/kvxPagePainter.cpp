/*
 * Renders a report page for the designer onto a painter or into a new image. kvxPageLayout
 * converts the paper and margins from millimetres to zoomed pixels; kvxPaintPage then paints, in
 * order, the sheet, the surface fill and optional grid, the page itself, column lines, each object
 * with its markers, selection grips and guides, so later layers cover earlier ones. Everything
 * after the sheet is translated to the surface's top-left and clipped to it.
 */
#include "drawing/kvxPagePainter.h"

#include "drawing/kvxDrawCanvas.h"
#include "drawing/kvxPaint.h"

#include "resources/kvxRes.h"
#include "model/kvxBand.h"
#include "model/kvxReportPage.h"
#include "model/kvxStrings.h"

#include <QPainter>

namespace {

constexpr double kPixelsPerMM = 3.77953;

int mmToPixels(double mm)
{
    // At 96 pixels per 25.4 mm, 210 mm becomes 794 pixels.
    return kvxRoundToInt(mm * 96 / 25.4);
}

double parseNumber(QString text)
{
    // A comma is accepted as decimal separator; text that does not parse gives 0.
    return text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble();
}

// The sheet with a one-pixel shadow on its right and bottom edges, and the
// printable area as a dotted rectangle just outside the surface.
void paintSheet(QPainter *p, const TkvxPageLayout &layout, const QColor &color)
{
    const int w = layout.Sheet.width();
    const int h = layout.Sheet.height();
    p->fillRect(QRect(QPoint(0, 0), layout.Sheet), color);
    QPen pen(kvxQColor(0x505050), 1);
    pen.setCapStyle(Qt::FlatCap);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    kvxRectangle(p, 0, 0, w - 1, h - 1);
    kvxLineTo(p, w - 1, 1, w - 1, h);
    kvxLineTo(p, 1, h - 1, w, h - 1);
    p->fillRect(QRect(w - 1, 0, 1, 1), kvxQColor(clGray));
    p->fillRect(QRect(0, h - 1, 1, 1), kvxQColor(clGray));
    QPen dots(kvxQColor(clSilver), 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    dots.setCapStyle(Qt::FlatCap);
    p->setPen(dots);
    const QRect s = layout.Surface;
    kvxRectangle(p, s.left() - 1, s.top() - 1, s.right() + 2, s.bottom() + 2);
}

void paintGrid(QPainter *p, const QSize &size, double zoom, bool lcd)
{
    // Lines fall every 5 mm at the zoom, darker every 10 mm; at zoom 1 they are at 0, 19, 38 and
    // so on.
    const double step = kPixelsPerMM * zoom;
    const QColor dark = kvxQColor(lcd ? 0xE2E2E2 : 0xE8E8E8);
    const QColor light = kvxQColor(lcd ? 0xF2F2F2 : 0xF8F8F8);
    for (int i = 0;; i += 5) {
        const int at = kvxRoundToInt(i * step);
        // The loop stops once a line would fall past both the width and the height.
        if (at >= qMax(size.width(), size.height()))
            break;
        const QColor &c = i % 10 == 0 ? dark : light;
        if (at < size.width())
            p->fillRect(QRect(at, 0, 1, size.height()), c);
        if (at < size.height())
            p->fillRect(QRect(0, at, size.width(), 1), c);
    }
}

void paintColumns(QPainter *p, const TkvxReportPage *page, const QSize &size, double zoom)
{
    if (page->Columns() <= 1)
        return;
    for (const QString &line : page->ColumnPositions()->Lines()) {
        const double mm = parseNumber(line);
        // Zero and unparsable entries are skipped.
        if (mm == 0)
            continue;
        // Positions are millimetres from the surface's left edge.
        p->fillRect(QRect(kvxRoundToInt(mm * kPixelsPerMM * zoom), 0, 1, size.height()), kvxQColor(clSilver));
    }
}

void paintGuides(QPainter *p, const TkvxReportPage *page, const QSize &size, double zoom)
{
    const QColor color = kvxQColor(0xFFCC00);
    for (const QString &line : page->HGuides()->Lines())
        p->fillRect(QRect(0, kvxRoundToInt(parseNumber(line) * zoom), size.width(), 1), color);
    for (const QString &line : page->VGuides()->Lines())
        p->fillRect(QRect(kvxRoundToInt(parseNumber(line) * zoom), 0, 1, size.height()), color);
}

// Every printable object of the page in tree order, parents before their
// children, without the parts that live inside another object.
template <typename F>
void paintTree(const TkvxComponent *parent, F &&paint)
{
    for (const TkvxComponent *c : parent->Objects()) {
        auto object = kvxCast<TkvxReportComponent>(c);
        // Contained parts are not painted, but their children are still visited.
        if (object && !object->kvComponentStyle().Contains(csContained))
            paint(object);
        paintTree(c, paint);
    }
}

bool hasScriptEvents(const TkvxReportComponent *object)
{
    if (!object->OnBeforePrint().isEmpty() || !object->OnAfterPrint().isEmpty() || !object->OnAfterData().isEmpty()
        || !object->OnPreviewClick().isEmpty())
        return true;
    // Bands also count an after-calc-height script.
    auto band = kvxCast<TkvxBand>(object);
    return band && !band->OnAfterCalcHeight().isEmpty();
}

// A small red wedge at the top-left of an object that has script events.
void paintEventMark(QPainter *p, const TkvxReportComponent *object, double zoom, double bandHeader)
{
    double top = object->AbsTop() + 1;
    // A horizontal band's mark is raised by bandHeader, which is 0 when captions are hidden.
    if (auto band = kvxCast<TkvxBand>(object); band && !band->Vertical())
        top -= bandHeader;
    const int x = kvxRoundToInt((object->AbsLeft() + 2) * zoom);
    const int y = kvxRoundToInt(top * zoom);
    const int lengths[] = {7, 5, 3, 1};
    // Four rows, each one pixel lower, further right and shorter, form the wedge: 7, 5, 3 and 1
    // pixels at zoom 1, at least one pixel each.
    for (int k = 0; k < 4; ++k)
        p->fillRect(QRect(x + k, y + k, qMax(1, kvxRoundToInt(lengths[k] * zoom)), 1), Qt::red);
}

void paintObjects(QPainter *p, const TkvxReportPage *page, double zoom, double bandHeader, const TkvxPageRenderOptions &options)
{
    // Objects are collected as they are painted, so grips can go on top once every object is
    // drawn.
    QList<const TkvxReportComponent *> painted;
    // Objects draw with zero offsets, because the painter is already translated to the surface.
    const TkvxPaintPlace place{p, zoom, zoom, 0, 0};
    paintTree(page, [&](const TkvxReportComponent *object) {
        TkvxPaintArgs args = kvxPaintArgs(*object, place);
        args.Decorator = options.Decorator;
        kvxInteractiveDraw(*object, args, false);
        if (hasScriptEvents(object))
            paintEventMark(p, object, zoom, bandHeader);
        if (object->IsAncestor())
            p->drawImage(QPoint(kvxRoundToInt((object->AbsLeft() + 2) * zoom), kvxRoundToInt((object->AbsTop() + 1) * zoom)),
                         kvxResources().MainButtonImages().Image(99));
        painted.append(object);
    });
    // Grips need both the option and a selection test.
    if (!options.ShowSelection || !options.IsSelected)
        return;
    for (const TkvxReportComponent *object : painted)
        if (options.IsSelected(object))
            kvxDrawSelectionMarks(*object, p, zoom, options.SingleSelection);
}

} // namespace

TkvxPageLayout kvxPageLayout(const TkvxReportPage *page, double zoom)
{
    // A large design height makes the sheet eight times the paper height.
    const double heightMM = page->LargeDesignHeight() ? page->PaperHeight() * 8 : page->PaperHeight();
    const int width = mmToPixels(page->PaperWidth());
    const int height = mmToPixels(heightMM);
    const int left = mmToPixels(page->LeftMargin());
    const int top = mmToPixels(page->TopMargin());
    const int right = mmToPixels(page->RightMargin());
    const int bottom = mmToPixels(page->BottomMargin());
    TkvxPageLayout layout;
    layout.Sheet = QSize(kvxRoundToInt(width * zoom), kvxRoundToInt(height * zoom));
    // The surface starts at the zoomed left and top margins, and its size subtracts the margins
    // less one pixel; at zoom 1, a 794-pixel width with margins of 38 and 38 gives 794 - 75 = 719.
    layout.Surface = QRect(kvxRoundToInt(left * zoom), kvxRoundToInt(top * zoom),
                           layout.Sheet.width() - kvxRoundToInt((left + right - 1) * zoom),
                           layout.Sheet.height() - kvxRoundToInt((top + bottom - 1) * zoom));
    // Margins are stored unzoomed; callers multiply them by the zoom.
    layout.MarginLeft = left;
    layout.MarginTop = top;
    return layout;
}

void kvxPaintPage(QPainter *painter, const TkvxReportPage *page, double zoom, const TkvxPageRenderOptions &options)
{
    const TkvxPageLayout layout = kvxPageLayout(page, zoom);
    const QColor color = kvxQColor(options.Color);
    painter->save();
    // Antialiasing is off so one-pixel lines and fills land on whole pixels.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setClipRect(QRect(QPoint(0, 0), layout.Sheet), Qt::IntersectClip);
    paintSheet(painter, layout, color);

    painter->translate(layout.Surface.topLeft());
    const QSize size = layout.Surface.size();
    painter->setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
    painter->fillRect(QRect(QPoint(0, 0), size), color);
    if (options.ShowGrid)
        paintGrid(painter, size, zoom, options.GridLCD);
    // The page draws with negative margin offsets, so its origin lies at the sheet's corner while
    // the painter sits at the surface.
    TkvxPaintArgs pageArgs = kvxPaintArgs(*page, TkvxPaintPlace{painter, zoom, zoom, -layout.MarginLeft * zoom,
                                                                 -layout.MarginTop * zoom});
    pageArgs.Decorator = options.Decorator;
    kvxDrawPage(*page, pageArgs);
    paintColumns(painter, page, size, zoom);
    paintObjects(painter, page, zoom, options.ShowBandCaptions ? kvxBandCaptionHeight : 0, options);
    if (options.ShowGuides)
        paintGuides(painter, page, size, zoom);
    painter->restore();
}

QImage kvxRenderPage(const TkvxReportPage *page, double zoom, const TkvxPageRenderOptions &options)
{
    // The image is sheet-sized and filled white first, since a new QImage is uninitialised and
    // painting is clipped to the sheet.
    QImage image(kvxPageLayout(page, zoom).Sheet, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    kvxPaintPage(&painter, page, zoom, options);
    return image;
}
