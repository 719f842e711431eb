/*
 * Declares the object-value editors implemented in kvxPropObjects.cpp. TkvxClassProperty is the
 * base of the dialog editors: it shows "(type)" read only and expands into sub-rows. Each
 * descendant overrides Edit and narrows the attributes, and some drop paSubProperties or
 * paMultiSelect. TkvxComponentProperty and TkvxDataSetProperty take names picked from value lists,
 * while TkvxDataFieldProperty stores a plain string. The data set and data field editors both
 * refresh bound text through kvxUpdateFieldText.
 */
#pragma once

#include "designer/core/properties/kvxPropEditor.h"

// Editors of object values: sub-objects with their dialogs, and references
// to other objects of the report.

// A sub-object: "(type)", its properties in sub-rows.
class TkvxClassProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxClassProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    QString GetValue() const override;
};

// A reference to another object, by its name.
class TkvxComponentProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxComponentProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    void GetValues() override;
};

// Keeps the sub-rows of its base and adds paDialog, so the font can be edited field by field or
// through the font dialog.
class TkvxFontProperty : public TkvxClassProperty
{
    using Base = TkvxClassProperty;
    KVX_PROP_EDITOR(TkvxFontProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    bool Edit() override;
};

class TkvxMemoProperty : public TkvxClassProperty
{
    using Base = TkvxClassProperty;
    KVX_PROP_EDITOR(TkvxMemoProperty)
public:
    // No paMultiSelect and no sub-rows: the memo dialog edits the text of a single component.
    TkvxPropertyAttribute GetAttributes() const override { return {paDialog, paReadOnly}; }
    bool Edit() override;
};

class TkvxFrameProperty : public TkvxClassProperty
{
    using Base = TkvxClassProperty;
    KVX_PROP_EDITOR(TkvxFrameProperty)
public:
    // Offers only the dialog; the frame's own fields get no sub-rows.
    TkvxPropertyAttribute GetAttributes() const override { return {paDialog, paMultiSelect, paReadOnly}; }
    bool Edit() override;
};

class TkvxFillProperty : public TkvxClassProperty
{
    using Base = TkvxClassProperty;
    KVX_PROP_EDITOR(TkvxFillProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override { return {paDialog, paMultiSelect, paReadOnly}; }
    bool Edit() override;
};

class TkvxPictureProperty : public TkvxClassProperty
{
    using Base = TkvxClassProperty;
    KVX_PROP_EDITOR(TkvxPictureProperty)
public:
    // Read only with a dialog; GetValue shows a resource text instead of the type name.
    TkvxPropertyAttribute GetAttributes() const override { return {paDialog, paReadOnly}; }
    QString GetValue() const override;
    bool Edit() override;
};

// Edits like a picture but always shows the prPict text.
class TkvxBitmapProperty : public TkvxPictureProperty
{
    using Base = TkvxPictureProperty;
    KVX_PROP_EDITOR(TkvxBitmapProperty)
public:
    QString GetValue() const override;
};

// A string list, through the lines editor.
class TkvxStringsProperty : public TkvxClassProperty
{
    using Base = TkvxClassProperty;
    KVX_PROP_EDITOR(TkvxStringsProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override { return {paDialog, paReadOnly}; }
    bool Edit() override;
};

// A text object's display format, through the format editor.
class TkvxDisplayFormatProperty : public TkvxClassProperty
{
    using Base = TkvxClassProperty;
    KVX_PROP_EDITOR(TkvxDisplayFormatProperty)
public:
    // paMultiSelect matters here: Edit writes the new format to every selected object it is
    // allowed to change.
    TkvxPropertyAttribute GetAttributes() const override { return {paDialog, paMultiSelect, paReadOnly}; }
    bool Edit() override;
};

class TkvxDataSetProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxDataSetProperty)
public:
    // Lists the report's data sets by name; SetValue rejects a name the report does not list.
    TkvxPropertyAttribute GetAttributes() const override { return {paMultiSelect, paValueList}; }
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    void GetValues() override;
};

class TkvxDataFieldProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxDataFieldProperty)
public:
    // Changing the field rewrites a bound text object's text, see kvxUpdateFieldText.
    TkvxPropertyAttribute GetAttributes() const override { return {paMultiSelect, paValueList}; }
    QString GetValue() const override;
    void SetValue(const QString &value) override;
};

// A text object bound to a field shows the field: [DataSet."Field"].
void kvxUpdateFieldText(TkvxPersistent *object);
