/*
 * Holds picture bytes in a list addressed by a one-based index stored in each view's ImageIndex,
 * where 0 means no picture. Copy calls EnsurePicture so that a view's index points at its current
 * bytes; paste calls GetPicture to load bytes back, or AddPicture for a new entry. Entries are
 * only appended here, so an index handed out stays valid. InstanceId tells processes apart.
 */
#include "designer/core/clipboard/kvxPictureCache.h"

#include "model/objects/kvxPicture.h"
#include "model/objects/kvxPictureView.h"

#include <QRandomGenerator>

void TkvxPictureCache::AddPicture(TkvxPictureView *view)
{
    if (!view)
        return;
    const TkvxPicture *picture = view->Picture();
    if (!picture || !picture->HasGraphic()) {
        view->SetImageIndex(0);
        return;
    }
    m_items.append(picture->Bytes());
    // The index is the size after appending: the first picture added gets 1.
    view->SetImageIndex(int(m_items.size()));
}

void TkvxPictureCache::GetPicture(TkvxPictureView *view) const
{
    if (!view || !view->Picture())
        return;
    const int index = view->ImageIndex();
    // An index outside the list clears whatever picture the view holds.
    if (index <= 0 || index > m_items.size()) {
        if (view->Picture()->HasGraphic())
            view->Picture()->Clear();
        return;
    }
    const QByteArray &bytes = m_items.at(index - 1);
    // Bytes whose format is not recognised clear the picture instead of loading it.
    const TkvxGraphicKind kind = TkvxPicture::RecognizeFormat(bytes);
    if (kind == gkNone)
        view->Picture()->Clear();
    else
        view->Picture()->SetGraphic(kind, bytes);
}

void TkvxPictureCache::EnsurePicture(TkvxPictureView *view)
{
    if (!view || !view->Picture())
        return;
    const TkvxPicture *picture = view->Picture();
    if (!picture->HasGraphic()) {
        view->SetImageIndex(0);
        return;
    }
    const int index = view->ImageIndex();
    // A new entry is added only when the index no longer matches the bytes, so copying an
    // unchanged picture again reuses its entry.
    if (index > 0 && index <= m_items.size()) {
        const QByteArray &held = m_items.at(index - 1);
        const QByteArray &bytes = picture->Bytes();
        // Shared bytes are the same picture without comparing them.
        if ((held.constData() == bytes.constData() && held.size() == bytes.size()) || held == bytes)
            return;
    }
    AddPicture(view);
}

void TkvxPictureCache::EnsurePictures(TkvxComponent *root)
{
    if (!root)
        return;
    for (TkvxComponent *c : root->AllObjects())
        if (auto *view = kvxCast<TkvxPictureView>(c))
            EnsurePicture(view);
}

quint64 TkvxPictureCache::InstanceId()
{
    // Drawn once per process from the system generator and drawn again if zero, so the id is never
    // zero.
    static const quint64 id = [] {
        quint64 value = 0;
        while (value == 0)
            value = QRandomGenerator::system()->generate64();
        return value;
    }();
    return id;
}
