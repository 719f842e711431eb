/*
 * Base behaviour of property editors: objects are added with their property info, the first
 * object's value is read through the generic property accessors, and a new value is written to
 * every object whose property is writable. Edit steps through the value list, which UpdateValues
 * rebuilds from GetValues and sorts when paSortList is set. Also holds the refusal error and the
 * integer parser fields use.
 */
#include "designer/core/properties/kvxPropEditor.h"

#include "format/kvxException.h"
#include "model/tree/kvxComponent.h"
#include "model/report/kvxCustomDesigner.h"
#include "model/tree/kvxPersistent.h"
#include "model/tree/kvxPropValue.h"
#include "resources/kvxRes.h"

#include <QPainter>

#include <algorithm>

// Raises the prInvProp resource text as an EKvxException, which is how every refused value leaves
// an editor.
void kvxInvalidPropValue()
{
    throw EKvxException(kvxResources().Get(QStringLiteral("prInvProp")));
}

// Examples: "-$FF" gives -255; "$FFFFFFFF" gives -1 as a 32-bit pattern; decimal "2147483648"
// fails while "-2147483648" passes.
bool kvxPropStrToInt(const QString &text, qint64 *value)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    // An empty remainder, or a sign after the prefix or after the minus, is refused.
    if (t.isEmpty() || t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')))
        return false;
    bool ok = false;
    const qulonglong v = t.toULongLong(&ok, base);
    // Hexadecimal texts may name the full 32-bit pattern of a negative value.
    const qulonglong limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    if (!ok || v > limit)
        return false;
    // A positive hex value above 0x7FFFFFFF is read as its signed 32-bit pattern, so "0x80000000"
    // gives -2147483648.
    qint64 r = base == 16 && !negative ? qint64(qint32(quint32(v))) : qint64(v);
    *value = negative ? -r : r;
    return true;
}

TkvxPropertyEditor::TkvxPropertyEditor(TkvxCustomDesigner *designer) : m_designer(designer) {}

TkvxPropertyEditor::~TkvxPropertyEditor() = default;

TkvxComponent *TkvxPropertyEditor::kvComponent() const
{
    return kvxCast<TkvxComponent>(Component());
}

void TkvxPropertyEditor::AddObject(TkvxPersistent *object, const TkvxPropInfo *prop)
{
    // Object and property info share an index; the first pair is what the getters read and GetName
    // shows.
    m_objects.append(object);
    m_props.append(prop);
}

// Steps to the value after the current one, wrapping to the first; a current value not in the list
// also picks the first. With A, B, C and current C, SetValue gets A; with no list nothing is
// written and the result is false.
bool TkvxPropertyEditor::Edit()
{
    UpdateValues();
    if (m_values.isEmpty())
        return false;
    const int at = m_values.indexOf(GetValue());
    SetValue(m_values.at(at < 0 || at + 1 >= m_values.size() ? 0 : at + 1));
    return true;
}

TkvxPropertyAttribute TkvxPropertyEditor::GetAttributes() const
{
    // By default an editor works on several selected objects and offers no list, dialog or
    // drawing.
    return {paMultiSelect};
}

QString TkvxPropertyEditor::GetName() const
{
    return PropInfo() ? PropInfo()->Name : QString();
}

int TkvxPropertyEditor::GetExtraLBSize() const
{
    return m_itemHeight + 2;
}

QString TkvxPropertyEditor::GetValue() const
{
    return QStringLiteral("(Unknown)");
}

// SetValue and GetValues do nothing here; editors that write or list values override them.
void TkvxPropertyEditor::SetValue(const QString &) {}

void TkvxPropertyEditor::GetValues() {}

void TkvxPropertyEditor::UpdateValues()
{
    // Cleared first, so GetValues only appends; the stable sort keeps entries that compare equal
    // ignoring case in their listed order.
    m_values.clear();
    GetValues();
    if (GetAttributes().Contains(paSortList))
        std::stable_sort(m_values.begin(), m_values.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
}

void TkvxPropertyEditor::OnDrawLBItem(QPainter &painter, int index, const QRect &rect, bool selected)
{
    // The text starts past room for a picture as wide as the item height plus 4 pixels, 20 at the
    // default height of 16.
    painter.fillRect(rect, selected ? QColor(0x33, 0x99, 0xFF) : QColor(Qt::white));
    painter.setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
    const QFontMetrics fm(painter.font());
    painter.drawText(rect.left() + m_itemHeight + 4, rect.top() + 1 + fm.ascent(), m_values.value(index));
    // The pen is left grey so a picture a subclass draws after this call is outlined grey.
    painter.setPen(QColor(0x80, 0x80, 0x80));
}

void TkvxPropertyEditor::OnDrawItem(QPainter &painter, const QRect &rect)
{
    const QFontMetrics fm(painter.font());
    painter.drawText(rect.left() + m_itemHeight - 2, rect.top() + fm.ascent(), GetValue());
    painter.setPen(QColor(0x80, 0x80, 0x80));
}

// Every getter reads the first object only; with no object they give zero, empty or none.
qint64 TkvxPropertyEditor::GetOrdValue() const
{
    return Component() ? kvxGetPropValue(Component(), PropInfo()->Name).toLongLong() : 0;
}

double TkvxPropertyEditor::GetFloatValue() const
{
    return Component() ? kvxGetPropValue(Component(), PropInfo()->Name).toDouble() : 0;
}

QString TkvxPropertyEditor::GetStrValue() const
{
    return Component() ? kvxGetPropValue(Component(), PropInfo()->Name).toString() : QString();
}

TkvxPersistent *TkvxPropertyEditor::GetObjValue() const
{
    return Component() ? kvxValueObject(kvxGetPropValue(Component(), PropInfo()->Name)) : nullptr;
}

void TkvxPropertyEditor::SetOrdValue(qint64 value)
{
    WriteAll(QVariant(value));
}

void TkvxPropertyEditor::SetFloatValue(double value)
{
    WriteAll(QVariant(value));
}

void TkvxPropertyEditor::SetStrValue(const QString &value)
{
    WriteAll(QVariant(value));
}

void TkvxPropertyEditor::SetObjValue(TkvxPersistent *value)
{
    WriteAll(kvxObjectValue(value));
}

void TkvxPropertyEditor::WriteAll(const QVariant &value)
{
    // Reset on each write so WroteAny tells of this write alone.
    m_wroteAny = false;
    int last = -1;
    // The last writable index bounds the loop; entries after it are never visited.
    for (int i = 0; i < m_objects.size(); ++i)
        if (m_props.at(i)->IsWritable())
            last = i;
    for (int i = 0; i <= last; ++i) {
        const TkvxPropInfo *prop = m_props.at(i);
        if (!prop->IsWritable())
            continue;
        QString error;
        // A refusal with an error text throws at once, leaving earlier objects changed; one
        // without text, meaning nothing changed, is passed over.
        if (!WriteOne(m_objects.at(i), prop, value, &error) && !error.isEmpty())
            kvxInvalidPropValue();
    }
}

bool TkvxPropertyEditor::WriteOne(TkvxPersistent *object, const TkvxPropInfo *prop, const QVariant &value,
                                  QString *error)
{
    if (!kvxSetPropValue(object, prop->Name, value, error))
        return false;
    // Set only on success and never cleared here, so one changed object is enough.
    m_wroteAny = true;
    return true;
}

// False without an error when the write changed nothing; a refusal with text throws.
bool TkvxPropertyEditor::WriteObject(TkvxPersistent *object, const TkvxPropInfo *prop, TkvxPersistent *value)
{
    QString error;
    if (WriteOne(object, prop, kvxObjectValue(value), &error))
        return true;
    if (!error.isEmpty())
        kvxInvalidPropValue();
    return false;
}
