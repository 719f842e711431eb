#pragma once

#include "model/look/kvxFill.h"
#include "model/look/kvxFrame.h"
#include "model/tree/kvxReportComponent.h"

#include <QList>
#include <memory>

class TkvxChild;

enum TkvxShiftEngine { seLinear, seTree, seDontShift };
enum TkvxToNRowsMode { rmCount, rmAddToCount, rmTillPageEnds };
KVX_DECLARE_ENUM(TkvxShiftEngine)
KVX_DECLARE_ENUM(TkvxToNRowsMode)

// Insets of the engine's fill painter inside a band.
class TkvxFillGaps : public TkvxPersistent
{
    KVX_CLASS
public:
    int Top = 0;
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    void Assign(const TkvxFillGaps &source) { *this = source; }
};

// A horizontal (or, with Vertical, vertical) strip of a report page that
// holds views. The kinds in kvxBands.h and kvxDataBand.h tell the engine
// when to print it.
class TkvxBand : public TkvxReportComponent
{
    KVX_CLASS
public:
    explicit TkvxBand(TkvxComponent *owner = nullptr);
    ~TkvxBand() override;

    // Position of the band's kind in the kind list; 0 when it is none of them.
    int BandNumber() const;
    // The class name without "Tkvx" and "Band"; also the key of its caption.
    QString BandName() const;
    // The localized caption of the designer's strip before the band.
    QString Caption() const;
    // Colour of that strip.
    virtual TColor CaptionColor() const { return clBtnFace; }

    bool AllowSplit() const { return m_allowSplit; }
    void SetAllowSplit(bool v) { m_allowSplit = v; }
    TkvxChild *Child() const { return m_child; }
    // Refuses a link that would make the chain of child bands circular.
    void SetChild(TkvxChild *child);
    bool KeepChild() const { return m_keepChild; }
    void SetKeepChild(bool v) { m_keepChild = v; }
    QString OnAfterCalcHeight() const { return m_onAfterCalcHeight; }
    void SetOnAfterCalcHeight(const QString &v) { m_onAfterCalcHeight = v; }
    QString OutlineText() const { return m_outlineText; }
    void SetOutlineText(const QString &v) { m_outlineText = v; }
    bool Overflow() const { return m_overflow; }
    void SetOverflow(bool v) { m_overflow = v; }
    bool StartNewPage() const { return m_startNewPage; }
    void SetStartNewPage(bool v) { m_startNewPage = v; }
    bool Stretched() const { return m_stretched; }
    void SetStretched(bool v) { m_stretched = v; }
    bool PrintChildIfInvisible() const { return m_printChildIfInvisible; }
    void SetPrintChildIfInvisible(bool v) { m_printChildIfInvisible = v; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool v) { m_vertical = v; }
    TkvxFillType FillType() const { return m_fill.FillType(); }
    void SetFillType(TkvxFillType v);
    TkvxCustomFill *Fill() const { return m_fill.Fill(); }
    void SetFill(const TkvxCustomFill *v);
    TkvxFillGaps *FillGap() const { return m_fillGap.get(); }
    void SetFillGap(const TkvxFillGaps *v) { m_fillGap->Assign(*v); }
    TkvxFrame *Frame() const { return m_frame.get(); }
    void SetFrame(const TkvxFrame *v) { *m_frame = *v; }
    // Height (width for a vertical band) of the designer's caption strip.
    double BandDesignHeader() const { return m_bandDesignHeader; }
    void SetBandDesignHeader(double v) { m_bandDesignHeader = v; }
    TkvxShiftEngine ShiftEngine() const { return m_shiftEngine; }
    void SetShiftEngine(TkvxShiftEngine v) { m_shiftEngine = v; }

    // On a dot-matrix page Left snaps to character columns, Top and Height to rows.
    void SetLeft(double value) override;
    void SetTop(double value) override;
    void SetHeight(double value) override;

    // The caption strip before the band counts as part of it.
    bool IsContain(double x, double y) override;
    TkvxComponent *GetContainedComponent(double x, double y, TkvxComponent *candidate = nullptr) override;
    QString GetDescription() const override;
    // Paints only in the designer: fill, outline and the caption strip.

    // Engine bookkeeping; this program runs no reports and keeps them as plain values.
    QList<TkvxBand *> SubBands;
    TkvxBand *Header = nullptr;
    TkvxBand *Footer = nullptr;
    TkvxBand *Group = nullptr;
    int LineN = 0;
    int LineThrough = 0;
    bool HasVBands = false;
    double StretchedHeight = 0;

protected:
    void Notification(TkvxComponent *component) override;

private:
    void fillSwitched();

    bool m_allowSplit = false;
    TkvxChild *m_child = nullptr;
    bool m_keepChild = false;
    QString m_onAfterCalcHeight;
    QString m_outlineText;
    bool m_overflow = false;
    bool m_startNewPage = false;
    bool m_stretched = false;
    bool m_printChildIfInvisible = false;
    bool m_vertical = false;
    TkvxFillHolder m_fill;
    std::unique_ptr<TkvxFillGaps> m_fillGap;
    std::unique_ptr<TkvxFrame> m_frame;
    double m_bandDesignHeader = 0;
    TkvxShiftEngine m_shiftEngine = seTree;
};

// The band properties the kinds publish, each declared once with its default.
struct TkvxBandProps
{
    static TkvxPropInfo AllowSplit();
    static TkvxPropInfo Child();
    // The same with the type given, for the child band's own description,
    // which cannot ask for itself while it is being built.
    static TkvxPropInfo ChildOfType(const TkvxTypeInfo *childType);
    static TkvxPropInfo KeepChild();
    static TkvxPropInfo OutlineText();
    static TkvxPropInfo PrintChildIfInvisible();
    static TkvxPropInfo StartNewPage();
    static TkvxPropInfo Stretched();
    static TkvxPropInfo ShiftEngine();
};
