/*
 * Copies components and loads or saves them through the XML serializer. Assign and AssignAll
 * round-trip the source through an in-memory buffer: SaveToStream writes it, and LoadFromStream
 * reads the same bytes back into this object. While loading, the serializer is published on the
 * report, and its errors are merged into the report's list afterwards.
 */
#include "model/kvxComponent.h"

#include "model/kvxXMLSerializer.h"
#include "model/kvxReport.h"
#include "model/kvxReportOptions.h"

#include <QBuffer>
#include <QMutex>

namespace {
// Reading a template into an object when the engine options ask for thread safety.
QMutex &loadLock()
{
    static QMutex lock;
    return lock;
}
}

void TkvxComponent::Assign(TkvxComponent *source)
{
    if (!source)
        return;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // Default values are written too, so properties at their default are still set on the reading
    // side. Assign leaves out children, while AssignAll includes them.
    source->SaveToStream(&buffer, false, true, false);
    // Rewinds so the read starts at the beginning of what was just written.
    buffer.seek(0);
    LoadFromStream(&buffer);
}

void TkvxComponent::AssignAll(TkvxComponent *source, bool streaming)
{
    if (!source)
        return;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    source->SaveToStream(&buffer, true, true, streaming);
    buffer.seek(0);
    LoadFromStream(&buffer);
}

void TkvxComponent::AssignAllWithOriginals(TkvxComponent *source, bool streaming)
{
    AssignAll(source, streaming);
    const QList<TkvxComponent *> from = source->AllObjects();
    const QList<TkvxComponent *> to = AllObjects();
    // Objects are paired by position in AllObjects, so both trees must list them in the same
    // order. Objects beyond the shorter list are left unchanged.
    for (int i = 0; i < from.size() && i < to.size(); ++i) {
        to.at(i)->SetAliasName(from.at(i)->AliasName());
        to.at(i)->SetOriginalComponent(from.at(i)->OriginalComponent());
    }
}

void TkvxComponent::LoadFromStream(QIODevice *stream)
{
    // An ancestor-only stream is read over the existing content instead of into a cleared object.
    if (!m_ancestorOnlyStream)
        Clear();
    TkvxReport *report = Report();
    TkvxXMLSerializer serializer(stream);
    serializer.HandleNestedProperties = true;
    const bool threadSafe = report && report->EngineOptions()->EnableThreadSafe;
    if (threadSafe)
        loadLock().lock();
    TkvxXMLSerializer *previous = report ? report->XMLSerializer() : nullptr;
    if (report)
        report->SetXMLSerializer(&serializer);
    // restore runs on both normal and exceptional exit. The previous serializer is put back, the
    // errors are copied and the lock is released even when reading throws.
    auto restore = [&] {
        if (report) {
            report->SetXMLSerializer(previous);
            report->Errors().AddStrings(serializer.Errors);
        }
        if (threadSafe)
            loadLock().unlock();
    };
    try {
        serializer.ReadRootComponent(this);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TkvxComponent::SaveToStream(QIODevice *stream, bool saveChildren, bool saveDefaultValues, bool streaming)
{
    TkvxXMLSerializer serializer(stream);
    serializer.HandleNestedProperties = true;
    serializer.SaveAncestorOnly = m_ancestorOnlyStream;
    serializer.SerializeDefaultValues = saveDefaultValues;
    TkvxReport *report = kvxCast<TkvxReport>(this);
    if (!report && m_ancestorOnlyStream)
        report = Report();
    if (report && report->ParentReportObject()) {
        TkvxReport *parent = report->ParentReportObject();
        // Names are looked up among the parent report's objects. The lambda copies the parent
        // pointer, so that report must stay alive while writing.
        serializer.OnGetAncestor = [parent](const QString &name) { return parent->FindObject(name); };
    }
    serializer.WriteRootComponent(this, saveChildren, nullptr, streaming);
}
