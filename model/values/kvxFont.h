#pragma once

#include "model/tree/kvxPersistent.h"
#include "model/tree/kvxPropBuilder.h"

#include <functional>

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TkvxSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
KVX_DECLARE_ENUM(TFontStyle)
KVX_DECLARE_SET(TFontStyle)
KVX_DECLARE_ENUM(TFontPitch)

constexpr int DEFAULT_CHARSET = 1;
constexpr int GB2312_CHARSET = 134;

// A font as a value of the model: what a template stores about it. The
// drawing layer turns it into a Qt font; the model needs no display.
class TkvxFont : public TkvxPersistent
{
    KVX_CLASS
public:
    TkvxFont();
    TkvxFont(const TkvxFont &other);
    TkvxFont &operator=(const TkvxFont &other);   // copies the value, keeps OnChange

    // Height is the character height in pixels at PixelsPerInch, negative as
    // stored in files; Size is in points and follows Height.
    int Charset() const { return m_charset; }
    void SetCharset(int value);
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    int Height() const { return m_height; }
    void SetHeight(int value);
    QString Name() const { return m_name; }
    void SetName(const QString &value);
    TFontPitch Pitch() const { return m_pitch; }
    void SetPitch(TFontPitch value);
    int Size() const;
    void SetSize(int points);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles value);
    int PixelsPerInch() const { return m_pixelsPerInch; }
    void SetPixelsPerInch(int value) { m_pixelsPerInch = value; }

    void Assign(const TkvxFont &source) { *this = source; }
    // By hand, not through the properties: the height must follow the
    // resolution, and a copy is one change, not one per property.
    void CopyFrom(const TkvxPersistent *source) override;
    bool SameAs(const TkvxFont &other) const;

    // Called after every change of the value.
    std::function<void()> OnChange;

private:
    void changed();

    int m_charset = DEFAULT_CHARSET;
    TColor m_color = clWindowText;
    int m_height = -13;
    QString m_name = QStringLiteral("Arial");
    TFontPitch m_pitch = fpDefault;
    TFontStyles m_style;
    int m_pixelsPerInch = 96;
};
