/*
 * Routes a component's own stream save and load through an in-memory QBuffer, turning its
 * serialized form into a byte array and back.
 */
#include "model/kvxStreamBytes.h"

#include "model/kvxComponent.h"

#include <QBuffer>

QByteArray kvxSaveToBytes(TkvxComponent *component)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    component->SaveToStream(&buffer);
    return buffer.data();
}

void kvxLoadFromBytes(TkvxComponent *component, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    component->LoadFromStream(&buffer);
}
