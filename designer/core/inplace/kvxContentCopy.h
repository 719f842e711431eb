#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TkvxComponent;
class TkvxPictureCache;

// The content of objects as it travels on the system clipboard: text, a
// picture's own bytes, or both.
struct TkvxContent {
    bool HasText = false;
    QString Text;
    bool HasPicture = false;
    QByteArray PictureBytes;
};

// What copying the content of the selected objects gives: the text of a text
// object, the picture of a picture object, or, for several objects, their
// texts as rows (CR LF between them) and cells (a tab between them), read
// top to bottom and left to right.
TkvxContent kvxCopyContent(const QList<TkvxComponent *> &selected);
// Whether content of these kinds can go into the selected objects.
bool kvxContentPasteAvailable(const QList<TkvxComponent *> &selected, bool hasText, bool hasPicture);
// Puts the content in: the text into a text object, or cell by cell into
// several in the order and rows of the copy; a picture into every selected
// picture object, numbered in the cache. Answers whether anything changed.
bool kvxPasteContent(const QList<TkvxComponent *> &selected, const TkvxContent &content, TkvxPictureCache *cache);
