/*
 * Declares the frame style and side enums and two persistent classes: a frame and the four side
 * lines it owns. The frame holds its lines through unique_ptr, and each line keeps a raw pointer
 * back to the frame. Through that pointer the line decides which of its values need saving.
 */
#pragma once

#include "model/tree/kvxPersistent.h"
#include "model/tree/kvxPropBuilder.h"

#include <memory>

class QPainter;

// The names registered in kvxFrame.cpp follow this value order.
enum TkvxFrameStyle { fsSolid, fsDash, fsDot, fsDashDot, fsDashDotDot, fsDouble, fsAltDot, fsSquare };
enum TkvxFrameType { ftLeft, ftRight, ftTop, ftBottom };
using TkvxFrameTypes = TkvxSet<TkvxFrameType>;
KVX_DECLARE_ENUM(TkvxFrameStyle)
KVX_DECLARE_ENUM(TkvxFrameType)
KVX_DECLARE_SET(TkvxFrameType)

class TkvxFrame;

// One side of a frame; it follows the frame until it is changed on its own,
// and only then is it written.
class TkvxFrameLine : public TkvxPersistent
{
    KVX_CLASS
public:
    // The frame pointer is not owned and may be null, in which case every line property is stored.
    explicit TkvxFrameLine(TkvxFrame *frame) : m_frame(frame) {}

    TColor Color() const { return m_color; }
    void SetColor(TColor value) { m_color = value; }
    TkvxFrameStyle Style() const { return m_style; }
    void SetStyle(TkvxFrameStyle value) { m_style = value; }
    double Width() const { return m_width; }
    void SetWidth(double value) { m_width = value; }
    TkvxFrame *Frame() const { return m_frame; }

    bool IsColorStored() const;
    bool IsStyleStored() const;
    bool IsWidthStored() const;
    // Copies values only; m_frame is not a property, so the line keeps its owner.
    void Assign(const TkvxFrameLine &source) { kvxCopyProps(this, &source); }
    bool SameAs(const TkvxFrameLine &other) const;

private:
    // Non-owning back-pointer, read by the IsXStored checks.
    TkvxFrame *m_frame;
    TColor m_color = clBlack;
    TkvxFrameStyle m_style = fsSolid;
    // These defaults equal the frame's defaults, so a fresh line matches its frame and is not
    // written.
    double m_width = 1;
};

// The border of a view, band or page.
class TkvxFrame : public TkvxPersistent
{
    KVX_CLASS
public:
    TkvxFrame();
    // Builds its own four lines and copies values into them, never sharing the other frame's
    // lines.
    TkvxFrame(const TkvxFrame &other);
    TkvxFrame &operator=(const TkvxFrame &other);

    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    bool DropShadow() const { return m_dropShadow; }
    void SetDropShadow(bool value) { m_dropShadow = value; }
    TColor ShadowColor() const { return m_shadowColor; }
    void SetShadowColor(TColor value) { m_shadowColor = value; }
    double ShadowWidth() const { return m_shadowWidth; }
    void SetShadowWidth(double value) { m_shadowWidth = value; }
    TkvxFrameStyle Style() const { return m_style; }
    void SetStyle(TkvxFrameStyle value);
    TkvxFrameTypes Typ() const { return m_typ; }
    void SetTyp(TkvxFrameTypes value) { m_typ = value; }
    double Width() const { return m_width; }
    void SetWidth(double value);

    TkvxFrameLine *LeftLine() const { return m_leftLine.get(); }
    TkvxFrameLine *TopLine() const { return m_topLine.get(); }
    TkvxFrameLine *RightLine() const { return m_rightLine.get(); }
    TkvxFrameLine *BottomLine() const { return m_bottomLine.get(); }
    // Copies the values of `line` into this frame's own left line without taking ownership; `line`
    // is dereferenced, so it must not be null.
    void SetLeftLine(const TkvxFrameLine *line) { m_leftLine->Assign(*line); }
    void SetTopLine(const TkvxFrameLine *line) { m_topLine->Assign(*line); }
    void SetRightLine(const TkvxFrameLine *line) { m_rightLine->Assign(*line); }
    void SetBottomLine(const TkvxFrameLine *line) { m_bottomLine->Assign(*line); }

    // The 4 and 1 match the member defaults, so a frame left at its defaults writes neither value.
    bool IsShadowWidthStored() const { return m_shadowWidth != 4; }
    bool IsWidthStored() const { return m_width != 1; }
    // Same as copy assignment: a property-wise copy into the existing lines.
    void Assign(const TkvxFrame &source) { *this = source; }
    bool SameAs(const TkvxFrame &other) const;

    // The drop shadow and the side lines around the device rectangle,
    // through the drawing layer.
    void Draw(QPainter *canvas, int x, int y, int x1, int y1, double scaleX, double scaleY) const;

private:
    // Created in every constructor and owned here, so the four line getters never return null.
    std::unique_ptr<TkvxFrameLine> m_leftLine;
    std::unique_ptr<TkvxFrameLine> m_topLine;
    std::unique_ptr<TkvxFrameLine> m_rightLine;
    std::unique_ptr<TkvxFrameLine> m_bottomLine;
    TColor m_color = clBlack;
    bool m_dropShadow = false;
    // Its default of 4 is tied to IsShadowWidthStored.
    double m_shadowWidth = 4;
    TColor m_shadowColor = clBlack;
    TkvxFrameStyle m_style = fsSolid;
    TkvxFrameTypes m_typ;
    double m_width = 1;
};
