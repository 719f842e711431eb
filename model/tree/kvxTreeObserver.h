#pragma once

class QString;
class TkvxComponent;

// Hears about one object tree (a report and everything in it). The designer's
// views, its selection and its in-place editors observe the report they show,
// so that nothing of theirs points into objects that are gone.
class TkvxTreeObserver
{
public:
    // The object leaves the tree: it is destroyed, or it (or an ancestor) was
    // taken out of the tree. Called for the object and for every descendant.
    // When the root itself is destroyed only the root is reported, and the
    // observer is dropped. Compare the pointer; the object may be half gone.
    virtual void ComponentRemoved(TkvxComponent *component) = 0;
    // A property read and written as a value really changed (path as
    // "Font.Size"); never while the object is being loaded.
    virtual void PropertyChanged(TkvxComponent *object, const QString &path) {}

protected:
    ~TkvxTreeObserver() = default;
};
