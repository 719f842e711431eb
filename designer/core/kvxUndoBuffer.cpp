/*
 * Saves a component into an in-memory byte snapshot for the undo lists; null gives empty bytes.
 */
#include "designer/core/kvxUndoBuffer.h"

#include "model/kvxComponent.h"

#include <QBuffer>

QByteArray TkvxUndoBuffer::snapshot(TkvxComponent *component)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (component)
        component->SaveToStream(&buffer, true, false);
    return bytes;
}
