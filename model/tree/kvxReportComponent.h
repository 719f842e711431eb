#pragma once

#include "model/tree/kvxComponent.h"

class QPainter;

// Base of everything printable: views and bands.
class TkvxReportComponent : public TkvxComponent
{
    KVX_CLASS
public:
    explicit TkvxReportComponent(TkvxComponent *owner = nullptr);

    // Names of report-script procedures.
    QString OnAfterData() const { return m_onAfterData; }
    void SetOnAfterData(const QString &v) { m_onAfterData = v; }
    QString OnAfterPrint() const { return m_onAfterPrint; }
    void SetOnAfterPrint(const QString &v) { m_onAfterPrint = v; }
    QString OnBeforePrint() const { return m_onBeforePrint; }
    void SetOnBeforePrint(const QString &v) { m_onBeforePrint = v; }
    QString OnPreviewClick() const { return m_onPreviewClick; }
    void SetOnPreviewClick(const QString &v) { m_onPreviewClick = v; }
    QString OnPreviewDblClick() const { return m_onPreviewDblClick; }
    void SetOnPreviewDblClick(const QString &v) { m_onPreviewDblClick = v; }
    QString OnContentChanged() const { return m_onContentChanged; }
    void SetOnContentChanged(const QString &v) { m_onContentChanged = v; }
    TkvxPrintOnTypes PrintOn() const { return m_printOn; }
    void SetPrintOn(TkvxPrintOnTypes v) { m_printOn = v; }
    int OriginalObjectsCount() const { return m_originalObjectsCount; }
    void SetOriginalObjectsCount(int v) { m_originalObjectsCount = v; }

    virtual void BeforePrint();
    virtual void GetData() {}
    virtual void AfterPrint();
    virtual QString GetComponentText() { return QString(); }
    virtual TkvxRect GetRealBounds() const;
    virtual TkvxReportComponent *GetSaveToComponent() { return this; }
    virtual bool IsOwnerDraw() const { return false; }

    // Painting at a zoom (device pixels per design pixel) and an offset in
    // device pixels, through the drawing layer (kvxRendering). A paint only
    // reads the objects: what it needs laid out is laid out beforehand.
    void Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY) const;
    // The children, each painted as designing or not as given.
    void DrawChilds(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY,
                    bool highlighted, bool isDesigning) const;
    void DrawHighlight(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY,
                       TColor hlColor) const;
    // Draw, then the highlight overlay when asked for.
    void InteractiveDraw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY,
                         bool highlighted, TColor hlColor = clNone) const;
    void DrawWithChilds(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY,
                        bool highlighted, bool isDesigning) const;
    // The designer's selection grips, in XOR so that a second call erases
    // them; the middle grips only when the object is selected alone.
    void DrawSelectionMarks(QPainter *canvas, double scale, bool singleSelection = true) const;

private:
    QString m_onAfterData;
    QString m_onAfterPrint;
    QString m_onBeforePrint;
    QString m_onPreviewClick;
    QString m_onPreviewDblClick;
    QString m_onContentChanged;
    TkvxPrintOnTypes m_printOn;
    bool m_shiftObject = false;
    int m_originalObjectsCount = -1;
};
