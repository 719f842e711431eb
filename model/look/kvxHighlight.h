/*
 * Declares a highlight: a condition plus a font, fill and frame, each gated by an Apply flag, kept
 * in a typed collection. The font and frame are owned through unique_ptr, while color, fill type
 * and fill all read and write one fill holder.
 */
#pragma once

#include "model/tree/kvxCollections.h"
#include "model/look/kvxFill.h"
#include "model/values/kvxFont.h"
#include "model/look/kvxFrame.h"

// kvxHighlight.cpp registers these names in the same order.
enum TkvxInteractiveHighlightEvent { ihNone, ihClick, ihEnter, ieLeave };
KVX_DECLARE_ENUM(TkvxInteractiveHighlightEvent)

// A condition under which a text object changes its look.
class TkvxHighlight : public TkvxCollectionItem
{
    KVX_CLASS
public:
    TkvxHighlight();

    bool Active() const { return m_active; }
    void SetActive(bool v) { m_active = v; }
    bool ApplyFont() const { return m_applyFont; }
    void SetApplyFont(bool v) { m_applyFont = v; }
    bool ApplyFill() const { return m_applyFill; }
    void SetApplyFill(bool v) { m_applyFill = v; }
    bool ApplyFrame() const { return m_applyFrame; }
    void SetApplyFrame(bool v) { m_applyFrame = v; }
    TkvxFont *Font() const { return m_font.get(); }
    // Color is not a field of its own; reads and writes go through the fill holder.
    TColor Color() const { return m_fill.Color(false, false); }
    void SetColor(TColor v) { m_fill.SetColor(v); }
    QString Condition() const { return m_condition; }
    void SetCondition(const QString &v) { m_condition = v; }
    TkvxInteractiveHighlightEvent InteractiveType() const { return m_interactiveType; }
    void SetInteractiveType(TkvxInteractiveHighlightEvent v) { m_interactiveType = v; }
    TkvxFillType FillType() const { return m_fill.FillType(); }
    void SetFillType(TkvxFillType v) { m_fill.SetFillType(v); }
    TkvxCustomFill *Fill() const { return m_fill.Fill(); }
    void SetFill(const TkvxCustomFill *v) { m_fill.SetFill(v); }
    TkvxFrame *Frame() const { return m_frame.get(); }
    bool Visible() const { return m_visible; }
    void SetVisible(bool v) { m_visible = v; }

    // Always reports the unique name as stored.
    bool IsUniqueNameStored() const override { return true; }

private:
    // Runtime flag that is excluded from saving.
    bool m_active = false;
    bool m_applyFont = true;
    bool m_applyFill = true;
    bool m_applyFrame = false;
    QString m_condition;
    // Owned and created in the constructor.
    std::unique_ptr<TkvxFont> m_font;
    TkvxFillHolder m_fill;
    std::unique_ptr<TkvxFrame> m_frame;
    bool m_visible = true;
    TkvxInteractiveHighlightEvent m_interactiveType = ihNone;
};

using TkvxHighlightCollection = TkvxTypedCollection<TkvxHighlight>;
