#pragma once

#include "designer/core/clipboard/kvxUndoBuffer.h"
#include "designer/core/document/kvxChangeSet.h"
#include "designer/core/document/kvxSelection.h"
#include "model/tree/kvxTreeObserver.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>

class QTimer;
class TkvxPage;
class TkvxPictureCache;
class TkvxRecoveryStore;
class TkvxReport;

// The template open in the designer, without any window: the report being
// edited, the page shown, the selection, the undo history, the modified flag
// and the work kept for after a crash.
//
// Every change of the report is made inside a user gesture (BeginGesture ..
// EndGesture, or a TkvxGesture on the stack): values through the model's
// value path (SetValue, or kvxSetPropValue, whose notices the document hears)
// and everything else through the model's own operations, told with Touch.
// A gesture that changed the report is one modification and one undo step,
// announced once by Changed; one that changed nothing is none. Views listen
// to the notices; they never decide on their own what changed.
class TkvxDesignDocument : public QObject, private TkvxTreeObserver
{
    Q_OBJECT
public:
    explicit TkvxDesignDocument(TkvxReport *report, QObject *parent = nullptr);
    ~TkvxDesignDocument() override;

    TkvxReport *Report() const { return m_report; }
    // The page shown; none while the script is shown.
    TkvxPage *Page() const { return m_page; }
    void SetPage(TkvxPage *page);
    TkvxSelectedObjectsList &Selection() { return m_selection; }
    const TkvxSelectedObjectsList &Selection() const { return m_selection; }
    TkvxUndoBuffer &UndoBuffer() { return m_undo; }
    const TkvxUndoBuffer &UndoBuffer() const { return m_undo; }
    TkvxPictureCache &PictureCache() const { return *m_pictureCache; }

    // ---- Gestures ----
    // Gestures nest: only the outermost one ends in a modification.
    void BeginGesture();
    // Ends the gesture; answers whether the outermost one changed the report.
    bool EndGesture();
    bool InGesture() const { return m_depth > 0; }
    // Something of the report changed in the gesture under way: the object
    // (a report-wide change without one), or several.
    void Touch(TkvxComponent *object = nullptr);
    void Touch(const QList<TkvxComponent *> &objects);
    // The list of pages changed (added, removed, moved, renamed).
    void TouchPages();
    // Writes a value through the model's value path inside a gesture of its
    // own (or the one under way); see kvxSetPropValue.
    bool SetValue(TkvxPersistent *object, QStringView path, const QVariant &value, QString *error = nullptr);

    // ---- The selection ----
    // The selection was changed through Selection(): the views hear it at
    // once (a search shows what it found before it asks to replace it).
    void AnnounceSelection();
    // Replaces the selection by the objects (none: the page) and announces it.
    void Select(const QList<TkvxComponent *> &objects);

    // ---- Modified state and the history ----
    // Differs from the last save.
    bool Modified() const { return m_modified; }
    // A fresh report in the tree (opened, new, put back): the history starts
    // again from it, and it counts as saved.
    void Reset();
    // The report was written to its file: the current state is the saved one.
    void MarkSaved();
    // Work brought back after a crash: unsaved, whatever the file holds.
    void MarkRecovered();
    // Undo and Redo put a snapshot into the tree; the caller locks the views
    // before and shows the report again after. False when nothing was
    // restored (the tree is as it was).
    bool CanUndo() const { return m_undo.UndoCount() > 1; }
    bool CanRedo() const { return m_undo.RedoCount() > 0; }
    bool Undo();
    bool Redo();
    // Gives every picture of the report a number in the picture cache (the
    // pictures of a report put back are new objects).
    void CachePictures();

    // ---- Replacing the tree ----
    // Before the report's tree is replaced as a whole: the selection lets go
    // and notices are ignored until Unlock.
    void Lock();
    void Unlock();
    bool Locked() const { return m_locked; }

    // ---- Work kept for after a crash ----
    // The folder of the recovery files; empty: none are written.
    void SetRecoveryFolder(const QString &folder);
    TkvxRecoveryStore *Recovery() const { return m_recovery.get(); }
    // Writes the modified report now; false when nothing was written.
    bool WriteRecovery();
    // The document closes cleanly: nothing is left to recover.
    void DropRecovery();
    // Ends all recording (the designer closes).
    void Close();

Q_SIGNALS:
    // A gesture changed the report.
    void Changed(const TkvxChangeSet &changes);
    void SelectionChanged();
    void PageChanged(TkvxPage *page);
    // The modified flag or the history changed (Save, Undo and Redo states).
    void StateChanged();

private:
    void PropertyChanged(TkvxComponent *object, const QString &path) override;
    void ComponentRemoved(TkvxComponent *component) override;
    void watch();
    bool commit();
    void updateModified();
    void scheduleRecovery();

    TkvxReport *m_report;
    TkvxComponent *m_watched = nullptr;
    TkvxPage *m_page = nullptr;
    TkvxSelectedObjectsList m_selection;
    std::unique_ptr<TkvxPictureCache> m_pictureCache;
    TkvxUndoBuffer m_undo;
    bool m_modified = false;
    bool m_locked = false;
    bool m_closed = false;

    int m_depth = 0;
    TkvxChangeSet m_changes;

    std::unique_ptr<TkvxRecoveryStore> m_recovery;
    QTimer *m_recoveryTimer = nullptr;
    QElapsedTimer m_recoveryClock;
};

// A user gesture for the length of a scope.
class TkvxGesture
{
public:
    explicit TkvxGesture(TkvxDesignDocument *document) : m_document(document)
    {
        if (m_document)
            m_document->BeginGesture();
    }
    ~TkvxGesture()
    {
        if (m_document)
            m_document->EndGesture();
    }
    TkvxGesture(const TkvxGesture &) = delete;
    TkvxGesture &operator=(const TkvxGesture &) = delete;

private:
    TkvxDesignDocument *m_document;
};
