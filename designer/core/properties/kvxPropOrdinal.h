#pragma once

#include "designer/core/properties/kvxPropEditor.h"

// Editors of ordinal values: integers, characters, enumerations (Booleans
// included) and sets with their element rows.

class TkvxIntegerProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxIntegerProperty)
public:
    QString GetValue() const override;
    void SetValue(const QString &value) override;
};

// "#32" for codes outside 33..255, the character itself otherwise.
class TkvxCharProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxCharProperty)
public:
    QString GetValue() const override;
    void SetValue(const QString &value) override;
};

class TkvxEnumProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxEnumProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    void GetValues() override;
};

// Read only: "[member,member]"; the elements are edited in sub-rows.
class TkvxSetProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxSetProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
    QString GetValue() const override;
};

// One element of a set: "True" when it is in the set.
class TkvxSetElementProperty : public TkvxPropertyEditor
{
    using Base = TkvxPropertyEditor;
    KVX_PROP_EDITOR(TkvxSetElementProperty)
public:
    int Element() const { return m_element; }
    void SetElement(int value) { m_element = value; }
    TkvxPropertyAttribute GetAttributes() const override;
    QString GetName() const override;
    QString GetValue() const override;
    void SetValue(const QString &value) override;

protected:
    void GetValues() override;

private:
    int m_element = 0;
};

// An enumeration whose list keeps the order of its values and whose values
// are drawn (Booleans, brush styles, frame styles).
class TkvxOrderedEnumProperty : public TkvxEnumProperty
{
    using Base = TkvxEnumProperty;
    KVX_PROP_EDITOR(TkvxOrderedEnumProperty)
public:
    TkvxPropertyAttribute GetAttributes() const override;
};

class TkvxBooleanProperty : public TkvxOrderedEnumProperty
{
    using Base = TkvxOrderedEnumProperty;
    KVX_PROP_EDITOR(TkvxBooleanProperty)
public:
    void OnDrawLBItem(QPainter &painter, int index, const QRect &rect, bool selected) override;
    void OnDrawItem(QPainter &painter, const QRect &rect) override;
};

class TkvxBrushProperty : public TkvxOrderedEnumProperty
{
    using Base = TkvxOrderedEnumProperty;
    KVX_PROP_EDITOR(TkvxBrushProperty)
public:
    void OnDrawLBItem(QPainter &painter, int index, const QRect &rect, bool selected) override;
    void OnDrawItem(QPainter &painter, const QRect &rect) override;
};

class TkvxFrameStyleProperty : public TkvxOrderedEnumProperty
{
    using Base = TkvxOrderedEnumProperty;
    KVX_PROP_EDITOR(TkvxFrameStyleProperty)
public:
    int GetExtraLBSize() const override { return 36; }
    void OnDrawLBItem(QPainter &painter, int index, const QRect &rect, bool selected) override;
    void OnDrawItem(QPainter &painter, const QRect &rect) override;
};
