/*
 * Draws a picture object: the background unless drawn as a mask, then the graphic placed by its
 * stretch, aspect and centring flags, then the frame and design corners. Metafiles go to
 * kvxDrawMetafile, with a crossed box when that fails; raster images may be flattened onto the
 * transparent colour or have that colour keyed out first. With no graphic, the designer shows a
 * stock icon.
 */
#include "drawing/kvxDrawCanvas.h"
#include "drawing/kvxMetafile.h"

#include "resources/kvxRes.h"
#include "model/kvxPictureView.h"

#include <QPainter>

namespace {

// The graphic with every pixel of the transparent colour left out; a
// graphic with its own alpha is laid on that colour first.
QImage withoutColor(const QImage &source, const QColor &transparent)
{
    // The source is composited over the key colour, so its own transparent pixels also take that
    // colour and are removed below.
    QImage image(source.size(), QImage::Format_ARGB32);
    image.fill(transparent);
    {
        QPainter p(&image);
        p.drawImage(0, 0, source);
    }
    // Alpha is ignored in the comparison; matching pixels become fully transparent zero.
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
    // Shrunk by one so the outline stays inside rect.
    canvas->drawRect(rect.adjusted(0, 0, -1, -1));
    canvas->drawLine(rect.topLeft(), rect.bottomRight());
    canvas->drawLine(rect.bottomLeft(), rect.topRight());
    canvas->restore();
}

} // namespace

void TkvxPictureView::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    PrepareDraw(canvas, scaleX, scaleY, offsetX, offsetY);
    if (!DrawAsMask())
        PaintBackground();
    const QSize natural = m_picture->Size();
    const bool metafile = m_picture->Kind() == gkMetafile;
    const QImage image = metafile ? QImage() : m_picture->Image();
    const bool hasGraphic = m_picture->HasGraphic() && !natural.isEmpty() && (metafile || !image.isNull());
    if (hasGraphic) {
        const int pw = natural.width();
        const int ph = natural.height();
        int l = FX, t = FY, r = FX1, b = FY1;
        canvas->save();
        if (m_stretched) {
            // The smaller scale factor wins: a 100 by 50 picture in a 200 by 200 box gives kx 2
            // and ky 4, so the bottom becomes t + 100.
            if (m_keepAspectRatio) {
                const double kx = pw ? double(FDX) / pw : 0;
                const double ky = ph ? double(FDY) / ph : 0;
                if (kx < ky)
                    b = t + int(kvxRound(ph * kx));
                else
                    r = l + int(kvxRound(pw * ky));
                if (m_center) {
                    const int dx = (FDX + l - r) / 2;
                    const int dy = (FDY + t - b) / 2;
                    l += dx, r += dx, t += dy, b += dy;
                }
            }
        } else {
            // Unstretched, the picture keeps its natural size times the zoom and is clipped to the
            // object.
            canvas->setClipRect(QRect(FX, FY, FDX, FDY), Qt::IntersectClip);
            if (m_center) {
                l += (FDX - int(kvxRound(scaleX * pw))) / 2;
                t += (FDY - int(kvxRound(scaleY * ph))) / 2;
            }
            r = l + int(kvxRound(scaleX * pw));
            b = t + int(kvxRound(scaleY * ph));
        }
        const QRect target(l, t, r - l, b - t);
        if (metafile) {
            if (!kvxDrawMetafile(canvas, m_picture->Bytes(), target))
                drawPlaceholder(canvas, target);
        } else {
            const bool transparent = m_transparent && m_transparentColor != clNone;
            // Printing, high quality, or a keyed graphic that is not a bitmap selects the
            // offscreen path.
            const bool offscreen = IsPrinting() || m_hightQuality || (transparent && m_picture->Kind() != gkBitmap);
            QImage graphic = image;
            // A graphic with alpha whose transparent colour is set but not enabled is flattened
            // onto that colour.
            if (offscreen && !transparent && m_transparentColor != clNone && image.hasAlphaChannel()) {
                // Rendered onto a bitmap prefilled with the transparent colour.
                QImage flat(image.size(), IsPrinting() ? QImage::Format_RGB32 : QImage::Format_RGB888);
                flat.fill(kvxQColor(m_transparentColor));
                QPainter p(&flat);
                p.drawImage(0, 0, image);
                p.end();
                graphic = flat;
            }
            if (transparent)
                graphic = withoutColor(image, kvxQColor(m_transparentColor));
            canvas->setRenderHint(QPainter::SmoothPixmapTransform, m_hightQuality);
            canvas->drawImage(target, graphic);
        }
        canvas->restore();
    } else if (IsDesigning()) {
        canvas->drawImage(FX + 1, FY + 2, kvxResources().ObjectImages().Image(3));
    }
    PaintFrame();
    PaintDesignCorners();
}
