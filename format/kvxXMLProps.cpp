#include "format/kvxXML.h"

// Attribute access on the raw attribute text. A name matches without regard to
// case and only at the start of the text or after a space, so "Left" never
// matches inside "Font.Left" or "MarginLeft".

namespace {

struct AttributeSpan
{
    qsizetype start = -1;   // first character of the name
    qsizetype value = -1;   // first character of the value
    qsizetype end = -1;     // the closing quote, or the end of the text
};

AttributeSpan findAttribute(const QString &text, const QString &name)
{
    AttributeSpan span;
    if (name.isEmpty())
        return span;
    const QStringView view(text);
    const qsizetype keyLength = name.size() + 2;
    if (view.size() >= keyLength && view.first(name.size()).compare(name, Qt::CaseInsensitive) == 0
        && view.sliced(name.size()).startsWith(u"=\"")) {
        span.start = 0;
    } else {
        const QString key = u' ' + name + QStringLiteral("=\"");
        const qsizetype at = view.indexOf(key, 0, Qt::CaseInsensitive);
        if (at < 0)
            return span;
        span.start = at + 1;
    }
    span.value = span.start + keyLength;
    span.end = view.indexOf(u'"', span.value);
    if (span.end < 0)
        span.end = view.size();
    return span;
}

} // namespace

QString TkvxXMLItem::Prop(const QString &name) const
{
    const AttributeSpan span = findAttribute(Text, name);
    if (span.start < 0)
        return QString();
    return DecodeXMLText(Text.mid(span.value, span.end - span.value));
}

void TkvxXMLItem::SetProp(const QString &name, const QString &value)
{
    const QString pair = name + QStringLiteral("=\"") + EncodeXMLText(value) + u'"';
    const AttributeSpan span = findAttribute(Text, name);
    if (span.start >= 0) {
        Text.replace(span.start, qMin(span.end + 1, Text.size()) - span.start, pair);
        return;
    }
    if (!Text.isEmpty() && !Text.endsWith(u' '))
        Text += u' ';
    Text += pair;
}

bool TkvxXMLItem::PropExists(const QString &name) const
{
    return findAttribute(Text, name).start >= 0;
}

void TkvxXMLItem::DeleteProp(const QString &name)
{
    const AttributeSpan span = findAttribute(Text, name);
    if (span.start < 0)
        return;
    qsizetype end = qMin(span.end + 1, Text.size());
    if (end < Text.size() && Text[end] == u' ')
        ++end;   // the separating space
    Text.remove(span.start, end - span.start);
}
