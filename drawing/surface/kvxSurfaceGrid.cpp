#include "drawing/surface/kvxSurfacePaint.h"

#include "drawing/objects/kvxDrawCanvas.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// Indices k >= 0 whose device position round(k × step) can fall within
// [from, to], first to last; empty when the step is not positive.
struct StepRange {
    long long First = 0;
    long long Last = -1;
};

StepRange stepsWithin(double step, int from, int to)
{
    StepRange range;
    if (!(step > 0) || to < from || to < 0)
        return range;
    range.First = std::max(0LL, (long long)std::floor((from - 1) / step));
    range.Last = (long long)std::ceil((to + 1) / step);
    return range;
}

int at(long long k, double step)
{
    return kvxRoundToInt(double(k) * step);
}

// Line grids: every `every`-th line of the step is drawn, every tenth is dark.
// Only solid rectangles: a patterned fill of a tall area is split by the
// raster engine over worker threads, whose start and hand-over cost more
// than the fill itself (most of all on a busy machine, at the first paint).
void paintLines(QPainter *p, const QRect &rect, double step, int every, bool lcd, const QColor &background)
{
    const QColor dark = kvxQColor(lcd ? 0xE2E2E2 : 0xE8E8E8);
    const QColor light = kvxQColor(lcd ? 0xF2F2F2 : 0xF8F8F8);
    auto colorOf = [&](long long k) -> const QColor & { return k % 10 == 0 ? dark : light; };
    auto first = [&](const StepRange &r) { return (r.First + every - 1) / every * every; };

    p->fillRect(rect, background);
    const StepRange columns = stepsWithin(step, rect.left(), rect.right());
    for (long long k = first(columns); k <= columns.Last; k += every) {
        const int x = at(k, step);
        if (x >= rect.left() && x <= rect.right())
            p->fillRect(QRect(x, rect.top(), 1, rect.height()), colorOf(k));
    }

    const StepRange rows = stepsWithin(step, rect.top(), rect.bottom());
    for (long long k = first(rows); k <= rows.Last; k += every) {
        const int y = at(k, step);
        if (y >= rect.top() && y <= rect.bottom())
            p->fillRect(QRect(rect.left(), y, rect.width(), 1), colorOf(k));
    }
}

// Dot grids: one row of dots is made and stamped on every grid row.
void paintDots(QPainter *p, const QRect &rect, double stepX, double stepY, const QColor &dot,
               const QColor &background)
{
    QImage row(rect.width(), 1, QImage::Format_RGB32);
    row.fill(background);
    auto pixels = reinterpret_cast<QRgb *>(row.scanLine(0));
    const StepRange columns = stepsWithin(stepX, rect.left(), rect.right());
    for (long long k = columns.First; k <= columns.Last; ++k) {
        const int x = at(k, stepX);
        if (x >= rect.left() && x <= rect.right())
            pixels[x - rect.left()] = dot.rgb();
    }
    const StepRange rows = stepsWithin(stepY, rect.top(), rect.bottom());
    for (long long k = rows.First; k <= rows.Last; ++k) {
        const int y = at(k, stepY);
        if (y >= rect.top() && y <= rect.bottom())
            p->drawImage(QPoint(rect.left(), y), row);
    }
}

} // namespace

void kvxPaintSurfaceGrid(QPainter *painter, const TkvxSurfacePaintOptions &options, const QRect &rect)
{
    const double scale = options.Scale;
    if (rect.isEmpty() || !(scale > 0) || !std::isfinite(scale))
        return;
    const QColor background = kvxQColor(options.Color);
    switch (options.GridType) {
    case sg1cm:
        // Light lines every 5 mm, dark every centimetre.
        paintLines(painter, rect, kv01cm * scale, 5, options.GridLCD, background);
        break;
    case sg1in:
        paintLines(painter, rect, kv01in * scale, 1, options.GridLCD, background);
        break;
    case sg1pt:
    case sgDialog:
    case sgChar: {
        const double stepX = options.GridX * scale;
        const double stepY = options.GridY * scale;
        // Denser than every third pixel the dots would only grey the surface.
        if (!(stepX > 2) || !(stepY > 2) || !std::isfinite(stepX) || !std::isfinite(stepY))
            break;
        paintDots(painter, rect, stepX, stepY, kvxQColor(options.GridType == sgDialog ? clBlack : clGray),
                  background);
        break;
    }
    case sgNone:
        break;
    }
}
