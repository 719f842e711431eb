/*
 * Defines the colour type with its named and system colours, and a 32-bit set type over
 * enumerations. A system colour is 0xFF in the high byte plus a table index in the low byte, which
 * kvxColorToRGB reads back. clNone's high byte is 0x1F, so it is not taken for a system colour.
 * TkvxSet keeps its members as a bit mask, and its operators combine masks without looking at
 * members.
 */
#pragma once

#include <QtGlobal>
#include <initializer_list>

// Colours: 0x00BBGGRR; system colours carry 0xFF in the high byte.
using TColor = qint32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clTransparent = 0x1FFFFFFF;
constexpr TColor clNone = clTransparent;

// Index 13 gives 0xFF00000D; converting that unsigned value to qint32 makes every system colour a
// negative number.
constexpr TColor kvxSystemColor(int index) { return TColor(0xFF000000u | quint32(index)); }
constexpr TColor clScrollBar = kvxSystemColor(0);
constexpr TColor clBackground = kvxSystemColor(1);
constexpr TColor clActiveCaption = kvxSystemColor(2);
constexpr TColor clInactiveCaption = kvxSystemColor(3);
constexpr TColor clMenu = kvxSystemColor(4);
constexpr TColor clWindow = kvxSystemColor(5);
constexpr TColor clWindowFrame = kvxSystemColor(6);
constexpr TColor clMenuText = kvxSystemColor(7);
constexpr TColor clWindowText = kvxSystemColor(8);
constexpr TColor clCaptionText = kvxSystemColor(9);
constexpr TColor clActiveBorder = kvxSystemColor(10);
constexpr TColor clInactiveBorder = kvxSystemColor(11);
constexpr TColor clAppWorkSpace = kvxSystemColor(12);
constexpr TColor clHighlight = kvxSystemColor(13);
constexpr TColor clHighlightText = kvxSystemColor(14);
constexpr TColor clBtnFace = kvxSystemColor(15);
constexpr TColor clBtnShadow = kvxSystemColor(16);
constexpr TColor clGrayText = kvxSystemColor(17);
constexpr TColor clBtnText = kvxSystemColor(18);
constexpr TColor clInactiveCaptionText = kvxSystemColor(19);
constexpr TColor clBtnHighlight = kvxSystemColor(20);
constexpr TColor cl3DDkShadow = kvxSystemColor(21);
constexpr TColor cl3DLight = kvxSystemColor(22);
constexpr TColor clInfoText = kvxSystemColor(23);
constexpr TColor clInfoBk = kvxSystemColor(24);

// A Pascal-style set over an enumeration whose members are numbered from 0:
// member n is bit n, which is also how sets are written to files.
template <typename E>
class TkvxSet
{
public:
    constexpr TkvxSet() = default;
    // A duplicate in the list only sets the same bit again; {fsBold, fsUnderline} gives bits 0b101
    // = 5.
    constexpr TkvxSet(std::initializer_list<E> members)
    {
        for (E e : members)
            m_bits |= bit(e);
    }
    // Takes bits as files hold them, without checking that each set bit names a member.
    static constexpr TkvxSet FromBits(quint32 bits)
    {
        TkvxSet s;
        s.m_bits = bits;
        return s;
    }
    constexpr quint32 Bits() const { return m_bits; }
    constexpr bool Contains(E e) const { return (m_bits & bit(e)) != 0; }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    constexpr void Include(E e) { m_bits |= bit(e); }
    constexpr void Exclude(E e) { m_bits &= ~bit(e); }
    // These are union, difference and intersection: {fsBold, fsItalic} - {fsItalic} leaves bits 1.
    constexpr TkvxSet operator+(TkvxSet o) const { return FromBits(m_bits | o.m_bits); }
    constexpr TkvxSet operator-(TkvxSet o) const { return FromBits(m_bits & ~o.m_bits); }
    constexpr TkvxSet operator*(TkvxSet o) const { return FromBits(m_bits & o.m_bits); }
    constexpr bool operator==(const TkvxSet &) const = default;

private:
    // A member must be numbered below 32 to have a bit in the 32-bit mask.
    static constexpr quint32 bit(E e) { return quint32(1) << int(e); }
    quint32 m_bits = 0;
};
