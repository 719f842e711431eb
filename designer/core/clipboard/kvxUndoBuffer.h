#pragma once

#include <QByteArray>
#include <QList>

class TkvxComponent;
class TkvxPictureCache;

// Whole-report snapshots, in the stream form of a template file, kept
// compressed: every change of the report stores one, so that the last undo
// entry always describes the current state. Pictures stay out of the
// snapshots: with a picture cache they are written as their numbers there.
class TkvxUndoBuffer
{
public:
    explicit TkvxUndoBuffer(TkvxPictureCache *pictureCache = nullptr) : m_pictureCache(pictureCache) {}
    void SetPictureCache(TkvxPictureCache *cache) { m_pictureCache = cache; }

    // Appends a snapshot of the component, unless it equals the last one:
    // answers whether one was stored.
    bool AddUndo(TkvxComponent *component);
    // Replaces the last undo entry by a snapshot of the component (the first
    // one when there is none): the current state was written again, not
    // changed (a save that stamped the report).
    void ReplaceLastUndo(TkvxComponent *component);
    void AddRedo(TkvxComponent *component);
    // Loads the entry before the last undo entry into the component and
    // drops the last one. Needs two entries. A snapshot that cannot be read
    // leaves the component and both lists as they were: false.
    bool GetUndo(TkvxComponent *component);
    // Loads the last redo entry into the component and drops it; false, with
    // nothing changed, when it cannot be read.
    bool GetRedo(TkvxComponent *component);
    // The redo entry added last goes again (an undo that did not happen).
    void DropLastRedo();
    void ClearUndo();
    void ClearRedo() { m_redo.clear(); }
    int UndoCount() const { return int(m_undo.size()); }
    int RedoCount() const { return int(m_redo.size()); }

    // The current state (the last undo entry) is the saved one.
    void MarkSaved();
    // The current state differs from the one last marked saved (or none was).
    bool DiffersFromSaved() const;
    // No state is known to be the saved one any more (work brought back
    // after a crash is not what the file holds).
    void ForgetSaved() { m_hasSaved = false; }
    // Bytes held by both lists.
    qint64 MemoryBytes() const;

    // The newest snapshot of each list as template text; empty when there is none.
    QByteArray LastUndo() const { return m_undo.isEmpty() ? QByteArray() : m_undo.last().Text(); }
    QByteArray LastRedo() const { return m_redo.isEmpty() ? QByteArray() : m_redo.last().Text(); }

    // Spoils one stored snapshot (undo list first, then redo list), so that
    // tests can see what a snapshot that cannot be read back does.
    void DamageEntryForTest(int index);

private:
    struct Entry {
        QByteArray Compressed;
        size_t Hash = 0;
        qsizetype Size = 0;
        QByteArray Text() const;
        bool SameState(const Entry &other) const { return Hash == other.Hash && Size == other.Size; }
    };
    Entry snapshot(TkvxComponent *component) const;
    // Reads the entry into the component; on failure the component gets the
    // state it had before. Answers whether the entry was read.
    bool restore(TkvxComponent *component, const Entry &entry) const;
    bool load(TkvxComponent *component, const QByteArray &text) const;

    TkvxPictureCache *m_pictureCache = nullptr;
    QList<Entry> m_redo;
    QList<Entry> m_undo;
    bool m_hasSaved = false;
    size_t m_savedHash = 0;
    qsizetype m_savedSize = 0;
};
