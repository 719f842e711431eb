#pragma once

#include "model/objects/kvxPicture.h"
#include "model/objects/kvxView.h"

#include <memory>

class QIODevice;

// The platform's "invalid argument" result of LoadPictureFromStream.
constexpr int kvxInvalidArgument = int(0x80070057u);

// A picture print item (a logo on a receipt).
class TkvxPictureView : public TkvxView
{
    KVX_CLASS
public:
    explicit TkvxPictureView(TkvxComponent *owner = nullptr);
    ~TkvxPictureView() override;

    bool AutoSize() const { return m_autoSize; }
    // With true and a graphic, takes the graphic's pixel size, past restrictions and anchors.
    void SetAutoSize(bool v);
    bool Center() const { return m_center; }
    void SetCenter(bool v) { m_center = v; }
    QString FileLink() const { return m_fileLink; }
    void SetFileLink(const QString &v) { m_fileLink = v; }
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int v) { m_imageIndex = v; }
    // Which of picture and picture number files and snapshots carry.
    bool IsImageIndexStored() const { return m_isImageIndexStored; }
    void SetIsImageIndexStored(bool v) { m_isImageIndexStored = v; }
    bool IsPictureStored() const { return m_isPictureStored; }
    void SetIsPictureStored(bool v) { m_isPictureStored = v; }
    bool KeepAspectRatio() const { return m_keepAspectRatio; }
    void SetKeepAspectRatio(bool v) { m_keepAspectRatio = v; }
    TkvxPicture *Picture() const { return m_picture.get(); }
    void SetPicture(const TkvxPicture *v);
    // Set by every change of the picture.
    bool PictureChanged() const { return m_pictureChanged; }
    void SetPictureChanged(bool v) { m_pictureChanged = v; }
    bool Stretched() const { return m_stretched; }
    void SetStretched(bool v) { m_stretched = v; }
    bool HightQuality() const { return m_hightQuality; }
    void SetHightQuality(bool v) { m_hightQuality = v; }
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool v) { m_transparent = v; }
    TColor TransparentColor() const { return m_transparentColor; }
    void SetTransparentColor(TColor v) { m_transparentColor = v; }

    // Reads a picture, recognised by its leading bytes, from the stream (from
    // its start when resetPosition is set); 0, or kvxInvalidArgument when no
    // format is recognised, which also clears the picture.
    int LoadPictureFromStream(QIODevice *stream, bool resetPosition = true);
    bool IsEMFExportable() const;
    // Engine: loads the picture named by FileLink.
    void GetData() override;
    QString GetDescription() const override;

private:
    void pictureChanged();

    bool m_autoSize = false;
    bool m_center = false;
    QString m_fileLink;
    int m_imageIndex = 0;
    bool m_isImageIndexStored = false;
    bool m_isPictureStored = true;
    bool m_keepAspectRatio = true;
    std::unique_ptr<TkvxPicture> m_picture;
    bool m_pictureChanged = false;
    bool m_stretched = true;
    bool m_hightQuality = false;
    bool m_transparent = false;
    TColor m_transparentColor = clWhite;
};
