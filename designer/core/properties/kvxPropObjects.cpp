/*
 * Implements the inspector editors for object-valued properties: sub-objects edited through
 * dialogs, and references to other objects or data sets of the report. Each dialog editor gets its
 * hook from kvxPropDialogs(). It returns false when that hook is empty, when the current value is
 * not of the expected class, or when the user cancels. Otherwise it hands an edited copy or a new
 * object to WriteObject or WriteAll. Reference editors resolve names through the edited
 * component's report and list candidate names in GetValues. Changing a data set or data field ends
 * with kvxUpdateFieldText, which rewrites a bound text object's text.
 */
#include "designer/core/properties/kvxPropObjects.h"

#include "designer/core/properties/kvxPropDialogs.h"
#include "model/tree/kvxComponent.h"
#include "model/report/kvxDataSet.h"
#include "model/look/kvxFill.h"
#include "model/values/kvxFont.h"
#include "model/look/kvxFormat.h"
#include "model/look/kvxFrame.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxPage.h"
#include "model/tree/kvxPersistent.h"
#include "model/objects/kvxPicture.h"
#include "model/tree/kvxPropValue.h"
#include "model/report/kvxReport.h"
#include "model/tree/kvxReportComponent.h"
#include "model/values/kvxStrings.h"
#include "resources/kvxRes.h"

namespace {

// Null when the editor has no component, so every caller must cope with a missing report.
TkvxReport *reportOf(const TkvxPropertyEditor *editor)
{
    const TkvxComponent *c = editor->kvComponent();
    return c ? c->Report() : nullptr;
}
}

TkvxPropertyAttribute TkvxClassProperty::GetAttributes() const
{
    return {paMultiSelect, paSubProperties, paReadOnly};
}

QString TkvxClassProperty::GetValue() const
{
    // Shows the type name in brackets, e.g. a type named TFoo reads "(TFoo)"; without property
    // info the row reads "()".
    return QLatin1Char('(') + (PropInfo() ? PropInfo()->Type->Name : QString()) + QLatin1Char(')');
}

TkvxPropertyAttribute TkvxComponentProperty::GetAttributes() const
{
    return {paMultiSelect, paValueList, paSortList};
}

QString TkvxComponentProperty::GetValue() const
{
    const TkvxComponent *target = kvxCast<TkvxComponent>(GetObjValue());
    return target ? target->Name() : QString();
}

void TkvxComponentProperty::SetValue(const QString &value)
{
    // An empty name clears the reference instead of looking one up.
    if (value.isEmpty())
        return SetObjValue(nullptr);
    TkvxReport *report = reportOf(this);
    TkvxComponent *target = report ? report->FindObject(value) : nullptr;
    const TkvxClassInfo *wanted = PropInfo()->Type->ClassType;
    // The name must resolve in the report and, when the property's type names a class, to an
    // object of that class or a descendant; otherwise kvxInvalidPropValue is called.
    if (!target || (wanted && !target->InheritsFrom(wanted)))
        kvxInvalidPropValue();
    SetObjValue(target);
}

void TkvxComponentProperty::GetValues()
{
    TkvxComponent *self = kvComponent();
    if (!self)
        return;
    QList<TkvxComponent *> candidates;
    // Report components choose among the objects of their page, any other component among its own
    // AllObjects().
    if (kvxCast<TkvxReportComponent>(self)) {
        if (TkvxPage *page = self->Page())
            candidates = page->AllObjects();
    } else {
        candidates = self->AllObjects();
    }
    const TkvxClassInfo *wanted = PropInfo()->Type->ClassType;
    // Leaves out the edited object itself, unnamed objects (SetValue treats an empty name as
    // clearing) and objects outside the property's class; a null class admits every object.
    for (TkvxComponent *c : std::as_const(candidates))
        if (c != self && (!wanted || c->InheritsFrom(wanted)) && !c->Name().isEmpty())
            ValuesList().append(c->Name());
}

TkvxPropertyAttribute TkvxFontProperty::GetAttributes() const
{
    return {paDialog, paMultiSelect, paSubProperties, paReadOnly};
}

bool TkvxFontProperty::Edit()
{
    const auto &ask = kvxPropDialogs().ChooseFont;
    const TkvxFont *current = kvxCast<TkvxFont>(GetObjValue());
    if (!ask || !current)
        return false;
    // The dialog gets the current font and returns nothing on cancel.
    std::optional<TkvxFont> chosen = ask(*current);
    if (!chosen)
        return false;
    // chosen is a local that lives only until Edit returns, so the pointer given to WriteAll is
    // valid only during this call.
    WriteAll(kvxObjectValue(&*chosen));
    return true;
}

bool TkvxMemoProperty::Edit()
{
    const auto &ask = kvxPropDialogs().EditMemo;
    TkvxComponent *memo = kvComponent();
    if (!ask || !memo)
        return false;
    // This dialog is given the component itself rather than the property value.
    const std::optional<QString> text = ask(memo);
    if (!text)
        return false;
    TkvxWideStrings lines;
    // The returned text is split into lines and stored as wide strings, written to this one
    // component only; Edit reports WriteObject's result.
    lines.SetLines(TkvxStrings::SplitLines(*text));
    return WriteObject(memo, PropInfo(), &lines);
}

bool TkvxFrameProperty::Edit()
{
    const auto &ask = kvxPropDialogs().EditFrame;
    const TkvxFrame *current = kvxCast<TkvxFrame>(GetObjValue());
    if (!ask || !current)
        return false;
    // The dialog edits a copy, so a cancelled dialog leaves the component's frame unchanged.
    TkvxFrame copy(*current);
    if (!ask(&copy))
        return false;
    WriteObject(Component(), PropInfo(), &copy);
    return true;
}

bool TkvxFillProperty::Edit()
{
    const auto &ask = kvxPropDialogs().EditFill;
    const TkvxCustomFill *current = kvxCast<TkvxCustomFill>(GetObjValue());
    if (!ask || !current)
        return false;
    // The test is on the exact class name, so a class derived from TkvxShapeView is passed simple
    // = false.
    const bool simple = Component()->ClassName() == QLatin1String("TkvxShapeView");
    // The dialog returns a new fill object, owned here and freed when Edit returns, after WriteAll
    // has used it.
    std::unique_ptr<TkvxCustomFill> fill = ask(current, simple);
    if (!fill)
        return false;
    WriteAll(kvxObjectValue(fill.get()));
    return true;
}

QString TkvxPictureProperty::GetValue() const
{
    const TkvxPicture *picture = kvxCast<TkvxPicture>(GetObjValue());
    // Shows a resource text rather than the picture: prPict when a graphic is assigned,
    // prNotAssigned otherwise or when the value is not a picture.
    return kvxResources().Get(picture && picture->HasGraphic() ? QStringLiteral("prPict")
                                                               : QStringLiteral("prNotAssigned"));
}

bool TkvxPictureProperty::Edit()
{
    const auto &ask = kvxPropDialogs().EditPicture;
    const TkvxPicture *current = kvxCast<TkvxPicture>(GetObjValue());
    if (!ask || !current)
        return false;
    TkvxPicture copy(*current);
    if (!ask(&copy))
        return false;
    WriteObject(Component(), PropInfo(), &copy);
    return true;
}

QString TkvxBitmapProperty::GetValue() const
{
    // Always the prPict text, whether or not a bitmap is assigned.
    return kvxResources().Get(QStringLiteral("prPict"));
}

bool TkvxStringsProperty::Edit()
{
    const auto &ask = kvxPropDialogs().EditLines;
    const TkvxStrings *current = kvxCast<TkvxStrings>(GetObjValue());
    if (!ask || !current)
        return false;
    const std::optional<QStringList> lines = ask(current->Lines());
    if (!lines)
        return false;
    // Both forms are built from the edited lines, and the one matching the current value's class
    // is written, so a wide list stays wide.
    TkvxWideStrings wide(*lines);
    TkvxStrings plain(*lines);
    WriteObject(Component(), PropInfo(), kvxCast<TkvxWideStrings>(current) ? &wide : &plain);
    return true;
}

bool TkvxDisplayFormatProperty::Edit()
{
    const auto &ask = kvxPropDialogs().EditFormat;
    const TkvxFormat *current = kvxCast<TkvxFormat>(GetObjValue());
    if (!ask || !current)
        return false;
    TkvxFormat copy;
    // CopyFrom fills a default-made format from the current one, so the dialog works on a copy and
    // cancelling changes nothing.
    copy.CopyFrom(current);
    if (!ask(&copy))
        return false;
    // Every edited text object takes the formats, except those barred from change.
    for (int i = 0; i < ObjectCount(); ++i) {
        const TkvxComponent *c = kvxCast<TkvxComponent>(Object(i));
        // Selected objects that are not components have no restrictions to check and are always
        // written.
        if (c && c->Restrictions().Contains(rfDontModify))
            continue;
        WriteObject(Object(i), Prop(i), &copy);
    }
    return true;
}

void kvxUpdateFieldText(TkvxPersistent *object)
{
    auto *memo = kvxCast<TkvxCustomMemoView>(object);
    // Only text objects bound to a data field are rewritten; anything else is left as is.
    if (!memo || !memo->IsDataField())
        return;
    TkvxReport *report = memo->Report();
    const TkvxDataSetItem *item = report ? report->DataSets()->Find(memo->DataSet()) : nullptr;
    // Prefers the data set's name as registered in the report and falls back to its UserName when
    // the report does not list it.
    const QString alias = item ? item->DataSetName() : memo->DataSet()->UserName();
    // E.g. alias Customers and field Name give the text [Customers."Name"].
    memo->SetText(QLatin1Char('[') + alias + QStringLiteral(".\"") + memo->DataField() + QStringLiteral("\"]"));
}

QString TkvxDataSetProperty::GetValue() const
{
    const TkvxDataSet *ds = kvxCast<TkvxDataSet>(GetObjValue());
    TkvxReport *report = reportOf(this);
    // Without a data set or a report the row shows the prNotAssigned text.
    if (!ds || !report)
        return kvxResources().Get(QStringLiteral("prNotAssigned"));
    const TkvxDataSetItem *item = report->DataSets()->Find(ds);
    return item ? item->DataSetName() : ds->UserName();
}

void TkvxDataSetProperty::SetValue(const QString &value)
{
    TkvxDataSet *ds = nullptr;
    // An empty value or the displayed prNotAssigned text clears the data set, so the text GetValue
    // shows can be set back without error.
    if (!value.isEmpty() && value != kvxResources().Get(QStringLiteral("prNotAssigned"))) {
        TkvxReport *report = reportOf(this);
        const TkvxDataSetItem *item = report ? report->DataSets()->Find(value) : nullptr;
        ds = item ? item->DataSet() : nullptr;
        if (!ds)
            kvxInvalidPropValue();
    }
    SetObjValue(ds);
    // Rebinding changes the alias, so the bound text of Component() is rebuilt after the store.
    kvxUpdateFieldText(Component());
}

void TkvxDataSetProperty::GetValues()
{
    TkvxReport *report = reportOf(this);
    if (!report)
        return;
    for (int i = 0; i < report->DataSets()->Count(); ++i) {
        const TkvxDataSetItem *item = report->DataSets()->Items(i);
        // Skips entries without a data set, and skips the edited object itself, so a data set
        // cannot be chosen as its own.
        if (item->DataSet() && item->DataSet() != Component())
            ValuesList().append(item->DataSetName());
    }
}

QString TkvxDataFieldProperty::GetValue() const
{
    return GetStrValue();
}

void TkvxDataFieldProperty::SetValue(const QString &value)
{
    SetStrValue(value);
    // Runs after the store so the rebuilt text uses the new field name.
    kvxUpdateFieldText(Component());
}
