/*
 * Connects the design document's page and selection to the system clipboard. Copy writes designer
 * text from kvxClipboardCopy together with a tag naming this process. It hands over to CopyContent
 * instead when the first selected object is contained. Paste is split in two: PasteObjects gives
 * the text to kvxClipboardPaste and says whether its picture numbers may be used, and PasteContent
 * turns clipboard text and images into content for the selected objects. PasteAvailable and
 * HoldsObjects only read the clipboard.
 */
#include "designer/core/clipboard/kvxClipboardCommands.h"

#include "designer/core/clipboard/kvxClipboardCodec.h"
#include "designer/core/clipboard/kvxPictureCache.h"
#include "designer/core/document/kvxDesignDocument.h"
#include "designer/core/inplace/kvxContentCopy.h"
#include "model/report/kvxPage.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

// Which process put designer text on the clipboard: its picture numbers
// mean nothing to another one.
const QString kInstanceMime = QStringLiteral("application/x-kavrel-designer-instance");
// A copied picture's own bytes, beside the image other programs read.
const QString kPictureMime = QStringLiteral("application/x-kavrel-picture");

// The tag is this process's picture-cache instance id in decimal; PasteObjects compares it byte
// for byte with the one on the clipboard.
QByteArray instanceTag()
{
    return QByteArray::number(TkvxPictureCache::InstanceId());
}

// Selection items that are not components are dropped; the rest keep the selection's order.
QList<TkvxComponent *> selectedComponents(const TkvxSelectedObjectsList &selection)
{
    QList<TkvxComponent *> result;
    for (TkvxPersistent *item : selection.List())
        if (auto *c = dynamic_cast<TkvxComponent *>(item))
            result.append(c);
    return result;
}

// The designer's own picture bytes are preferred; only without them is another program's image
// encoded as PNG. A null clipboard, or a null image, leaves the bytes empty, so HasPicture ends
// false.
TkvxContent clipboardContent(const QMimeData *mime)
{
    TkvxContent content;
    if (!mime)
        return content;
    content.HasText = mime->hasText();
    if (content.HasText)
        content.Text = mime->text();
    if (mime->hasFormat(kPictureMime)) {
        content.PictureBytes = mime->data(kPictureMime);
    } else if (mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        QBuffer buffer(&content.PictureBytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.isNull())
            image.save(&buffer, "PNG");
    }
    content.HasPicture = !content.PictureBytes.isEmpty();
    return content;
}

} // namespace

bool TkvxClipboardCommands::Copy()
{
    TkvxPage *page = m_document.Page();
    if (!page)
        return false;
    const QList<TkvxPersistent *> &selected = m_document.Selection().List();
    // Decided before any text is built: a content copy replaces the object copy, it is not added
    // to it.
    if (kvxCopiesContentOnly(selected))
        return CopyContent();
    const QString text = kvxClipboardCopy(page, selected, &m_document.PictureCache());
    if (text.isEmpty())
        return false;
    // setMimeData gives the clipboard ownership of this object, so it is not deleted here.
    auto *mime = new QMimeData;
    mime->setText(text);
    mime->setData(kInstanceMime, instanceTag());
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

bool TkvxClipboardCommands::CopyContent()
{
    if (!m_document.Page())
        return false;
    // When the selection holds nothing to copy, false is returned and the clipboard keeps what it
    // had.
    const TkvxContent content = kvxCopyContent(selectedComponents(m_document.Selection()));
    if (!content.HasText && !content.HasPicture)
        return false;
    auto *mime = new QMimeData;
    if (content.HasText)
        mime->setText(content.Text);
    if (content.HasPicture) {
        // The raw bytes go under the private format so that a designer gets the exact picture
        // back; a decoded image is added for other programs only when Qt can read the bytes.
        mime->setData(kPictureMime, content.PictureBytes);
        const QImage image = QImage::fromData(content.PictureBytes);
        if (!image.isNull())
            mime->setImageData(image);
    }
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

bool TkvxClipboardCommands::HoldsObjects() const
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    // Only text that begins with the marker counts, whatever other formats the clipboard holds.
    return mime && mime->hasText() && kvxIsDesignerClipboardText(mime->text());
}

bool TkvxClipboardCommands::PasteAvailable() const
{
    // With no page shown, or a locked document, paste is unavailable even when designer text is on
    // the clipboard.
    if (!m_document.Page() || m_document.Locked())
        return false;
    if (HoldsObjects())
        return true;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    // Other content counts only when kvxContentPasteAvailable accepts the selection for text, or
    // for a picture given as an image or in the private format.
    return mime
           && kvxContentPasteAvailable(selectedComponents(m_document.Selection()), mime->hasText(),
                                       mime->hasImage() || mime->hasFormat(kPictureMime));
}

TkvxPasteResult TkvxClipboardCommands::PasteObjects()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!m_document.Page() || !mime || !mime->hasText())
        return {};
    // A clipboard without the tag gives empty bytes, which never equal the decimal id, so its
    // picture numbers are not used.
    const bool sameInstance = mime->data(kInstanceMime) == instanceTag();
    return kvxClipboardPaste(mime->text(), m_document.Page(), m_document.Selection(), &m_document.PictureCache(),
                             sameInstance);
}

bool TkvxClipboardCommands::PasteContent()
{
    const TkvxContent content = clipboardContent(QGuiApplication::clipboard()->mimeData());
    const QList<TkvxComponent *> targets = selectedComponents(m_document.Selection());
    // The gesture is made before the paste and lives until return, so every change kvxPasteContent
    // makes falls inside it; Touch runs only when something changed.
    TkvxGesture gesture(&m_document);
    if (!kvxPasteContent(targets, content, &m_document.PictureCache()))
        return false;
    m_document.Touch(targets);
    return true;
}
