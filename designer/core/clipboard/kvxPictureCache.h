#pragma once

#include <QByteArray>
#include <QList>

class TkvxComponent;
class TkvxPictureView;

// The designer's store of pictures: undo snapshots and the designer
// clipboard refer to a picture by its number here instead of carrying its
// bytes. Numbers start at 1 (0 is "no picture") and are never reused while
// the designer is open. Entries share the bytes of the pictures they were
// taken from, so numbering a picture does not copy it.
class TkvxPictureCache
{
public:
    // Gives the object a new number and stores its picture; without a
    // picture the number becomes 0.
    void AddPicture(TkvxPictureView *view);
    // The picture of the object's number, or none for a number that is not
    // here.
    void GetPicture(TkvxPictureView *view) const;
    // Numbers the object's picture unless its number already names exactly
    // that picture: a picture changed since it was numbered gets a new one.
    void EnsurePicture(TkvxPictureView *view);
    // EnsurePicture for every picture object of the tree.
    void EnsurePictures(TkvxComponent *root);
    void Clear() { m_items.clear(); }
    int Count() const { return int(m_items.size()); }
    // A random number drawn once per process: picture numbers only mean
    // something to the process that gave them.
    static quint64 InstanceId();

private:
    QList<QByteArray> m_items;
};
