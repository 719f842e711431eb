/*
 * Gives report components their two published properties and saves and restores their bounds
 * around printing. It forwards each drawing call to the installed drawing layer, packing canvas,
 * zoom and offset into a TkvxPaintPlace. Without a layer installed, those calls do nothing.
 */
#include "model/tree/kvxReportComponent.h"

#include "model/tree/kvxRendering.h"

const TkvxClassInfo *TkvxReportComponent::StaticClassInfo()
{
    using T = TkvxReportComponent;
    using P = TkvxProps<T>;
    // Built once on first call, this extends TkvxComponent's description. IndexTag is stored only
    // when IsIndexTagStored says so.
    static const TkvxClassInfo info(QStringLiteral("TkvxReportComponent"), TkvxComponent::StaticClassInfo(), {
        P::Prop("Description", &T::Description, &T::SetDescription),
        P::Prop("IndexTag", &T::IndexTag, &T::SetIndexTag).StoredIf(kvxStored(&T::IsIndexTagStored)),
    });
    return &info;
}

TkvxReportComponent::TkvxReportComponent(TkvxComponent *owner) : TkvxComponent(owner) {}

void TkvxReportComponent::BeforePrint()
{
    // Width and Height go into the rect's Right and Bottom fields, so AfterPrint must read them
    // back as sizes.
    SetOriginalRect(TkvxRect{Left(), Top(), Width(), Height()});
}

void TkvxReportComponent::AfterPrint()
{
    const TkvxRect r = OriginalRect();
    SetBounds(r.Left, r.Top, r.Right, r.Bottom);
}

// These are true edges in absolute coordinates: AbsLeft 10 and Width 50 give Left 10 and Right 60.
TkvxRect TkvxReportComponent::GetRealBounds() const
{
    return TkvxRect{AbsLeft(), AbsTop(), AbsLeft() + Width(), AbsTop() + Height()};
}

// ---- painting, through the drawing layer ----

namespace {
TkvxPaintPlace place(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY)
{
    return TkvxPaintPlace{canvas, scaleX, scaleY, offsetX, offsetY};
}
}

void TkvxReportComponent::Draw(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY) const
{
    if (TkvxRendering *r = kvxRendering())
        r->Draw(*this, place(canvas, scaleX, scaleY, offsetX, offsetY));
}

void TkvxReportComponent::DrawChilds(QPainter *canvas, double scaleX, double scaleY, double offsetX, double offsetY,
                                     bool highlighted, bool isDesigning) const
{
    if (TkvxRendering *r = kvxRendering())
        r->DrawChilds(*this, place(canvas, scaleX, scaleY, offsetX, offsetY), highlighted, isDesigning);
}

void TkvxReportComponent::DrawHighlight(QPainter *canvas, double scaleX, double scaleY, double offsetX,
                                        double offsetY, TColor hlColor) const
{
    if (TkvxRendering *r = kvxRendering())
        r->DrawHighlight(*this, place(canvas, scaleX, scaleY, offsetX, offsetY), hlColor);
}

void TkvxReportComponent::InteractiveDraw(QPainter *canvas, double scaleX, double scaleY, double offsetX,
                                          double offsetY, bool highlighted, TColor hlColor) const
{
    // The highlight is drawn after the object, so it lies over it.
    Draw(canvas, scaleX, scaleY, offsetX, offsetY);
    if (highlighted)
        DrawHighlight(canvas, scaleX, scaleY, offsetX, offsetY, hlColor);
}

void TkvxReportComponent::DrawWithChilds(QPainter *canvas, double scaleX, double scaleY, double offsetX,
                                         double offsetY, bool highlighted, bool isDesigning) const
{
    // clNone is passed as the highlight colour. The children are drawn after the object itself, so
    // they paint over it.
    InteractiveDraw(canvas, scaleX, scaleY, offsetX, offsetY, highlighted, clNone);
    DrawChilds(canvas, scaleX, scaleY, offsetX, offsetY, highlighted, isDesigning);
}

void TkvxReportComponent::DrawSelectionMarks(QPainter *canvas, double scale, bool singleSelection) const
{
    if (TkvxRendering *r = kvxRendering())
        r->DrawSelectionMarks(*this, canvas, scale, singleSelection);
}
