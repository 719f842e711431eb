/*
 * Copies a component's state by writing it as XML into an in-memory buffer and reading that buffer
 * back into the target. SaveToStream and LoadFromStream both wrap a TkvxXMLSerializer with nested
 * properties enabled. While reading, the owning report is given the active serializer and
 * afterwards receives its errors. A process-wide mutex serializes reads when the report's engine
 * options ask for thread safety.
 */
#include "model/tree/kvxComponent.h"

#include "model/tree/kvxReadLock.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportOptions.h"
#include "model/files/kvxXMLSerializer.h"

#include <QBuffer>
#include <QMutex>

#include <optional>

// Created on first call and shared by every load that asks for thread safety.
QMutex &kvxTemplateReadLock()
{
    static QMutex lock;
    return lock;
}

void TkvxComponent::Assign(TkvxComponent *source)
{
    if (!source)
        return;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // Saves without children but with default values, so only this object's own properties reach
    // the target.
    source->SaveToStream(&buffer, false, true, false);
    // Writing leaves the position at the end; without the rewind the read would find no data.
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
    // Objects are paired by position, so this relies on the copy producing the same AllObjects
    // order; it stops at the shorter list.
    const QList<TkvxComponent *> from = source->AllObjects();
    const QList<TkvxComponent *> to = AllObjects();
    for (int i = 0; i < from.size() && i < to.size(); ++i) {
        to.at(i)->SetAliasName(from.at(i)->AliasName());
        to.at(i)->SetOriginalComponent(from.at(i)->OriginalComponent());
    }
}

void TkvxComponent::LoadFromStream(QIODevice *stream)
{
    // When m_ancestorOnlyStream is set, the current tree is kept and the read goes into it.
    if (!m_ancestorOnlyStream)
        Clear();
    TkvxReport *report = Report();
    TkvxXMLSerializer serializer(stream);
    serializer.HandleNestedProperties = true;
    // Declared before recording, so it is destroyed after it and stays held while errors are
    // handed over.
    std::optional<QMutexLocker<QMutex>> locked;
    if (report && report->EngineOptions()->EnableThreadSafe)
        locked.emplace(&kvxTemplateReadLock());
    // The report records the serializer for the read and takes its errors
    // however the read ends; the lock goes last.
    struct Recording {
        TkvxReport *report;
        TkvxXMLSerializer *serializer;
        TkvxXMLSerializer *previous;
        ~Recording()
        {
            if (!report)
                return;
            report->SetXMLSerializer(previous);
            report->Errors().AddStrings(serializer->Errors);
        }
    } recording{report, &serializer, report ? report->XMLSerializer() : nullptr};
    if (report)
        report->SetXMLSerializer(&serializer);
    serializer.ReadRootComponent(this);
}

void TkvxComponent::SaveToStream(QIODevice *stream, bool saveChildren, bool saveDefaultValues, bool streaming)
{
    TkvxXMLSerializer serializer(stream);
    serializer.HandleNestedProperties = true;
    serializer.SaveAncestorOnly = m_ancestorOnlyStream;
    serializer.SerializeDefaultValues = saveDefaultValues;
    // The component itself when it is a report; otherwise, for ancestor-only saves, the report it
    // belongs to.
    TkvxReport *report = kvxCast<TkvxReport>(this);
    if (!report && m_ancestorOnlyStream)
        report = Report();
    if (report && report->ParentReportObject()) {
        TkvxReport *parent = report->ParentReportObject();
        // The serializer resolves ancestor names in the parent report.
        serializer.OnGetAncestor = [parent](const QString &name) { return parent->FindObject(name); };
    }
    serializer.WriteRootComponent(this, saveChildren, nullptr, streaming);
}
