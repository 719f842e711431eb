/*
 * Edits a text object's text in a QPlainTextEdit laid over the object on the design surface.
 * EditInPlace places the box in the surface's viewport, fills it through PrepareEditBox, locks the
 * editor and gives the box the focus. An event filter ends the edit when the box loses focus, on
 * Ctrl+Enter, or drops it on Esc. finish writes back only text that was changed and differs from
 * what was shown, and only then reports to the finish callback. TkvxInPlaceMemoEditor starts an
 * edit on mouse-up in text mode or on an Alt-click in the preview, and kvxInstallInPlaceMemoEditor
 * registers its maker once.
 */
#include "designer/widgets/surface/kvxInPlaceMemo.h"

#include "designer/core/inplace/kvxEditorsList.h"
#include "designer/core/inplace/kvxStartupInPlaceEditors.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "drawing/objects/kvxDrawCanvas.h"
#include "drawing/text/kvxFontMap.h"
#include "model/tree/kvxGeometry.h"
#include "model/objects/kvxMemoView.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>
#include <QWheelEvent>

#include <cmath>

// Watches the box: leaving it keeps the edit, Ctrl+Enter keeps it, Esc drops it.
class TkvxInPlaceBoxFilter : public QObject
{
public:
    explicit TkvxInPlaceBoxFilter(TkvxInPlaceMemoEditorBase *editor) : m_editor(editor) {}

protected:
    // Events that are not swallowed below go on to the box unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            // A context menu of the box does not end the edit.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                m_editor->finish(true);
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
                m_editor->finish(true);
                // Returning true swallows the key, so Ctrl+Enter never becomes a line break in the
                // box.
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                m_editor->finish(false);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TkvxInPlaceMemoEditorBase *m_editor;
};

namespace {

// The box keeps every turn of the wheel: the surface behind it does not scroll.
class TkvxInPlaceBox : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        // The event is accepted even when the box has nothing left to scroll, which stops Qt from
        // passing it up to the surface's viewport.
        QPlainTextEdit::wheelEvent(event);
        event->accept();
    }
};

QWidget *boxParent(QObject *owner)
{
    // For a scroll area, the box goes into the viewport, so its coordinates are viewport pixels
    // and match SurfaceOrigin.
    if (auto *surface = qobject_cast<QAbstractScrollArea *>(owner))
        return surface->viewport();
    return qobject_cast<QWidget *>(owner);
}

// Where the page's origin lies on the box's parent.
QPoint pageOrigin(QObject *owner)
{
    if (auto *surface = qobject_cast<TkvxDesignSurface *>(owner))
        return surface->SurfaceOrigin();
    // Any other owner has the page at its own (0,0).
    return QPoint();
}

bool editAllowed(const TkvxComponent *object)
{
    const TkvxRestrictions r = object->Restrictions();
    // Either restriction alone forbids the edit.
    return !r.Contains(rfDontModify) && !r.Contains(rfDontEdit);
}

} // namespace

// ---- the edit box ----

TkvxInPlaceMemoEditorBase::TkvxInPlaceMemoEditorBase(const TkvxInPlaceEditorClass *classRef, QObject *owner)
    : TkvxInPlaceEditor(classRef, owner)
{
}

TkvxInPlaceMemoEditorBase::~TkvxInPlaceMemoEditorBase()
{
    // The surface is going: the box goes without writing or moving the focus.
    m_finishing = true;
    SetOnFinishInPlace(nullptr);
    SetLocked(false);
    // Deleting a null pointer does nothing, so a box already gone with its parent is no problem.
    delete m_inPlaceMemo.data();
    delete m_filter;
}

// The box starts hidden, and only EditInPlace shows it. One filter serves every box this editor
// creates.
void TkvxInPlaceMemoEditorBase::CreateEditBox(QWidget *parent)
{
    auto *box = new TkvxInPlaceBox(parent);
    box->hide();
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!m_filter)
        m_filter = new TkvxInPlaceBoxFilter(this);
    box->installEventFilter(m_filter);
    // The filter watches both the box and its viewport for the focus and key events it handles.
    box->viewport()->installEventFilter(m_filter);
    m_inPlaceMemo = box;
}

QPlainTextEdit *TkvxInPlaceMemoEditorBase::InPlaceMemo() const
{
    return m_inPlaceMemo;
}

bool TkvxInPlaceMemoEditorBase::Editing() const
{
    // Whether an edit is under way is judged by the box being visible, not by a separate flag.
    return m_inPlaceMemo && m_inPlaceMemo->isVisible();
}

void TkvxInPlaceMemoEditorBase::EditInPlace(QObject *parentControl, const QRect &)
{
    TkvxComponent *object = Component();
    QWidget *parent = boxParent(parentControl ? parentControl : Owner());
    if (!object || !parent)
        return;
    // A box under a different parent is recreated, because its position is computed in its
    // parent's coordinates.
    if (m_inPlaceMemo && m_inPlaceMemo->parentWidget() != parent) {
        delete m_inPlaceMemo.data();
        m_inPlaceMemo = nullptr;
    }
    if (!m_inPlaceMemo) {
        CreateEditBox(parent);
        // The box stays over its object while the surface scrolls.
        if (auto *surface = qobject_cast<QAbstractScrollArea *>(parentControl ? parentControl : Owner())) {
            for (QScrollBar *bar : {surface->horizontalScrollBar(), surface->verticalScrollBar()})
                QObject::connect(bar, &QScrollBar::valueChanged, m_inPlaceMemo, [this, surface] {
                    if (Editing())
                        placeBox(surface);
                });
        }
    }
    // The box is placed before it is filled and shown, so it never appears at a stale position.
    placeBox(parentControl ? parentControl : Owner());
    PrepareEditBox();
    // Cleared after filling, so finish writes back only what the user typed.
    m_inPlaceMemo->document()->setModified(false);
    m_edited = false;
    SetLocked(true);
    m_inPlaceMemo->show();
    m_inPlaceMemo->raise();
    m_inPlaceMemo->setFocus(Qt::OtherFocusReason);
    m_inPlaceMemo->selectAll();
}

void TkvxInPlaceMemoEditorBase::placeBox(QObject *owner)
{
    const TkvxComponent *object = Component();
    if (!object || !m_inPlaceMemo)
        return;
    const double s = Scale();
    const double l = object->AbsLeft();
    const double t = object->AbsTop();
    // Scales the object's rectangle to device pixels, plus one pixel for the far edges. Example:
    // left 10, top 20, size 100×30 at scale 2 gives corners (20,40) and (221,101), and the
    // geometry below is 201×61.
    QRect r(QPoint(kvxRoundToInt(l * s), kvxRoundToInt(t * s)),
            QPoint(kvxRoundToInt((l + object->Width()) * s + 1), kvxRoundToInt((t + object->Height()) * s + 1)));
    // The editor's offsets are added first, then the page's origin on the parent.
    r.translate(kvxRoundToInt(OffsetX()), kvxRoundToInt(OffsetY()));
    r.translate(pageOrigin(owner));
    // QRect's right and bottom lie on the last pixel inside.
    m_inPlaceMemo->setGeometry(r.left(), r.top(), r.right() - r.left(), r.bottom() - r.top());
}

void TkvxInPlaceMemoEditorBase::finish(bool keep)
{
    // Guards against re-entry: hiding the box below takes its focus away, and the filter's
    // resulting finish call returns here.
    if (m_finishing || !Editing())
        return;
    QWidget *parent = m_inPlaceMemo->parentWidget();
    m_finishing = true;
    bool modified = false;
    // Needs keep, a live object and a modified document. Esc and ComponentGone skip writing.
    if (keep && Component() && m_inPlaceMemo->document()->isModified()) {
        WriteBack();
        m_edited = true;
        modified = true;
    }
    m_inPlaceMemo->document()->setModified(false);
    SetLocked(false);
    const bool hadFocus = m_inPlaceMemo->hasFocus();
    m_inPlaceMemo->hide();
    // The focus goes back to the surface only if the box had it, so focus already moved elsewhere
    // by a click stays there.
    if (hadFocus && parent)
        parent->setFocus(Qt::OtherFocusReason);
    m_finishing = false;
    // Only a real write is reported. Otherwise the stored callback is cleared, so it cannot fire
    // later.
    if (modified)
        DoFinishInPlace(Owner(), true, true);
    else
        SetOnFinishInPlace(nullptr);
}

bool TkvxInPlaceMemoEditorBase::EditInPlaceDone()
{
    finish(true);
    // Reports whether this or an earlier finish since the last EditInPlace wrote back.
    return m_edited;
}

void TkvxInPlaceMemoEditorBase::DiscardEdit()
{
    finish(false);
}

void TkvxInPlaceMemoEditorBase::ComponentGone()
{
    // The object is gone already: the box closes without a word to it.
    finish(false);
}

bool TkvxInPlaceMemoEditorBase::DoMouseWheel(TkvxShiftState, int, double, double, TkvxInteractiveEventsParams &)
{
    // While the box is showing, the wheel counts as handled, so the workspace does not act on it.
    return Editing();
}

void TkvxInPlaceMemoEditorBase::FinalizeUI(TkvxInteractiveEventsParams &params)
{
    // A written edit asks for the surface to be refreshed.
    if (m_edited)
        params.Refresh = true;
}

// ---- text objects ----

void TkvxInPlaceTextEditorBase::PrepareEditBox()
{
    auto *memo = kvxCast<TkvxCustomMemoView>(Component());
    QPlainTextEdit *box = InPlaceMemo();
    if (!memo || !box)
        return;
    // Word-wrapped objects wrap at the box's width. Others keep one line per paragraph.
    box->setLineWrapMode(memo->WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    Qt::Alignment align = Qt::AlignLeft;
    // haCenter and haBlock are both shown centred. Anything else but haRight is shown
    // left-aligned.
    if (memo->HAlign() == haRight)
        align = Qt::AlignRight;
    else if (memo->HAlign() == haCenter || memo->HAlign() == haBlock)
        align = Qt::AlignHCenter;
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(align);
    box->document()->setDefaultTextOption(option);
    QString text = memo->Text();
    // Only one trailing CRLF is dropped, so the box does not show an empty last line.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    // Kept so that WriteBack can tell real changes from unchanged text.
    m_shownText = text;
    box->setPlainText(text);
    // The font size follows the zoom: a height of 13 at scale 1.5 gives 19.5, rounded to 20.
    const double height = std::abs(memo->Font()->Height()) * Scale();
    box->setFont(kvxQtFont(*memo->Font(), std::round(height)));
    const TColor color = memo->Color();
    QPalette palette = box->palette();
    // An object with no colour (clNone) is edited on white.
    palette.setColor(QPalette::Base, color == clNone ? QColor(Qt::white) : kvxQColor(color));
    palette.setColor(QPalette::Text, kvxQColor(memo->Font()->Color()));
    box->setPalette(palette);
}

void TkvxInPlaceTextEditorBase::WriteBack()
{
    auto *memo = kvxCast<TkvxCustomMemoView>(Component());
    QPlainTextEdit *box = InPlaceMemo();
    if (!memo || !box)
        return;
    const QString typed = box->toPlainText();
    // Typing that came back to the text shown changes nothing.
    QString shown = m_shownText;
    // CRLF pairs in the shown text are compared as LF. Example: shown "A\r\nB" and typed "A\nB"
    // count as equal, and nothing is written.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (typed == shown)
        return;
    memo->SetText(typed);
}

// ---- the registered editor ----

TkvxInPlaceMemoEditor::TkvxInPlaceMemoEditor(const TkvxInPlaceEditorClass *classRef, QObject *owner)
    : TkvxInPlaceTextEditorBase(classRef, owner)
{
}

const TkvxInPlaceEditorClass *TkvxInPlaceMemoEditor::StaticEditorClass()
{
    return kvxInPlaceMemoEditorClass();
}

bool TkvxInPlaceMemoEditor::DoMouseUp(double x, double y, TkvxMouseButton button, TkvxShiftState shift,
                                      TkvxInteractiveEventsParams &params)
{
    // Any edit still open is closed first, reporting to this event's callback, which is set just
    // before.
    TkvxInPlaceTextEditorBase::DoMouseUp(x, y, button, shift, params);
    SetOnFinishInPlace(params.OnFinish);
    EditInPlaceDone();
    TkvxComponent *object = Component();
    // Restricted objects, or an event that forbids editing, end here with no edit started.
    if (!object || !editAllowed(object) || params.EditRestricted)
        return false;
    // Starts in text edit mode, or from the preview with Alt held unless the object forbids
    // editing in the preview.
    const bool start = params.EditMode == dtText
        || (params.EventSender == esPreview && shift.Contains(ssAlt)
            && !object->Restrictions().Contains(rfDontEditInPreview));
    if (!start)
        return false;
    SetOnFinishInPlace(params.OnFinish);
    EditInPlace(Owner(), QRect());
    // True only if the box is now showing.
    return Editing();
}

void kvxInstallInPlaceMemoEditor()
{
    // A function-local static runs its initialiser once, so repeated calls, one per surface,
    // register the maker only once.
    static const bool installed = [] {
        kvxSetInPlaceMemoEditorMaker([](const TkvxInPlaceEditorClass *cls, QObject *owner) -> TkvxInPlaceEditor * {
            return new TkvxInPlaceMemoEditor(cls, owner);
        });
        return true;
    }();
    (void)installed;
}

void kvxDiscardInPlaceEdits(TkvxComponentEditorsList *editors)
{
    if (!editors)
        return;
    // Only memo editors are closed, without writing. Other editors in the list are left as they
    // are.
    for (TkvxInPlaceEditor *editor : editors->EditorsInstances())
        if (auto *memo = dynamic_cast<TkvxInPlaceMemoEditorBase *>(editor))
            memo->DiscardEdit();
}
