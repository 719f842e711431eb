#pragma once

#include <QSet>

class TkvxComponent;

// What one gesture changed in the report, as its views hear it.
struct TkvxChangeSet {
    // Objects whose values or geometry changed and that are still in the tree.
    QSet<TkvxComponent *> Objects;
    // A change not tied to one object: objects added, the report's own options.
    bool Report = false;
    // Objects left the tree.
    bool Removed = false;
    // The list of pages changed (added, removed, moved or renamed).
    bool Pages = false;

    bool IsEmpty() const { return Objects.isEmpty() && !Report && !Removed && !Pages; }
    bool Contains(const TkvxComponent *object) const { return Objects.contains(const_cast<TkvxComponent *>(object)); }
    void Clear() { *this = TkvxChangeSet(); }
};
