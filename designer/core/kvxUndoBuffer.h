#pragma once

#include <QByteArray>
#include <QList>

class TkvxComponent;

// Whole-report snapshots, in the stream form of a template file: every change
// of the report stores one, so that the last undo entry always describes the
// current state.
class TkvxUndoBuffer
{
public:
    void AddUndo(TkvxComponent *component) { m_undo.append(snapshot(component)); }
    void AddRedo(TkvxComponent *component) { m_redo.append(snapshot(component)); }
    void ClearUndo() { m_undo.clear(); }
    void ClearRedo() { m_redo.clear(); }
    int UndoCount() const { return int(m_undo.size()); }
    int RedoCount() const { return int(m_redo.size()); }
    // The newest snapshot of each list; empty when there is none.
    QByteArray LastUndo() const { return m_undo.isEmpty() ? QByteArray() : m_undo.last(); }
    QByteArray LastRedo() const { return m_redo.isEmpty() ? QByteArray() : m_redo.last(); }

private:
    static QByteArray snapshot(TkvxComponent *component);

    QList<QByteArray> m_undo;
    QList<QByteArray> m_redo;
};
