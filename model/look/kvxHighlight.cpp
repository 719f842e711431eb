/*
 * Registers the highlight event names and the highlight's property table, and gives each new
 * highlight a red Arial 10 font with the default charset.
 */
#include "model/look/kvxHighlight.h"

// The names follow the value order of TkvxInteractiveHighlightEvent, with the same spellings.
KVX_DEFINE_ENUM(TkvxInteractiveHighlightEvent, "ihNone,ihClick,ihEnter,ieLeave")

const TkvxClassInfo *TkvxHighlight::StaticClassInfo()
{
    using T = TkvxHighlight;
    using P = TkvxProps<T>;
    // Active is runtime state, neither stored nor shown. Color is not stored because it is read
    // and written through the fill holder, which is saved by FillType and Fill.
    static const TkvxClassInfo info(QStringLiteral("TkvxHighlight"), TkvxCollectionItem::StaticClassInfo(), {
        P::Prop("Active", &T::Active, &T::SetActive, false).NotStored().Hidden(),
        P::Prop("ApplyFont", &T::ApplyFont, &T::SetApplyFont, true),
        P::Prop("ApplyFill", &T::ApplyFill, &T::SetApplyFill, true),
        P::Prop("ApplyFrame", &T::ApplyFrame, &T::SetApplyFrame, false),
        P::Sub("Font", &T::Font),
        P::Prop("Color", &T::Color, &T::SetColor, clNone).OfType(kvxTypeColor()).NotStored(),
        P::Prop("Condition", &T::Condition, &T::SetCondition),
        P::Prop("InteractiveType", &T::InteractiveType, &T::SetInteractiveType, ihNone),
        P::Prop("FillType", &T::FillType, &T::SetFillType),
        P::Sub("Fill", &T::Fill, &T::SetFill),
        P::Sub("Frame", &T::Frame),
        P::Prop("Visible", &T::Visible, &T::SetVisible, true),
    });
    return &info;
}

// The font and frame are created here, so Font() and Frame() are never null.
TkvxHighlight::TkvxHighlight() : m_font(std::make_unique<TkvxFont>()), m_frame(std::make_unique<TkvxFrame>())
{
    m_font->SetName(QStringLiteral("Arial"));
    m_font->SetSize(10);
    m_font->SetColor(clRed);
    m_font->SetCharset(DEFAULT_CHARSET);
}

