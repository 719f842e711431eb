/*
 * Gives the text engine its view of a paint target: a cached face for the current font settings,
 * the device resolution, and whether the target is paged.
 */
#include "drawing/text/kvxTextCanvas.h"

#include "drawing/text/kvxTextFace.h"

#include <QPagedPaintDevice>
#include <QPainter>

TkvxTextFace *TkvxTextCanvas::Face()
{
    const int flags = (FontStyle.Contains(fsBold) ? 1 : 0) | (FontStyle.Contains(fsItalic) ? 2 : 0);
    const quint64 generation = TkvxTextFace::Generation();
    // The face is fetched again when the name, height, style or cache generation changes; a bumped
    // generation means the face cache was emptied and the held pointer may be gone.
    if (!m_face || flags != m_faceFlags || FontHeight != m_faceHeight || generation != m_faceGeneration
        || FontName != m_faceName) {
        // The face is keyed by the magnitude of FontHeight, so -13 and 13 both ask for a 13-pixel
        // face.
        m_face = TkvxTextFace::Get(FontName, qAbs(FontHeight), flags & 1, flags & 2);
        m_faceName = FontName;
        m_faceHeight = FontHeight;
        m_faceFlags = flags;
        m_faceGeneration = generation;
    }
    return m_face;
}

int TkvxTextCanvas::DpiX() const
{
    const int dpi = Painter && Painter->device() ? Painter->device()->logicalDpiX() : Resolution;
    // A device reporting 0 or less, or a Resolution of 0, falls back to 96.
    return dpi > 0 ? dpi : 96;
}

int TkvxTextCanvas::DpiY() const
{
    const int dpi = Painter && Painter->device() ? Painter->device()->logicalDpiY() : Resolution;
    return dpi > 0 ? dpi : 96;
}

bool TkvxTextCanvas::IsPrinter() const
{
    return Painter && dynamic_cast<QPagedPaintDevice *>(Painter->device()) != nullptr;
}
