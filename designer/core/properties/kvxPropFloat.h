#pragma once

#include "designer/core/properties/kvxPropEditor.h"

// Floating-point values; positions, sizes and paper values in the designer's units.

class TkvxFloatProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxFloatProperty)
public:
    QString GetValue() const override;
    void SetValue(const QString &value) override;
};

// Positions and sizes, stored in design pixels.
class TkvxLocSizeXProperty : public TkvxFloatProperty
{
    using Base = TkvxFloatProperty;
    KVX_PROP_EDITOR(TkvxLocSizeXProperty)
public:
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    // One character cell: kv1CharX across, kv1CharY down.
    virtual double Ratio() const;
};

class TkvxLocSizeYProperty : public TkvxLocSizeXProperty
{
    using Base = TkvxLocSizeXProperty;
    KVX_PROP_EDITOR(TkvxLocSizeYProperty)
protected:
    double Ratio() const override;
};

// Paper sizes and margins, stored in millimetres.
class TkvxPaperXProperty : public TkvxFloatProperty
{
    using Base = TkvxFloatProperty;
    KVX_PROP_EDITOR(TkvxPaperXProperty)
public:
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    virtual double Ratio() const;
};

class TkvxPaperYProperty : public TkvxPaperXProperty
{
    using Base = TkvxPaperXProperty;
    KVX_PROP_EDITOR(TkvxPaperYProperty)
protected:
    double Ratio() const override;
};

// How a shown number in the units is written: without decimals when whole,
// else with exactly two; the user's decimal separator.
QString kvxUnitsNumberText(double value);
// A typed number: "." and "," both separate the decimals, blanks are dropped.
// Not a number, not finite, or beyond what a value of the designer can be:
// the prInvProp error.
double kvxParseUnitsNumber(const QString &text);
