#include "model/objects/kvxMemoView.h"

#include "format/kvxXML.h"
#include "model/files/kvxXMLSerializer.h"
#include "model/report/kvxReport.h"

namespace {

// Nested lists share the serializer of a load under way, or get their own.
template <typename F>
void withSerializer(TkvxReport *report, F &&f)
{
    if (report && report->XMLSerializer()) {
        f(*report->XMLSerializer());
        return;
    }
    TkvxXMLSerializer own;
    own.Owner = report;
    f(own);
    if (report)
        report->Errors().AddStrings(own.Errors);
}

bool isNamed(const TkvxXMLItem *item, QLatin1String name)
{
    return item->Name.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

void TkvxCustomMemoView::LoadFromStream(QIODevice *stream)
{
    // The lists are replaced, as every other property is: a stream with a
    // single format or none must not leave formats of the old content behind.
    if (!AncestorOnlyStream()) {
        m_formats->Clear();
        m_highlights->Clear();
    }
    TkvxStretcheable::LoadFromStream(stream);
}

void TkvxCustomMemoView::WriteNestedProperties(TkvxXMLItem *item, TkvxComponent *ancestor)
{
    // A single format or highlight goes out as DisplayFormat or Highlight.
    const bool formats = m_formats->Count() > 1;
    const bool highlights = m_highlights->Count() > 1;
    if (!formats && !highlights)
        return;
    auto *anc = kvxCast<TkvxCustomMemoView>(ancestor);
    withSerializer(Report(), [&](TkvxXMLSerializer &s) {
        if (formats)
            s.WriteCollection(item->Add(QStringLiteral("Formats")), m_formats.get(),
                              anc ? anc->m_formats.get() : nullptr);
        if (highlights)
            s.WriteCollection(item->Add(QStringLiteral("Highlights")), m_highlights.get(),
                              anc ? anc->m_highlights.get() : nullptr);
    });
}

bool TkvxCustomMemoView::ReadNestedProperty(TkvxXMLItem *item)
{
    TkvxCollection *target = nullptr;
    if (isNamed(item, QLatin1String("Formats")))
        target = m_formats.get();
    else if (isNamed(item, QLatin1String("Highlights")))
        target = m_highlights.get();
    if (!target)
        return false;
    target->Clear();
    withSerializer(Report(), [&](TkvxXMLSerializer &s) { s.ReadCollection(item, target); });
    return true;
}
