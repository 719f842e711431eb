// The designer form's Undo, Redo, Cut, Copy, Copy Content and Paste.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "designer/core/clipboard/kvxClipboardCommands.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/inplace/kvxEditorsList.h"
#include "designer/core/inplace/kvxInPlaceEditor.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/report/kvxPage.h"
#include "model/report/kvxReport.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeySequence>
#include <QScrollBar>

namespace {

// Scroll positions survive the reload of an undo or redo.
struct ScrollPosition {
    // Read from the surface's two scroll bars just before the history step and handed to
    // showHistoryStep, which sets them back after ReloadPages.
    int Horizontal = 0;
    int Vertical = 0;
};

} // namespace

// Connects the six edit actions, looked up by name through Command, to the form's slots and adds
// the Insert-block keys; calling it twice would connect each slot twice, so one trigger would run
// it twice.
void TkvxDesignerForm::connectEditCommands()
{
    // The form is the context object, so each connection ends when the form is destroyed.
    auto on = [this](const char *name, auto slot) {
        connect(Command(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("UndoCmd", [this] { Undo(); });
    on("RedoCmd", [this] { Redo(); });
    on("CutCmd", [this] { CutSelection(); });
    on("CopyCmd", [this] { CopySelection(); });
    on("CopyContentCmd", [this] { CopyContent(); });
    on("PasteCmd", [this] { PasteSelection(); });
    // The keys of the Insert block do the same.
    const struct {
        const char *Command;
        QKeySequence Key;
    } insertKeys[] = {{"PasteCmd", QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                      {"CopyCmd", QKeySequence(Qt::CTRL | Qt::Key_Insert)},
                      {"CutCmd", QKeySequence(Qt::SHIFT | Qt::Key_Delete)}};
    // The extra keys are appended to the shortcuts the action already has, so those keep working;
    // a paste action with one key ends up with two.
    for (const auto &k : insertKeys) {
        QAction *action = Command(QString::fromLatin1(k.Command));
        QList<QKeySequence> keys = action->shortcuts();
        keys.append(k.Key);
        action->setShortcuts(keys);
    }
}

// Finishes what is under way before a paste, preview or open: in-place edits, a typed inspector
// field, and any drag.
void TkvxDesignerForm::endPendingEdits()
{
    TkvxDesignerWorkspace &ws = m_surface->Workspace();
    if (TkvxComponentEditorsList *editors = ws.InPlaceEditors()) {
        // EditInPlaceDone is asked only of locked editors, and each one that returns true adds its
        // own Touch.
        for (TkvxInPlaceEditor *editor : editors->EditorsInstances())
            if (editor->Locked() && editor->EditInPlaceDone())
                m_document->Touch(nullptr);
    }
    // The inspector writes what is typed when its field loses the focus.
    if (QWidget *focus = QApplication::focusWidget(); focus && m_inspectorDock->isAncestorOf(focus))
        focus->clearFocus();
    // A simulated move is checked first because the paste that started it has not been recorded
    // yet, so cancelling it records the change; a plain drag is cancelled with no record.
    if (ws.IsSimulatingMove()) {
        ws.CancelDrag();
        m_document->Touch(nullptr);
    } else if (ws.IsDragging()) {
        ws.CancelDrag();
    }
}

// Sends Escape to the workspace when pasted objects are still following the mouse, and returns
// true so the caller knows a pending paste was handled; with no simulated move it does nothing and
// returns false.
bool TkvxDesignerForm::takeBackPendingPaste()
{
    TkvxDesignerWorkspace &ws = m_surface->Workspace();
    if (!ws.IsSimulatingMove())
        return false;
    ws.KeyPress(Qt::Key_Escape, Qt::NoModifier);
    return true;
}

// ---- Undo and Redo ----

void TkvxDesignerForm::Undo()
{
    // Undo stops when there is no report, no page, a pending paste that was just taken back, or
    // nothing to undo; takeBackPendingPaste runs only when the first two checks pass.
    if (!m_report || !Page() || takeBackPendingPaste() || !m_document->CanUndo())
        return;
    Lock();
    // Read before the undo so that showHistoryStep can put the view back after ReloadPages.
    const ScrollPosition scroll{m_surface->horizontalScrollBar()->value(), m_surface->verticalScrollBar()->value()};
    // The page is kept as its position in the report's objects, so the page at the same position
    // is shown again after the reload.
    const int index = int(m_report->Objects().indexOf(Page()));
    const bool restored = m_document->Undo();
    showHistoryStep(index, scroll.Horizontal, scroll.Vertical, restored, "dsCantUndo");
}

void TkvxDesignerForm::Redo()
{
    if (!m_report || !Page())
        return;
    // Unlike Undo, taking back a pending paste does not end Redo, which goes on if the document
    // can still redo.
    takeBackPendingPaste();
    if (!m_document->CanRedo())
        return;
    Lock();
    const ScrollPosition scroll{m_surface->horizontalScrollBar()->value(), m_surface->verticalScrollBar()->value()};
    const int index = int(m_report->Objects().indexOf(Page()));
    const bool restored = m_document->Redo();
    showHistoryStep(index, scroll.Horizontal, scroll.Vertical, restored, "dsCantRedo");
}

// ReloadPages runs first and the scroll bars are set after it, so the saved values apply to the
// reloaded surface; failure is a resource key such as dsCantUndo, looked up only when restored is
// false.
void TkvxDesignerForm::showHistoryStep(int pageIndex, int scrollX, int scrollY, bool restored, const char *failure)
{
    // The page and the scroll position that were shown come back; the
    // modified flag says whether the state is the saved one.
    ReloadPages(pageIndex);
    // setValue clamps to the bar's range, so a page that became shorter than the saved position
    // scrolls to its end.
    m_surface->horizontalScrollBar()->setValue(scrollX);
    m_surface->verticalScrollBar()->setValue(scrollY);
    RefreshCommandStates();
    if (!restored)
        kvxShowErrorMsg(kvxResources().Get(QString::fromLatin1(failure)));
}

// ---- The clipboard ----

void TkvxDesignerForm::CopySelection()
{
    // The paste action is refreshed only when Copy reports success.
    if (m_clipboard->Copy())
        refreshPasteState();
}

void TkvxDesignerForm::CutSelection()
{
    if (!Page())
        return;
    // The copy comes first so the objects are on the clipboard before DeleteSelection removes
    // them.
    CopySelection();
    DeleteSelection();
}

void TkvxDesignerForm::CopyContent()
{
    if (m_clipboard->CopyContent())
        refreshPasteState();
}

void TkvxDesignerForm::refreshPasteState()
{
    // Paste follows PasteAvailable, so its state matches the clipboard after each successful copy.
    Command(QStringLiteral("PasteCmd"))->setEnabled(m_clipboard->PasteAvailable());
}

void TkvxDesignerForm::PasteSelection()
{
    if (!Page() || m_document->Locked())
        return;
    // Objects of an earlier paste still following the mouse stay where they are.
    endPendingEdits();
    // A clipboard without objects is pasted as content, and nothing below runs: there is no
    // reload, selection notice or Touch from here.
    if (!m_clipboard->HoldsObjects()) {
        m_clipboard->PasteContent();
        return;
    }
    const TkvxPasteResult result = m_clipboard->PasteObjects();
    // The surface is rebuilt with the new objects before the selection is announced.
    ReloadObjects(false);
    m_document->AnnounceSelection();
    // An object paste that added nothing stops after the reload.
    if (result.Objects.isEmpty())
        return;
    const TkvxSelectedObjectsList &selection = m_document->Selection();
    TkvxComponent *first = selection.Count() > 0 ? dynamic_cast<TkvxComponent *>(selection[0]) : nullptr;
    // The callback runs only when designer settings exist, OnInsertObject is set and the first
    // selected item is a component.
    if (TkvxDesigner *settings = kvxDesignerComp(); settings && settings->OnInsertObject && first)
        settings->OnInsertObject(first);
    m_surface->raise();
    m_surface->setFocus();
    // With no component selected, or the page itself selected, there is nothing to carry, so the
    // paste is recorded at once.
    if (!first || first == static_cast<TkvxComponent *>(Page())) {
        m_document->Touch(result.Objects);
        return;
    }
    // The change is recorded where the objects are put down.
    m_surface->Workspace().SimulateMove();
    // SimulateMove may not start a move; then nothing would record the paste later, so it is
    // recorded now.
    if (!m_surface->Workspace().IsSimulatingMove())
        m_document->Touch(result.Objects);
}
