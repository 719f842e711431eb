/*
 * Registers the streamed properties of a display format: both separator overrides, the picture
 * text and the kind, whose default fkText matches the member initializer.
 */
#include "model/look/kvxFormat.h"

KVX_DEFINE_ENUM(TkvxFormatKind, "fkText,fkNumeric,fkDateTime,fkBoolean")

const TkvxClassInfo *TkvxFormat::StaticClassInfo()
{
    using T = TkvxFormat;
    using P = TkvxProps<T>;
    static const TkvxClassInfo info(QStringLiteral("TkvxFormat"), TkvxCollectionItem::StaticClassInfo(), {
        P::Prop("DecimalSeparator", &T::DecimalSeparator, &T::SetDecimalSeparator),
        P::Prop("ThousandSeparator", &T::ThousandSeparator, &T::SetThousandSeparator),
        P::Prop("FormatStr", &T::FormatStr, &T::SetFormatStr),
        P::Prop("Kind", &T::Kind, &T::SetKind, fkText),
    });
    return &info;
}

