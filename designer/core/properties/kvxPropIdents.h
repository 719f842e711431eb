/*
 * Declares the name-showing integer editors and the date-time editors implemented in
 * kvxPropIdents.cpp. The shortcut and date-time editors derive from the plain editor rather than
 * the integer one. The date and time editors differ from the date-time one only in the part their
 * Shows override selects.
 */
#pragma once

#include "designer/core/properties/kvxPropOrdinal.h"

// Integers shown by name: colours, character sets, dialog results, cursors,
// shortcuts, paper sizes; and dates and times.

class TkvxColorProperty : public TkvxIntegerProperty
{
    using Base = TkvxIntegerProperty;
    KVX_PROP_EDITOR(TkvxColorProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    QString GetValue() const override;
    void SetValue(const QString &value) override;
    // Returns true only when the colour dialog gave a value and that value was written.
    bool Edit() override;
    void OnDrawLBItem(QPainter &painter, int index, const QRect &rect, bool selected) override;
    void OnDrawItem(QPainter &painter, const QRect &rect) override;

protected:
    void GetValues() override;
};

class TkvxFontCharsetProperty : public TkvxIntegerProperty
{
    using Base = TkvxIntegerProperty;
    KVX_PROP_EDITOR(TkvxFontCharsetProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    void GetValues() override;
};

class TkvxModalResultProperty : public TkvxIntegerProperty
{
    using Base = TkvxIntegerProperty;
    KVX_PROP_EDITOR(TkvxModalResultProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    void GetValues() override;
};

// The stored value is read as an integer shortcut code, with the key in the low byte and the
// modifier bits above it.
class TkvxShortCutProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxShortCutProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    void GetValues() override;
};

class TkvxCursorProperty : public TkvxIntegerProperty
{
    using Base = TkvxIntegerProperty;
    KVX_PROP_EDITOR(TkvxCursorProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    void GetValues() override;
};

// Days since 30 December 1899, the fraction being the time of day; 0 is empty.
class TkvxDateTimeProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxDateTimeProperty)
public:
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    // Chooses how GetValue formats the stored number. SetValue accepts any of the three text
    // forms, whatever part is chosen.
    enum class Part { DateTime, Date, Time };
    virtual Part Shows() const { return Part::DateTime; }
};

class TkvxDateProperty : public TkvxDateTimeProperty
{
    using Base = TkvxDateTimeProperty;
    KVX_PROP_EDITOR(TkvxDateProperty)
protected:
    // Shows only the date of the stored value; the time fraction is kept but not shown.
    Part Shows() const override { return Part::Date; }
};

class TkvxTimeProperty : public TkvxDateTimeProperty
{
    using Base = TkvxDateTimeProperty;
    KVX_PROP_EDITOR(TkvxTimeProperty)
protected:
    // Shows only the time of day, whatever the day count.
    Part Shows() const override { return Part::Time; }
};

// A paper number shown by the name the current printer gives it.
class TkvxPaperProperty : public TkvxIntegerProperty
{
    using Base = TkvxIntegerProperty;
    KVX_PROP_EDITOR(TkvxPaperProperty)
public:
    // Without paMultiSelect, this row is dropped when several objects are selected, because
    // kvxCreatePropertyList keeps only multi-select rows then.
    TkvxPropertyAttribute GetAttributes() const override { return {paValueList}; }
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    void GetValues() override;
};
