/*
 * Copies the content of selected objects to a TkvxContent and pastes it back. A picture view first
 * in the selection decides that the operation is about pictures; otherwise one object exchanges
 * its text directly. Several objects are laid out by rows(): they are sorted by rounded top and
 * left, and each one joins the current row or starts a new one. Copy joins rows with CR LF and
 * cells with tabs, and paste splits the text the same way and matches lines to rows and cells to
 * objects in that order. Picture pastes record changed views in the cache when one is given.
 */
#include "designer/core/inplace/kvxContentCopy.h"

#include "designer/core/clipboard/kvxPictureCache.h"
#include "model/objects/kvxMemoView.h"
#include "model/objects/kvxPicture.h"
#include "model/objects/kvxPictureView.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Positions count to the hundredth of a design pixel: objects at the same
// rounded place are one cell.
double hundredths(double value)
{
    // Example: 12.345 becomes 1234.5, rounds to 1235 and gives 12.35.
    return std::round(value * 100) / 100;
}

// The objects in reading order, grouped into rows: an object whose top lies
// outside the row begun by the first object of the current row starts the
// next one.
QList<QList<TkvxComponent *>> rows(const QList<TkvxComponent *> &selected)
{
    QList<TkvxComponent *> ordered;
    // Null objects and objects with a non-finite position take no part in the layout.
    for (TkvxComponent *c : selected)
        if (c && std::isfinite(c->AbsTop()) && std::isfinite(c->AbsLeft()))
            ordered.append(c);
    // Stable, so objects at the same rounded place keep their selection order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TkvxComponent *a, const TkvxComponent *b) {
        const double at = hundredths(a->AbsTop()), bt = hundredths(b->AbsTop());
        if (at != bt)
            return at < bt;
        return hundredths(a->AbsLeft()) < hundredths(b->AbsLeft());
    });
    QList<QList<TkvxComponent *>> result;
    const TkvxComponent *previous = nullptr;
    for (TkvxComponent *c : std::as_const(ordered)) {
        // Compared only with the last object kept: the later objects at that place are skipped,
        // and paste leaves them unchanged.
        if (previous && hundredths(previous->AbsTop()) == hundredths(c->AbsTop())
            && hundredths(previous->AbsLeft()) == hundredths(c->AbsLeft()))
            continue;   // one place, one cell
        previous = c;
        const TkvxComponent *rowStart = result.isEmpty() ? nullptr : result.last().first();
        // Rows begin at their first object: with top 10 and height 5, an object at top 14 joins
        // the row and one at 15 starts a new one.
        if (!rowStart || c->AbsTop() < rowStart->AbsTop() || c->AbsTop() >= rowStart->AbsTop() + rowStart->Height())
            result.append({c});
        else
            result.last().append(c);
    }
    return result;
}

// Within a row, a tab goes before an object that lies beyond the previous cell.
bool newCell(const TkvxComponent *previous, const TkvxComponent *c)
{
    // With previous at left 0 and width 50, an object at 30 gets no tab and its text runs on; one
    // at 50 gets a tab.
    return c->AbsLeft() < previous->AbsLeft() || c->AbsLeft() >= previous->AbsLeft() + previous->Width();
}

QList<TkvxPictureView *> pictures(const QList<TkvxComponent *> &selected)
{
    QList<TkvxPictureView *> result;
    for (TkvxComponent *c : selected)
        if (auto *view = kvxCast<TkvxPictureView>(c))
            result.append(view);
    return result;
}

} // namespace

TkvxContent kvxCopyContent(const QList<TkvxComponent *> &selected)
{
    TkvxContent content;
    if (selected.isEmpty())
        return content;
    TkvxComponent *first = selected.first();
    // A picture view first decides the copy alone, however many objects are selected; one without
    // a graphic gives empty content.
    if (auto *view = kvxCast<TkvxPictureView>(first)) {
        if (view->Picture() && view->Picture()->HasGraphic()) {
            content.HasPicture = true;
            content.PictureBytes = view->Picture()->Bytes();
        }
        return content;
    }
    // A single object that stores no text gives empty content.
    if (selected.size() == 1) {
        if (first->StoresText()) {
            content.HasText = true;
            content.Text = first->Text();
        }
        return content;
    }
    QString text;
    bool firstRow = true;
    for (const QList<TkvxComponent *> &row : rows(selected)) {
        if (!firstRow)
            text += QLatin1String("\r\n");
        firstRow = false;
        const TkvxComponent *previous = nullptr;
        for (const TkvxComponent *c : row) {
            if (previous && newCell(previous, c))
                text += QLatin1Char('\t');
            text += c->Text();
            previous = c;
        }
    }
    // Marked as text even when every text was empty.
    content.HasText = true;
    content.Text = text;
    return content;
}

bool kvxContentPasteAvailable(const QList<TkvxComponent *> &selected, bool hasText, bool hasPicture)
{
    if (selected.isEmpty())
        return false;
    // The first object decides the kind accepted for the whole selection.
    if (kvxCast<TkvxPictureView>(selected.first()))
        return hasPicture;
    return hasText && selected.first()->StoresText();
}

bool kvxPasteContent(const QList<TkvxComponent *> &selected, const TkvxContent &content, TkvxPictureCache *cache)
{
    if (!kvxContentPasteAvailable(selected, content.HasText, content.HasPicture))
        return false;
    bool changed = false;
    if (kvxCast<TkvxPictureView>(selected.first())) {
        // Bytes of no known format change nothing.
        const TkvxGraphicKind kind = TkvxPicture::RecognizeFormat(content.PictureBytes);
        if (kind == gkNone)
            return false;
        // Goes to every picture view in the selection; views without a picture or already holding
        // these bytes are skipped.
        for (TkvxPictureView *view : pictures(selected)) {
            if (!view->Picture() || view->Picture()->Bytes() == content.PictureBytes)
                continue;
            view->Picture()->SetGraphic(kind, content.PictureBytes);
            // A new number: the snapshots keep naming the picture they had.
            if (cache)
                cache->AddPicture(view);
            changed = true;
        }
        return changed;
    }
    if (selected.size() == 1) {
        // Equal text is not a change, so no update is reported.
        if (selected.first()->Text() == content.Text)
            return false;
        selected.first()->SetText(content.Text);
        return true;
    }
    QString text = content.Text;
    // LF and CR LF both separate rows.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QList<QList<TkvxComponent *>> layout = rows(selected);
    // Extra lines or cells are dropped; rows or objects left without text keep what they had.
    for (qsizetype r = 0; r < layout.size() && r < lines.size(); ++r) {
        const QStringList cells = lines.at(r).split(QLatin1Char('\t'));
        for (qsizetype k = 0; k < layout.at(r).size() && k < cells.size(); ++k) {
            TkvxComponent *c = layout.at(r).at(k);
            if (!c->StoresText() || c->Text() == cells.at(k))
                continue;
            c->SetText(cells.at(k));
            changed = true;
        }
    }
    return changed;
}
