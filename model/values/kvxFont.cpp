/*
 * Defines the font value's property table and keeps Height as its one stored size, with Size in
 * points converted from it at PixelsPerInch. Each setter stores only a real change and then calls
 * changed, which runs OnChange if one is set. Assignment copies all values at once and raises at
 * most one change. A copy made by the copy constructor starts without an OnChange handler, while
 * assignment keeps the target's handler.
 */
#include "model/values/kvxFont.h"

#include <cmath>

KVX_DEFINE_ENUM(TFontStyle, "fsBold,fsItalic,fsUnderline,fsStrikeOut")
KVX_DEFINE_SET(TFontStyles, TFontStyle)
KVX_DEFINE_ENUM(TFontPitch, "fpDefault,fpVariable,fpFixed")

namespace {
// Integer a * b / c rounded half away from zero, as size and height convert.
int mulDiv(int a, int b, int c)
{
    return int(std::lround(double(a) * double(b) / double(c)));
}
}

const TkvxClassInfo *TkvxFont::StaticClassInfo()
{
    using T = TkvxFont;
    using P = TkvxProps<T>;
    // Size is derived from Height, so only Height goes to files.
    static const TkvxClassInfo info(QStringLiteral("TFont"), TkvxPersistent::StaticClassInfo(), {
        P::Prop("Charset", &T::Charset, &T::SetCharset).OfType(kvxTypeNamed(QStringLiteral("TFontCharset"), TkvxTypeKind::Integer)),
        P::Prop("Color", &T::Color, &T::SetColor).OfType(kvxTypeColor()),
        P::Prop("Height", &T::Height, &T::SetHeight).Hidden(),
        P::Prop("Name", &T::Name, &T::SetName).OfType(kvxTypeNamed(QStringLiteral("TFontName"), TkvxTypeKind::String)),
        P::Prop("Pitch", &T::Pitch, &T::SetPitch, fpDefault).Hidden(),
        P::Prop("Size", &T::Size, &T::SetSize).NotStored(),
        P::Prop("Style", &T::Style, &T::SetStyle),
    });
    return &info;
}

TkvxFont::TkvxFont() = default;

TkvxFont::TkvxFont(const TkvxFont &other)
    : TkvxPersistent(), m_charset(other.m_charset), m_color(other.m_color), m_height(other.m_height),
      m_name(other.m_name), m_pitch(other.m_pitch), m_style(other.m_style),
      m_pixelsPerInch(other.m_pixelsPerInch)
{
}

TkvxFont &TkvxFont::operator=(const TkvxFont &other)
{
    if (this == &other)
        return *this;
    // This is compared before the fields change. A different resolution always counts as a change,
    // because the height gets rescaled.
    const bool same = SameAs(other) && m_pixelsPerInch == other.m_pixelsPerInch;
    m_charset = other.m_charset;
    m_color = other.m_color;
    m_name = other.m_name;
    m_pitch = other.m_pitch;
    m_style = other.m_style;
    // Keep the character size, not the pixel height, across resolutions.
    m_height = other.m_pixelsPerInch == m_pixelsPerInch
                   ? other.m_height
                   : mulDiv(other.m_height, m_pixelsPerInch, other.m_pixelsPerInch);
    if (!same)
        changed();
    return *this;
}

void TkvxFont::CopyFrom(const TkvxPersistent *source)
{
    if (auto f = kvxCast<TkvxFont>(source))
        *this = *f;
}

bool TkvxFont::SameAs(const TkvxFont &other) const
{
    return m_charset == other.m_charset && m_color == other.m_color && m_height == other.m_height
           && m_name == other.m_name && m_pitch == other.m_pitch && m_style == other.m_style;
}

void TkvxFont::SetCharset(int value)
{
    if (m_charset != value) {
        m_charset = value;
        changed();
    }
}

void TkvxFont::SetColor(TColor value)
{
    if (m_color != value) {
        m_color = value;
        changed();
    }
}

void TkvxFont::SetHeight(int value)
{
    if (m_height != value) {
        m_height = value;
        changed();
    }
}

void TkvxFont::SetName(const QString &value)
{
    // An empty name is ignored, so the previous name is kept.
    if (m_name != value && !value.isEmpty()) {
        m_name = value;
        changed();
    }
}

void TkvxFont::SetPitch(TFontPitch value)
{
    if (m_pitch != value) {
        m_pitch = value;
        changed();
    }
}

int TkvxFont::Size() const
{
    // The default -13 at 96 gives -(-13*72/96 = -9.75, rounded to -10) = 10 points.
    return -mulDiv(m_height, 72, m_pixelsPerInch);
}

void TkvxFont::SetSize(int points)
{
    // 10 points at 96 gives -(960/72 = 13.33, rounded to 13) = -13. The change is reported only if
    // the height differs.
    SetHeight(-mulDiv(points, m_pixelsPerInch, 72));
}

void TkvxFont::SetStyle(TFontStyles value)
{
    if (!(m_style == value)) {
        m_style = value;
        changed();
    }
}

void TkvxFont::changed()
{
    if (OnChange)
        OnChange();
}
