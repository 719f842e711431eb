/*
 * Turns toolbar control uses and alignment palette commands into changes on the selected objects.
 * kvxApplyToolRequest walks the selection, skips components restricted from modification, and
 * hands each object to applyOne. applyOne dispatches on the tag to the font, alignment, frame,
 * fill, rotation, grid placement or style of whatever the object has, and returns false when the
 * object lacks it. Text objects that were changed may lose their style, and then become the format
 * painter's sample. kvxApplyAlignCommand narrows the selection to parented non-page components,
 * then spaces them, centres them, or aligns and sizes them against the first selected object.
 * setIfDifferent counts a change only when a value really differs.
 */
#include "designer/core/commands/kvxToolbarCommands.h"

#include "designer/core/commands/kvxCommandStates.h"
#include "designer/core/commands/kvxSampleFormat.h"
#include "designer/core/commands/kvxToolTags.h"
#include "model/objects/kvxBand.h"
#include "model/values/kvxFloatText.h"
#include "model/values/kvxFont.h"
#include "model/objects/kvxMemoView.h"
#include "model/report/kvxReportPage.h"
#include "model/objects/kvxView.h"

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

// The frame a frame control works on: a view's or a report page's.
TkvxFrame *frameOf(TkvxPersistent *object)
{
    if (auto *view = kvxCast<TkvxView>(object))
        return view->Frame();
    if (auto *page = kvxCast<TkvxReportPage>(object))
        return page->Frame();
    return nullptr;
}

void switchLine(TkvxFrame *frame, TkvxFrameType side, bool on)
{
    // The whole set of sides is read, changed and written back through SetTyp, so the other sides
    // keep their state.
    TkvxFrameTypes typ = frame->Typ();
    if (on)
        typ.Include(side);
    else
        typ.Exclude(side);
    frame->SetTyp(typ);
}

// Rounds to the nearest whole grid step, halves to the even step.
double toGrid(double value, double step)
{
    // nearbyint under the default rounding mode sends ties to the even quotient: 25 with step 10
    // gives 20, 35 gives 40, 26 gives 30.
    return std::nearbyint(value / step) * step;
}

bool applyOne(const TkvxToolRequest &r, TkvxPersistent *object)
{
    auto *component = kvxCast<TkvxComponent>(object);
    auto *memo = kvxCast<TkvxCustomMemoView>(object);
    auto *view = kvxCast<TkvxView>(object);
    // Only components that publish a "Font" property get a font, so every font tag returns false
    // for the others and they are skipped.
    TkvxFont *font = component && kvxHasProperty(object, QStringLiteral("Font")) ? component->Font() : nullptr;
    TkvxFrame *frame = frameOf(object);
    switch (r.Tag) {
    case ttFontName:
        // A blank or whitespace-only name is refused; any other name is stored trimmed.
        if (!font || r.Text.trimmed().isEmpty())
            return false;
        font->SetName(r.Text.trimmed());
        return true;
    case ttFontSize: {
        if (!font)
            return false;
        bool ok = false;
        const int size = r.Text.trimmed().toInt(&ok);
        // Text that is not a size keeps the size.
        if (ok && size > 0)
            font->SetSize(size);
        // Returns true even when the size stayed, so the object still counts as processed and
        // becomes the sample.
        return true;
    }
    case ttBold:
    case ttItalic:
    case ttUnderline: {
        if (!font)
            return false;
        const TFontStyle style = r.Tag == ttBold ? fsBold : r.Tag == ttItalic ? fsItalic : fsUnderline;
        TFontStyles styles = font->Style();
        // The toggle's state is set rather than flipped, so objects with mixed styles all end up
        // the same.
        if (r.Pressed)
            styles.Include(style);
        else
            styles.Exclude(style);
        font->SetStyle(styles);
        return true;
    }
    case ttFontColor:
        if (!font)
            return false;
        font->SetColor(r.Color);
        return true;
    case ttAlignLeft:
    case ttAlignCenter:
    case ttAlignRight:
    case ttAlignBlock:
        if (!memo)
            return false;
        memo->SetHAlign(r.Tag == ttAlignLeft     ? haLeft
                        : r.Tag == ttAlignCenter ? haCenter
                        : r.Tag == ttAlignRight  ? haRight
                                                 : haBlock);
        return true;
    case ttAlignTop:
    case ttAlignMiddle:
    case ttAlignBottom:
        if (!memo)
            return false;
        memo->SetVAlign(r.Tag == ttAlignTop ? vaTop : r.Tag == ttAlignMiddle ? vaCenter : vaBottom);
        return true;
    case ttFrameTop:
    case ttFrameBottom:
    case ttFrameLeft:
    case ttFrameRight: {
        if (!frame)
            return false;
        // Indexed by tag minus ttFrameTop: 20 gives ftTop, 21 ftBottom, 22 ftLeft, 23 ftRight,
        // which relies on those four tags being consecutive in this order.
        const TkvxFrameType sides[] = {ftTop, ftBottom, ftLeft, ftRight};
        switchLine(frame, sides[r.Tag - ttFrameTop], r.Pressed);
        return true;
    }
    case ttFrameAll:
    case ttFrameNo:
        if (!frame)
            return false;
        // ttFrameAll turns every side on, ttFrameNo turns every side off.
        for (TkvxFrameType side : {ftLeft, ftRight, ftTop, ftBottom})
            switchLine(frame, side, r.Tag == ttFrameAll);
        return true;
    case ttFillColor:
        // A view is switched to a brush fill first, so the colour shows whatever fill kind it had
        // before; a report page takes only the colour.
        if (view) {
            view->SetFillType(ftBrush);
            view->SetColor(r.Color);
            return true;
        }
        if (auto *page = kvxCast<TkvxReportPage>(object)) {
            page->SetColor(r.Color);
            return true;
        }
        return false;
    case ttFrameColor:
        if (!frame)
            return false;
        frame->SetColor(r.Color);
        return true;
    case ttFrameStyle:
        if (!frame)
            return false;
        frame->SetStyle(r.LineStyle);
        return true;
    case ttFrameWidth: {
        if (!frame)
            return false;
        double width = 0;
        // A width that is not a finite positive number would reach the file.
        if (kvxStrToFloat(r.Text.trimmed(), &width) && width > 0 && width <= 1000)
            frame->SetWidth(width);
        return true;
    }
    case ttRotation:
        if (!memo)
            return false;
        memo->SetRotation(r.Angle);
        return true;
    case ttSetToGrid: {
        // Pages are never snapped; any other component is.
        if (!component || kvxCast<TkvxPage>(object))
            return false;
        // Non-positive grid steps fall back to 1, so toGrid never divides by zero.
        const double gx = r.GridX > 0 ? r.GridX : 1;
        const double gy = r.GridY > 0 ? r.GridY : 1;
        double width = toGrid(component->Width(), gx);
        double height = toGrid(component->Height(), gy);
        // An object is never fitted down to nothing.
        if (width == 0)
            width = gx;
        if (height == 0)
            height = gy;
        // Left and top are snapped as well, and all four values are set in one SetBounds call.
        component->SetBounds(toGrid(component->Left(), gx), toGrid(component->Top(), gy), width, height);
        return true;
    }
    case ttStyle:
        if (!memo)
            return false;
        memo->SetStyle(r.StyleName);
        return true;
    case ttFontDialog:
        if (!font || !r.HeldFont)
            return false;
        // component is non-null here because font is only set when component is.
        component->SetFont(r.HeldFont);
        return true;
    default:
        // Unlisted tags, among them ttFrameEdit, ttFillEdit, the dot-matrix bits and ttTool,
        // change nothing here, so those objects are skipped.
        return false;
    }
}

} // namespace

bool kvxToolTagDropsStyle(int tag)
{
    // Covers font name through font colour (0 to 5) and the frame tags 20 to 29, fill colour among
    // them, plus the two edit tags. Highlight, alignment, rotation, grid, style and font dialog
    // keep the style.
    return (tag >= ttFontName && tag <= ttFontColor) || (tag >= ttFrameTop && tag <= ttFrameWidth)
           || tag == ttFrameEdit || tag == ttFillEdit;
}

bool kvxApplyToolRequest(const TkvxToolRequest &request, const QList<TkvxPersistent *> &selected,
                         TkvxSampleFormat &sample)
{
    bool changed = false;
    for (TkvxPersistent *object : selected) {
        auto *component = kvxCast<TkvxComponent>(object);
        // Objects that are not components are not checked for restrictions.
        if (component && component->Restrictions().Contains(rfDontModify))
            continue;
        if (!applyOne(request, object))
            continue;
        changed = true;
        if (auto *memo = kvxCast<TkvxCustomMemoView>(object)) {
            if (kvxToolTagDropsStyle(request.Tag))
                memo->SetStyle(QString());
            // Each changed text object becomes the sample in turn, so the last one in selection
            // order wins.
            sample.SetAsSample(memo);
        }
    }
    return changed;
}

namespace {

bool setIfDifferent(double current, double wanted, const std::function<void(double)> &set)
{
    // Exact comparison; a value off by any fraction is set and counts as a change.
    if (current == wanted)
        return false;
    set(wanted);
    return true;
}

QList<TkvxComponent *> alignable(const QList<TkvxPersistent *> &selected)
{
    QList<TkvxComponent *> result;
    for (TkvxPersistent *object : selected) {
        auto *c = kvxCast<TkvxComponent>(object);
        // Objects without a parent are excluded, as are pages.
        if (c && !kvxCast<TkvxPage>(object) && c->Parent())
            result.append(c);
    }
    return result;
}

// Evenly spaced start edges between the first and the last by position.
bool spaceEvenly(const QList<TkvxComponent *> &objects, bool horizontal)
{
    // With two objects or fewer there is nothing between the first and the last to move.
    if (objects.size() <= 2)
        return false;
    auto position = [horizontal](const TkvxComponent *c) { return horizontal ? c->Left() : c->Top(); };
    QList<std::pair<QString, TkvxComponent *>> keyed;
    for (TkvxComponent *c : objects)
        keyed.append({QString::asprintf("%4.4d", int(std::nearbyint(position(c)))), c});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    const double first = position(keyed.first().second);
    const double last = position(keyed.last().second);
    // Positions 0 and 90 across 4 objects give a step of 30.
    const double step = (last - first) / double(keyed.size() - 1);
    bool changed = false;
    for (qsizetype i = 1; i + 1 < keyed.size(); ++i) {
        TkvxComponent *c = keyed.at(i).second;
        if (c->Restrictions().Contains(rfDontMove))
            continue;
        // Each target builds on the previous object's current position, so targets chain: 0, 10,
        // 50, 90 becomes 0, 30, 60, 90. A skipped object stays put, and the next is placed one
        // step after it.
        const double wanted = position(keyed.at(i - 1).second) + step;
        changed |= setIfDifferent(position(c), wanted, [c, horizontal](double v) {
            if (horizontal)
                c->SetLeft(v);
            else
                c->SetTop(v);
        });
    }
    return changed;
}

} // namespace

bool kvxApplyAlignCommand(TkvxAlignCommand command, const QList<TkvxPersistent *> &selected, double surfaceWidth,
                          double surfaceHeight)
{
    const QList<TkvxComponent *> objects = alignable(selected);
    if (command == acSpaceHorz || command == acSpaceVert)
        return spaceEvenly(objects, command == acSpaceHorz);
    bool changed = false;
    if (command == acCenterHorz || command == acCenterVert) {
        for (TkvxComponent *c : objects) {
            // Only views are centred; other components and objects barred from moving are skipped.
            if (!kvxCast<TkvxView>(c) || c->Restrictions().Contains(rfDontMove))
                continue;
            const auto *band = kvxCast<TkvxBand>(c->Parent());
            if (command == acCenterHorz)
                changed |= setIfDifferent(c->Left(), ((band ? band->Width() : surfaceWidth) - c->Width()) * 0.5,
                                          [c](double v) { c->SetLeft(v); });
            else
                changed |= setIfDifferent(c->Top(), ((band ? band->Height() : surfaceHeight) - c->Height()) * 0.5,
                                          [c](double v) { c->SetTop(v); });
        }
        return changed;
    }
    // The reference must be the first selected object itself; when that one was filtered out,
    // nothing happens and no other object takes its role.
    if (objects.size() < 2 || objects.first() != kvxCast<TkvxComponent>(selected.first()))
        return false;
    const TkvxComponent *r = objects.first();
    const bool sizing = command == acSameWidth || command == acSameHeight;
    for (qsizetype i = 1; i < objects.size(); ++i) {
        TkvxComponent *o = objects.at(i);
        // Size commands honour rfDontSize, every other command rfDontMove.
        if (o->Restrictions().Contains(sizing ? rfDontSize : rfDontMove))
            continue;
        auto setLeft = [o](double v) { o->SetLeft(v); };
        auto setTop = [o](double v) { o->SetTop(v); };
        // Tops compare on the page, so objects of different bands line up.
        auto pageTop = [o](double absolute) {
            // When Top already equals AbsTop, the page position is used as it stands. Otherwise it
            // is shifted by the parent's offset: a band at 100 holding an object with top 10 gets
            // top 50 for a page target of 150.
            return std::abs(o->Top() - o->AbsTop()) < 0.0001 ? absolute : absolute - o->AbsTop() + o->Top();
        };
        switch (command) {
        case acAlignLefts:
            changed |= setIfDifferent(o->Left(), r->Left(), setLeft);
            break;
        case acAlignRights:
            changed |= setIfDifferent(o->Left(), r->Left() + r->Width() - o->Width(), setLeft);
            break;
        case acAlignHorzCenters:
            changed |= setIfDifferent(o->Left(), r->Left() + r->Width() / 2 - o->Width() / 2, setLeft);
            break;
        case acAlignTops:
            changed |= setIfDifferent(o->Top(), pageTop(r->AbsTop()), setTop);
            break;
        case acAlignBottoms:
            changed |= setIfDifferent(o->Top(), pageTop(r->AbsTop() + r->Height() - o->Height()), setTop);
            break;
        case acAlignVertCenters:
            // Vertical centres compare Top values within each parent, unlike tops and bottoms,
            // which compare on the page.
            changed |= setIfDifferent(o->Top(), r->Top() + r->Height() / 2 - o->Height() / 2, setTop);
            break;
        case acSameWidth:
            changed |= setIfDifferent(o->Width(), r->Width(), [o](double v) { o->SetWidth(v); });
            break;
        case acSameHeight:
            changed |= setIfDifferent(o->Height(), r->Height(), [o](double v) { o->SetHeight(v); });
            break;
        // Spacing and centring commands returned earlier and never reach this switch.
        default:
            break;
        }
    }
    return changed;
}
