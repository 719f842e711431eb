/*
 * Maps each cursor the workspace asks for to a QCursor: Qt's standard shapes for sizing, the
 * cross, text and splitting, and the program's own cursors from kvxCursor for the pencil, hand,
 * zoom and format painter.
 */
#include "designer/widgets/surface/kvxSurfaceCursor.h"

#include "resources/kvxCursors.h"

QCursor kvxSurfaceCursor(TkvxWorkspaceCursor cursor)
{
    switch (cursor) {
    case TkvxWorkspaceCursor::Default:
        return Qt::ArrowCursor;
    case TkvxWorkspaceCursor::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case TkvxWorkspaceCursor::SizeNESW:
        return Qt::SizeBDiagCursor;
    case TkvxWorkspaceCursor::SizeWE:
        return Qt::SizeHorCursor;
    case TkvxWorkspaceCursor::SizeNS:
        return Qt::SizeVerCursor;
    case TkvxWorkspaceCursor::Cross:
        return Qt::CrossCursor;
    case TkvxWorkspaceCursor::Text:
        return Qt::IBeamCursor;
    // A horizontal edge (a band's bottom, a horizontal guide) splits rows.
    case TkvxWorkspaceCursor::SplitV:
        return Qt::SplitVCursor;
    case TkvxWorkspaceCursor::SplitH:
        return Qt::SplitHCursor;
    case TkvxWorkspaceCursor::Pencil:
        // The pencil is looked up by resource name, while the other custom cursors are looked up
        // by constant.
        return kvxCursor(QStringLiteral("kvxPENCIL"));
    case TkvxWorkspaceCursor::Hand:
        return kvxCursor(crHand);
    case TkvxWorkspaceCursor::Zoom:
        return kvxCursor(crZoom);
    case TkvxWorkspaceCursor::Format:
        return kvxCursor(crFormat);
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an int; the
    // arrow is the fallback.
    return Qt::ArrowCursor;
}
