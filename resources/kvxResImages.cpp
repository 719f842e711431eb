/*
 * Fills the designer's image lists lazily. Each getter loads its built-in strip on first use,
 * unpacks it, decodes it as BMP and cuts it into cells of the list's size. The main button list
 * also feeds the disabled list a greyed copy of each cell. A Set method either replaces a list,
 * marking it loaded so the built-in strip is never read, or appends to it after the built-in
 * cells.
 */
#include "resources/kvxRes.h"
#include "resources/kvxResPrivate.h"

#include <QFile>
#include <QPainter>

namespace {

QImage LoadStrip(const char *name)
{
    QFile file(QStringLiteral(":/kvx/images/%1.bin").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A missing resource or a failed unpack gives a null image, which splits into no cells.
    return QImage::fromData(kvxUnpackImageResource(file.readAll()), "BMP");
}

void FillList(TkvxImageList &list, const QImage &strip, bool clear)
{
    if (clear)
        list.Clear();
    for (const QImage &cell : kvxSplitImageStrip(strip, list.Width(), list.Height()))
        list.Add(cell);
}

}

QImage TkvxImageList::Image(int index) const
{
    return index >= 0 && index < m_images.size() ? m_images.at(index) : QImage();
}

// Each list fills itself from the built-in strip on first use; a strip set
// without clearing extends the built-in images.
TkvxImageList &TkvxResources::MainButtonImages()
{
    if (!d->mainLoaded) {
        // The flag is set before loading, so a strip that fails is not retried on every call.
        d->mainLoaded = true;
        SetButtonImages(LoadStrip("DesgnButtons"), true);
    }
    return d->main;
}

TkvxImageList &TkvxResources::DisabledButtonImages()
{
    // The disabled list is filled together with the main one, so loading the main list fills it
    // too.
    MainButtonImages();
    return d->disabled;
}

TkvxImageList &TkvxResources::PreviewButtonImages()
{
    if (!d->previewLoaded) {
        d->previewLoaded = true;
        FillList(d->preview, LoadStrip("PreviewButtons"), true);
    }
    return d->preview;
}

TkvxImageList &TkvxResources::ObjectImages()
{
    if (!d->objectsLoaded) {
        d->objectsLoaded = true;
        FillList(d->objects, LoadStrip("ObjectButtons"), true);
    }
    return d->objects;
}

TkvxImageList &TkvxResources::WizardImages()
{
    if (!d->wizardLoaded) {
        d->wizardLoaded = true;
        FillList(d->wizard, LoadStrip("WizardButtons"), true);
    }
    return d->wizard;
}

void TkvxResources::SetButtonImages(const QImage &strip, bool clear)
{
    if (clear)
        d->mainLoaded = true;
    else
        MainButtonImages();
    if (clear) {
        d->main.Clear();
        d->disabled.Clear();
    }
    for (const QImage &cell : kvxSplitImageStrip(strip, d->main.Width(), d->main.Height())) {
        d->main.Add(cell);
        d->disabled.Add(kvxGreyedImage(cell));
    }
}

void TkvxResources::SetPreviewButtonImages(const QImage &strip, bool clear)
{
    if (clear)
        d->previewLoaded = true;
    FillList(PreviewButtonImages(), strip, clear);
}

void TkvxResources::SetObjectImages(const QImage &strip, bool clear)
{
    if (clear)
        d->objectsLoaded = true;
    FillList(ObjectImages(), strip, clear);
}

void TkvxResources::SetWizardImages(const QImage &strip, bool clear)
{
    if (clear)
        d->wizardLoaded = true;
    FillList(WizardImages(), strip, clear);
}

QImage TkvxResources::Glyph(int index)
{
    const TkvxImageList &images = MainButtonImages();
    if (index < 0 || index >= images.Count())
        return {};
    // The image is drawn at the left and its greyed form at x = 16, over olive, which shows
    // through transparent pixels.
    QImage glyph(32, 16, QImage::Format_RGB32);
    glyph.fill(kvxOlive);
    QPainter painter(&glyph);
    painter.drawImage(0, 0, images.Image(index));
    painter.drawImage(16, 0, d->disabled.Image(index));
    return glyph;
}
