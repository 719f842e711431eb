#pragma once

#include "model/tree/kvxTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;
class TkvxCustomFill;
class TkvxCustomMemoView;
class TkvxFrame;
class TkvxPage;
class TkvxReportComponent;

// A text engine as the model holds it: one per report. The drawing layer
// makes them and knows what they are.
class TkvxTextEngine
{
public:
    virtual ~TkvxTextEngine() = default;
};

// Where a paint lands: a zoom (device pixels per design pixel) and an offset
// in device pixels.
struct TkvxPaintPlace {
    QPainter *Canvas = nullptr;
    double ScaleX = 1;
    double ScaleY = 1;
    double OffsetX = 0;
    double OffsetY = 0;
};

// What the model's painting and measuring operations ask of the drawing
// layer, which installs itself at start-up (kvxInstallDrawing). Every
// operation only reads the objects it is given. Without it installed the
// operations paint nothing and measure the object as it is.
class TkvxRendering
{
public:
    virtual ~TkvxRendering() = default;
    virtual void Draw(const TkvxReportComponent &object, const TkvxPaintPlace &place) = 0;
    virtual void DrawHighlight(const TkvxReportComponent &object, const TkvxPaintPlace &place, TColor color) = 0;
    virtual void DrawPage(const TkvxPage &page, const TkvxPaintPlace &place) = 0;
    virtual void DrawChilds(const TkvxReportComponent &object, const TkvxPaintPlace &place, bool highlighted,
                            bool designing) = 0;
    virtual void DrawSelectionMarks(const TkvxReportComponent &object, QPainter *canvas, double scale,
                                    bool singleSelection) = 0;
    virtual void DrawFrame(const TkvxFrame &frame, QPainter *canvas, int x, int y, int x1, int y1, double scaleX,
                           double scaleY) = 0;
    virtual void DrawFill(const TkvxCustomFill &fill, QPainter *canvas, int x, int y, int x1, int y1,
                          double scaleX, double scaleY) = 0;
    virtual double CalcHeight(const TkvxCustomMemoView &memo) = 0;
    virtual double CalcWidth(const TkvxCustomMemoView &memo) = 0;
    virtual QString WrapText(const TkvxCustomMemoView &memo, bool wrapWords, QStringList *paraText,
                             QList<int> *paraFlags) = 0;
    virtual std::unique_ptr<TkvxTextEngine> CreateTextEngine() = 0;
    // The engine of objects that belong to no report.
    virtual TkvxTextEngine *SharedTextEngine() = 0;
};

// The installed drawing layer, or none. Set once at start-up, before any
// report exists; read from any thread afterwards.
TkvxRendering *kvxRendering();
void kvxSetRendering(TkvxRendering *rendering);
