/*
 * Paints picture views into a device rectangle. kvxPaintPictureAt works out where the graphic
 * goes: stretched to the box, stretched with its aspect kept and optionally centred, or at its
 * natural size times the paint scale, clipped and optionally centred. It then draws either a
 * metafile, with a framed cross if rendering fails, or a raster image. A raster image may first be
 * flattened onto the transparent colour or have that colour cut out by withoutColor. The
 * background, frame and design corners are painted around the graphic, with the background skipped
 * for mask drawing.
 */
#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/objects/kvxMetafile.h"
#include "drawing/objects/kvxViewPaint.h"

#include "resources/kvxRes.h"
#include "model/objects/kvxPictureView.h"

#include <QPainter>

namespace {

// The graphic with every pixel of the transparent colour left out; a
// graphic with its own alpha is laid on that colour first.
QImage withoutColor(const QImage &source, const QColor &transparent)
{
    QImage image(source.size(), QImage::Format_ARGB32);
    image.fill(transparent);
    {
        QPainter p(&image);
        p.drawImage(0, 0, source);
    }
    // Pixels are compared on RGB only, ignoring alpha, and a match becomes 0, which is fully
    // transparent. Format_ARGB32 has four bytes per pixel, so each scan line can be read as QRgb
    // values.
    const QRgb key = transparent.rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    return image;
}

// A framed cross where a metafile cannot be rendered.
void drawPlaceholder(QPainter *canvas, const QRect &rect)
{
    canvas->save();
    QPen pen(kvxQColor(clGray), 1);
    pen.setCapStyle(Qt::FlatCap);
    canvas->setPen(pen);
    canvas->setBrush(Qt::NoBrush);
    // adjusted(0, 0, -1, -1) keeps the one-pixel frame inside rect, and the two diagonals join its
    // corners.
    canvas->drawRect(rect.adjusted(0, 0, -1, -1));
    canvas->drawLine(rect.topLeft(), rect.bottomRight());
    canvas->drawLine(rect.bottomLeft(), rect.topRight());
    canvas->restore();
}

} // namespace

void kvxPaintPicture(const TkvxPictureView &view, const TkvxPaintArgs &args)
{
    kvxPaintPictureAt(view, args, view.AbsLeft(), view.AbsTop(), view.Width(), view.Height());
}

void kvxPaintPictureAt(const TkvxPictureView &view, const TkvxPaintArgs &args, double absLeft, double absTop,
                       double width, double height)
{
    TkvxViewPaint p(view, args);
    p.R = kvxDeviceRect(view, args, absLeft, absTop, width, height);
    QPainter *canvas = args.Canvas;
    const int X = p.R.X, Y = p.R.Y, X1 = p.R.X1, Y1 = p.R.Y1, DX = p.R.DX(), DY = p.R.DY();
    if (!view.DrawAsMask())
        kvxPaintBackground(p);
    const TkvxPicture *picture = view.Picture();
    const QSize natural = picture->Size();
    const bool metafile = picture->Kind() == gkMetafile;
    const QImage image = metafile ? QImage() : picture->Image();
    // A graphic counts only if the picture reports one and its size is not empty; a raster kind
    // also needs an image that is not null.
    const bool hasGraphic = picture->HasGraphic() && !natural.isEmpty() && (metafile || !image.isNull());
    if (hasGraphic) {
        const int pw = natural.width();
        const int ph = natural.height();
        int l = X, t = Y, r = X1, b = Y1;
        canvas->save();
        if (view.Stretched()) {
            if (view.KeepAspectRatio()) {
                // The smaller of the two scale factors wins, and the other side is shrunk to
                // match. For example, a 200×100 picture in a 100×100 box gives kx = 0.5 and ky =
                // 1, so b = t + 50.
                const double kx = pw ? double(DX) / pw : 0;
                const double ky = ph ? double(DY) / ph : 0;
                if (kx < ky)
                    b = t + kvxRoundToInt(ph * kx);
                else
                    r = l + kvxRoundToInt(pw * ky);
                if (view.Center()) {
                    // Centring splits the unused space evenly. In the example above, 50 spare rows
                    // move the picture down by 25.
                    const int dx = (DX + l - r) / 2;
                    const int dy = (DY + t - b) / 2;
                    l += dx, r += dx, t += dy, b += dy;
                }
            }
        } else {
            // An unstretched picture can be larger than the box, so drawing is clipped to the box.
            // Centring then moves l and t left or up.
            canvas->setClipRect(QRect(X, Y, DX, DY), Qt::IntersectClip);
            if (view.Center()) {
                l += (DX - kvxRoundToInt(args.ScaleX * pw)) / 2;
                t += (DY - kvxRoundToInt(args.ScaleY * ph)) / 2;
            }
            r = l + kvxRoundToInt(args.ScaleX * pw);
            b = t + kvxRoundToInt(args.ScaleY * ph);
        }
        const QRect target(l, t, r - l, b - t);
        if (metafile) {
            if (!kvxDrawMetafile(canvas, picture->Bytes(), target))
                drawPlaceholder(canvas, target);
        } else {
            const TColor key = view.TransparentColor();
            const bool transparent = view.Transparent() && key != clNone;
            // Printing, high quality, or a transparent graphic that is not a bitmap take the
            // offscreen path.
            const bool offscreen = view.IsPrinting() || view.HightQuality() || (transparent && picture->Kind() != gkBitmap);
            QImage graphic = image;
            if (offscreen && !transparent && key != clNone && image.hasAlphaChannel()) {
                // Rendered onto a bitmap prefilled with the transparent colour.
                QImage flat(image.size(), view.IsPrinting() ? QImage::Format_RGB32 : QImage::Format_RGB888);
                flat.fill(kvxQColor(key));
                QPainter painter(&flat);
                painter.drawImage(0, 0, image);
                painter.end();
                graphic = flat;
            }
            // A transparent view always cuts the key colour out of the original image.
            if (transparent)
                graphic = withoutColor(image, kvxQColor(key));
            // Smooth scaling is on only for high quality. The later restore() puts back this hint
            // and the clip.
            canvas->setRenderHint(QPainter::SmoothPixmapTransform, view.HightQuality());
            canvas->drawImage(target, graphic);
        }
        canvas->restore();
    } else if (args.Designing) {
        // Without a graphic, designing shows a fixed resource image near the top-left of the box.
        canvas->drawImage(X + 1, Y + 2, kvxResources().ObjectImages().Image(3));
    }
    kvxPaintFrame(p);
    kvxPaintDesignCorners(p);
}
