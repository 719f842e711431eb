/*
 * Implements a print item that holds an owned TkvxPicture and reacts to each change of it through
 * the picture's OnChange hook. Each change re-applies AutoSize and sets the PictureChanged flag. A
 * picture can come from a file, a stream or another picture. LoadPictureFromStream strips an
 * optional 8-byte header and recognises the format from the leading bytes. GetData treats FileLink
 * as a file name and loads it when the report engine asks for data.
 */
#include "model/objects/kvxPictureView.h"

#include "resources/kvxRes.h"
#include "model/report/kvxDataSet.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

const TkvxClassInfo *TkvxPictureView::StaticClassInfo()
{
    using T = TkvxPictureView;
    using P = TkvxProps<T>;
    // Picture is saved only while IsPictureStored holds, and ImageIndex only while
    // IsImageIndexStored holds. URL is never saved; writing it is routed into the hyperlink.
    static const TkvxClassInfo info(QStringLiteral("TkvxPictureView"), TkvxView::StaticClassInfo(), {
        P::Prop("Cursor", &T::Cursor, &T::SetCursor, 0).OfType(kvxTypeCursor()),
        P::Prop("AutoSize", &T::AutoSize, &T::SetAutoSize, false),
        P::Prop("Center", &T::Center, &T::SetCenter, false),
        P::Prop("DataField", &T::DataField, &T::SetDataField),
        P::Ref("DataSet", &T::DataSet, &T::SetDataSet),
        P::Prop("DataSetName", &T::DataSetName, &T::SetDataSetName).Hidden(),
        P::Sub("Frame", &T::Frame),
        P::Prop("FillType", &T::FillType, &T::SetFillType, ftBrush),
        P::Sub("Fill", &T::Fill, &T::SetFill),
        P::Prop("FileLink", &T::FileLink, &T::SetFileLink),
        P::Prop("ImageIndex", &T::ImageIndex, &T::SetImageIndex, 0).StoredIf(kvxStored(&T::IsImageIndexStored)).Hidden(),
        P::Prop("KeepAspectRatio", &T::KeepAspectRatio, &T::SetKeepAspectRatio, true),
        P::Sub("Picture", &T::Picture).StoredIf(kvxStored(&T::IsPictureStored)),
        P::Prop("Stretched", &T::Stretched, &T::SetStretched, true),
        P::Prop("TagStr", &T::TagStr, &T::SetTagStr),
        P::Prop("URL", &T::URL, &T::SetURL).NotStored().Hidden(),
        P::Prop("HightQuality", &T::HightQuality, &T::SetHightQuality),
        P::Prop("Transparent", &T::Transparent, &T::SetTransparent),
        P::Prop("TransparentColor", &T::TransparentColor, &T::SetTransparentColor).OfType(kvxTypeColor()),
    }, 0, kvxCreator<TkvxPictureView>());
    return &info;
}

TkvxPictureView::TkvxPictureView(TkvxComponent *owner)
    : TkvxView(owner), m_picture(std::make_unique<TkvxPicture>())
{
    // TkvxView turns this style on; picture items turn it off again.
    m_componentStyle.Exclude(csDefaultDiff);
    // From here on, every change to the picture resizes the view when AutoSize is on, and sets the
    // changed flag.
    m_picture->OnChange = [this] { pictureChanged(); };
}

TkvxPictureView::~TkvxPictureView()
{
    // The callback captures this view. The owned picture outlives the destructor body, so the
    // callback is detached first.
    m_picture->OnChange = nullptr;
}

void TkvxPictureView::SetPicture(const TkvxPicture *v)
{
    // Assign goes through the picture's assignment, which fires OnChange and so pictureChanged.
    if (v)
        m_picture->Assign(*v);
    else
        m_picture->Clear();
}

void TkvxPictureView::SetAutoSize(bool v)
{
    m_autoSize = v;
    // Turning AutoSize off keeps the current bounds. An empty picture gives no size.
    if (!v || !m_picture->HasGraphic())
        return;
    const QSize size = m_picture->Size();
    // Data that cannot be decoded has no size to take.
    if (size.isValid()) {
        StoreWidth(size.width());
        StoreHeight(size.height());
    }
}

void TkvxPictureView::pictureChanged()
{
    // Re-applying the current flag makes a newly loaded picture resize the view when AutoSize is
    // on.
    SetAutoSize(m_autoSize);
    m_pictureChanged = true;
}

int TkvxPictureView::LoadPictureFromStream(QIODevice *stream, bool resetPosition)
{
    QByteArray bytes;
    // A null or unreadable stream leaves bytes empty. Empty bytes match no format, so the picture
    // is cleared and the error code is returned.
    if (stream && stream->isReadable()) {
        // Sequential streams cannot seek, so they are read from wherever they stand.
        if (resetPosition && !stream->isSequential())
            stream->seek(0);
        bytes = stream->readAll();
    }
    // An optional header: the 16-bit values 1 and 256, then the length of what follows it.
    qsizetype start = 0;
    if (bytes.size() >= 8) {
        const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
        // Example: 508 bytes whose length field says 500 match 508 − 8, so reading starts at
        // offset 8. Any mismatch keeps the whole buffer.
        if (qFromLittleEndian<quint16>(b) == 1 && qFromLittleEndian<quint16>(b + 2) == 256
            && qFromLittleEndian<quint32>(b + 4) == quint64(bytes.size() - 8))
            start = 8;
    }
    const QByteArray data = bytes.mid(start);
    const TkvxGraphicKind kind = TkvxPicture::RecognizeFormat(data);
    if (kind == gkNone) {
        m_picture->Clear();
        return kvxInvalidArgument;
    }
    m_picture->SetGraphic(kind, data);
    if (kind == gkPNG)
        pictureChanged();
    return 0;
}

bool TkvxPictureView::IsEMFExportable() const
{
    // Both conditions are required; raster pictures never count as exportable.
    return AllowVectorExport() && m_picture->Kind() == gkMetafile;
}

void TkvxPictureView::GetData()
{
    // The base part runs first, then the picture is refreshed from the link.
    TkvxView::GetData();
    // Without an expression evaluator the link is taken as the file name it
    // holds; a picture bound to a data field needs data access, which this
    // program does not have.
    if (m_fileLink.isEmpty())
        return;
    QFile file(m_fileLink);
    // An unopenable file clears the picture. A file in an unknown format is also cleared, by
    // LoadPictureFromStream.
    if (file.open(QIODevice::ReadOnly))
        LoadPictureFromStream(&file, true);
    else
        m_picture->Clear();
}

QString TkvxPictureView::GetDescription() const
{
    // The text comes from the resource table under this key.
    return kvxResources().Get(QStringLiteral("obPicture"));
}
