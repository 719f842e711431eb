/*
 * Draws metafile pictures by converting them to SVG and letting QSvgRenderer paint that. The
 * format is chosen from header fields: one kind goes through emf2svg, the other through libwmf's
 * SVG device, and anything else yields an empty result. kvxDrawMetafile keys a cache of renderers
 * by the SHA-1 of the bytes, so each picture is converted once while it stays among the 32 cached
 * entries, and a mutex serialises access.
 */
#include "drawing/objects/kvxMetafile.h"

#include <QCache>
#include <QCryptographicHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstdlib>
#include <memory>

namespace {

// Reads four bytes at the offset as a little-endian unsigned value; callers check that the array
// is long enough first.
quint32 le32(const QByteArray &b, int at)
{
    return quint32(uchar(b.at(at))) | quint32(uchar(b.at(at + 1))) << 8 | quint32(uchar(b.at(at + 2))) << 16
           | quint32(uchar(b.at(at + 3))) << 24;
}

bool isEnhanced(const QByteArray &b)
{
    return b.size() >= 108 && le32(b, 0) == 1 && le32(b, 40) == 0x464D4520u;
}

bool isPlaceable(const QByteArray &b)
{
    return b.size() >= 40 && le32(b, 0) == 0x9AC6CDD7u;
}

QByteArray enhancedToSvg(const QByteArray &bytes)
{
    generatorOptions options{};
    options.nameSpace = const_cast<char *>("");
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    char *out = nullptr;
    size_t outLength = 0;
    // The converter takes a writable buffer; give it a copy.
    QByteArray input = bytes;
    const int ok = emf2svg(input.data(), size_t(input.size()), &out, &outLength, &options);
    QByteArray svg;
    // On failure or missing output the result stays empty; the converter's buffer is released with
    // std::free either way.
    if (ok && out)
        svg = QByteArray(out, qsizetype(outLength));
    std::free(out);
    return svg;
}

QByteArray placeableToSvg(const QByteArray &bytes)
{
    wmfAPI *api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None)
        return QByteArray();
    QByteArray input = bytes;
    QByteArray svg;
    wmfD_Rect bbox{};
    if (wmf_mem_open(api, reinterpret_cast<unsigned char *>(input.data()), long(input.size())) == wmf_E_None
        && wmf_scan(api, 0, &bbox) == wmf_E_None) {
        wmf_svg_t *device = WMF_SVG_GetData(api);
        device->out = wmf_stream_create(api, nullptr);
        device->bbox = bbox;
        unsigned int width = 0;
        unsigned int height = 0;
        // The display size is taken at 96 dots per inch on both axes.
        wmf_display_size(api, &width, &height, 96, 96);
        device->width = width;
        device->height = height;
        const bool played = wmf_play(api, 0, &bbox) == wmf_E_None;
        char *buffer = nullptr;
        unsigned long length = 0;
        // Closing the stream is what hands over its buffer and length.
        wmf_stream_destroy(api, device->out, &buffer, &length);
        device->out = nullptr;
        // The buffer belongs to the library, which releases it with the API.
        if (played && buffer)
            svg = QByteArray(buffer, qsizetype(length));
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);
    return svg;
}

struct RendererCache {
    QMutex mutex;
    QCache<QByteArray, QSvgRenderer> renderers{32};
};

RendererCache &cache()
{
    static RendererCache c;
    return c;
}

} // namespace

QByteArray kvxMetafileToSvg(const QByteArray &bytes)
{
    if (isEnhanced(bytes))
        return enhancedToSvg(bytes);
    if (isPlaceable(bytes))
        return placeableToSvg(bytes);
    return QByteArray();
}

bool kvxDrawMetafile(QPainter *canvas, const QByteArray &bytes, const QRectF &target)
{
    RendererCache &c = cache();
    // The lock is held through rendering, so no other caller can insert into the cache and evict
    // this renderer while it is in use.
    QMutexLocker lock(&c.mutex);
    const QByteArray key = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    QSvgRenderer *renderer = c.renderers.object(key);
    if (!renderer) {
        // A failed conversion is remembered too, as an invalid renderer.
        renderer = new QSvgRenderer(kvxMetafileToSvg(bytes));
        c.renderers.insert(key, renderer);
    }
    // A remembered failure returns false here without converting again, and nothing is painted.
    if (!renderer->isValid())
        return false;
    renderer->render(canvas, target);
    return true;
}
