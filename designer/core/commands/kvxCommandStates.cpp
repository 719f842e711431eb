/*
 * Works out which designer controls are enabled and what they show, from a snapshot of the form's
 * state, without touching any widget. enable() derives the enabled flags from the selection, the
 * page shown and its kind, the dot-matrix state and the designer's restrictions. showValues()
 * fills the box texts and toggles from the first selected object, but only when exactly one is
 * selected. kvxCommandStates() runs both and then releases the toggles of disabled controls.
 */
#include "designer/core/commands/kvxCommandStates.h"

#include "designer/core/document/kvxDesignerSettings.h"
#include "designer/core/commands/kvxDotMatrix.h"
#include "designer/core/commands/kvxPageTabs.h"
#include "designer/core/commands/kvxStatusTexts.h"
#include "model/values/kvxFloatText.h"
#include "model/objects/kvxLineView.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReport.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxShapeView.h"
#include "resources/kvxRes.h"

namespace {

QChar decimalSeparator(const QLocale &locale)
{
    // QLocale::decimalPoint returns a string, so only its first character is used. An empty answer
    // falls back to a point.
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

// The frame the frame toolbar works on: a view's, or a report page's.
const TkvxFrame *frameOf(const TkvxPersistent *object)
{
    if (const auto *view = kvxCast<TkvxView>(object))
        return view->Frame();
    if (const auto *page = kvxCast<TkvxReportPage>(object))
        return page->Frame();
    return nullptr;
}

void enable(const TkvxCommandContext &ctx, TkvxCommandEnabling &e)
{
    // The first selected entry decides the per-object flags. When several are selected, most
    // formatting flags turn on whatever the objects are.
    const TkvxPersistent *obj = ctx.Selected.isEmpty() ? nullptr : ctx.Selected.first();
    const int count = int(ctx.Selected.size());
    const bool single = count == 1;
    const bool several = count > 1;
    const bool pageShown = ctx.Page != nullptr;
    const bool pageDotMatrix = kvxIsDotMatrixPage(ctx.Page);
    const bool objDotMatrixPage = kvxIsDotMatrixPage(obj);
    const bool isText = kvxCast<TkvxCustomMemoView>(obj) != nullptr;
    const TkvxPageKind kind = kvxPageKind(ctx.Page);

    const bool fontObject = kvxHasProperty(obj, QStringLiteral("Font")) && !objDotMatrixPage && pageShown;
    // The font boxes are off on a dot-matrix page even with several objects. The font dialog stays
    // available for dot-matrix objects and for several objects.
    const bool font = (fontObject || several) && !pageDotMatrix;
    e.FontName = e.FontSize = e.Bold = e.Italic = e.Underline = e.FontColor = font;
    e.FontDialog = fontObject || kvxIsDotMatrixObject(obj) || several;

    const bool align = (isText && pageShown) || several;
    e.AlignLeft = e.AlignCenter = e.AlignRight = e.AlignBlock = align;
    e.AlignTop = e.AlignMiddle = e.AlignBottom = align;
    e.Style = e.Highlight = e.Rotation = align && !pageDotMatrix;

    const bool hasFrame = kvxHasProperty(obj, QStringLiteral("Frame"));
    // Lines and shapes have a Frame, but they get no side buttons. They still get colour, style
    // and width through frameLook.
    const bool sides = (hasFrame && !kvxCast<TkvxCustomLineView>(obj) && !kvxCast<TkvxShapeView>(obj)
                        && !objDotMatrixPage && pageShown)
        || several;
    e.FrameTop = e.FrameBottom = e.FrameLeft = e.FrameRight = sides;
    e.FrameAll = e.FrameNo = e.FrameEdit = sides;
    const bool frameLook = ((hasFrame && !objDotMatrixPage && pageShown) || several) && !pageDotMatrix;
    e.FrameColor = e.FrameStyle = e.FrameWidth = frameLook;

    e.FillColor = kvxHasProperty(obj, QStringLiteral("Color")) && !objDotMatrixPage && !pageDotMatrix;
    e.FillEdit = kvxHasProperty(obj, QStringLiteral("Fill"));

    // The last undo snapshot is the current state, so a second one is needed before undo can do
    // anything.
    e.Undo = ctx.UndoCount > 1;
    e.Redo = ctx.RedoCount > 0 && pageShown;
    // While the code tab is shown, Cut, Copy and Paste stay on whatever the selection or clipboard
    // holds.
    e.Cut = e.Copy = (obj && obj != ctx.Page) || !pageShown;
    e.Paste = ctx.CanPaste || !pageShown;
    e.PageSettings = kind == pkReport && kvxDesignerAllows(drDontChangePageOptions);
    // The page count includes the data page. For example, 3 pages (data plus two report pages) is
    // the least that allows deleting. The checks before IsAncestor ensure ctx.Page is non-null
    // when it is dereferenced.
    e.DeletePage = ctx.ReportPagesCount > 2 && pageShown && kind != pkData && kvxDesignerAllows(drDontDeletePage)
        && !ctx.Page->IsAncestor();
    e.Save = ctx.Modified && kvxDesignerAllows(drDontSaveReport);

    const bool objectCommands = pageShown && count > 0 && obj != ctx.Page;
    e.Delete = e.FitToGrid = e.BringToFront = e.SendToBack = objectCommands;
    // On the code tab Select All stays enabled. On a page, an Objects count of 1 or 2 turns it
    // off.
    e.SelectAll = !pageShown || ctx.ObjectsCount > 2;
    e.Edit = single && pageShown && ctx.HasEditor;
    e.Group = e.Ungroup = objectCommands && !kvxCast<TkvxReport>(obj);
    e.ScaleBox = e.HandTool = e.ZoomTool = e.TextTool = kind == pkReport;
    e.TabOrderVisible = kind == pkDialog;

    const auto *component = kvxCast<TkvxComponent>(obj);
    e.ResetToParentVisible = ctx.ReportInherits;
    e.ResetToParentEnabled = component && component->IsAncestor();
    e.SelectSameType = single && !kvxCast<TkvxPage>(obj);
}

void showValues(const TkvxCommandContext &ctx, TkvxToolbarValues &v)
{
    const QChar point = decimalSeparator(ctx.Locale);
    v.FrameWidths = kvxFrameWidthItems(ctx.Locale);
    v.FontButtonShowsDotMatrixStyles = ctx.DotMatrixReport;
    v.Description = kvxSelectionDescription(ctx.Selected);
    // With no selection or several objects selected, only the frame width list and the description
    // are filled, and every toggle stays released.
    if (ctx.Selected.size() != 1)
        return;
    const TkvxPersistent *obj = ctx.Selected.first();
    if (const auto *c = kvxCast<TkvxComponent>(obj); c && c->Font()) {
        const TkvxFont *f = c->Font();
        v.FontName = f->Name();
        v.FontSize = QString::number(f->Size());
        v.Bold = f->Style().Contains(fsBold);
        v.Italic = f->Style().Contains(fsItalic);
        v.Underline = f->Style().Contains(fsUnderline);
    }
    if (const auto *memo = kvxCast<TkvxCustomMemoView>(obj)) {
        v.AlignLeft = memo->HAlign() == haLeft;
        v.AlignCenter = memo->HAlign() == haCenter;
        v.AlignRight = memo->HAlign() == haRight;
        v.AlignBlock = memo->HAlign() == haBlock;
        v.AlignTop = memo->VAlign() == vaTop;
        v.AlignMiddle = memo->VAlign() == vaCenter;
        v.AlignBottom = memo->VAlign() == vaBottom;
        // A dot-matrix memo leaves the style box text empty. A memo with no style shows the
        // dsNoStyle resource text instead of a blank.
        if (!kvxIsDotMatrixObject(memo))
            v.Style = memo->Style().isEmpty() ? kvxResources().Get(QStringLiteral("dsNoStyle")) : memo->Style();
    }
    // Page frames count too, so a selected report page shows its frame sides and width.
    if (const TkvxFrame *frame = frameOf(obj)) {
        v.FrameTop = frame->Typ().Contains(ftTop);
        v.FrameBottom = frame->Typ().Contains(ftBottom);
        v.FrameLeft = frame->Typ().Contains(ftLeft);
        v.FrameRight = frame->Typ().Contains(ftRight);
        v.FrameWidth = kvxFloatToStr(frame->Width(), point);
    }
}

} // namespace

bool kvxHasProperty(const TkvxPersistent *object, const QString &name)
{
    // A null object has no properties, so every property-based flag goes off when nothing is
    // selected.
    return object && object->ClassInfo()->FindProp(name);
}

QStringList kvxFrameWidthItems(const QLocale &locale)
{
    const QChar point = decimalSeparator(locale);
    QStringList items;
    // Each width is written with the locale's separator. For example, with a comma separator 1.5
    // becomes its comma form. The box then matches FrameWidth, which showValues writes the same
    // way.
    for (double w : {0.1, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0})
        items.append(kvxFloatToStr(w, point));
    return items;
}

TkvxCommandStates kvxCommandStates(const TkvxCommandContext &context)
{
    TkvxCommandStates s;
    enable(context, s.Enabled);
    showValues(context, s.Values);

    // A control that is disabled is also released.
    TkvxToolbarValues &v = s.Values;
    // The toggles are set first from the object alone and only then masked. This way a bold font
    // on a dot-matrix page does not show the Bold button pressed.
    const TkvxCommandEnabling &e = s.Enabled;
    v.Bold = v.Bold && e.Bold;
    v.Italic = v.Italic && e.Italic;
    v.Underline = v.Underline && e.Underline;
    v.AlignLeft = v.AlignLeft && e.AlignLeft;
    v.AlignCenter = v.AlignCenter && e.AlignCenter;
    v.AlignRight = v.AlignRight && e.AlignRight;
    v.AlignBlock = v.AlignBlock && e.AlignBlock;
    v.AlignTop = v.AlignTop && e.AlignTop;
    v.AlignMiddle = v.AlignMiddle && e.AlignMiddle;
    v.AlignBottom = v.AlignBottom && e.AlignBottom;
    v.FrameTop = v.FrameTop && e.FrameTop;
    v.FrameBottom = v.FrameBottom && e.FrameBottom;
    v.FrameLeft = v.FrameLeft && e.FrameLeft;
    v.FrameRight = v.FrameRight && e.FrameRight;
    // The frame edit button is a command, not a state, so it is never shown pressed.
    v.FrameEdit = false;
    return s;
}
