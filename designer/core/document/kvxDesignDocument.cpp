/*
 * Records the designer's edits to a report as gestures and turns each one into a single undo step,
 * change notice and modified update. The document observes the report's tree: PropertyChanged and
 * ComponentRemoved collect into m_changes while a gesture is open, Touch adds what the notices
 * cannot see, and the outermost EndGesture hands the set to commit. commit stores a snapshot,
 * clears redo, updates the modified flag and emits Changed and StateChanged. The modified flag in
 * turn schedules or drops the timed recovery write.
 */
#include "designer/core/document/kvxDesignDocument.h"

#include "designer/core/clipboard/kvxPictureCache.h"
#include "designer/core/document/kvxRecoveryStore.h"
#include "model/files/kvxStreamBytes.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxPage.h"
#include "model/report/kvxReport.h"
#include "model/tree/kvxPropValue.h"

#include <QTimer>

#include <algorithm>

namespace {

constexpr qint64 kRecoveryInterval = 30000;   // ms

} // namespace

// m_pictureCache is declared before m_undo, so it already exists when the undo buffer receives its
// pointer.
TkvxDesignDocument::TkvxDesignDocument(TkvxReport *report, QObject *parent)
    : QObject(parent), m_report(report), m_pictureCache(std::make_unique<TkvxPictureCache>()),
      m_undo(m_pictureCache.get())
{
    watch();
}

TkvxDesignDocument::~TkvxDesignDocument()
{
    // Closing first keeps any gesture ended during teardown from committing.
    m_closed = true;
    m_selection.Clear();
    if (m_watched)
        m_watched->RemoveTreeObserver(this);
}

void TkvxDesignDocument::watch()
{
    // Does nothing without a report or when the report is already observed; Unlock calls it again
    // after the tree was replaced.
    if (m_report && m_watched != m_report) {
        if (m_watched)
            m_watched->RemoveTreeObserver(this);
        m_report->AddTreeObserver(this);
        m_watched = m_report;
    }
}

void TkvxDesignDocument::SetPage(TkvxPage *page)
{
    m_page = page;
    Q_EMIT PageChanged(page);
}

// ---- Gestures ----

void TkvxDesignDocument::BeginGesture()
{
    ++m_depth;
}

bool TkvxDesignDocument::EndGesture()
{
    // An EndGesture without a matching BeginGesture answers false and leaves the depth at zero.
    if (m_depth == 0)
        return false;
    if (--m_depth > 0)
        return false;
    bool changed = false;
    if (!m_changes.IsEmpty() && !m_locked && !m_closed && m_report)
        changed = commit();
    // Changes are dropped even when locked or closed, so the next gesture starts empty.
    m_changes.Clear();
    return changed;
}

void TkvxDesignDocument::Touch(TkvxComponent *object)
{
    // Touch opens a gesture of its own, so outside a gesture it commits at once and inside one the
    // object joins the pending set. For example, BeginGesture, Touch(a), Touch(b), EndGesture
    // commits once with a and b.
    TkvxGesture gesture(this);
    if (object)
        m_changes.Objects.insert(object);
    else
        m_changes.Report = true;
}

void TkvxDesignDocument::Touch(const QList<TkvxComponent *> &objects)
{
    TkvxGesture gesture(this);
    for (TkvxComponent *c : objects)
        if (c)
            m_changes.Objects.insert(c);
}

void TkvxDesignDocument::TouchPages()
{
    TkvxGesture gesture(this);
    m_changes.Pages = true;
}

bool TkvxDesignDocument::SetValue(TkvxPersistent *object, QStringView path, const QVariant &value, QString *error)
{
    TkvxGesture gesture(this);
    return kvxSetPropValue(object, path, value, error);
}

void TkvxDesignDocument::PropertyChanged(TkvxComponent *object, const QString &path)
{
    // Outside a gesture nothing is recorded: loading, laying out and the
    // views' own bookkeeping are no changes of the template.
    if (m_depth == 0 || m_locked)
        return;
    m_changes.Objects.insert(object);
    if (object != m_report && kvxCast<TkvxPage>(object) && path.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
        m_changes.Pages = true;
}

void TkvxDesignDocument::ComponentRemoved(TkvxComponent *component)
{
    if (component == m_watched) {
        // The report itself is gone: nothing is left to record.
        m_watched = nullptr;
        m_report = nullptr;
        m_page = nullptr;
        m_changes.Clear();
        return;
    }
    if (component == m_page)
        m_page = nullptr;
    // A removed object leaves the set, so Changed never hands out a pointer to something that left
    // the tree.
    m_changes.Objects.remove(component);
    if (m_depth > 0 && !m_locked)
        m_changes.Removed = true;
}

bool TkvxDesignDocument::commit()
{
    // A gesture that ends where it started changed nothing: no snapshot is
    // stored, the redo list stays.
    if (!m_undo.AddUndo(m_report))
        return false;
    m_undo.ClearRedo();
    updateModified();
    // The set is copied and cleared before the signals go out. A slot that touches the report
    // opens a new gesture at depth zero, and it must not commit these changes a second time.
    const TkvxChangeSet changes = m_changes;
    m_changes.Clear();
    Q_EMIT Changed(changes);
    Q_EMIT StateChanged();
    return true;
}

// ---- The selection ----

void TkvxDesignDocument::AnnounceSelection()
{
    Q_EMIT SelectionChanged();
}

void TkvxDesignDocument::Select(const QList<TkvxComponent *> &objects)
{
    m_selection.Clear();
    for (TkvxComponent *c : objects)
        m_selection.Add(c);
    if (m_selection.Count() == 0 && m_page)
        m_selection.Add(m_page);
    AnnounceSelection();
}

// ---- Modified state and the history ----

void TkvxDesignDocument::updateModified()
{
    // Modified means "differs from the last save".
    m_modified = m_undo.DiffersFromSaved();
    if (m_report)
        m_report->SetModified(m_modified);
    // Unsaved work is kept for after a crash; saved work needs no keeping.
    if (m_modified)
        scheduleRecovery();
    else
        DropRecovery();
}

void TkvxDesignDocument::CachePictures()
{
    // Snapshots and the clipboard name pictures by their numbers here.
    for (TkvxComponent *c : m_report->AllObjects())
        if (auto *view = kvxCast<TkvxPictureView>(c))
            m_pictureCache->AddPicture(view);
}

void TkvxDesignDocument::Reset()
{
    if (!m_report)
        return;
    m_pictureCache->Clear();
    CachePictures();
    m_undo.ClearUndo();
    m_undo.ClearRedo();
    MarkSaved();
}

void TkvxDesignDocument::MarkSaved()
{
    if (!m_report || m_closed)
        return;
    // A save writes the current state again (stamped), it does not change it.
    m_undo.ReplaceLastUndo(m_report);
    m_undo.MarkSaved();
    updateModified();
    Q_EMIT StateChanged();
}

void TkvxDesignDocument::MarkRecovered()
{
    m_undo.ForgetSaved();
    updateModified();
    Q_EMIT StateChanged();
}

bool TkvxDesignDocument::Undo()
{
    if (!m_report || !CanUndo())
        return false;
    // The current tree is kept as a redo step first. If nothing could be restored, that step is
    // dropped again, so Redo does not offer the state the tree is still in.
    m_undo.AddRedo(m_report);
    const bool restored = m_undo.GetUndo(m_report);
    if (!restored)
        m_undo.DropLastRedo();
    updateModified();
    Q_EMIT StateChanged();
    return restored;
}

bool TkvxDesignDocument::Redo()
{
    if (!m_report || !CanRedo())
        return false;
    const bool restored = m_undo.GetRedo(m_report);
    // The restored state is stored as an undo step again, as it is after a gesture.
    if (restored)
        m_undo.AddUndo(m_report);
    updateModified();
    Q_EMIT StateChanged();
    return restored;
}

// ---- Replacing the tree ----

void TkvxDesignDocument::Lock()
{
    m_locked = true;
    // Pending changes may name objects of the old tree, so they are dropped along with the
    // selection.
    m_changes.Clear();
    m_selection.Clear();
}

void TkvxDesignDocument::Unlock()
{
    m_locked = false;
    watch();
}

void TkvxDesignDocument::Close()
{
    m_closed = true;
    m_changes.Clear();
    m_selection.Clear();
}

// ---- Work kept for after a crash ----

void TkvxDesignDocument::SetRecoveryFolder(const QString &folder)
{
    DropRecovery();
    // The old store's files are removed before the store is replaced.
    m_recovery = folder.isEmpty() ? nullptr : std::make_unique<TkvxRecoveryStore>(folder);
}

void TkvxDesignDocument::scheduleRecovery()
{
    if (!m_recovery)
        return;
    if (!m_recoveryTimer) {
        m_recoveryTimer = new QTimer(this);
        m_recoveryTimer->setSingleShot(true);
        connect(m_recoveryTimer, &QTimer::timeout, this, [this] { WriteRecovery(); });
    }
    // Further changes do not push back a pending write. The delay keeps writes at least 30 s
    // apart: last written 12 s ago gives 18 s, and never written gives 0, a write on the next pass
    // of the event loop.
    if (m_recoveryTimer->isActive())
        return;
    const qint64 since = m_recoveryClock.isValid() ? m_recoveryClock.elapsed() : kRecoveryInterval;
    m_recoveryTimer->start(int(std::max<qint64>(0, kRecoveryInterval - since)));
}

bool TkvxDesignDocument::WriteRecovery()
{
    if (!m_recovery || !m_report || !m_modified)
        return false;
    // The clock restarts even when the write fails, so the next attempt still waits out the
    // interval.
    m_recoveryClock.restart();
    return m_recovery->Write(m_report->FileName(), kvxSaveToBytes(m_report));
}

void TkvxDesignDocument::DropRecovery()
{
    // Stopping the timer first keeps a pending write from bringing the file back after it is
    // removed.
    if (m_recoveryTimer)
        m_recoveryTimer->stop();
    if (m_recovery)
        m_recovery->Remove();
}
