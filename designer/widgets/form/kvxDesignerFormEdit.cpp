// The designer form's Undo, Redo, Cut, Copy, Copy Content and Paste, and
// the glue between the designer clipboard and the system clipboard.
#include "designer/widgets/form/kvxDesignerForm.h"

#include "designer/core/clipboard/kvxClipboardCodec.h"
#include "designer/core/clipboard/kvxClipboardPaste.h"
#include "designer/core/inplace/kvxContentCopy.h"
#include "designer/core/surface/kvxDesignerWorkspace.h"
#include "designer/core/inplace/kvxEditorsList.h"
#include "designer/core/inplace/kvxInPlaceEditor.h"
#include "designer/core/clipboard/kvxPictureCache.h"
#include "designer/widgets/surface/kvxDesignSurface.h"
#include "designer/widgets/dialogs/kvxMessages.h"
#include "model/report/kvxPage.h"
#include "model/report/kvxReport.h"
#include "resources/kvxRes.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDockWidget>
#include <QImage>
#include <QKeySequence>
#include <QMimeData>
#include <QScrollBar>

namespace {

// Which process put designer text on the clipboard: its picture numbers
// mean nothing to another one.
const QString kInstanceMime = QStringLiteral("application/x-kavrel-designer-instance");
// A copied picture's own bytes, beside the image other programs read.
const QString kPictureMime = QStringLiteral("application/x-kavrel-picture");

QByteArray instanceTag()
{
    return QByteArray::number(TkvxPictureCache::InstanceId());
}

QList<TkvxComponent *> selectedComponents(const TkvxSelectedObjectsList &selection)
{
    QList<TkvxComponent *> result;
    for (TkvxPersistent *item : selection.List())
        if (auto *c = dynamic_cast<TkvxComponent *>(item))
            result.append(c);
    return result;
}

TkvxContent clipboardContent(const QMimeData *mime)
{
    TkvxContent content;
    if (!mime)
        return content;
    content.HasText = mime->hasText();
    if (content.HasText)
        content.Text = mime->text();
    if (mime->hasFormat(kPictureMime)) {
        content.PictureBytes = mime->data(kPictureMime);
    } else if (mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        QBuffer buffer(&content.PictureBytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.isNull())
            image.save(&buffer, "PNG");
    }
    content.HasPicture = !content.PictureBytes.isEmpty();
    return content;
}

// Scroll positions survive the reload of an undo or redo.
struct ScrollPosition {
    int Horizontal = 0;
    int Vertical = 0;
};

} // namespace

void TkvxDesignerForm::connectEditCommands()
{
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
    for (const auto &k : insertKeys) {
        QAction *action = Command(QString::fromLatin1(k.Command));
        QList<QKeySequence> keys = action->shortcuts();
        keys.append(k.Key);
        action->setShortcuts(keys);
    }
}

void TkvxDesignerForm::endPendingEdits()
{
    TkvxDesignerWorkspace &ws = m_surface->Workspace();
    if (TkvxComponentEditorsList *editors = ws.InPlaceEditors()) {
        for (TkvxInPlaceEditor *editor : editors->EditorsInstances())
            if (editor->Locked() && editor->EditInPlaceDone())
                m_document->Touch(nullptr);
    }
    // The inspector writes what is typed when its field loses the focus.
    if (QWidget *focus = QApplication::focusWidget(); focus && m_inspectorDock->isAncestorOf(focus))
        focus->clearFocus();
    if (ws.IsSimulatingMove()) {
        ws.CancelDrag();
        m_document->Touch(nullptr);
    } else if (ws.IsDragging()) {
        ws.CancelDrag();
    }
}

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
    if (!m_report || !Page() || takeBackPendingPaste() || !m_document->CanUndo())
        return;
    Lock();
    const ScrollPosition scroll{m_surface->horizontalScrollBar()->value(), m_surface->verticalScrollBar()->value()};
    const int index = int(m_report->Objects().indexOf(Page()));
    const bool restored = m_document->Undo();
    showHistoryStep(index, scroll.Horizontal, scroll.Vertical, restored, "dsCantUndo");
}

void TkvxDesignerForm::Redo()
{
    if (!m_report || !Page())
        return;
    takeBackPendingPaste();
    if (!m_document->CanRedo())
        return;
    Lock();
    const ScrollPosition scroll{m_surface->horizontalScrollBar()->value(), m_surface->verticalScrollBar()->value()};
    const int index = int(m_report->Objects().indexOf(Page()));
    const bool restored = m_document->Redo();
    showHistoryStep(index, scroll.Horizontal, scroll.Vertical, restored, "dsCantRedo");
}

void TkvxDesignerForm::showHistoryStep(int pageIndex, int scrollX, int scrollY, bool restored, const char *failure)
{
    // The page and the scroll position that were shown come back; the
    // modified flag says whether the state is the saved one.
    ReloadPages(pageIndex);
    m_surface->horizontalScrollBar()->setValue(scrollX);
    m_surface->verticalScrollBar()->setValue(scrollY);
    RefreshCommandStates();
    if (!restored)
        kvxShowErrorMsg(kvxResources().Get(QString::fromLatin1(failure)));
}

// ---- The clipboard ----

void TkvxDesignerForm::CopySelection()
{
    if (!Page())
        return;
    if (kvxCopiesContentOnly(m_document->Selection().List())) {
        CopyContent();
        return;
    }
    const QString text = kvxClipboardCopy(Page(), m_document->Selection().List(), &PictureCache());
    if (text.isEmpty())
        return;
    auto *mime = new QMimeData;
    mime->setText(text);
    mime->setData(kInstanceMime, instanceTag());
    QGuiApplication::clipboard()->setMimeData(mime);
    refreshPasteState();
}

void TkvxDesignerForm::CutSelection()
{
    if (!Page())
        return;
    CopySelection();
    DeleteSelection();
}

void TkvxDesignerForm::CopyContent()
{
    if (!Page())
        return;
    const TkvxContent content = kvxCopyContent(selectedComponents(m_document->Selection()));
    if (!content.HasText && !content.HasPicture)
        return;
    auto *mime = new QMimeData;
    if (content.HasText)
        mime->setText(content.Text);
    if (content.HasPicture) {
        mime->setData(kPictureMime, content.PictureBytes);
        const QImage image = QImage::fromData(content.PictureBytes);
        if (!image.isNull())
            mime->setImageData(image);
    }
    QGuiApplication::clipboard()->setMimeData(mime);
    refreshPasteState();
}

void TkvxDesignerForm::refreshPasteState()
{
    // Designer text pastes onto any page shown; other content only into
    // objects that take it.
    bool available = false;
    if (Page() && !m_document->Locked()) {
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        available = mime && mime->hasText() && kvxIsDesignerClipboardText(mime->text());
        if (!available && mime) {
            available = kvxContentPasteAvailable(selectedComponents(m_document->Selection()), mime->hasText(),
                                                 mime->hasImage() || mime->hasFormat(kPictureMime));
        }
    }
    Command(QStringLiteral("PasteCmd"))->setEnabled(available);
}

void TkvxDesignerForm::pasteContent()
{
    const TkvxContent content = clipboardContent(QGuiApplication::clipboard()->mimeData());
    const QList<TkvxComponent *> targets = selectedComponents(m_document->Selection());
    if (kvxPasteContent(targets, content, &PictureCache()))
        m_document->Touch(targets);
}

void TkvxDesignerForm::PasteSelection()
{
    if (!Page() || m_document->Locked())
        return;
    // Objects of an earlier paste still following the mouse stay where they are.
    endPendingEdits();
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    const QString text = mime && mime->hasText() ? mime->text() : QString();
    if (!kvxIsDesignerClipboardText(text)) {
        pasteContent();
        return;
    }
    const bool sameInstance = mime->data(kInstanceMime) == instanceTag();
    TkvxSelectedObjectsList &selection = m_document->Selection();
    const TkvxPasteResult result = kvxClipboardPaste(text, Page(), selection, &PictureCache(), sameInstance);
    ReloadObjects(false);
    m_document->AnnounceSelection();
    if (result.Objects.isEmpty())
        return;
    TkvxComponent *first = selection.Count() > 0 ? dynamic_cast<TkvxComponent *>(selection[0]) : nullptr;
    if (TkvxDesigner *settings = kvxDesignerComp(); settings && settings->OnInsertObject && first)
        settings->OnInsertObject(first);
    m_surface->raise();
    m_surface->setFocus();
    if (!first || first == static_cast<TkvxComponent *>(Page())) {
        m_document->Touch(result.Objects);
        return;
    }
    // The change is recorded where the objects are put down.
    m_surface->Workspace().SimulateMove();
    if (!m_surface->Workspace().IsSimulatingMove())
        m_document->Touch(result.Objects);
}
