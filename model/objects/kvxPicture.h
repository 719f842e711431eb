#pragma once

#include "model/tree/kvxPersistent.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>

// Kinds of graphic a picture can hold.
enum TkvxGraphicKind { gkNone, gkBitmap, gkJPEG, gkPNG, gkMetafile, gkIcon };

// A picture holder with one graphic, kept as the bytes of its file so that
// formats the program cannot draw (metafiles) are saved back unchanged.
class TkvxPicture : public TkvxPersistent
{
    KVX_CLASS
public:
    TkvxPicture() = default;
    TkvxPicture(const TkvxPicture &other);
    TkvxPicture &operator=(const TkvxPicture &other);

    TkvxGraphicKind Kind() const { return m_kind; }
    bool HasGraphic() const { return m_kind != gkNone; }
    // The graphic's file bytes (BMP, JPEG, PNG, EMF/WMF, ICO).
    const QByteArray &Bytes() const { return m_bytes; }
    // Size in pixels; metafiles report the size their header gives.
    QSize Size() const;
    int Width() const { return Size().width(); }
    int Height() const { return Size().height(); }
    // The decoded raster image (null for metafiles and undecodable data).
    QImage Image() const;

    void Clear();
    void SetGraphic(TkvxGraphicKind kind, const QByteArray &bytes);
    void SetImage(const QImage &image);   // stored as PNG
    void Assign(const TkvxPicture &other) { *this = other; }
    // The graphic is bytes, not properties.
    void CopyFrom(const TkvxPersistent *source) override;

    // Recognises the format from the leading bytes; gkNone when unknown.
    static TkvxGraphicKind RecognizeFormat(const QByteArray &bytes);
    // The image class names used in files.
    static QString GraphicClassName(TkvxGraphicKind kind);
    static TkvxGraphicKind GraphicKindOfClass(const QString &className);

    QList<TkvxBinaryDatum> DefineBinaryData() const override;
    bool ReadBinaryDatum(const QString &name, const QByteArray &bytes) override;

    std::function<void()> OnChange;

private:
    void changed();

    TkvxGraphicKind m_kind = gkNone;
    QByteArray m_bytes;
    // A datum of an image class this program does not know, kept as it was read.
    QByteArray m_foreignDatum;
    mutable QImage m_image;
    mutable bool m_imageDecoded = false;
};
