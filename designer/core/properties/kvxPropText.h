#pragma once

#include "designer/core/properties/kvxPropEditor.h"

// Editors of string values.

class TkvxStringProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxStringProperty)
public:
    QString GetValue() const override;
    void SetValue(const QString &value) override;
};

// An object's name: one object at a time, never empty.
class TkvxNameProperty : public TkvxStringProperty
{
    using Base = TkvxStringProperty;
    KVX_PROP_EDITOR(TkvxNameProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override { return {}; }
    void SetValue(const QString &value) override;
};

class TkvxFontNameProperty : public TkvxStringProperty
{
    using Base = TkvxStringProperty;
    KVX_PROP_EDITOR(TkvxFontNameProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;

protected:
    void GetValues() override;
};

// The name of a report-script procedure. This program bars script editing,
// so the dialog does nothing and the list is empty.
class TkvxEventProperty : public TkvxStringProperty
{
    using Base = TkvxStringProperty;
    KVX_PROP_EDITOR(TkvxEventProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    bool Edit() override;
};

class TkvxPrinterProperty : public TkvxStringProperty
{
    using Base = TkvxStringProperty;
    KVX_PROP_EDITOR(TkvxPrinterProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override { return {paValueList}; }

protected:
    void GetValues() override;
};

class TkvxStyleProperty : public TkvxStringProperty
{
    using Base = TkvxStringProperty;
    KVX_PROP_EDITOR(TkvxStyleProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;

protected:
    void GetValues() override;
};
