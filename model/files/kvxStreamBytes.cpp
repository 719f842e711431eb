/*
 * Streams a component through an in-memory QBuffer in place of a file, so its saved form can be
 * taken as bytes and read back; the reload variant marks a report as reloading for the length of
 * the load.
 */
#include "model/files/kvxStreamBytes.h"

#include "model/tree/kvxComponent.h"
#include "model/report/kvxReport.h"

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

void kvxReloadFromBytes(TkvxComponent *component, const QByteArray &bytes)
{
    // The flag is cleared in the destructor, so it is reset even when loading throws; a component
    // that is not a report gets no flag at all.
    struct Reloading {
        TkvxReport *Report;
        explicit Reloading(TkvxComponent *c) : Report(kvxCast<TkvxReport>(c))
        {
            if (Report)
                Report->SetReloading(true);
        }
        ~Reloading()
        {
            if (Report)
                Report->SetReloading(false);
        }
    } reloading(component);
    kvxLoadFromBytes(component, bytes);
}
