/*
 * Implements the ordinal editors, converting between the stored ordinal from
 * GetOrdValue/SetOrdValue and the text of an inspector row. Enumerations and sets take their names
 * from the property's type. A set shows its members in one row, while each element row toggles one
 * bit.
 */
#include "designer/core/properties/kvxPropOrdinal.h"

#include "model/tree/kvxPersistent.h"

QString TkvxIntegerProperty::GetValue() const
{
    return QString::number(GetOrdValue());
}

void TkvxIntegerProperty::SetValue(const QString &value)
{
    qint64 v = 0;
    // Unparsable text goes to kvxInvalidPropValue; the parsing rules are kvxPropStrToInt's.
    if (!kvxPropStrToInt(value, &v))
        kvxInvalidPropValue();
    SetOrdValue(v);
}

QString TkvxCharProperty::GetValue() const
{
    const qint64 code = GetOrdValue();
    if (code >= 33 && code <= 255)
        return QString(QChar(char16_t(code)));
    return QStringLiteral("#%1").arg(code);
}

void TkvxCharProperty::SetValue(const QString &value)
{
    if (value.isEmpty())
        return SetOrdValue(0);
    // Any single character is taken as itself, so "#" alone stores 35, not a code.
    if (value.size() == 1)
        return SetOrdValue(value.at(0).unicode());
    if (!value.startsWith(QLatin1Char('#')))
        kvxInvalidPropValue();
    bool ok = false;
    // E.g. "#9" stores 9 and "#32" stores a space, matching what GetValue shows.
    const int code = value.mid(1).toInt(&ok);
    if (!ok)
        kvxInvalidPropValue();
    SetOrdValue(code);
}

TkvxPropertyAttribute TkvxEnumProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList, paSortList};
}

QString TkvxEnumProperty::GetValue() const
{
    // An ordinal outside the name list yields an empty string rather than an error.
    return PropInfo() ? PropInfo()->Type->Names.value(int(GetOrdValue())) : QString();
}

void TkvxEnumProperty::SetValue(const QString &value)
{
    // EnumValue gives a negative result for an unknown name, which is rejected.
    const int v = PropInfo() ? PropInfo()->Type->EnumValue(value) : -1;
    if (v < 0)
        kvxInvalidPropValue();
    SetOrdValue(v);
}

void TkvxEnumProperty::GetValues()
{
    if (PropInfo())
        ValuesList() = PropInfo()->Type->Names;
}

TkvxPropertyAttribute TkvxOrderedEnumProperty::GetAttributes() const
{
    // Drops paSortList so the list keeps declaration order, and adds paOwnerDraw for drawn items.
    return {paMultiSelect, paValueList, paOwnerDraw};
}

TkvxPropertyAttribute TkvxSetProperty::GetAttributes() const
{
    return {paMultiSelect, paSubProperties, paReadOnly};
}

QString TkvxSetProperty::GetValue() const
{
    if (!PropInfo())
        return QString();
    const QStringList &names = PropInfo()->Type->Names;
    const quint64 bits = quint64(GetOrdValue());
    QStringList members;
    // Only the first 64 names can map to bits of the 64-bit value; e.g. names a,b,c with bits 5
    // give "[a,c]".
    for (int i = 0; i < names.size() && i < 64; ++i)
        if (bits & (quint64(1) << i))
            members.append(names.at(i));
    return QLatin1Char('[') + members.join(QLatin1Char(',')) + QLatin1Char(']');
}

TkvxPropertyAttribute TkvxSetElementProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList, paSortList};
}

QString TkvxSetElementProperty::GetName() const
{
    return PropInfo() ? PropInfo()->Type->Names.value(m_element) : QString();
}

QString TkvxSetElementProperty::GetValue() const
{
    const bool in = quint64(GetOrdValue()) & (quint64(1) << m_element);
    return in ? QStringLiteral("True") : QStringLiteral("False");
}

void TkvxSetElementProperty::SetValue(const QString &value)
{
    qint64 bits = GetOrdValue();
    // Letter case is ignored; e.g. element 1 with bits 1 becomes 3 on "true" and stays 1 on
    // "False".
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        bits |= qint64(1) << m_element;
    else if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        bits &= ~(qint64(1) << m_element);
    else
        kvxInvalidPropValue();
    SetOrdValue(bits);
}

void TkvxSetElementProperty::GetValues()
{
    ValuesList() = {QStringLiteral("False"), QStringLiteral("True")};
}
