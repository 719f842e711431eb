/*
 * Writes components and persistent objects as XML elements whose attributes hold only the values
 * that differ from an ancestor, or from the property default when there is no ancestor, and reads
 * such elements back. Writing walks each object's property list and recurses into sub-objects with
 * dotted prefixes such as "Frame.LeftLine.". Reading splits attribute text into name/value pairs,
 * follows dotted names through sub-objects and converts each value by the property's kind.
 * Reference properties are queued by name and set only after the whole tree is read, so a
 * reference may point forward in the file. A bad value is added to Errors rather than stopping the
 * read.
 */
#include "model/files/kvxXMLSerializer.h"
#include "format/kvxMessages.h"

#include "resources/kvxRes.h"
#include "model/values/kvxFloatText.h"
#include "model/tree/kvxPropData.h"
#include "format/kvxTextBuffer.h"
#include "format/kvxXML.h"
#include "model/tree/kvxClassRegistry.h"
#include "model/tree/kvxCollections.h"
#include "model/report/kvxReport.h"
#include "model/tree/kvxReportComponent.h"
#include "model/values/kvxStrings.h"

#include <QBuffer>
#include <QIODevice>
#include <QMetaType>

#include <charconv>
#include <cmath>
#include <iterator>
#include <zlib.h>

namespace {

// Attribute names are compared for every attribute read: the length first, as
// most differ in it.
bool sameName(const QString &name, QStringView expected)
{
    // Case-insensitive, so "propdata" matches "PropData".
    return name.size() == expected.size() && name.compare(expected, Qt::CaseInsensitive) == 0;
}

QString joinedText(const TkvxStrings *strings)
{
    // Lines "a" and "b" become "a\r\nb".
    return strings->Lines().join(QLatin1String("\r\n"));
}

// Numbers go straight into the text, without a QString of their own each.
void appendOrdinal(TkvxTextBuffer &out, const TkvxTypeInfo *type, qint64 value)
{
    // Enumeration ordinals inside the name list go out by name; anything else, including an
    // out-of-range enumeration value, goes out as decimal digits. 24 characters hold any qint64,
    // sign included.
    if (type->Kind == TkvxTypeKind::Enumeration && value >= 0 && value < type->Names.size()) {
        out.append(type->Names.at(int(value)));
        return;
    }
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(QLatin1StringView(digits, end - digits));
}

// Text values as attribute text; most need no encoding and are copied as they are.
void appendEncoded(TkvxTextBuffer &out, const QString &text)
{
    out.append(EncodeXMLText(text));
}

QString textValue(const QVariant &v)
{
    // A null variant is written as empty text.
    return v.isNull() ? QString() : v.toString();
}

bool parseInteger(const QString &text, qint64 *value)
{
    // A leading '$' marks hexadecimal, so "$FF" reads as 255 and " 12 " as 12; on failure *value
    // is left unchanged.
    const QString t = text.trimmed();
    bool ok = false;
    qint64 v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

// A file that ended with elements open loads as far as it goes; the user is
// told where it ended and which element it left open.
QString cutOffMessage(const TkvxXMLCutOff &cutOff)
{
    // The element's name, then its Name attribute if it had one, then the position text when the
    // reader gave one.
    QString element = cutOff.Element;
    if (!cutOff.ElementName.isEmpty())
        element += QLatin1Char(' ') + cutOff.ElementName;
    QString message = kvxFormatText(kvxResources().Get(QStringLiteral("xrFileCutOff")), {element});
    const QString place = kvxXMLPositionText(cutOff.At);
    if (!place.isEmpty())
        message += QLatin1Char(' ') + place;
    return message;
}

// Floats differing by less than this are the same for writing: what files
// hold has been rounded before.
constexpr double floatTolerance = 0.000001;

// Getters and defaults hold exactly each kind's value form (kvxPersistent.h;
// a test holds every class to it), so the writer reads values in place.
qint64 ordinalOf(const QVariant &v)
{
    // No conversion is made: the variant must hold exactly a qint64, as the next three must hold a
    // double, a QString and an object pointer.
    return *static_cast<const qint64 *>(v.constData());
}

double floatOf(const QVariant &v)
{
    return *static_cast<const double *>(v.constData());
}

const QString &stringOf(const QVariant &v)
{
    return *static_cast<const QString *>(v.constData());
}

TkvxPersistent *objectOf(const QVariant &v)
{
    return *static_cast<TkvxPersistent *const *>(v.constData());
}

// A property's value, read without a QVariant where the property has a direct
// reader. Not for Variant properties.
void readRaw(const TkvxPropInfo *prop, const TkvxPersistent *obj, TkvxRawValue &out)
{
    // A direct reader fills the member of the property's kind; otherwise the getter's QVariant is
    // unpacked, with every kind other than Float, String and Class read as an ordinal.
    if (prop->GetRaw) {
        prop->GetRaw(obj, out);
        return;
    }
    const QVariant v = prop->Get(obj);
    switch (prop->Kind()) {
    case TkvxTypeKind::Float:
        out.Float = floatOf(v);
        break;
    case TkvxTypeKind::String:
        out.String = stringOf(v);
        break;
    case TkvxTypeKind::Class:
        out.Object = objectOf(v);
        break;
    default:
        out.Ordinal = ordinalOf(v);
        break;
    }
}

// Values of one property, compared the way writing decides.
bool sameRaw(TkvxTypeKind kind, const TkvxRawValue &a, const TkvxRawValue &b)
{
    switch (kind) {
    case TkvxTypeKind::Float:
        // Within floatTolerance 1.0000004 equals 1.0, so such a value is left out. Class values do
        // not come here: writeObjectProp handles them.
        return std::fabs(a.Float - b.Float) < floatTolerance;
    case TkvxTypeKind::String:
        return a.String == b.String;
    default:
        return a.Ordinal == b.Ordinal;
    }
}

// Without an ancestor a value is left out only when it is the default.
bool sameAsDefault(const TkvxPropInfo *prop, const TkvxRawValue &v)
{
    // Without a default, a value is always written when there is no ancestor.
    if (!prop->HasDefault)
        return false;
    switch (prop->Kind()) {
    case TkvxTypeKind::Float:
        return std::fabs(v.Float - floatOf(prop->Default)) < floatTolerance;
    case TkvxTypeKind::String:
        return v.String == stringOf(prop->Default);
    default:
        return v.Ordinal == ordinalOf(prop->Default);
    }
}

// The start of one attribute, up to its opening quote, with its leading space
// and the sub-object prefix; the value and the closing quote follow.
void openAttribute(TkvxTextBuffer &out, QStringView prefix, const QString &name)
{
    out.append(u' ');
    out.append(prefix);
    out.append(name);
    out.append("=\"");
}

// One attribute, name="value".
void putAttribute(TkvxTextBuffer &out, QStringView prefix, const QString &name, const QString &value)
{
    openAttribute(out, prefix, name);
    out.append(value);
    out.append(u'"');
}

quint32 crc32Of(const QByteArray &bytes)
{
    // zlib's CRC-32 started from 0; it is used only to tell whether two runs of bytes differ.
    return quint32(crc32(0L, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

// Marks objects as being written for the duration of one ObjToXML.
struct WritingGuard {
    TkvxComponent *a;
    TkvxComponent *b;
    WritingGuard(TkvxComponent *x, TkvxComponent *y) : a(x), b(y)
    {
        if (a)
            a->SetIsWriting(true);
        if (b)
            b->SetIsWriting(true);
    }
    ~WritingGuard()
    {
        if (a)
            a->SetIsWriting(false);
        if (b)
            b->SetIsWriting(false);
    }
};

} // namespace

TkvxXMLSerializer::TkvxXMLSerializer(QIODevice *stream) : Stream(stream) {}

TkvxXMLSerializer::~TkvxXMLSerializer() = default;

TkvxComponent *TkvxXMLSerializer::owner(TkvxComponent *root) const
{
    // An explicit Owner takes precedence over the root being read or written.
    return Owner ? Owner : root;
}

// ---- writing ----

QString TkvxXMLSerializer::referenceName(const TkvxComponent *obj) const
{
    // Objects with no owner, or owned by the serializer's owner or by that owner's report, go by
    // their bare name; others go as "Owner.Name", e.g. "Page1.Band1". An owner without a name
    // gives empty text, which writeObjectProp treats as no reference.
    const TkvxComponent *own = obj->Owner();
    const TkvxComponent *serializerOwner = owner(m_root);
    if (!own || own == serializerOwner
        || (serializerOwner && own == static_cast<const TkvxComponent *>(serializerOwner->Report())))
        return obj->Name();
    if (!own->Name().isEmpty())
        return own->Name() + QLatin1Char('.') + obj->Name();
    return QString();
}

QChar TkvxXMLSerializer::decimalSeparator()
{
    // Looked up once per serializer and then cached; a null QChar means not yet looked up.
    if (m_decimalSeparator.isNull())
        m_decimalSeparator = kvxDecimalSeparator();
    return m_decimalSeparator;
}

void TkvxXMLSerializer::appendValue(TkvxTextBuffer &out, const TkvxPropInfo *prop, const TkvxRawValue &v)
{
    switch (prop->Kind()) {
    case TkvxTypeKind::Float:
        // kvxFloatChars writes into kvxFloatCharsMax characters of space that the buffer reserves
        // at its end, and commit takes what was written, with no QString in between.
        out.commit(kvxFloatChars(v.Float, decimalSeparator().unicode(), out.tail(kvxFloatCharsMax)));
        break;
    case TkvxTypeKind::String:
        appendEncoded(out, v.String);
        break;
    default:
        appendOrdinal(out, prop->Type, v.Ordinal);
        break;
    }
}

void TkvxXMLSerializer::writeObjectProp(TkvxTextBuffer &out, QStringView prefix, TkvxPersistent *obj,
                                        const TkvxPropInfo *prop, TkvxPersistent *ancestor,
                                        const TkvxPropInfo *ancProp)
{
    auto put = [&](const QString &name, const QString &value) { putAttribute(out, prefix, name, value); };
    TkvxRawValue raw;
    readRaw(prop, obj, raw);
    TkvxPersistent *value = raw.Object;
    TkvxPersistent *ancValue = nullptr;
    if (ancProp) {
        TkvxRawValue ancRaw;
        readRaw(ancProp, ancestor, ancRaw);
        ancValue = ancRaw.Object;
    }
    // A reference name equal, ignoring case, to the ancestor's bare Name is skipped. A null
    // reference where the ancestor had one is written as "nil", so that loading clears it instead
    // of keeping the inherited object.
    if (prop->IsReference()) {
        const QString name = value ? referenceName(static_cast<TkvxComponent *>(value)) : QString();
        const QString ancName = ancValue ? static_cast<TkvxComponent *>(ancValue)->Name() : QString();
        if (!name.isEmpty()) {
            if (!ancProp || name.compare(ancName, Qt::CaseInsensitive) != 0)
                put(prop->Name, name);
        } else if (!ancName.isEmpty()) {
            put(prop->Name, QStringLiteral("nil"));
        }
    } else if (value && (value->ClassInfo()->Flags & cfStrings)) {
        const QString text = joinedText(static_cast<TkvxStrings *>(value));
        if (!ancValue || text != joinedText(static_cast<TkvxStrings *>(ancValue)))
            put(prop->Name + QLatin1String(".Text"), EncodeXMLText(text));
    } else if (value && !(value->ClassInfo()->Flags & cfWideStrings)) {
        // Sub-object prefixes ("Frame.LeftLine.") nest a few levels deep:
        // built on the stack rather than as a string per sub-object.
        QString longPrefix;
        // Up to 96 characters fit on the stack; a longer prefix uses longPrefix's buffer, which
        // lives until the recursive call returns. The prefix "Frame." with name "LeftLine" gives
        // length 6+8+1=15, "Frame.LeftLine.".
        char16_t shortPrefix[96];
        const QStringView name(prop->Name);
        const qsizetype length = prefix.size() + name.size() + 1;
        char16_t *p = shortPrefix;
        if (length > qsizetype(std::size(shortPrefix))) {
            longPrefix.resize(length);
            p = reinterpret_cast<char16_t *>(longPrefix.data());
        }
        for (qsizetype i = 0; i < prefix.size(); ++i)
            p[i] = prefix.utf16()[i];
        for (qsizetype i = 0; i < name.size(); ++i)
            p[prefix.size() + i] = name.utf16()[i];
        p[length - 1] = u'.';
        // The sub-object is diffed against the ancestor's sub-object of the same property, so only
        // its changed attributes are written.
        appendObjXML(out, value, QStringView(p, length), ancValue);
    }
}

QString TkvxXMLSerializer::ObjToXML(TkvxPersistent *obj, const QString &prefix, TkvxPersistent *ancestor)
{
    // The buffer's scope closes before out is returned, so its work on out is done when the string
    // is handed back.
    QString out;
    {
        TkvxTextBuffer buffer(out);
        appendObjXML(buffer, obj, prefix, ancestor);
    }
    return out;
}

void TkvxXMLSerializer::appendObjXML(TkvxTextBuffer &out, TkvxPersistent *obj, QStringView prefix,
                                     TkvxPersistent *ancestor)
{
    if (!obj)
        return;
    auto *comp = kvxCast<TkvxComponent>(obj);
    // A component without an explicit ancestor asks OnGetAncestor by its name. With
    // SaveAncestorOnly, the ancestor itself is written with no ancestor to compare against, so all
    // of its non-default values go out.
    if (comp && !ancestor && OnGetAncestor)
        ancestor = OnGetAncestor(comp->Name());
    if (kvxCast<TkvxComponent>(ancestor) && SaveAncestorOnly) {
        obj = ancestor;
        comp = kvxCast<TkvxComponent>(obj);
        ancestor = nullptr;
    }
    // Both objects stay marked as writing until this returns, across any sub-object recursion.
    WritingGuard guard(comp, kvxCast<TkvxComponent>(ancestor));

    auto put = [&](const QString &name, const QString &value) { putAttribute(out, prefix, name, value); };

    const TkvxClassInfo *ancestorClass = ancestor ? ancestor->ClassInfo() : nullptr;
    for (const TkvxPropInfo *prop : obj->ClassInfo()->Props()) {
        // The length test comes first, so most properties skip the string compare.
        if (comp && prop->Name.size() == 4 && prop->Name == u"Name")
            continue;   // the element carries the name itself
        if (!prop->IsStored(obj))
            continue;
        const TkvxPropInfo *ancProp = ancestorClass ? ancestorClass->FindProp(prop->Name) : nullptr;
        // An ancestor property of another kind cannot be compared, so the value is then tested
        // against the default instead.
        if (ancProp && ancProp->Kind() != prop->Kind())
            ancProp = nullptr;
        // SerializeDefaultValues writes every stored plain and Variant value regardless of
        // ancestor or default. It does not reach Class properties, which writeObjectProp decides
        // on its own.
        const bool force = SerializeDefaultValues;
        if (prop->Kind() == TkvxTypeKind::Class) {
            writeObjectProp(out, prefix, obj, prop, ancestor, ancProp);
            continue;
        }
        if (prop->Kind() == TkvxTypeKind::Variant) {
            const QVariant v = prop->Get(obj);
            // Variants compare as QVariants: against the ancestor's value when there is one,
            // otherwise against the default, if any.
            const bool write = ancProp ? v != ancProp->Get(ancestor) : !(prop->HasDefault && v == prop->Default);
            if (write || force)
                put(prop->Name, EncodeXMLText(textValue(v)));
            continue;
        }
        TkvxRawValue v;
        readRaw(prop, obj, v);
        bool write = true;
        if (ancProp) {
            TkvxRawValue ancValue;
            readRaw(ancProp, ancestor, ancValue);
            write = !sameRaw(prop->Kind(), v, ancValue);
        } else {
            write = !sameAsDefault(prop, v);
        }
        // The value is formatted straight into the buffer, with no QString of its own.
        if (write || force) {
            openAttribute(out, prefix, prop->Name);
            appendValue(out, prop, v);
            out.append(u'"');
        }
    }

    // Text is compared only with an ancestor component; without one it is always written, even
    // when empty.
    if (comp && comp->StoresText()) {
        // The lines joined by CR LF, with no line break after the last line;
        // an empty last line therefore still ends the text with one.
        const QString text = comp->Text();
        auto *ancComp = kvxCast<TkvxComponent>(ancestor);
        const QString ancText = ancComp && ancComp->StoresText() ? ancComp->Text() : QString();
        if (!ancComp || text != ancText)
            put(QStringLiteral("Text"), EncodeXMLText(text));
    }

    // Components that handle nested properties leave PropData out here, but only while
    // HandleNestedProperties is on; writeElement hands them the element through
    // WriteNestedProperties instead.
    const bool nestedReportObject = comp && comp->kvComponentStyle().Contains(csHandlesNestedProperties)
                                    && HandleNestedProperties;
    if (!nestedReportObject) {
        const QList<TkvxBinaryDatum> data = obj->DefineBinaryData();
        if (!data.isEmpty()) {
            const QString hex = kvxEncodePropData(data);
            bool write = true;
            // With an ancestor, the hex goes out only when the CRC-32 of all datum bytes joined
            // differs from the ancestor's; datum names play no part in this. Under
            // SaveAncestorOnly it is always written.
            if (ancestor && !SaveAncestorOnly) {
                const QList<TkvxBinaryDatum> ancData = ancestor->DefineBinaryData();
                QByteArray mine, theirs;
                for (const auto &d : data)
                    mine += d.Bytes;
                for (const auto &d : ancData)
                    theirs += d.Bytes;
                write = crc32Of(mine) != crc32Of(theirs);
            }
            if (write)
                put(QStringLiteral("PropData"), hex);
        }
    }
}

void TkvxXMLSerializer::writeElement(TkvxComponent *obj, TkvxXMLItem *item, bool isRoot, bool saveChildren,
                                     bool streaming)
{
    TkvxComponent *ancestor = nullptr;
    // The element is named after the class, or "inherited" for an ancestor-derived component when
    // not streaming, and only in that case is an ancestor fetched.
    item->Name = obj->ClassName();
    if (obj->IsAncestor() && !streaming) {
        item->Name = QStringLiteral("inherited");
        if (OnGetAncestor)
            ancestor = OnGetAncestor(obj->Name());
    }
    // Built in place: one text per element.
    item->Text.clear();
    {
        // The root, and every element under IgnoreName, gets no Name attribute; the name is
        // appended as it is, without encoding.
        TkvxTextBuffer text(item->Text, 512);
        if (!isRoot && !IgnoreName) {
            text.append("Name=\"");
            text.append(obj->Name());
            text.append(u'"');
        }
        appendObjXML(text, obj, QString(), ancestor);
    }
    // Nested properties are written after the attributes and before any child components are
    // added.
    if (HandleNestedProperties && obj->kvComponentStyle().Contains(csHandlesNestedProperties))
        obj->WriteNestedProperties(item, ancestor);
    if (saveChildren)
        for (TkvxComponent *child : obj->Objects())
            writeElement(child, item->Add(), false, true, streaming);
}

void TkvxXMLSerializer::WriteRootComponent(TkvxComponent *root, bool saveChildren, TkvxXMLItem *item,
                                           bool streaming)
{
    // m_root is set first, so that referenceName works against this root's owner. Given a caller's
    // item, only that element is filled: no document is made, no custom data is added and nothing
    // goes to Stream.
    m_root = root;
    std::unique_ptr<TkvxXMLDocument> doc;
    if (!item) {
        doc = std::make_unique<TkvxXMLDocument>();
        doc->AutoIndent = true;
        item = doc->Root();
    }
    writeElement(root, item, true, saveChildren, streaming);
    if (doc) {
        // Custom data goes into a "KvxCustomData" child after the components; readElement hands
        // that child to OnGetCustomData.
        if (OnSaveCustomData)
            OnSaveCustomData(item->Add(QStringLiteral("KvxCustomData")));
        doc->SaveToStream(Stream);
    }
}

QString TkvxXMLSerializer::WriteComponentStr(TkvxComponent *obj, TkvxComponent *ancestor)
{
    // The first component written by a serializer without a root becomes the root for reference
    // names. The result is the class name followed directly by the attributes, each of which
    // starts with its own space.
    if (!m_root)
        m_root = obj;
    return obj->ClassName() + ObjToXML(obj, QString(), ancestor);
}

void TkvxXMLSerializer::WriteComponent(TkvxComponent *obj)
{
    const QString s = WriteComponentStr(obj);
    // Written as a self-closing element "<Class attrs/>" in UTF-8; ReadComponent reads this form
    // back.
    Stream->write(QByteArray("<") + s.toUtf8() + QByteArray("/>"));
}

void TkvxXMLSerializer::WriteCollection(TkvxXMLItem *listItem, TkvxCollection *collection, TkvxCollection *ancestor)
{
    // Each entry is matched to the ancestor's entry by inherited name; a matched entry records
    // that name and is diffed against it. A "uin" attribute follows the other attributes only for
    // entries that store unique names.
    for (int i = 0; i < collection->Count(); ++i) {
        TkvxCollectionItem *entry = collection->Items(i);
        TkvxCollectionItem *ancEntry = ancestor ? ancestor->FindByName(entry->InheritedName()) : nullptr;
        QString text;
        if (ancEntry)
            text = QLatin1String(" InheritedName=\"") + EncodeXMLText(entry->InheritedName()) + QLatin1Char('"');
        text += ObjToXML(entry, QString(), ancEntry);
        if (entry->IsUniqueNameStored())
            text += QLatin1String(" uin=\"") + QString::number(entry->UniqueIndex()) + QLatin1Char('"');
        listItem->Add(QStringLiteral("item"))->Text = text;
    }
}

// ---- reading ----

void TkvxXMLSerializer::XMLToObj(const QString &text, TkvxPersistent *obj)
{
    const int n = int(text.size());
    int i = 0;
    // Scans pairs by hand: ` Left="1" Font.Size="8"` yields ("Left","1") and then
    // ("Font.Size","8"). The value is whatever lies between the next two quotes, so it cannot hold
    // a raw '"'.
    while (i < n) {
        while (i < n && text.at(i) == QLatin1Char(' '))
            ++i;
        const int eq = int(text.indexOf(QLatin1Char('='), i));
        const QString name = (eq < 0 ? text.mid(i) : text.mid(i, eq - i)).trimmed();
        // A missing '=' or opening quote ends the scan with no error; a missing closing quote
        // takes the rest of the text as the value.
        if (name.isEmpty() || eq < 0)
            return;
        const int open = int(text.indexOf(QLatin1Char('"'), eq + 1));
        if (open < 0)
            return;
        int close = int(text.indexOf(QLatin1Char('"'), open + 1));
        if (close < 0)
            close = n;
        const QString value = text.mid(open + 1, close - open - 1);
        i = close + 1;
        // A failing pair is added to Errors and the scan goes on with the next one.
        try {
            applyPair(obj, name, value);
        } catch (const EKvxException &e) {
            Errors.Add(e.Message());
        } catch (const std::exception &e) {
            Errors.Add(QString::fromUtf8(e.what()));
        }
    }
}

void TkvxXMLSerializer::applyPair(TkvxPersistent *obj, const QString &name, const QString &value)
{
    // Dotted names walk through Class properties: "Frame.LeftLine.Width" goes through Frame, then
    // LeftLine, and sets Width there. An unknown part, a non-class part, a reference or a null
    // sub-object drops the pair without an error.
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    if (dot >= 0) {
        TkvxPersistent *cur = obj;
        for (const QString &part : QStringView(name).left(dot).toString().split(QLatin1Char('.'))) {
            const TkvxPropInfo *p = cur->ClassInfo()->FindProp(part);
            if (!p || p->Kind() != TkvxTypeKind::Class)
                return;
            if (p->IsReference())
                return;   // references have no sub-properties in files
            cur = objectOf(p->Get(cur));
            if (!cur)
                return;
        }
        obj = cur;
    }
    const QString last = dot >= 0 ? name.mid(dot + 1) : name;
    auto *comp = kvxCast<TkvxComponent>(obj);

    // Undotted one-letter names are short forms, case-sensitive: l, t, w and h set the position
    // and size of report components, while x and u set the text of components that store it. Only
    // u is converted through kvxToAnsi under OldFormat, after decoding.
    if (last.size() == 1 && dot < 0) {
        const QChar c = last.at(0);
        auto *rc = kvxCast<TkvxReportComponent>(obj);
        if (rc && (c == QLatin1Char('l') || c == QLatin1Char('t') || c == QLatin1Char('w') || c == QLatin1Char('h'))) {
            double v = 0;
            if (!kvxStrToFloat(value, &v) || !std::isfinite(v))
                throw EKvxException(kvxMessage("xrNotAFloat", "'%1' is not a valid floating point value", {value}));
            if (c == QLatin1Char('l'))
                rc->SetLeft(v);
            else if (c == QLatin1Char('t'))
                rc->SetTop(v);
            else if (c == QLatin1Char('w'))
                rc->SetWidth(v);
            else
                rc->SetHeight(v);
            return;
        }
        if (comp && comp->StoresText() && (c == QLatin1Char('x') || c == QLatin1Char('u'))) {
            if (c == QLatin1Char('u') && OldFormat)
                comp->SetText(QString::fromUtf8(kvxToAnsi(DecodeXMLText(value))));
            else
                comp->SetText(DecodeXMLText(value));
            return;
        }
    }
    // Each decoded datum goes to ReadBinaryDatum under its own name.
    if (sameName(last, u"PropData")) {
        for (const TkvxBinaryDatum &d : kvxDecodePropData(value))
            obj->ReadBinaryDatum(d.Name, d.Bytes);
        return;
    }
    // A Name attribute read into a report is ignored, so the report keeps its name.
    if (sameName(last, u"Name") && kvxCast<TkvxReport>(obj))
        return;
    // On string lists, Text replaces all the lines; on text components it sets the text. Under
    // OldFormat it converts through kvxToAnsi before decoding, the reverse of the u short form.
    if (sameName(last, u"Text")) {
        if (obj->ClassInfo()->Flags & (cfStrings | cfWideStrings)) {
            static_cast<TkvxStrings *>(obj)->SetText(DecodeXMLText(value));
            return;
        }
        if (comp && comp->StoresText()) {
            if (OldFormat)
                comp->SetText(DecodeXMLText(QString::fromUtf8(kvxToAnsi(value))));
            else
                comp->SetText(DecodeXMLText(value));
            return;
        }
    }
    const TkvxPropInfo *prop = obj->ClassInfo()->FindProp(last);
    // Unknown properties, and those without a setter, are skipped without an error.
    if (!prop || !prop->Set)
        return;
    applyProperty(obj, prop, value);
}

// The text is converted to the kind's value form and checked here, once, so
// that loading sets values without reading each one back.
void TkvxXMLSerializer::applyProperty(TkvxPersistent *obj, const TkvxPropInfo *prop, const QString &value)
{
    const TkvxTypeInfo *type = prop->Type;
    switch (type->Kind) {
    case TkvxTypeKind::Integer:
    case TkvxTypeKind::Char:
    case TkvxTypeKind::WChar:
    case TkvxTypeKind::Int64: {
        qint64 v = 0;
        if (!parseInteger(value, &v))
            throw EKvxException(kvxMessage("xrNotAnInteger", "'%1' is not a valid integer value", {value}));
        // Integer accepts -2147483648 through 4294967295 and wraps the value to 32 bits, so
        // "4294967295" and "$FFFFFFFF" both store -1.
        if (type->Kind == TkvxTypeKind::Integer && (v < INT_MIN || v > UINT_MAX))
            throw EKvxException(kvxMessage("xrNotAnInteger", "'%1' is not a valid integer value", {value}));
        prop->Set(obj, QVariant(type->Kind == TkvxTypeKind::Integer ? qint64(qint32(quint32(v))) : v));
        break;
    }
    case TkvxTypeKind::Set: {
        qint64 v = 0;
        if (!parseInteger(value, &v))
            throw EKvxException(kvxMessage("xrNotAnInteger", "'%1' is not a valid integer value", {value}));
        // Bits beyond the set's members would be out of range.
        const int members = int(type->Names.size());
        // A set of 3 members has the mask 7, so "13" stores 5; with 32 or more members all low 32
        // bits are kept, and higher bits are dropped by the quint32 conversion.
        const quint32 mask = members >= 32 ? 0xFFFFFFFFu : ((quint32(1) << members) - 1);
        prop->Set(obj, QVariant(qint64(quint32(v) & mask)));
        break;
    }
    case TkvxTypeKind::Enumeration: {
        qint64 v = 0;
        // A number is taken as the ordinal and anything else is looked up by name; either way the
        // result must lie in 0..Names.size()-1.
        if (!parseInteger(value, &v))
            v = type->EnumValue(value.trimmed());
        if (v < 0 || v >= type->Names.size())
            throw EKvxException(kvxMessage("xrNotAValueOf", "'%1' is not a valid value of %2", {value, type->Name}));
        prop->Set(obj, QVariant(v));
        break;
    }
    case TkvxTypeKind::Float: {
        double v = 0;
        // NaN and infinities are refused along with unparsable text.
        if (!kvxStrToFloat(value, &v) || !std::isfinite(v))
            throw EKvxException(kvxMessage("xrNotAFloat", "'%1' is not a valid floating point value", {value}));
        prop->Set(obj, QVariant(v));
        break;
    }
    case TkvxTypeKind::String:
        prop->Set(obj, QVariant(DecodeXMLText(value)));
        break;
    case TkvxTypeKind::Variant:
        prop->Set(obj, QVariant(DecodeXMLText(value)));
        break;
    case TkvxTypeKind::Class:
        // References are queued by name; Class properties that are not references take no value
        // from text.
        if (prop->IsReference())
            AddFixup(obj, prop, DecodeXMLText(value));
        break;
    }
}

void TkvxXMLSerializer::AddFixup(TkvxPersistent *obj, const TkvxPropInfo *prop, const QString &name)
{
    // Entries wait until FixupReferences, which sets them and then empties the queue.
    Fixups.append(TkvxFixupItem{obj, prop, name});
}

void TkvxXMLSerializer::FixupReferences()
{
    // Lookup goes to FindObject on the owner, then FindComponent for undotted names, then
    // FindObject on the owner's report. "nil" in any case, a name not found, an object of the
    // wrong class or a missing owner all set null.
    TkvxComponent *own = owner(m_root);
    for (const TkvxFixupItem &f : std::as_const(Fixups)) {
        TkvxComponent *found = nullptr;
        if (own && f.Value.compare(QLatin1String("nil"), Qt::CaseInsensitive) != 0) {
            found = own->FindObject(f.Value);
            if (!found && !f.Value.contains(QLatin1Char('.')))
                found = own->FindComponent(f.Value);
            // References between objects of one report resolve also when a
            // single object is read (copying inside a report).
            if (!found && own->Report() && own->Report() != own)
                found = static_cast<TkvxComponent *>(own->Report())->FindObject(f.Value);
        }
        if (found && f.PropInfo->Type->ClassType && !found->InheritsFrom(f.PropInfo->Type->ClassType))
            found = nullptr;
        // A setter may refuse the object (a circular child band): the message
        // joins the others and the rest of the references still resolve.
        try {
            f.PropInfo->Set(f.Obj, kvxObjectValue(found));
        } catch (const EKvxException &e) {
            Errors.Add(e.Message());
        }
    }
    // Emptied only after every entry has been tried, so a later read starts with a clean queue.
    Fixups.clear();
}

void TkvxXMLSerializer::readElement(TkvxXMLItem *item, TkvxComponent *parent, TkvxComponent *root,
                                    QList<TkvxComponent *> &loaded)
{
    if (item->Name.compare(QLatin1String("KvxCustomData"), Qt::CaseInsensitive) == 0) {
        if (OnGetCustomData)
            OnGetCustomData(item);
        return;
    }
    const bool inherited = item->Name.compare(QLatin1String("inherited"), Qt::CaseInsensitive) == 0;
    const TkvxClassInfo *cls = nullptr;
    if (!inherited) {
        cls = kvxFindClass(item->Name);
        // Only the root may be of a class without Create, since that object already exists. An
        // unknown class is reported and skipped together with its whole subtree.
        if (!cls || (parent && !cls->Create)) {
            Errors.Add(kvxResources().Get(QStringLiteral("xrCantFindClass")) + QLatin1Char(' ') + item->Name);
            return;
        }
    }
    TkvxComponent *obj = nullptr;
    // The root element fills the given root object, whether or not it is marked inherited.
    if (!parent) {
        obj = root;
    } else {
        if (!IgnoreName) {
            TkvxComponent *own = owner(root);
            const QString name = item->Prop(QStringLiteral("Name"));
            // An existing object is found by Name under the owner. An "inherited" element with no
            // existing object is dropped with its children, without an error.
            if (own && !name.isEmpty())
                obj = own->FindComponent(name);
            // Taking an existing object is meant for those that were there
            // before the read (inherited ones); one read from an earlier
            // element (still marked loading) means two elements share the
            // name, and the second's values now go into the first object.
            if (obj && obj->IsLoading())
                Errors.Add(kvxFormatText(kvxResources().Get(QStringLiteral("xrDupName")), {name}));
        }
        if (!obj) {
            if (inherited)
                return;
            obj = cls->Create(parent);
        }
    }
    // Each object joins loaded before its attributes are read, so every object is cleared and sent
    // Loaded at the end.
    obj->SetIsLoading(true);
    loaded.append(obj);
    XMLToObj(item->Text, obj);
    const bool nested = HandleNestedProperties && obj->kvComponentStyle().Contains(csHandlesNestedProperties);
    for (int i = 0; i < item->Count(); ++i) {
        TkvxXMLItem *child = item->Items(i);
        // A child the object takes as a nested property is not read as a component.
        if (nested && obj->ReadNestedProperty(child))
            continue;
        readElement(child, obj, root, loaded);
    }
}

void TkvxXMLSerializer::ReadRootComponent(TkvxComponent *root, TkvxXMLItem *item)
{
    // Without a caller's item, the document is read from Stream and its old-version flag sets
    // OldFormat for the text conversions. A cut-off file still loads as far as it reached, with a
    // message added to Errors.
    m_root = root;
    std::unique_ptr<TkvxXMLDocument> doc;
    if (!item) {
        doc = std::make_unique<TkvxXMLDocument>();
        doc->LoadFromStream(Stream, false);
        OldFormat = doc->OldVersion;
        item = doc->Root();
        if (doc->CutOff.Happened())
            Errors.Add(cutOffMessage(doc->CutOff));
    }
    QList<TkvxComponent *> loaded;
    // If reading or fixups throw, the guard clears the loading flag on every collected object; on
    // a normal exit the loop below has already done so.
    struct LoadingGuard {
        QList<TkvxComponent *> &objects;
        ~LoadingGuard()
        {
            for (TkvxComponent *c : objects)
                c->SetIsLoading(false);
        }
    } guard{loaded};
    // Fixups run only once the whole tree exists, so references may name objects that come later
    // in the file.
    readElement(item, nullptr, root, loaded);
    FixupReferences();
    for (TkvxComponent *c : loaded) {
        c->SetIsLoading(false);
        // Reports are not sent Loaded here; every other collected component is, after its loading
        // flag is cleared.
        if (!kvxCast<TkvxReport>(c))
            c->Loaded();
    }
}

TkvxComponent *TkvxXMLSerializer::ReadComponentStr(TkvxComponent *root, const QString &text, bool skipFixups)
{
    // Expects "ClassName attributes" as WriteComponentStr makes it: the part before the first
    // space names the class and the rest goes to XMLToObj. The new object is created with root as
    // its parent. skipFixups lets a caller read several and resolve their references once.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return nullptr;
    const int space = int(t.indexOf(QLatin1Char(' ')));
    const QString className = space < 0 ? t : t.left(space);
    const QString attrs = space < 0 ? QString() : t.mid(space + 1);
    const TkvxClassInfo *cls = kvxFindClass(className);
    if (!cls || !cls->Create) {
        Errors.Add(kvxResources().Get(QStringLiteral("xrCantFindClass")) + QLatin1Char(' ') + className);
        return nullptr;
    }
    if (!m_root)
        m_root = root;
    TkvxComponent *obj = cls->Create(root);
    obj->SetIsLoading(true);
    XMLToObj(attrs, obj);
    obj->SetIsLoading(false);
    if (!skipFixups)
        FixupReferences();
    return obj;
}

TkvxComponent *TkvxXMLSerializer::ReadComponent(TkvxComponent *root)
{
    TkvxXMLReader reader(Stream);
    QString name, text;
    reader.ReadItem(name, text);
    // A trailing '/' of the self-closing element is removed before the attribute scan.
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return ReadComponentStr(root, name + QLatin1Char(' ') + text);
}

void TkvxXMLSerializer::ReadPersistentStr(TkvxComponent *root, TkvxPersistent *obj, const QString &text)
{
    // Sets attributes on an existing object and resolves references at once, including any queued
    // before.
    if (!m_root)
        m_root = root;
    XMLToObj(text, obj);
    FixupReferences();
}

void TkvxXMLSerializer::ReadCollection(TkvxXMLItem *listItem, TkvxCollection *collection)
{
    for (int i = 0; i < listItem->Count(); ++i) {
        TkvxXMLItem *child = listItem->Items(i);
        // Only "item" children are read, and each one appends a new entry, so existing entries
        // stay. uin and InheritedName are applied after the other attributes; a non-numeric uin is
        // ignored.
        if (child->Name.compare(QLatin1String("item"), Qt::CaseInsensitive) != 0)
            continue;
        TkvxCollectionItem *entry = collection->Add();
        XMLToObj(child->Text, entry);
        if (child->PropExists(QStringLiteral("uin"))) {
            bool ok = false;
            const int uin = child->Prop(QStringLiteral("uin")).toInt(&ok);
            if (ok)
                entry->SetUniqueIndex(uin);
        }
        if (child->PropExists(QStringLiteral("InheritedName")))
            entry->SetInheritedName(child->Prop(QStringLiteral("InheritedName")));
    }
}
