/*
 * Holds named styles (font, frame, fill and their apply flags), the per-report collections that
 * hold them, and style sheets that own many such collections. A collection loads by clearing
 * itself, reading an XML "style" element and filling one new item per "item" child through the XML
 * serializer. It then re-applies the styles to every object of its report. A style sheet reads a
 * "stylesheet" root and builds one collection per "style" child. Its collections have no report,
 * so re-applying does nothing for them.
 */
#include "model/look/kvxStyles.h"
#include "format/kvxMessages.h"

#include "resources/kvxRes.h"
#include "format/kvxXML.h"
#include "model/files/kvxXMLSerializer.h"
#include "model/report/kvxReport.h"

#include <QFile>

const TkvxClassInfo *TkvxStyleItem::StaticClassInfo()
{
    using T = TkvxStyleItem;
    using P = TkvxProps<T>;
    // Color is not stored because it lives in the fill holder, which is saved through FillType and
    // Fill.
    static const TkvxClassInfo info(QStringLiteral("TkvxStyleItem"), TkvxCollectionItem::StaticClassInfo(), {
        P::Prop("Name", &T::Name, &T::SetName),
        P::Prop("Color", &T::Color, &T::SetColor).OfType(kvxTypeColor()).NotStored(),
        P::Sub("Font", &T::Font),
        P::Sub("Frame", &T::Frame),
        P::Prop("ApplyFont", &T::ApplyFont, &T::SetApplyFont, true),
        P::Prop("ApplyFill", &T::ApplyFill, &T::SetApplyFill, true),
        P::Prop("ApplyFrame", &T::ApplyFrame, &T::SetApplyFrame, true),
        P::Prop("FillType", &T::FillType, &T::SetFillType, ftBrush),
        P::Sub("Fill", &T::Fill, &T::SetFill),
    });
    return &info;
}

// Unlike a highlight, the style font's color is left at the font's default.
TkvxStyleItem::TkvxStyleItem() : m_font(std::make_unique<TkvxFont>()), m_frame(std::make_unique<TkvxFrame>())
{
    m_font->SetName(QStringLiteral("Arial"));
    m_font->SetSize(10);
    m_font->SetCharset(DEFAULT_CHARSET);
}

// The duplicate check runs only when the item is in a collection, and Find ignores case. Keeping
// the same name or changing only its case passes. On a clash the exception leaves m_name
// unchanged.
void TkvxStyleItem::SetName(const QString &value)
{
    if (auto *styles = static_cast<TkvxStyles *>(Collection())) {
        TkvxStyleItem *other = styles->Find(value);
        if (other && other != this)
            throw EKvxException(kvxResources().Get(QStringLiteral("clDupName")));
    }
    m_name = value;
}

// With Style1 and Style2 taken the result is Style3, and outside a collection it is Style1. The
// name is assigned directly, skipping SetName's check, which the loop already satisfies.
void TkvxStyleItem::CreateUniqueName()
{
    auto *styles = static_cast<TkvxStyles *>(Collection());
    int n = 1;
    while (styles && styles->Find(QStringLiteral("Style") + QString::number(n)))
        ++n;
    m_name = QStringLiteral("Style") + QString::number(n);
}

// An empty name falls back to the base class's name.
QString TkvxStyleItem::InheritedName() const
{
    return m_name.isEmpty() ? TkvxCollectionItem::InheritedName() : m_name;
}

// The inherited flag is copied only when the source is itself a style item.
void TkvxStyleItem::CopyFrom(const TkvxPersistent *source)
{
    kvxCopyProps(this, source);
    if (auto s = kvxCast<TkvxStyleItem>(source))
        SetIsInherited(s->IsInherited());
}

// Both sides are lowercased before a locale-aware compare; the first match wins, and nullptr means
// no match or an empty collection.
TkvxStyleItem *TkvxStyles::Find(const QString &name) const
{
    for (int i = 0; i < Count(); ++i)
        if (QString::localeAwareCompare(Items(i)->Name().toLower(), name.toLower()) == 0)
            return Items(i);
    return nullptr;
}

QStringList TkvxStyles::GetList() const
{
    QStringList names;
    for (int i = 0; i < Count(); ++i)
        names.append(Items(i)->Name());
    return names;
}

// Does nothing for a collection with no report, which is the case for every style sheet entry.
void TkvxStyles::Apply()
{
    if (!m_report)
        return;
    for (TkvxComponent *c : QList<TkvxComponent *>(m_report->AllObjects()))
        c->ReapplyStyle(this);
}

// The name goes into the element text as an XML-escaped Name attribute, and each style becomes one
// "item" child holding its serialized text.
void TkvxStyles::SaveToXMLItem(TkvxXMLItem *item)
{
    item->Name = QStringLiteral("style");
    item->Text = QLatin1String("Name=\"") + EncodeXMLText(m_name) + QLatin1Char('"');
    TkvxXMLSerializer serializer;
    serializer.Owner = m_report;
    for (int i = 0; i < Count(); ++i)
        item->Add(QStringLiteral("item"))->Text = serializer.ObjToXML(Items(i));
}

// Clearing first means a root not named "style" leaves the collection empty. Children with other
// names are skipped.
void TkvxStyles::LoadFromXMLItem(TkvxXMLItem *item)
{
    Clear();
    if (item->Name.compare(QLatin1String("style"), Qt::CaseInsensitive) != 0)
        return;
    m_name = item->Prop(QStringLiteral("Name"));
    TkvxXMLSerializer serializer;
    serializer.Owner = m_report;
    for (int i = 0; i < item->Count(); ++i) {
        TkvxXMLItem *child = item->Items(i);
        if (child->Name.compare(QLatin1String("item"), Qt::CaseInsensitive) == 0)
            serializer.XMLToObj(child->Text, Add());
    }
    Apply();
}

void TkvxStyles::LoadFromStream(QIODevice *stream)
{
    Clear();
    TkvxXMLDocument doc;
    doc.LoadFromStream(stream);
    LoadFromXMLItem(doc.Root());
}

void TkvxStyles::SaveToStream(QIODevice *stream)
{
    TkvxXMLDocument doc;
    doc.AutoIndent = true;
    SaveToXMLItem(doc.Root());
    doc.SaveToStream(stream);
}

// Throws with the file name and Qt's error text when the file cannot be opened for reading.
void TkvxStyles::LoadFromFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EKvxException(kvxMessage("xrCantOpenFile", "Cannot open file \"%1\". %2", {fileName, f.errorString()}));
    LoadFromStream(&f);
}

// Writes the same indented XML as SaveToStream, but straight to the named file.
void TkvxStyles::SaveToFile(const QString &fileName)
{
    TkvxXMLDocument doc;
    doc.AutoIndent = true;
    SaveToXMLItem(doc.Root());
    doc.SaveToFile(fileName);
}

// The sheet owns the new collection, which has no report, until Delete, Clear or the destructor
// frees it.
TkvxStyles *TkvxStyleSheet::Add()
{
    auto *s = new TkvxStyles;
    m_items.append(s);
    return s;
}

// The index must be valid for takeAt; the removed collection is deleted.
void TkvxStyleSheet::Delete(int index)
{
    delete m_items.takeAt(index);
}

void TkvxStyleSheet::Clear()
{
    qDeleteAll(m_items);
    m_items.clear();
}

// Uses the same lowercased, locale-aware match as TkvxStyles::Find, returning -1 when no
// collection matches.
int TkvxStyleSheet::IndexOf(const QString &name) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (QString::localeAwareCompare(m_items.at(i)->Name().toLower(), name.toLower()) == 0)
            return i;
    return -1;
}

TkvxStyles *TkvxStyleSheet::Find(const QString &name) const
{
    const int i = IndexOf(name);
    return i >= 0 ? m_items.at(i) : nullptr;
}

QStringList TkvxStyleSheet::GetList() const
{
    QStringList names;
    for (const TkvxStyles *s : m_items)
        names.append(s->Name());
    return names;
}

// Clears first, so a root not named "stylesheet" leaves the sheet empty; children that are not
// "style" elements are skipped.
void TkvxStyleSheet::LoadFromStream(QIODevice *stream)
{
    Clear();
    TkvxXMLDocument doc;
    doc.LoadFromStream(stream);
    TkvxXMLItem *root = doc.Root();
    if (root->Name.compare(QLatin1String("stylesheet"), Qt::CaseInsensitive) != 0)
        return;
    for (int i = 0; i < root->Count(); ++i)
        if (root->Items(i)->Name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0)
            Add()->LoadFromXMLItem(root->Items(i));
}

void TkvxStyleSheet::SaveToStream(QIODevice *stream)
{
    TkvxXMLDocument doc;
    doc.AutoIndent = true;
    doc.Root()->Name = QStringLiteral("stylesheet");
    for (TkvxStyles *s : m_items)
        s->SaveToXMLItem(doc.Root()->Add());
    doc.SaveToStream(stream);
}

void TkvxStyleSheet::LoadFromFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EKvxException(kvxMessage("xrCantOpenFile", "Cannot open file \"%1\". %2", {fileName, f.errorString()}));
    LoadFromStream(&f);
}

// Builds the same document as SaveToStream, one "style" element per collection in list order.
void TkvxStyleSheet::SaveToFile(const QString &fileName)
{
    TkvxXMLDocument doc;
    doc.AutoIndent = true;
    doc.Root()->Name = QStringLiteral("stylesheet");
    for (TkvxStyles *s : m_items)
        s->SaveToXMLItem(doc.Root()->Add());
    doc.SaveToFile(fileName);
}
