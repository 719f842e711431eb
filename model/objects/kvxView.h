/*
 * Declares the base of printable report objects, together with its hyperlink and processing
 * settings. TkvxView keeps placement, look, data binding, the texts of its mouse events, hint and
 * visibility. Its hyperlink, frame and processing parts are held through unique_ptr, and their
 * setters copy the given object's contents into the owned one instead of taking it over. The data
 * set binding goes through a TkvxDataSetLink, whose stored name is looked up in Loaded after
 * reading. TkvxStretcheable adds stretch and shrink settings and virtual hooks for measuring and
 * splitting content; by default these hooks keep the view's own height and do nothing.
 */
#pragma once

#include "model/report/kvxDataSetLink.h"
#include "model/look/kvxFill.h"
#include "model/look/kvxFrame.h"
#include "model/tree/kvxReportComponent.h"

#include <memory>

class TkvxDataSet;

// These enums are unscoped, so their values share the enclosing scope; smDontShift here and
// smDontStretch below can coexist only because their names differ.
enum TkvxShiftMode { smDontShift, smAlways, smWhenOverlapped };
enum TkvxVisibilityType { vsPreview, vsExport, vsPrint };
using TkvxVisibilityTypes = TkvxSet<TkvxVisibilityType>;
enum TkvxStretchMode { smDontStretch, smActualHeight, smMaxHeight };
enum TkvxHyperlinkKind { hkURL, hkAnchor, hkPageNumber, hkDetailReport, hkDetailPage, hkCustom };
enum TkvxProcessAtMode { paDefault, paReportFinished, paReportPageFinished, paPageFinished, paColumnFinished,
                         paDataFinished, paGroupFinished, paCustom };
KVX_DECLARE_ENUM(TkvxShiftMode)
KVX_DECLARE_ENUM(TkvxVisibilityType)
KVX_DECLARE_SET(TkvxVisibilityType)
KVX_DECLARE_ENUM(TkvxStretchMode)
KVX_DECLARE_ENUM(TkvxHyperlinkKind)
KVX_DECLARE_ENUM(TkvxProcessAtMode)

// Where a click on a view in the preview leads.
class TkvxHyperlink : public TkvxPersistent
{
    KVX_CLASS
public:
    TkvxHyperlinkKind Kind = hkURL;
    QString DetailReport;
    QString DetailPage;
    QString Expression;
    QString ReportVariable;
    QString Value;
    QString ValuesSeparator = QStringLiteral(";");
    QString TabCaption;

    // True only when the separator differs from the default ";", so the default need not be
    // written out.
    bool IsValuesSeparatorStored() const { return ValuesSeparator != QLatin1String(";"); }
    // Copies every field, the base part included, through the implicit copy assignment.
    void Assign(const TkvxHyperlink &source) { *this = source; }
};

// When the engine processes the object's content.
class TkvxObjectProcessing : public TkvxPersistent
{
    KVX_CLASS
public:
    TkvxProcessAtMode ProcessAt = paDefault;
    int GroupLevel = 0;
    // The same whole-object copy as TkvxHyperlink::Assign.
    void Assign(const TkvxObjectProcessing &source) { *this = source; }
};

// A visible print item on a band or page.
class TkvxView : public TkvxReportComponent
{
    KVX_CLASS
public:
    explicit TkvxView(TkvxComponent *owner = nullptr);
    ~TkvxView() override;

    TkvxAlign Align() const { return m_align; }
    void SetAlign(TkvxAlign v) { m_align = v; }
    bool AllowVectorExport() const { return m_allowVectorExport; }
    void SetAllowVectorExport(bool v) { m_allowVectorExport = v; }
    // Printable is derived, not stored: it is true exactly when vsPrint is in the visibility set.
    bool Printable() const { return m_visibility.Contains(vsPrint); }
    void SetPrintable(bool v);
    TkvxShiftMode ShiftMode() const { return m_shiftMode; }
    void SetShiftMode(TkvxShiftMode v) { m_shiftMode = v; }
    QString OnMouseEnter() const { return m_onMouseEnter; }
    void SetOnMouseEnter(const QString &v) { m_onMouseEnter = v; }
    QString OnMouseLeave() const { return m_onMouseLeave; }
    void SetOnMouseLeave(const QString &v) { m_onMouseLeave = v; }
    QString OnMouseDown() const { return m_onMouseDown; }
    void SetOnMouseDown(const QString &v) { m_onMouseDown = v; }
    QString OnMouseMove() const { return m_onMouseMove; }
    void SetOnMouseMove(const QString &v) { m_onMouseMove = v; }
    QString OnMouseUp() const { return m_onMouseUp; }
    void SetOnMouseUp(const QString &v) { m_onMouseUp = v; }
    TkvxHyperlink *Hyperlink() const { return m_hyperlink.get(); }
    // v must not be null. Its fields are copied into the hyperlink this view owns, so the caller
    // keeps v, and later changes to v do not reach the view.
    void SetHyperlink(const TkvxHyperlink *v) { m_hyperlink->Assign(*v); }
    QString Hint() const { return m_hint; }
    void SetHint(const QString &v) { m_hint = v; }
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool v) { m_showHint = v; }
    TkvxVisibilityTypes Visibility() const { return m_visibility; }
    void SetVisibility(TkvxVisibilityTypes v) { m_visibility = v; }

    // Published by the concrete classes that use them.
    TkvxFillType FillType() const { return m_fill.FillType(); }
    void SetFillType(TkvxFillType v);
    TkvxCustomFill *Fill() const { return m_fill.Fill(); }
    void SetFill(const TkvxCustomFill *v);
    TBrushStyle BrushStyle() const;
    void SetBrushStyle(TBrushStyle v);
    TColor Color() const { return m_fill.Color(true, true); }
    void SetColor(TColor v) { m_fill.SetColor(v); }
    QString DataField() const { return m_dataField; }
    void SetDataField(const QString &v) { m_dataField = v; }
    TkvxDataSet *DataSet() const { return m_dataSetLink.DataSet(); }
    void SetDataSet(TkvxDataSet *v) { m_dataSetLink.SetDataSet(v); }
    QString DataSetName() const { return m_dataSetLink.DataSetName(); }
    void SetDataSetName(const QString &v) { m_dataSetLink.SetDataSetName(v); }
    // Runs after the view is read. While loading, SetDataSetName only stores the name; this looks
    // it up once the whole report, including data sets that come later in the file, is present.
    void Loaded() override { m_dataSetLink.Resolve(); }
    TkvxFrame *Frame() const { return m_frame.get(); }
    // Copy-assigns into the owned frame; v must not be null and stays the caller's.
    void SetFrame(const TkvxFrame *v) { *m_frame = *v; }
    bool PlainText() const { return m_plainText; }
    void SetPlainText(bool v) { m_plainText = v; }
    int Cursor() const { return m_cursor; }
    void SetCursor(int v) { m_cursor = v; }
    QString TagStr() const { return m_tagStr; }
    void SetTagStr(const QString &v) { m_tagStr = v; }
    QString URL() const { return m_url; }
    void SetURL(const QString &v);
    bool DrawAsMask() const { return m_drawAsMask; }
    void SetDrawAsMask(bool v) { m_drawAsMask = v; }
    TkvxObjectProcessing *Processing() const { return m_processing.get(); }
    void SetProcessing(const TkvxObjectProcessing *v) { m_processing->Assign(*v); }

    // Needs a linked data set object, not just a stored name, plus a field name. A view with
    // DataField "Amount" whose data set name has not been resolved yet gives false.
    bool IsDataField() const { return DataSet() && !m_dataField.isEmpty(); }
    virtual bool IsEMFExportable() const { return m_allowVectorExport; }
    // Only a frame with a drop shadow adds its shadow width; otherwise the size is 0.
    double ShadowSize() const { return m_frame->DropShadow() ? m_frame->ShadowWidth() : 0; }
    // Any ProcessAt other than paDefault allows post-processing; GroupLevel plays no part here.
    virtual bool IsPostProcessAllowed() const { return m_processing->ProcessAt != paDefault; }
    // Every parent is accepted; the argument is not looked at.
    bool IsAcceptAsChild(const TkvxComponent *parent) const override { return true; }

protected:
    void Notification(TkvxComponent *component) override;
    // After a fill-kind switch the tree's observers hear of it.
    void FillSwitched();

private:
    TkvxAlign m_align = baNone;
    int m_cursor = 0;
    QString m_dataField;
    // The view is the link's holder, so the link asks this view for IsLoading and FindDataSet and
    // registers free notifications for it.
    TkvxDataSetLink m_dataSetLink{this};
    std::unique_ptr<TkvxFrame> m_frame;
    TkvxShiftMode m_shiftMode = smAlways;
    QString m_tagStr;
    QString m_hint;
    bool m_showHint = false;
    QString m_url;
    bool m_plainText = false;
    std::unique_ptr<TkvxHyperlink> m_hyperlink;
    TkvxFillHolder m_fill;
    // All three kinds at the start: shown in preview, exported and printed.
    TkvxVisibilityTypes m_visibility{vsPreview, vsExport, vsPrint};
    bool m_drawAsMask = false;
    // IsEMFExportable returns this unless a subclass overrides it.
    bool m_allowVectorExport = true;
    QString m_onMouseEnter;
    QString m_onMouseLeave;
    QString m_onMouseDown;
    QString m_onMouseMove;
    QString m_onMouseUp;
    std::unique_ptr<TkvxObjectProcessing> m_processing;
};

// A view that can grow with its content.
class TkvxStretcheable : public TkvxView
{
    KVX_CLASS
public:
    explicit TkvxStretcheable(TkvxComponent *owner = nullptr);

    bool CanShrink() const { return m_canShrink; }
    void SetCanShrink(bool v) { m_canShrink = v; }
    TkvxStretchMode StretchMode() const { return m_stretchMode; }
    void SetStretchMode(TkvxStretchMode v) { m_stretchMode = v; }

    // The default is the current height, so a subclass that does not override it never grows or
    // shrinks.
    virtual double CalcHeight() const { return Height(); }
    // Default hooks do nothing: DrawPart reports 0 and InitPart has no effect.
    virtual double DrawPart() { return 0; }
    virtual void InitPart() {}
    // True when the free space is less than the view's top plus its saved height. With Top 10 and
    // a saved height of 50, free space 40 gives 40 < 60, true; 70 gives false.
    virtual bool HasNextDataPart(double freeSpace) { return freeSpace < Top() + m_saveHeight; }

private:
    TkvxStretchMode m_stretchMode = smDontStretch;
    bool m_canShrink = false;
    double m_saveHeight = 0;
    double m_savedTop = 0;
};
