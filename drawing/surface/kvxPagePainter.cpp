/*
 * Paints a report page as the designer shows it. kvxPaintPage lays the page out at the zoom, draws
 * the sheet, moves the origin to the printable area and hands a region to kvxPaintSurface. That
 * fills and grids the region, then draws the page's background, column lines, the objects in
 * design order, guides and selection grips, and last the insertion and rubber-band marks. Objects
 * whose bounds miss the region are skipped.
 */
#include "drawing/surface/kvxPagePainter.h"

#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/objects/kvxPaint.h"
#include "drawing/surface/kvxSurfaceLines.h"
#include "drawing/surface/kvxSurfaceMarks.h"

#include "resources/kvxRes.h"
#include "model/objects/kvxBand.h"
#include "model/report/kvxReportPage.h"
#include "model/values/kvxStrings.h"

#include <QPainter>

#include <cmath>

namespace {

int mmToPixels(double mm)
{
    // Millimetres become pixels at 96 per inch: 10 mm gives 10 * 96 / 25.4 = 37.8, rounded to 38.
    return kvxRoundToInt(mm * 96 / 25.4);
}

double parseNumber(QString text)
{
    // A comma is read as a decimal point, so "12,5" gives 12.5; text that is not a number gives 0.
    return text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble();
}

QList<double> numbers(const TkvxStrings *lines)
{
    QList<double> result;
    for (const QString &line : lines->Lines())
        result.append(parseNumber(line));
    return result;
}

bool painted(const TkvxComponent *c)
{
    auto object = kvxCast<TkvxReportComponent>(c);
    return object && !object->kvComponentStyle().Contains(csContained);
}

// The page's objects as the designer lists them: all bands first, then every
// other object depth-first, without the parts that live inside another object.
void collect(const TkvxComponent *parent, bool bands, QList<const TkvxReportComponent *> &into)
{
    // The recursion enters every child, even one that is skipped or of the other kind, so bands
    // nested under other objects are still found.
    for (const TkvxComponent *c : parent->Objects()) {
        if (painted(c) && (kvxCast<TkvxBand>(c) != nullptr) == bands)
            into.append(static_cast<const TkvxReportComponent *>(c));
        collect(c, bands, into);
    }
}

QList<const TkvxReportComponent *> designOrder(const TkvxPage &page)
{
    QList<const TkvxReportComponent *> order;
    // Bands are collected before the other objects, so they paint first and lie underneath.
    collect(&page, true, order);
    collect(&page, false, order);
    return order;
}

QList<const TkvxReportComponent *> objectsToPaint(const TkvxPage &page, const TkvxSurfacePaintOptions &options)
{
    // A list in the options replaces the page's tree and keeps its own order; entries that are not
    // painted are dropped.
    if (!options.Objects)
        return designOrder(page);
    QList<const TkvxReportComponent *> order;
    order.reserve(options.Objects->size());
    for (const TkvxComponent *c : *options.Objects)
        if (painted(c))
            order.append(static_cast<const TkvxReportComponent *>(c));
    return order;
}

// The page's own part (its background picture), placed so that the
// printable area's corner is the surface's.
void paintPageItself(QPainter *p, const TkvxPage &page, const TkvxSurfacePaintOptions &options)
{
    double left = 0, top = 0;
    if (auto reportPage = kvxCast<TkvxReportPage>(&page)) {
        left = mmToPixels(reportPage->LeftMargin());
        top = mmToPixels(reportPage->TopMargin());
    }
    const double s = options.Scale;
    // The painter's origin sits at the printable area's corner, so offsets of minus the margins
    // times the scale move the page's origin back to the sheet's corner; at zoom 2 with a 38-pixel
    // left margin the x offset is -76.
    TkvxPaintArgs args = kvxPaintArgs(page, TkvxPaintPlace{p, s, s, -left * s, -top * s});
    args.Decorator = options.Decorator;
    kvxDrawPage(page, args);
}

void paintObjects(QPainter *p, const QList<const TkvxReportComponent *> &objects, const QRegion &region,
                  const TkvxSurfacePaintOptions &options)
{
    const double s = options.Scale;
    const TkvxPaintPlace place{p, s, s, options.OffsetX, options.OffsetY};
    for (const TkvxReportComponent *object : objects) {
        // Only what can reach the exposed part is painted at all.
        if (!region.intersects(kvxSurfaceBounds(*object, options)))
            continue;
        TkvxPaintArgs args = kvxPaintArgs(*object, place);
        args.Decorator = options.Decorator;
        // Objects are always drawn without highlight here; the event and inherited marks follow
        // each object, so they are drawn over it.
        kvxInteractiveDraw(*object, args, false);
        kvxPaintEventMark(p, *object, options);
        kvxPaintInheritedMark(p, *object, options);
    }
}

void paintSelection(QPainter *p, const QRegion &region, const TkvxSurfacePaintOptions &options)
{
    for (const TkvxReportComponent *object : options.Selection) {
        if (!object)
            continue;
        QRect grips;
        // The grips are united into one bounding rectangle; an object with no grips gives an empty
        // rectangle and is never drawn.
        for (const QRect &grip : kvxSelectionHandleRects(*object, options.Scale, options.SingleSelection))
            grips |= grip;
        if (region.intersects(grips))
            kvxDrawSelectionMarks(*object, p, options.Scale, options.SingleSelection);
    }
}

void paintMarks(QPainter *p, const TkvxSurfacePaintOptions &options)
{
    if (options.InsertionPreview)
        kvxPaintInsertionPreview(p, *options.InsertionPreview, options.Scale);
    if (options.LineStart)
        kvxPaintLineStart(p, *options.LineStart, options.Scale);
    if (options.InsertionLine)
        kvxPaintInsertionLine(p, *options.InsertionLine, options.Scale);
    if (options.RubberBand)
        kvxPaintRubberBand(p, *options.RubberBand);
}

// What the page painter's options ask of the surface.
TkvxSurfacePaintOptions surfaceOptions(const TkvxReportPage *page, double zoom, const TkvxPageRenderOptions &options)
{
    TkvxSurfacePaintOptions surface;
    surface.Scale = zoom;
    surface.Color = options.Color;
    surface.ShowGrid = options.ShowGrid;
    surface.GridLCD = options.GridLCD;
    surface.BandHeader = options.ShowBandCaptions ? kvxBandCaptionHeight : 0;
    surface.Decorator = options.Decorator;
    surface.ShowGuides = options.ShowGuides;
    kvxTakePageLines(*page, surface);
    // Selection also needs a selection test: an empty IsSelected turns it off.
    surface.ShowSelection = options.ShowSelection && options.IsSelected;
    surface.SingleSelection = options.SingleSelection;
    if (surface.ShowSelection)
        for (const TkvxReportComponent *object : designOrder(*page))
            if (options.IsSelected(object))
                surface.Selection.append(object);
    return surface;
}

} // namespace

void kvxTakePageLines(const TkvxReportPage &page, TkvxSurfacePaintOptions &options)
{
    // Column positions are read only for pages with more than one column; guides are always read.
    options.Columns = page.Columns() > 1 ? numbers(page.ColumnPositions()) : QList<double>();
    options.HGuides = numbers(page.HGuides());
    options.VGuides = numbers(page.VGuides());
}

void kvxPaintSheet(QPainter *p, const QSize &sheet, const QRect &s, TColor color)
{
    // The sheet with a one-pixel shadow on its right and bottom edges, and
    // the printable area as a dotted rectangle just outside the surface.
    const int w = sheet.width();
    const int h = sheet.height();
    // save and restore keep the antialiasing change, pens and brush from leaking into the caller's
    // painter.
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->fillRect(QRect(QPoint(0, 0), sheet), kvxQColor(color));
    QPen pen(kvxQColor(0x505050), 1);
    pen.setCapStyle(Qt::FlatCap);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    kvxRectangle(p, 0, 0, w - 1, h - 1);
    kvxLineTo(p, w - 1, 1, w - 1, h);
    kvxLineTo(p, 1, h - 1, w, h - 1);
    // The top-right and bottom-left corner pixels are painted gray over the outline.
    p->fillRect(QRect(w - 1, 0, 1, 1), kvxQColor(clGray));
    p->fillRect(QRect(0, h - 1, 1, 1), kvxQColor(clGray));
    QPen dots(kvxQColor(clSilver), 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    dots.setCapStyle(Qt::FlatCap);
    p->setPen(dots);
    kvxRectangle(p, s.left() - 1, s.top() - 1, s.right() + 2, s.bottom() + 2);
    p->restore();
}

void kvxPaintSurface(QPainter *painter, const TkvxPage &page, const TkvxSurfacePaintOptions &options,
                     const QRegion &region)
{
    // An empty region paints nothing, not even the background.
    if (region.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setClipRegion(region, Qt::IntersectClip);
    const QColor color = kvxQColor(options.Color);
    // Each rectangle of the region is filled and gridded separately; the clip keeps all later
    // drawing within the region too.
    for (const QRect &rect : region) {
        painter->fillRect(rect, color);
        if (options.ShowGrid)
            kvxPaintSurfaceGrid(painter, options, rect);
    }
    const QRect bounds = region.boundingRect();
    // A zoom that is no number shows an empty surface rather than wild pixels.
    const bool scaleValid = options.Scale > 0 && std::isfinite(options.Scale);
    // Background, columns, objects, guides and selection are drawn in this order, each over the
    // previous; with PaintObjects off only the fill, grid and marks appear.
    if (options.PaintObjects && scaleValid) {
        paintPageItself(painter, page, options);
        kvxPaintColumnLines(painter, options, bounds);
        paintObjects(painter, objectsToPaint(page, options), region, options);
        kvxPaintGuideLines(painter, options, bounds);
        if (options.ShowSelection)
            paintSelection(painter, region, options);
    }
    if (scaleValid)
        paintMarks(painter, options);
    painter->restore();
}

TkvxPageLayout kvxPageLayout(int width, int height, const QMargins &m, double zoom)
{
    TkvxPageLayout layout;
    layout.Sheet = QSize(kvxRoundToInt(width * zoom), kvxRoundToInt(height * zoom));
    // With width 794, margins of 38 on each side and zoom 1, the sheet is 794 wide and the surface
    // starts at x 38 with width 794 - 75 = 719. Its last column is therefore 756, which equals 794
    // - 38, the right margin's edge.
    layout.Surface = QRect(kvxRoundToInt(m.left() * zoom), kvxRoundToInt(m.top() * zoom),
                           layout.Sheet.width() - kvxRoundToInt((m.left() + m.right() - 1) * zoom),
                           layout.Sheet.height() - kvxRoundToInt((m.top() + m.bottom() - 1) * zoom));
    // The margins are kept unzoomed, in design pixels.
    layout.MarginLeft = m.left();
    layout.MarginTop = m.top();
    return layout;
}

TkvxPageLayout kvxPageLayout(const TkvxReportPage *page, double zoom)
{
    // A large design height makes the designed page eight times the paper's height.
    const double heightMM = page->LargeDesignHeight() ? page->PaperHeight() * 8 : page->PaperHeight();
    return kvxPageLayout(mmToPixels(page->PaperWidth()), mmToPixels(heightMM),
                         QMargins(mmToPixels(page->LeftMargin()), mmToPixels(page->TopMargin()),
                                  mmToPixels(page->RightMargin()), mmToPixels(page->BottomMargin())),
                         zoom);
}

void kvxPaintPage(QPainter *painter, const TkvxReportPage *page, double zoom, const TkvxPageRenderOptions &options)
{
    const TkvxPageLayout layout = kvxPageLayout(page, zoom);
    painter->save();
    painter->setClipRect(QRect(QPoint(0, 0), layout.Sheet), Qt::IntersectClip);
    kvxPaintSheet(painter, layout.Sheet, layout.Surface, options.Color);
    painter->translate(layout.Surface.topLeft());
    kvxPaintSurface(painter, *page, surfaceOptions(page, zoom, options), QRect(QPoint(0, 0), layout.Surface.size()));
    painter->restore();
}

QImage kvxRenderPage(const TkvxReportPage *page, double zoom, const TkvxPageRenderOptions &options)
{
    // The image has the size of the zoomed sheet and starts white before the page is painted.
    QImage image(kvxPageLayout(page, zoom).Sheet, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    kvxPaintPage(&painter, page, zoom, options);
    return image;
}
