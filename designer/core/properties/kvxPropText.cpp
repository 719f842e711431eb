#include "designer/core/properties/kvxPropText.h"

#include "designer/core/document/kvxDesignerSettings.h"
#include "format/kvxException.h"
#include "model/tree/kvxComponent.h"
#include "model/tree/kvxPersistent.h"
#include "model/report/kvxPrinters.h"
#include "model/tree/kvxPropValue.h"
#include "model/report/kvxReport.h"
#include "model/look/kvxStyles.h"
#include "resources/kvxRes.h"

#include <QFontDatabase>

QString TkvxStringProperty::GetValue() const
{
    return GetStrValue();
}

void TkvxStringProperty::SetValue(const QString &value)
{
    SetStrValue(value);
}

void TkvxNameProperty::SetValue(const QString &value)
{
    // An object without a name cannot be found, referred to or saved back.
    const QString name = value.trimmed();
    if (name.isEmpty() || !Component())
        kvxInvalidPropValue();
    QString error;
    if (!WriteOne(Component(), PropInfo(), name, &error) && !error.isEmpty())
    {
        // A name another object has is worth saying so; any other refusal
        // (not an identifier, an inherited object) is an invalid value.
        const QString duplicate = kvxResources().Get(QStringLiteral("prDupl"));
        if (error == duplicate)
            throw EKvxException(duplicate);
        kvxInvalidPropValue();
    }
}

TkvxPropertyAttribute TkvxFontNameProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList, paSortList};
}

void TkvxFontNameProperty::GetValues()
{
    ValuesList() = QFontDatabase::families();
}

TkvxPropertyAttribute TkvxEventProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList};
}

bool TkvxEventProperty::Edit()
{
    if (!kvxDesignerAllows(drDontEditReportScript))
        return false;
    // The script tooling is not part of this program.
    return false;
}

void TkvxPrinterProperty::GetValues()
{
    ValuesList() = QStringList{kvxResources().Get(QStringLiteral("prDefault"))} + kvxPrinters().Printers();
}

TkvxPropertyAttribute TkvxStyleProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList};
}

void TkvxStyleProperty::GetValues()
{
    const TkvxComponent *c = kvComponent();
    if (const TkvxReport *report = c ? c->Report() : nullptr)
        ValuesList() = report->Styles()->GetList();
}
