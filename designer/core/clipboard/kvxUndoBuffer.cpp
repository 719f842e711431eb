/*
 * Keeps the report's undo and redo history as compressed whole-report snapshots and loads them
 * back. snapshot() numbers every picture in the picture cache and writes the component with
 * pictures as numbers, then hashes, measures and compresses the bytes. load() reads the bytes back
 * and fetches each picture by its number. restore() takes a snapshot of the current state first,
 * so a failed load can be reverted. Undo and redo move entries between the two lists, and the hash
 * and size of the last undo entry stand for the current state when checking whether it differs
 * from the saved one.
 */
#include "designer/core/clipboard/kvxUndoBuffer.h"

#include "designer/core/clipboard/kvxPictureCache.h"
#include "model/tree/kvxComponent.h"
#include "model/objects/kvxPictureView.h"
#include "model/report/kvxReport.h"
#include "model/files/kvxStreamBytes.h"

#include <QHash>

#include <optional>

namespace {

// Pictures are written as their numbers while a snapshot is taken, and get
// their own flags back however the save ends.
class PicturesAsNumbers
{
public:
    // Flags are set on every picture view of the tree, nested ones included, because AllObjects()
    // is walked.
    explicit PicturesAsNumbers(TkvxComponent *root)
    {
        for (TkvxComponent *c : root->AllObjects())
            if (auto *view = kvxCast<TkvxPictureView>(c)) {
                m_views.append(view);
                view->SetIsPictureStored(false);
                view->SetIsImageIndexStored(true);
            }
    }
    // The destructor sets every recorded view back to "picture stored, index not stored". It also
    // runs when kvxSaveToBytes throws, because the object is a local of snapshot().
    ~PicturesAsNumbers()
    {
        for (TkvxPictureView *view : std::as_const(m_views)) {
            view->SetIsPictureStored(true);
            view->SetIsImageIndexStored(false);
        }
    }

private:
    QList<TkvxPictureView *> m_views;
};

// Speed over size: a snapshot is taken on every change.
constexpr int kCompression = 1;

} // namespace

QByteArray TkvxUndoBuffer::Entry::Text() const
{
    return qUncompress(Compressed);
}

// A null component gives an entry of empty bytes. The picture cache must number the pictures
// before the flags switch, so that each number written names the picture the view holds now.
TkvxUndoBuffer::Entry TkvxUndoBuffer::snapshot(TkvxComponent *component) const
{
    QByteArray bytes;
    if (component) {
        std::optional<PicturesAsNumbers> numbers;
        if (m_pictureCache) {
            m_pictureCache->EnsurePictures(component);
            numbers.emplace(component);
        }
        bytes = kvxSaveToBytes(component);
    }
    Entry entry;
    // With a fixed seed, two snapshots of the same bytes get the same hash on every call.
    // SameState and the saved-state check depend on that.
    entry.Hash = qHash(QByteArrayView(bytes), 0);
    entry.Size = bytes.size();
    entry.Compressed = qCompress(bytes, kCompression);
    return entry;
}

bool TkvxUndoBuffer::load(TkvxComponent *component, const QByteArray &text) const
{
    if (text.isEmpty())
        return false;
    try {
        // Any std::exception thrown while reading counts as a failed load. Pictures are fetched
        // afterwards, only when the read succeeded.
        kvxReloadFromBytes(component, text);
    } catch (const std::exception &) {
        return false;
    }
    // The report keeps a failed read to itself.
    if (auto *report = kvxCast<TkvxReport>(component); report && !report->StreamLoaded())
        return false;
    if (m_pictureCache)
        for (TkvxComponent *c : component->AllObjects())
            if (auto *view = kvxCast<TkvxPictureView>(c))
                m_pictureCache->GetPicture(view);
    return true;
}

bool TkvxUndoBuffer::restore(TkvxComponent *component, const Entry &entry) const
{
    if (!component)
        return false;
    const QByteArray text = entry.Text();
    if (text.isEmpty())
        return false;
    // The current state is snapshotted before loading, so its pictures get numbers too. If the
    // entry fails, this snapshot is loaded back, and the result of that second load is not
    // checked.
    const Entry before = snapshot(component);
    if (load(component, text))
        return true;
    load(component, before.Text());
    return false;
}

bool TkvxUndoBuffer::AddUndo(TkvxComponent *component)
{
    Entry entry = snapshot(component);
    // An unchanged report adds nothing. Equal hash and size are taken as the same state without
    // comparing the bytes.
    if (!m_undo.isEmpty() && m_undo.last().SameState(entry))
        return false;
    m_undo.append(std::move(entry));
    return true;
}

void TkvxUndoBuffer::ReplaceLastUndo(TkvxComponent *component)
{
    Entry entry = snapshot(component);
    if (m_undo.isEmpty())
        m_undo.append(std::move(entry));
    else
        m_undo.last() = std::move(entry);
}

void TkvxUndoBuffer::AddRedo(TkvxComponent *component)
{
    m_redo.append(snapshot(component));
}

bool TkvxUndoBuffer::GetUndo(TkvxComponent *component)
{
    // The last entry is the current state, so the one before it is loaded. For example, with [A,
    // B, C] the report gets B and the list becomes [A, B]. Nothing is removed when the restore
    // fails.
    if (m_undo.size() < 2 || !restore(component, m_undo.at(m_undo.size() - 2)))
        return false;
    m_undo.removeLast();
    return true;
}

bool TkvxUndoBuffer::GetRedo(TkvxComponent *component)
{
    if (m_redo.isEmpty() || !restore(component, m_redo.last()))
        return false;
    m_redo.removeLast();
    return true;
}

void TkvxUndoBuffer::DropLastRedo()
{
    if (!m_redo.isEmpty())
        m_redo.removeLast();
}

void TkvxUndoBuffer::ClearUndo()
{
    m_undo.clear();
    m_hasSaved = false;
}

void TkvxUndoBuffer::MarkSaved()
{
    // On an empty undo list there is no current state, so nothing counts as saved.
    m_hasSaved = !m_undo.isEmpty();
    if (m_hasSaved) {
        m_savedHash = m_undo.last().Hash;
        m_savedSize = m_undo.last().Size;
    }
}

bool TkvxUndoBuffer::DiffersFromSaved() const
{
    if (m_undo.isEmpty())
        return false;
    if (!m_hasSaved)
        return true;
    // For example, a save marked at hash h and size 900 followed by a change gives a new last
    // entry, so this answers true. Undoing back to the saved snapshot answers false again.
    return m_undo.last().Hash != m_savedHash || m_undo.last().Size != m_savedSize;
}

qint64 TkvxUndoBuffer::MemoryBytes() const
{
    qint64 total = 0;
    // Only the compressed sizes are counted, not the list or entry overhead.
    for (const QList<Entry> *list : {&m_undo, &m_redo})
        for (const Entry &e : *list)
            total += e.Compressed.size();
    return total;
}

void TkvxUndoBuffer::DamageEntryForTest(int index)
{
    // Indexes run through the undo list and then the redo list. With 3 undo entries, index 4
    // spoils redo entry 1. A negative index or one past both lists changes nothing.
    QList<Entry> &list = index < m_undo.size() ? m_undo : m_redo;
    const qsizetype at = index < m_undo.size() ? index : index - m_undo.size();
    if (at >= 0 && at < list.size())
        list[at].Compressed = qCompress(QByteArrayLiteral("<spoilt"));
}
